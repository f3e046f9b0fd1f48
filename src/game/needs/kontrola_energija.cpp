/*
 * Runs the five needs (sleep, play, style, food and cleanliness) as levels that fall and recover
 * with time. Levels are loaded from the store when the component wakes, corrected at start for the
 * minutes spent away, and then moved by one step method per need in each frame. All the steps
 * share one rounded clock, t_, which update must set before calling them. A changed level is drawn
 * on its meter, is usually saved as a whole number, and sets the shared KontrolaMackeFlags that
 * tell the rest of the game what she wants. Resuming from a pause repeats the load and the
 * correction.
 */
#include "game/needs/kontrola_energija.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/store_keys.h"
#include "game/pet/glavni_ekran.h"
#include "platform/clock.h"

namespace game {

namespace {
using F = KontrolaMackeFlags;
using K = KontrolaEnergija;

// Where each need lives on the component, and how it catches up at start-up.
struct Mesto {
    // Pointers to members, so one table can serve any instance: level, meter and the start-up
    // loops apply them to this. The rows of kNeeds must stay in the order of Potreba, because the
    // enum value is used directly as the index, without a range check.
    Need K::*level;
    const char* key;
    engine::TextRenderer* K::*text;
    engine::SpriteRenderer* K::*fill;
    std::vector<engine::GameObject*> K::*icons;
    void (K::*catchUp)();
};

// By Potreba.
const Mesto kNeeds[] = {
    {&K::energijaSpavacaSoba, "EnergijaSpavacaSoba", &K::energijaSpavacaSobaText, &K::spavacaSobaCutof,
     &K::ikoniceSpavaca, &K::PodesiSpavacuSobu},
    {&K::energijaSobaIgra, "EnergijaSobaIgra", &K::energijaSobazaIgranjeText, &K::sobaZaIgruCutof,
     &K::ikoniceSobaZaIgru, &K::PodesiSobuZaIgru},
    {&K::energijaSobaDress, "EnergijaSobaDress", &K::energijaSobaDressText, &K::sobaZaDressCutof,
     &K::ikoniceDressUpSoba, &K::PodesiSobuDress},
    {&K::energijaKuhinja, "EnergijaKuhinja", &K::energijaKuhinjaText, &K::kuhinjaCutof, &K::ikoniceKuhinja,
     &K::PodesiKuhinju},
    {&K::energijaKupatilo, "EnergijaKupatilo", &K::energijaKupatiloText, &K::kupatiloCutof, &K::ikoniceKupatilo,
     &K::PodesiKupatilo},
};

// The food text shows the level's decimals where it falls on its own and at start-up.
constexpr bool kDecimals = true;
}  // namespace

void KontrolaEnergija::describe(engine::Describe<KontrolaEnergija>& d) {
    // The levels themselves are not in this list; awake takes them from the store.
    MACA_FIELDS(d, energijaSpavacaSobaText, energijaSobazaIgranjeText, energijaSobaDressText, energijaKuhinjaText,
                energijaKupatiloText, spavacaSobaCutof, sobaZaIgruCutof, sobaZaDressCutof, kuhinjaCutof, kupatiloCutof,
                ikoniceSpavaca, ikoniceSobaZaIgru, ikoniceDressUpSoba, ikoniceKuhinja, ikoniceKupatilo,
                StepenSmanjivanjaEnergije, StepenPovecanjaEnergije, StepenSmanjivanjaEnergijeSobaIgra,
                StepenPovecanjaEnergijeSobaIgra, StepenSmanjivanjaEnergijeSobaDress, StepenPovecanjaEnergijeSobaDress,
                StepenSmanjivanjaEnergijeKuhinja, StepenPovecanjaEnergijeKuhinja, StepenSmanjivanjaEnergijeKupatilo,
                StepenPovecanjaEnergijeKupatilo);
    MACA_OPS(d, PopioPotionSpavacaSoba, IzracnajEnergijuKupatila);
}

Need& KontrolaEnergija::level(Potreba p) { return this->*kNeeds[static_cast<int>(p)].level; }

// Gathers the text, fill and icons of one need for drawing. The icon list is passed by address, so
// a Meter must not outlive this component.
Meter KontrolaEnergija::meter(Potreba p) const {
    const Mesto& m = kNeeds[static_cast<int>(p)];
    return {this->*m.text, this->*m.fill, &(this->*m.icons)};
}

// Saves only the whole part of the work: a level with a fraction comes back from the store without
// it. With no store the call does nothing.
void KontrolaEnergija::storeLevel(Potreba p) {
    if (auto* s = engine().store()) s->setInt(kNeeds[static_cast<int>(p)].key, level(p).whole());
}

// Common ending for a step that moved a level: refresh the wish to sleep, draw, save. The wish
// depends on the sleep level whichever need changed: at 99 it is set, at 100 it is cleared.
// moodFromCriticalLevels can overrule it in the next frame. stepSleep does not come through here
// and sets the flag itself.
void KontrolaEnergija::afterChange(Potreba p, bool decimals) {
    F::DaLiHoceDaSpava = !(energijaSpavacaSoba > 99);
    meter(p).show(level(p), decimals);
    storeLevel(p);
}

// Minutes between the stamp saved under key and the local clock. Without a store or a clock it
// gives 0, so the catch-up methods treat the absence as no time at all.
int KontrolaEnergija::minutesSince(const std::string& key) {
    engine::Store* s = engine().store();
    auto* clock = engine().service<platform::LocalClock>();
    if (!s || !clock) return 0;
    const auto stamp = procitajVreme(*s, key);
    // A lost or damaged stamp must not stop the start-up: no time has passed for it.
    if (!stamp) engine().log().warn("vreme " + key + " nije zapisano ili nije broj; racunam kao da nije proslo vreme");
    return minutesAway(stamp, clock->now());
}

// ---- start-up -------------------------------------------------------------------------

void KontrolaEnergija::awake() {
    // Read before any component starts: the screen switcher clears the flag when the main screen
    // opens its first room, which may come before this component's start.
    izIgricaPriUlasku = kontrolaEkranaFlags::izIgrica;
    // Plain stored values, not yet corrected for the time away; that waits for the catch-up
    // methods called from start.
    if (engine::Store* s = engine().store())
        for (const Mesto& m : kNeeds) (this->*m.level).load(s->getInt(m.key));
    // Only the texts are drawn here. Fills and icons follow in the catch-up methods, once the
    // levels are corrected.
    for (Potreba p : {Potreba::San, Potreba::Igra, Potreba::Stil, Potreba::Hrana, Potreba::Cistoca})
        meter(p).showText(level(p), p == Potreba::Hrana);
}

void KontrolaEnergija::onEnable() { IzracnajEnergijuKupatila(); }

void KontrolaEnergija::start() {
    // Until this is set, onApplicationPause returns at once, so a pause before start neither saves
    // nor reloads anything.
    onapppause = true;
    Leaving::withdrawReminders(*this);
    for (const Mesto& m : kNeeds) (this->*m.catchUp)();
    // Judged after the catch-up loop because it needs three corrected levels at once. Cleanliness
    // has a slightly different limit: 9.5 still lets her play, while 9.5 in sleep or food does
    // not.
    F::DaliHoceDaSeIgra = !(energijaSpavacaSoba < 10 || energijaKuhinja < 10 || energijaKupatilo <= 9);
    // Lets a later resume reload and catch up, now that the first catch-up is done.
    blokadaPriUlasku = true;
    // After three seconds this sets the latches of the falling steps: jednom for sleep, jednom3
    // for play, jednom4 for style, jednom5 for food and jednom6 for cleanliness. The rising
    // latches, jednom1 and jednom2, are left alone. The component is passed as a parameter because
    // the coroutine keeps its own copy of that; a capture would live in the temporary lambda,
    // which is gone when the wait ends.
    startRoutine(
        [](KontrolaEnergija* self) -> engine::Routine {
            co_await engine::wait(3.0);
            self->jednom = self->jednom3 = self->jednom4 = self->jednom5 = self->jednom6 = true;
        }(this),
        "Latches");
}

// Corrects sleep for the time away, in the direction given by how she was left: awake she has
// tired, asleep she has rested. With no such record the loaded level stands, and only the fill,
// icons and flags are brought up to date.
void KontrolaEnergija::PodesiSpavacuSobu() {
    Need& san = energijaSpavacaSoba;
    const Meter m = meter(Potreba::San);
    engine::Store* s = engine().store();
    const DaNe left = s ? procitajDaNe(*s, "OstavljenDaSpava") : DaNe::Nista;
    if (left != DaNe::Nista) {
        const int minutes = minutesSince("StaroVremeSpavacaSoba");
        if (left == DaNe::Ne) san.fallFor(minutes, 5);
        else san.riseFor(minutes, 2);
        F::SpavaJojSe = san.low();
        m.showText(san);
        storeLevel(Potreba::San);
    }
    m.showFill(san);
    // Repeated outside the branch above, so that an empty level makes her sleepy even when nothing
    // was recorded about how she was left.
    if (san == 0) F::SpavaJojSe = true;
    F::DaLiHoceDaSpava = !(san > 99);
    m.showIcons(san);
    // The main screen is told the starting level only on a fresh entry. Both the live flag and the
    // copy taken in awake are checked, since the live one may already be cleared, and onResume
    // keeps a return from pause from sending it again.
    if (!kontrolaEkranaFlags::izIgrica && !izIgricaPriUlasku && !onResume)
        engine().send("Glavni", glavniEkran::Op::EnergijaSpavacaSobaNaPocetku, san.whole());
}

// A mini-game replaces the fall for time away with a reward: 100 if one was really played, 30 if
// one was only entered. The flag behind the reward is cleared as it is paid, because a resume runs
// this method again. Play is also measured from its own time stamp, while the other four needs
// share the bedroom's.
void KontrolaEnergija::PodesiSobuZaIgru() {
    Need& igra = energijaSobaIgra;
    if (F::UsaoUMiniIgricu && !F::PoceoDaIgraMiniIgricu) {
        F::UsaoUMiniIgricu = false;
        igra.rise(30);
    } else if (F::PoceoDaIgraMiniIgricu) {
        F::PoceoDaIgraMiniIgricu = false;
        igra.rise(100);
    } else {
        igra.fallFor(minutesSince("StaroVremeSobaIgra"), 4);
    }
    meter(Potreba::Igra).show(igra);
    storeLevel(Potreba::Igra);
}

void KontrolaEnergija::PodesiSobuDress() {
    energijaSobaDress.fallFor(minutesSince("StaroVremeSpavacaSoba"), 10);
    meter(Potreba::Stil).show(energijaSobaDress);
    storeLevel(Potreba::Stil);
}

void KontrolaEnergija::PodesiKuhinju() {
    Need& hrana = energijaKuhinja;
    hrana.fallFor(minutesSince("StaroVremeSpavacaSoba"), 2);
    F::GladnaMacka = hrana.low();
    // For a level of 46 this gives 68 / 15, cut to 4, plus 1, so 5. stepFood recomputes the number
    // with its own formula in every frame spent outside the kitchen.
    F::kolikoDaJede = static_cast<int>((114.0f - hrana) / 15.0f) + 1;
    meter(Potreba::Hrana).show(hrana, kDecimals);
    storeLevel(Potreba::Hrana);
}

void KontrolaEnergija::PodesiKupatilo() {
    Need& cistoca = energijaKupatilo;
    cistoca.fallFor(minutesSince("StaroVremeSpavacaSoba"), 5);
    F::TraziDaSeKupa = cistoca.low();
    meter(Potreba::Cistoca).show(cistoca);
    storeLevel(Potreba::Cistoca);
}

// ---- operations -----------------------------------------------------------------------

void KontrolaEnergija::PopioPotionSpavacaSoba() {
    // Only raises the flag. stepSleep does the refill over the following frames and lowers the
    // flag when it is complete.
    popioPotion = true;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(energijaSpavacaSoba));
    log(std::string("Nova Energija SPavaca soba je ") + buf);
}

