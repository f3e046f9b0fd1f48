#pragma once
// The main scene's numbered codes, by name: the cat's reactions (the animator's integer
// "MackaAnimacija", whose values the cat's animation assets answer to), the sounds of the
// sound service "ZvuciSve" (indices into its list in the scene) and the rooms of the main
// screen. The numbers are the contract with the scene and the art; only the names are ours.
#include <array>

namespace game {

// The cat's reactions. Unscoped, so that a name is its number wherever a code is an int.
namespace reakcija {
enum : int {
    Miruje = 1,          // idle: every timed reaction ends here
    PocinjeDaSlusa = 2,  // the talking cycle starts listening
    Slusa = 3,           // listening
    TraziIgru = 5,       // asks to play
    Zeva = 6,            // yawns and stretches
    Lega = 7,            // lies down to sleep
    ProbudjenaRano = 8,  // woken before she is rested
    OdbijaHranu = 12,
    Odbija = 13,  // will not play
    Gladna = 14,
    Prljava = 15,  // wants a bath
    Kupanje = 16,  // being bathed (the bathroom ends it)
    Okupana = 17,
    NovaOdeca = 18,    // shows off new clothes
    Prede = 19,        // purrs while her belly is stroked
    SvajpStrana = 20,  // a sideways swipe
    StomakPrvi = 21,   // belly tapped, two variants
    StomakDrugi = 22,
    SvajpGoreDole = 23,
    Ljuta = 24,             // the fourth hit on the head
    GlavaUdarenaLevo = 25,  // head slapped by a swipe toward the screen's left
    GlavaUdarenaDesno = 26,
    GlavaTap = 27,
    LevaRuka = 28,  // a front paw tapped
    DesnaRuka = 29,
    Noga = 30,  // leg tapped
    Poklon = 31,
    Poljubac = 32,
    Igra = 33,
    Klupko = 34,        // ball of yarn
    Prica = 35,         // talking
    SezeZaHranom = 36,  // reaches for held food
    Jede = 40,
    Odgovara = 41,  // speaks back
    Spava = 42,     // sleeps (loop)
    Ples = 100,     // dances in the songs room, two ways
    PlesDrugi = 101,
    KrajMazenja = 161,  // not a pose: a sponge or shower let go, she comes back as from a stroke
    Antika = 6666,      // an idle behaviour is playing
};
}  // namespace reakcija

// Every reaction with its name. The cat's list of durations is indexed by these codes and must
// hold every one below the dances.
struct OpisReakcije {
    int kod;
    const char* ime;
};
inline constexpr std::array kReakcije = {
    OpisReakcije{reakcija::Miruje, "Miruje"},
    OpisReakcije{reakcija::PocinjeDaSlusa, "PocinjeDaSlusa"},
    OpisReakcije{reakcija::Slusa, "Slusa"},
    OpisReakcije{reakcija::TraziIgru, "TraziIgru"},
    OpisReakcije{reakcija::Zeva, "Zeva"},
    OpisReakcije{reakcija::Lega, "Lega"},
    OpisReakcije{reakcija::ProbudjenaRano, "ProbudjenaRano"},
    OpisReakcije{reakcija::OdbijaHranu, "OdbijaHranu"},
    OpisReakcije{reakcija::Odbija, "Odbija"},
    OpisReakcije{reakcija::Gladna, "Gladna"},
    OpisReakcije{reakcija::Prljava, "Prljava"},
    OpisReakcije{reakcija::Kupanje, "Kupanje"},
    OpisReakcije{reakcija::Okupana, "Okupana"},
    OpisReakcije{reakcija::NovaOdeca, "NovaOdeca"},
    OpisReakcije{reakcija::Prede, "Prede"},
    OpisReakcije{reakcija::SvajpStrana, "SvajpStrana"},
    OpisReakcije{reakcija::StomakPrvi, "StomakPrvi"},
    OpisReakcije{reakcija::StomakDrugi, "StomakDrugi"},
    OpisReakcije{reakcija::SvajpGoreDole, "SvajpGoreDole"},
    OpisReakcije{reakcija::Ljuta, "Ljuta"},
    OpisReakcije{reakcija::GlavaUdarenaLevo, "GlavaUdarenaLevo"},
    OpisReakcije{reakcija::GlavaUdarenaDesno, "GlavaUdarenaDesno"},
    OpisReakcije{reakcija::GlavaTap, "GlavaTap"},
    OpisReakcije{reakcija::LevaRuka, "LevaRuka"},
    OpisReakcije{reakcija::DesnaRuka, "DesnaRuka"},
    OpisReakcije{reakcija::Noga, "Noga"},
    OpisReakcije{reakcija::Poklon, "Poklon"},
    OpisReakcije{reakcija::Poljubac, "Poljubac"},
    OpisReakcije{reakcija::Igra, "Igra"},
    OpisReakcije{reakcija::Klupko, "Klupko"},
    OpisReakcije{reakcija::Prica, "Prica"},
    OpisReakcije{reakcija::SezeZaHranom, "SezeZaHranom"},
    OpisReakcije{reakcija::Jede, "Jede"},
    OpisReakcije{reakcija::Odgovara, "Odgovara"},
    OpisReakcije{reakcija::Spava, "Spava"},
    OpisReakcije{reakcija::Ples, "Ples"},
    OpisReakcije{reakcija::PlesDrugi, "PlesDrugi"},
    OpisReakcije{reakcija::Antika, "Antika"},
};

// The main scene's sounds, by their place in the sound service's list.
namespace zvuk {
enum : int {
    Klik = 0,        // every button of the main scene
    DugmeOdece = 1,  // a dress-up button; a new food on a kitchen plate
    Zalogaj = 2,     // the cat eats a bite
    Poklon = 3,      // the gift box shows
    Poljubac = 4,
    Klupko = 5,
    VodaTusa = 6,  // loop: the shower's water
    Noga = 7,
    GlavaUdarena = 8,
    Ljuta = 9,
    Predenje = 10,  // loop, while the belly is stroked
    Mehurici = 11,  // the soap bubbles
    Hrkanje = 12,   // loop, while she sleeps
    Budjenje = 13,
    Muve = 14,  // loop; the flies of a dirty cat, never stopped with the others
    GladnaSeZali = 15,
    PrljavaSeZali = 16,
    SvetloUpaljeno = 17,
    SvetloUgaseno = 18,
    Slavina = 19,  // loop: the tap
    GlavaTap = 20,
    Igra = 21,
    Odbija = 22,
    OdbijaHranu = 23,
    Papricica = 24,  // the hot-pepper effect; the bed tapped
    StomakPrvi = 25,
    StomakDrugi = 26,
    Ruka = 27,
    SvajpStrana = 28,
    TraziIgru = 29,
    Okupana = 30,
    SvajpGoreDole = 31,
    ProbudjenaRano = 32,
    Napitak = 33,  // a sleep potion is drunk
};
}  // namespace zvuk

// The main screen's rooms, as trenutnaSoba and UkljuciSobu number them.
namespace soba {
enum : int {
    Igraonica = 0,
    Spavaca = 1,
    DressUp = 2,
    Kuhinja = 3,
    Kupatilo = 4,
    Pesme = 6,
    Klavir = 7,
};
}  // namespace soba

}  // namespace game
