/*
 * Plays the one-player game. Taps reach pritisnuto() as object names; a free cell goes to
 * PotezIgraca(), which either ends the game or closes input and starts redBota(), and the bot's
 * delayed move either ends the game or opens input again. Both sides end through kraj(), which
 * counts and saves the result and shows the panel, and the panel's OK button leads to Resetuj()
 * for the next game. Stanje, brojPoteza and Tezina are shared by all these steps, with mozeDaIgra
 * deciding whether a cell tap counts.
 */
#include "game/boardgames/tictactoe/manager.h"

#include "engine/core/engine.h"
#include "game/boardgames/tictactoe/ulaz_table.h"
#include "game/boardgames/tictactoe/manager2p.h"
#include "game/minigames/arcade/arcade.h"
#include "game/boardgames/tictactoe/statistika.h"
#include "game/frame/shared_flags.h"

namespace game {

using namespace iksoks;

namespace {
// The bot's choices come from the game's one random source.
class IzvorIgre : public Izvor {
public:
    explicit IzvorIgre(engine::Random& r) : r_(r) {}
    // The upper bound has to be exclusive in both calls: this one must stay within 0..99, and the
    // result of jedanOd(n) is used as an index into n empty cells.
    int od0do99() override { return r_.range(0, 100); }
    int jedanOd(int n) override { return r_.range(0, n); }

private:
    engine::Random& r_;
};

void prikazi(engine::GameObject* o, bool da) {
    if (o) o->setActive(da);
}
}  // namespace

void Manager::describe(engine::Describe<Manager>& d) {
    MACA_FIELDS(d, PoljaXPolja, PoljaYPolja, Linije, Tezine, Obelezi, Rezultati, Poruka, PobedioText, NereshenoText,
                PorukaX, PorukaY, Multiplayer, GornjiSingle, GornjiMulti, zvukPotez, zvukPobedioSi, zvukIzgubioSi,
                DugmeZvuk, ZvukEasy, ZvukMedium, ZvukHard);
    MACA_OPS(d, Resetuj, UcitajStatistiku);
}

// Groups of three (X wins, O wins, draws), the totals first and then difficulties 1 to 4, so the
// group of difficulty d starts at d * 3: draws at Medium are at 2 * 3 + 2 = 8. kraj() computes its
// index from this order.
std::array<int*, 15> Manager::brojaci() {
    return {&brojPobedaX,      &brojPobedaO,       &brojNereseno,      &brojPobedaXEasy,    &brojPobedaOEasy,
            &brojNeresenoEasy, &brojPobedaXMedium, &brojPobedaOMedium, &brojNeresenoMedium, &brojPobedaXHard,
            &brojPobedaOHard,  &brojNeresenoHard,  &brojPobedaXExpert, &brojPobedaOExpert,  &brojNeresenoExpert};
}

void Manager::onEnable() { press_ = {}; }

void Manager::start() {
    UcitajStatistiku();
    Stanje.fill(kPrazno);
    // Draws 0 to 29 let the bot open the game.
    if (engine().random().range(0, 100) < 30) potezBota();
    oznaci(Tezina);
}

void Manager::UcitajStatistiku() {
    std::array<int, 15> v{};
    ucitajIliNapravi(engine().store(), kljuceviJednog(), v);
    auto b = brojaci();
    for (int i = 0; i < 15; ++i) *b[i] = v[i];
    prikaziRezultate();
}

void Manager::prikaziRezultate() {
    const int tri[3] = {brojPobedaX, brojPobedaO, brojNereseno};
    for (std::size_t i = 0; i < Rezultati.size() && i < 3; ++i)
        if (Rezultati[i]) Rezultati[i]->text = std::to_string(tri[i]);
}

void Manager::prikaziZnakove() {
    for (int c = 0; c < 9; ++c) {
        // Both objects of a cell are set each time, so an empty cell hides both marks.
        if (c < static_cast<int>(PoljaXPolja.size())) prikazi(PoljaXPolja[c], Stanje[c] == kX);
        if (c < static_cast<int>(PoljaYPolja.size())) prikazi(PoljaYPolja[c], Stanje[c] == kO);
    }
}

// Puts the marker on the difficulty's button and makes it 0.6 wider than the button's sprite: a
// sprite 2 wide at scale 1.5 gives 3 + 0.6 = 3.6. A button without a sprite gives 0.6.
void Manager::oznaci(int tezina) {
    if (!Obelezi || tezina < 1 || tezina > static_cast<int>(Tezine.size()) || !Tezine[tezina - 1]) return;
    engine::GameObject* dugme = Tezine[tezina - 1];
    float sirina = 0;
    if (auto* sr = dugme->getComponent<engine::SpriteRenderer>())
        sirina = sr->size.x * dugme->transform().lossyScale().x;
    Obelezi->transform().setPosition(dugme->transform().position());
    engine::Vec3 s = Obelezi->transform().localScale();
    s.x = sirina + 0.6f;
    Obelezi->transform().setLocalScale(s);
}

void Manager::update() {
    citajUlazTable(engine(), press_, Poruka, [this](const std::string& ime) { pritisnuto(ime); });
}

void Manager::pritisnuto(const std::string& ime) {
    engine::Engine& e = engine();
    // Only "Polje0" to "Polje8" pass, so the digit is a valid index into Stanje.
    if (ime.size() == 6 && ime.rfind("Polje", 0) == 0 && ime[5] >= '0' && ime[5] <= '8') {
        const int c = ime[5] - '0';
        if (mozeDaIgra && Stanje[c] == kPrazno) PotezIgraca(c);
        return;
    }
    static constexpr const char* kImena[4] = {"Easy", "Medium", "Hard", "Expert"};
    for (int d = 1; d <= 4; ++d) {
        if (ime != kImena[d - 1]) continue;
        // Tapping the difficulty already in play does not restart the game.
        if (d == Tezina) return;
        engine::AudioSource* zvuci[4] = {ZvukEasy, ZvukMedium, nullptr, ZvukHard};
        pusti(zvuci[d - 1]);
        // A bot still thinking about the old game does not move on the new one; that turn was
        // the player's game, so the player may play the new one.
        if (isRoutineRunning("redBota")) {
            stopRoutine("redBota");
            mozeDaIgra = true;
        }
        // Resetuj() stops the bot's routine itself, so the test for a running one has to come
        // before it.
        Resetuj(d);
        // Wins towards the next difficulty do not carry over to one chosen by hand.
        brojPobedaNaTezini = 0;
        return;
    }
    if (ime == "OKDugme") {
        pusti(DugmeZvuk);
        prikazi(Poruka, false);
        ++brojIgara;
        // Sent on every second result dismissed: the 2nd, the 4th and so on.
        if (brojIgara % 2 == 0) arcade::posaljiAkoPostoji(e, "Komunikacija", "Reklame", std::string("KrajMiniIgrice"));
        // kraj() may have raised Tezina, so the next game starts at the new difficulty and the
        // marker moves to it here.
        Resetuj(Tezina);
        mozeDaIgra = true;
    } else if (ime == "2PL") {
        pusti(DugmeZvuk);
        stopRoutine("redBota");
        mozeDaIgra = true;
        prikazi(Poruka, false);
        prikazi(Multiplayer, true);
        prikazi(GornjiSingle, false);
        prikazi(GornjiMulti, true);
        if (Multiplayer) {
            // Manager2P clears its board and rereads its counts at every switch; it ignores the 1.
            Multiplayer->sendMessage(Manager2P::Op::Resetuj, 1, engine::Receiver::Optional);
            Multiplayer->sendMessage(Manager2P::Op::UcitajStatistiku, {}, engine::Receiver::Optional);
        }
        gameObject().setActive(false);
    } else if (ime == "ExitDugme") {
        pusti(DugmeZvuk);
        kontrolaEkranaFlags::izIgrica = true;
        e.loadScene("glavna");
    }
}

void Manager::PotezIgraca(int c) {
    if (c < 0 || c > 8 || Stanje[c] != kPrazno) return;
    Stanje[c] = kX;
    prikaziZnakove();
    pusti(zvukPotez);
    ++brojPoteza;
    // The line is tested before the count, so a ninth mark that completes a line is a win and not
    // a draw.
    const int linija = pobednickaLinija(Stanje, kX);
    if (linija >= 0) {
        kraj(3, linija);
    } else if (brojPoteza == 9) {
        kraj(2, -1);
    } else {
        // Cell taps are ignored until redBota() has made its move.
        mozeDaIgra = false;
        startRoutine(redBota(), "redBota");
    }
}

engine::Routine Manager::redBota() {
    co_await engine::wait(kPotezBota);
    potezBota();
    // If the bot's move ended the game, kraj() has shown the panel, and input stays closed until
    // OK is pressed.
    if (!Poruka || !Poruka->activeSelf()) mozeDaIgra = true;
}

void Manager::potezBota() {
    IzvorIgre izvor(engine().random());
    // The namespace is needed because the member of the same name hides the free function. A
    // negative result means no mark was placed, so no move is counted.
    if (iksoks::potezBota(Stanje, Tezina, izvor) < 0) return;
    prikaziZnakove();
    pusti(zvukPotez);
    ++brojPoteza;
    const int linija = pobednickaLinija(Stanje, kO);
    if (linija >= 0) {
        BotPobedio = true;
        kraj(1, linija);
    } else if (brojPoteza == 9) {
        kraj(2, -1);
    }
}

// `rezultat` is 3 for a win by X, 2 for a draw and 1 for a win by O; `linija` is the completed
// line, or -1 for a draw.
void Manager::kraj(int rezultat, int linija) {
    mozeDaIgra = false;
    // Kept before Tezina can rise, so the result counts for the difficulty just played.
    const int d = Tezina;
    auto b = brojaci();
    if (rezultat == 3) {
        pusti(zvukPobedioSi);
        prikazi(PobedioText, true);
        prikazi(PorukaX, true);
        prikazi(NereshenoText, false);
        prikazi(PorukaY, false);
        ++brojPobedaX;
        ++*b[d * 3 + 0];
        ++brojPobedaNaTezini;
        // The fifth win moves up: at Easy it is still counted in b[3], then Tezina becomes 2 and
        // the count restarts. Expert has nothing above it.
        if (Tezina < 4 && brojPobedaNaTezini > 4) {
            ++Tezina;
            brojPobedaNaTezini = 0;
        }
    } else if (rezultat == 2) {
        prikazi(PobedioText, false);
        prikazi(NereshenoText, true);
        prikazi(PorukaX, false);
        prikazi(PorukaY, false);
        ++brojNereseno;
        ++*b[d * 3 + 2];
    } else {
        pusti(zvukIzgubioSi);
        prikazi(PobedioText, true);
        prikazi(PorukaY, true);
        prikazi(NereshenoText, false);
        prikazi(PorukaX, false);
        ++brojPobedaO;
        ++*b[d * 3 + 1];
    }
    prikaziRezultate();
    std::array<int, 15> v{};
    // `b` points at the fields themselves, so this copy already holds the result added above.
    for (int i = 0; i < 15; ++i) v[i] = *b[i];
    sacuvaj(engine().store(), kljuceviJednog(), v);
    prikazi(Poruka, true);
    if (linija >= 0 && linija < static_cast<int>(Linije.size())) prikazi(Linije[linija], true);
}

void Manager::Resetuj(int tezina) {
    if (tezina < 1 || tezina > 4) tezina = 1;
    stopRoutine("redBota");
    Stanje.fill(kPrazno);
    prikaziZnakove();
    for (engine::GameObject* l : Linije) prikazi(l, false);
    brojPoteza = 0;
    oznaci(tezina);
    // Must come before potezBota(), which picks its rules by Tezina.
    Tezina = tezina;
    // A bot that won the last game opens this one for certain. The flag is cleared only after this
    // test, so it works for one game.
    if (engine().random().range(0, 100) < 30 || BotPobedio) potezBota();
    BotPobedio = false;
    prikaziRezultate();
}

}  // namespace game