// Takes the starting point for the bath: what is missing and what is there. At 40 these are 60 and
// 40, which puts the halfway mark in stepCleanliness at 40 + 60 / 2 = 70.
void KontrolaEnergija::IzracnajEnergijuKupatila() {
    pomKupatilo = 100 - energijaKupatilo.whole();
    staraEnergija = energijaKupatilo.whole();
}

void KontrolaEnergija::SacuvajVremena() { Leaving::saveStamps(*this); }

// ---- every frame ----------------------------------------------------------------------

void KontrolaEnergija::moodFromCriticalLevels() {
    // A level of exactly 10 changes nothing.
    if (energijaKuhinja < 10) {
        // Food is judged first, then cleanliness, then sleep, and a need is looked at only when
        // those before it are above 10. With food at 50 and cleanliness at 5 she refuses both play
        // and bed, even if sleep is at 3. The hungry, dirty and sleepy flags are only raised here;
        // the steps and catch-up methods lower them.
        F::DaliHoceDaSeIgra = false;
        F::DaLiHoceDaSpava = false;
        F::GladnaMacka = true;
    } else if (energijaKuhinja > 10) {
        if (energijaKupatilo < 10) {
            F::DaliHoceDaSeIgra = false;
            F::DaLiHoceDaSpava = false;
            F::TraziDaSeKupa = true;
        } else if (energijaKupatilo > 10) {
            if (energijaSpavacaSoba < 10) {
                F::DaliHoceDaSeIgra = false;
                F::SpavaJojSe = true;
                // Unlike hunger and dirt, tiredness blocks play but must leave her willing to go
                // to bed.
                F::DaLiHoceDaSpava = true;
            } else if (energijaSpavacaSoba > 10) {
                F::DaliHoceDaSeIgra = true;
            }
        }
    }
}

void KontrolaEnergija::update() {
    const float dt = engine().time().deltaTime;
    moodFromCriticalLevels();
    // When the key is taken as leaving, the frame ends here: the clock stands still and no need
    // moves.
    if (engine().input().getKeyUp(engine::Key::Back) && leaving_.backKey(*this)) return;
    timerSpavacaSoba += dt;
    // A rounded second lasts for many frames: t_ is 1 from just over 0.5 to just under 1.5. The
    // steps that should act once per period therefore need a latch beside the time test.
    t_ = std::nearbyint(timerSpavacaSoba);  // halves to even
    stepPlay();
    stepSleep(dt);
    stepStyle();
    stepFood(dt);
    stepCleanliness();
}

void KontrolaEnergija::stepPlay() {
    Need& igra = energijaSobaIgra;
    const bool stroked = F::SobaZaIgruiKadJeMazis;
    // Stroking and neglect have separate periods and latches, and only the pair for the current
    // state is consulted in a frame.
    if (stroked ? !oncePerPeriod(t_, StepenPovecanjaEnergijeSobaIgra, jednom2)
                : !oncePerPeriod(t_, StepenSmanjivanjaEnergijeSobaIgra, jednom3))
        return;
    if (stroked) igra.rise();
    else igra.fall();
    F::hoceDaseIgra = igra.low();
    afterChange(Potreba::Igra);
}

// Three cases: falling while she is awake, which also handles the potion whether she sleeps or
// not; the smooth refill of the first day; and ordinary sleep, rising once per period.
void KontrolaEnergija::stepSleep(float dt) {
    Need& san = energijaSpavacaSoba;
    const Meter m = meter(Potreba::San);
    if (!F::DaliSpava || popioPotion) {
        if (!(hits(t_, StepenSmanjivanjaEnergije) || popioPotion)) {
            // Off the beat the latch is armed again, ready for one fall at the next hit.
            jednom = true;
            return;
        }
        if (popioPotion) {
            san.glide(101, 2 * dt);
            // The glide aims at 101 so that it really passes 100. The level is then set to 101 and
            // the single fall below brings it to 100. Arming jednom lets this last frame through
            // to the drawing and saving even if the latch was shut.
            if (san - 100 > 0.01f) {
                popioPotion = false;
                san = 101;
                jednom = true;
            }
        }
        if (!jednom) return;
        // While the potion works the latch stays open, so that every frame is drawn and saved.
        if (!popioPotion) jednom = false;
        san.fall(popioPotion ? 0 : 1);  // a finished potion ends at exactly 100
        F::SpavaJojSe = san.low();
        F::DaLiHoceDaSpava = !(san > 99);
        // She can be asleep in this branch only because of the potion, so this turns the light on
        // when the potion has filled her up in bed.
        if (san >= 100 && F::DaliSpava) engine().send("Glavni", glavniEkran::Op::UpaliSvetlo);
        if (san >= 0) m.showFill(san);
        m.showIcons(san);
        m.showText(san);
        storeLevel(Potreba::San);
        return;
    }
    if (tutorijalUklj) {
        // The very first day: she refills smoothly while she sleeps, and it is not saved.
        san.glide(101, 0.8f * dt);
        // The latch holds the message back while the level stays above 100 on its way to 101; it
        // opens again at 100 or below.
        if (san >= 100 && jednomPosaljiporuku) {
            jednomPosaljiporuku = false;
            engine().send("Glavni", glavniEkran::Op::UpaliSvetlo);
        }
        F::SpavaJojSe = san.low();
        if (san <= 100) {
            m.showFill(san);
            jednomPosaljiporuku = true;
        }
        m.showIcons(san);
        m.showText(san);
        return;
    }
    // From here it is ordinary sleep. Returning between beats means the light message, the flags,
    // the meter and the store are touched only when the level has moved.
    if (!oncePerPeriod(t_, StepenPovecanjaEnergije, jednom1)) return;
    san.rise();
    if (san >= 100 && jednomPosaljiporuku) {
        jednomPosaljiporuku = false;
        engine().send("Glavni", glavniEkran::Op::UpaliSvetlo);
    }
    F::SpavaJojSe = san.low();
    F::DaLiHoceDaSpava = !(san > 99);
    // Arms the message for the next time she becomes fully rested.
    if (san < 100) jednomPosaljiporuku = true;
    m.show(san);
    storeLevel(Potreba::San);
}

void KontrolaEnergija::stepStyle() {
    Need& stil = energijaSobaDress;
    // Outside the dressing room style falls once per period. Inside it never falls, and rises only
    // after a change of outfit.
    if (!F::DaLiJeUDressUPSoba) {
        if (!oncePerPeriod(t_, StepenSmanjivanjaEnergijeSobaDress, jednom4)) return;
        stil.fall();
    } else {
        // Each hit while she wears something new counts, without a latch.
        if (!F::DaLiJePromenioJednuKombinaciju || !hits(t_, StepenPovecanjaEnergijeSobaDress)) return;
        stil.rise();
    }
    F::HoceDaSePreslvlaci = stil.low();
    afterChange(Potreba::Stil);
}

void KontrolaEnergija::stepFood(float dt) {
    Need& hrana = energijaKuhinja;
    if (!F::Kuhinja) {
        // The number of bites still needed to fill her. At 46 it is 68.5 / 15, cut to 4, matching
        // the four stops left at 61, 76, 91 and 100; at 100 it is 0.
        F::kolikoDaJede = static_cast<int>((114.5f - hrana) / 15.0f);
        if (!oncePerPeriod(t_, StepenSmanjivanjaEnergijeKuhinja, jednom5)) return;
        hrana.fall();
        F::GladnaMacka = hrana.low();
        afterChange(Potreba::Hrana, kDecimals);
        return;
    }
    if (!F::PojeoHranu || !hits(t_, StepenPovecanjaEnergijeKuhinja)) return;
    if (tutorijalUklj) {
        hrana.rise();  // the first day: she eats on until she is full
    } else {
        // The target is taken anew from the current level in every frame, so it stays 15 ahead
        // until one of the stops below ends the bite.
        hrana.glide(hrana + 15, 0.8f * dt);
        // Each bite lifts the need to the next of 16, 31, 46, 61, 76, 91 or 100.
        const int reached = hrana.whole();
        // A bite that starts at 31 climbs until the whole level is 44, is set to 46 and ends. Each
        // stop lies above its trigger, otherwise the next bite would end in its first frame. The
        // triggers are compared for equality, so the climb in one frame has to stay below one
        // point.
        const struct { int at, to; } ends[] = {{14, 16}, {29, 31}, {44, 46}, {60, 61}, {75, 76}, {90, 91}};
        for (const auto& e : ends)
            if (reached == e.at) {
                hrana = static_cast<float>(e.to);
                F::PojeoHranu = false;
            }
        // There is no entry in the table for the last bite; it ends here on reaching 100, and the
        // line below trims the excess.
        if (reached >= 100 && reached <= 130) F::PojeoHranu = false;
        if (hrana > 100) hrana = 100;
    }
    F::GladnaMacka = hrana.low();
    F::kolikoDaJede = static_cast<int>((114.5f - hrana) / 15.0f);
    afterChange(Potreba::Hrana);
}

void KontrolaEnergija::stepCleanliness() {
    Need& cistoca = energijaKupatilo;
    if (F::DaLiJeUKupatilo) {
        if (!F::DaLiJeOkupana || !hits(t_, StepenPovecanjaEnergijeKupatilo)) return;
        // Up by one before the end of the phase is judged, and only then held at 100.
        cistoca = cistoca + 1;
        // Starting from 40 the mark is 70, and reaching it ends the first phase. Then 30 is
        // missing and staraEnergija becomes 140, which moves the mark to 155. That is out of
        // reach, so the next phase runs on until the check for 100 ends it.
        if (cistoca == staraEnergija + pomKupatilo / 2) {
            // Half of what was missing is back: this phase of the bath is over.
            F::DaLiJeOkupana = false;
            pomKupatilo = 100 - cistoca.whole();
            staraEnergija = 2 * cistoca.whole();
        }
        if (cistoca >= 100) {
            cistoca = 100;
            F::DaLiJeOkupana = false;
        }
        F::TraziDaSeKupa = cistoca.low();
        // Once she is no longer low, the message about dirt may be sent again.
        if (!cistoca.low()) porukaTraziDaKupa = true;
    } else {
        if (!oncePerPeriod(t_, StepenSmanjivanjaEnergijeKupatilo, jednom6)) return;
        cistoca.fall();
        F::TraziDaSeKupa = cistoca.low();
        if (!cistoca.low()) {
            // Sent on the first fall that finds her low, then held back until the level has
            // recovered, so one dirty spell gives one message.
            porukaTraziDaKupa = true;
        } else if (porukaTraziDaKupa) {
            porukaTraziDaKupa = false;
            engine().send("KontrolaMacke", KontrolaMacke::Op::PodesiDaLiJePrljava);  // the flies come
        }
    }
    afterChange(Potreba::Cistoca);
}

// ---- leaving and pausing --------------------------------------------------------------

void KontrolaEnergija::onDisable() { Leaving::saveStamps(*this); }

void KontrolaEnergija::onApplicationQuit() {
    // Closing the window leaves the game as the back key does.
    leaving_.leave(*this);
}

void KontrolaEnergija::onApplicationPause(bool paused) {
    if (!onapppause) return;
    if (paused) {
        Leaving::pause(*this);
        return;
    }
    // Must be set before the catch-up loop, where PodesiSpavacuSobu reads it.
    onResume = true;
    log("****** Vraca se u IGRU ***** ");
    engine::Store* s = engine().store();
    // On the first day the levels in memory are kept, since the sleep gained then is not saved and
    // a reload would lose it. Otherwise each level is first put back to its stored value, so the
    // time away is counted from what was saved. Loading and correcting in one pass works because
    // each catch-up method reads only its own level.
    if (blokadaPriUlasku && !tutorijalUklj && s)
        for (const Mesto& m : kNeeds) {
            (this->*m.level).load(s->getInt(m.key));
            (this->*m.catchUp)();
        }
    Leaving::resumed(*this);
}

}  // namespace game
