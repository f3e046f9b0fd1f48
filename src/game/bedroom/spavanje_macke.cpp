/*
 * Runs the bedroom lamp, the nap that depends on it and the sleep potion. Lampa is the main
 * switch: it turns the room dark or lit and picks the cat's reaction from the shared flags, the
 * stored energy and whether the flies' object is found. The other entry points restore or end a
 * nap when the room is opened or left, or when she wakes by herself. Svetlo is true while the room
 * is dark, and the next press of the lamp depends on it, so it has to change together with the
 * ambient colour and the lamp pictures.
 */
#include "game/bedroom/spavanje_macke.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/bedroom/spavaca_soba.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/kodovi.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"
#include "game/needs/kontrola_energija.h"

namespace game {

using F = KontrolaMackeFlags;

namespace {
const engine::Color kSvetlo{1, 1, 1, 1};  // a lit room: the scene as drawn

// Accepts null, so callers can pass scene fields that were left unset.
void upali(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void SpavanjeMacke::describe(engine::Describe<SpavanjeMacke>& d) {
    MACA_FIELDS(d, SkriptaMacka, kontrolaZvuka, SijalicaOnOFF, SpavanjeGame, OblacicLampa, OblacicLampaBudna, RukaLampa,
                OblacicGladnaMacka, watchVideoEkarn, zvezdicePotion, Tamna, Svetlo, vracaSeSaSpavanja, DaLiSpavaMacka);
    MACA_OPS(d, PoslePaljenjaSvetla);
}

// ---- small helpers --------------------------------------------------------------------

void SpavanjeMacke::macka(int code) {
    if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::PremiumAnimacije, code);
}

void SpavanjeMacke::dodir(bool on) {
    if (SkriptaMacka) SkriptaMacka->sendMessage(on ? KontrolaMacke::Op::OmoguciKlik : KontrolaMacke::Op::OnemoguciKlik);
}

void SpavanjeMacke::zvuk(int i) {
    if (kontrolaZvuka) kontrolaZvuka->PustiZvuk(i);
}

void SpavanjeMacke::loop(int i, bool on) {
    if (!kontrolaZvuka) return;
    if (on) kontrolaZvuka->PustiLoop(i);
    else kontrolaZvuka->ZaustaviLoop(i);
}

// Entry 0 is the picture of the lit lamp and entry 1 of the unlit one; a shorter list just shows
// less.
void SpavanjeMacke::lampa(bool lit) {
    if (SijalicaOnOFF.size() > 0) upali(SijalicaOnOFF[0], lit);
    if (SijalicaOnOFF.size() > 1) upali(SijalicaOnOFF[1], !lit);
}

// The Z's come up over the sleeping cat a moment after she has lain down.
void SpavanjeMacke::upaliZZZ() {
    // The lambda takes self as a parameter instead of capturing it: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the first wait.
    startRoutine(
        [](SpavanjeMacke* self) -> engine::Routine {
            co_await engine::wait(2.0);
            // Two seconds have passed, so the room is looked up again before anything is shown in
            // it.
            if (self->engine().find("SpavanjeRoom")) upali(self->SpavanjeGame, true);
            co_await engine::wait(2.0);
        }(this),
        "UpaliZZZ");
}

void SpavanjeMacke::ugasiZZZ() {
    // Hiding alone is not enough: a routine still in its first wait would bring the Z's back
    // afterwards.
    stopRoutine("UpaliZZZ");
    upali(SpavanjeGame, false);
}

void SpavanjeMacke::sakrijGladnuPosle() {
    // Restarts the two seconds. If the cloud is shown at 0 s and again at 1.5 s, it hides at 3.5 s
    // and is not cut short at 2 s by the older timer.
    cancelInvoke("GladnaOblak");
    invoke("GladnaOblak", 2.0, [this] { upali(OblacicGladnaMacka, false); });
}

// ---- the room switch ------------------------------------------------------------------

bool SpavanjeMacke::otvori() {
    // A dark room stays dark: only the lamp picture is set, and false tells the caller that the
    // lit scene was not restored.
    if (Svetlo) {
        lampa(false);
        return false;
    }
    ugasiZZZ();
    engine().ambient = kSvetlo;
    lampa(true);
    return true;
}

// Whatever way the bedroom is left, Z's that came up later would show a sleeping cat in a lit
// room.
void SpavanjeMacke::napusti() {
    ugasiZZZ();
    DaLiSpavaMacka = false;
}

// Changes only the flag and the Z's. The ambient colour and lamp pictures stay as they are until
// otvori, which then takes its lit path and sets both.
void SpavanjeMacke::osvetli() {
    upali(SpavanjeGame, false);
    Svetlo = false;
}

// ---- the lamp -------------------------------------------------------------------------

void SpavanjeMacke::ugasiSvetloBezSna() {
    // The room goes dark but F::DaliSpava is left alone, so this does not start a nap.
    Svetlo = true;
    engine().ambient = Tamna;
    lampa(false);
}

// One press has three outcomes: in a dark room the light comes on and any nap ends; in a lit room
// an unwilling cat reacts and only the light goes out; a willing one falls asleep.
void SpavanjeMacke::Lampa() {
    engine::Engine& e = engine();
    if (Svetlo) {
        // Light on, and the cat wakes.
        Svetlo = false;
        F::DaliSpava = false;
        loop(zvuk::Hrkanje, false);
        stopRoutine("UpaliZZZ");
        dodir(true);
        upali(SpavanjeGame, false);
        e.ambient = kSvetlo;
        const int energija = e.store() ? e.store()->getInt("EnergijaSpavacaSoba", 0) : 0;
        log("*******ENERGIJA JE  ***** " + std::to_string(energija) + "  a vraca se sa spavanja je  " +
            (vracaSeSaSpavanja ? "True" : "False"));
        // Anything up to 99 is too early, so 99 gets the woken reaction while 100 goes on to the
        // yawn or the idle pose. With the flies' object present this case is skipped whatever the
        // energy.
        if (energija <= 99 && !e.find("Muve")) {
            macka(reakcija::ProbudjenaRano);  // woken too early
            zvuk(zvuk::ProbudjenaRano);
        } else if (vracaSeSaSpavanja) {
            vracaSeSaSpavanja = false;
            macka(reakcija::Zeva);
        } else {
            macka(reakcija::Miruje);
        }
        upali(OblacicLampaBudna, false);
        zvuk(zvuk::SvetloUpaljeno);
        lampa(true);
        DaLiSpavaMacka = false;
        return;
    }
    // The flies' object keeps her from sleeping even when she wants to. Hunger is tested before
    // the bath, so a cat with both needs shows hunger; plain refusal comes last. The light goes
    // out in all three cases.
    if (!F::DaLiHoceDaSpava || e.find("Muve")) {
        upali(OblacicLampaBudna, false);
        if (F::GladnaMacka) {
            log(std::string("Ako nece da spava a gladna je ") + (Svetlo ? "True" : "False"));
            macka(reakcija::Gladna);
            upali(OblacicGladnaMacka, true);
            sakrijGladnuPosle();
        } else if (F::TraziDaSeKupa) {
            log("Ako nece da spava a trazi da se kupa");
            macka(reakcija::Prljava);
        } else {
            log("Ako nece da spava a legla da spava");
            ugasiSvetloBezSna();
            macka(reakcija::Odbija);  // her refusal silences what plays, so the switch's click comes after it
            zvuk(zvuk::SvetloUgaseno);
            return;
        }
        ugasiSvetloBezSna();
        zvuk(zvuk::SvetloUgaseno);
        return;
    }
    // Willing: lights out, and she goes to sleep.
    dodir(false);
    upali(OblacicLampa, false);
    upali(RukaLampa, false);
    // From here the next press takes the waking path above, which undoes these steps: touch,
    // snoring, Z's, ambient colour and lamp.
    Svetlo = true;
    F::DaliSpava = true;
    loop(zvuk::Hrkanje, true);
    upaliZZZ();
    e.ambient = Tamna;
    if (e.find("SpavanjeRoom")) macka(reakcija::Lega);
    log("SPAVAM I PALIM REKLAME");
    if (e.find("Komunikacija")) e.send("Komunikacija", "Reklame", std::string("Spavanje"));
    zvuk(zvuk::SvetloUgaseno);
    lampa(false);
    DaLiSpavaMacka = true;
}

void SpavanjeMacke::Krevet() { zvuk(zvuk::Papricica); }

// ---- waking and the start-up ----------------------------------------------------------------

void SpavanjeMacke::probudiUTami() {
    upali(OblacicLampaBudna, true);
    upali(SpavanjeGame, false);
    stopRoutine("UpaliZZZ");
    dodir(true);
    loop(zvuk::Hrkanje, false);
    // Read by the next press of the lamp: with energy at 100 and no flies' object she yawns, and
    // the flag is cleared.
    vracaSeSaSpavanja = true;
    macka(reakcija::Miruje);
}

// Puts a nap back from the energy value e: 100 or more finds her awake in the dark, 99 or less
// still asleep. Both leave Svetlo true, so the next press turns the light on.
void SpavanjeMacke::vratiUspavanu(int e) {
    if (e >= 100) {
        // She slept her fill while the game was closed: the room is still dark, she is awake.
        Svetlo = true;
        F::DaliSpava = false;
        stopRoutine("UpaliZZZ");
        dodir(true);
        upali(SpavanjeGame, false);
        engine().ambient = Tamna;
        upali(OblacicLampa, false);
        lampa(false);
        loop(zvuk::Hrkanje, false);
        vracaSeSaSpavanja = true;
        log(" +++++ PALIM IDLE ANIM ");
        macka(reakcija::Miruje);
    } else {
        dodir(false);
        macka(reakcija::Spava);
        Svetlo = true;
        F::DaliSpava = true;
        upaliZZZ();
        loop(zvuk::Hrkanje, true);
        engine().ambient = Tamna;
        lampa(false);
        // Still asleep, so a press of the lamp now must not earn the yawn of a cat that woke by
        // herself.
        vracaSeSaSpavanja = false;
        log(" +++++ PALIM SPAVANJE ");
    }
}

void SpavanjeMacke::PoslePaljenjaSvetla() {
    // A repeated message replaces the waiting check, so she reacts once, a second after the last
    // one.
    cancelInvoke("PoslePaljenja");
    invoke("PoslePaljenja", 1.0, [this] {
        // Hunger is read when the second is up, so a cat fed in the meantime shows nothing.
        if (!F::GladnaMacka) return;
        upali(OblacicGladnaMacka, true);
        macka(reakcija::Gladna);
        sakrijGladnuPosle();
    });
}

// ---- the potion -----------------------------------------------------------------------

void SpavanjeMacke::Potion() {
    engine::Engine& e = engine();
    zvuk(zvuk::Klik);
    log("DugmePotion");
    engine::Store* s = e.store();
    const int c = s ? s->getInt("kolicinaPotoins", 0) : 0;
    // A missing store also gives 0 and leaves here, which is why s can be used unchecked below.
    // With one potion left she still drinks it and the count becomes 0.
    if (c < 1) {
        upali(watchVideoEkarn, true);
        return;
    }
    // Written before the message to SpavanjeRoom, whose handler reads the count back from the
    // store; the other way round the label could show the old number.
    s->setInt("kolicinaPotoins", c - 1);
    log("DugmePotion " + std::to_string(c - 1));
    if (e.find("Dugmici")) e.send("Dugmici", KontrolaEnergija::Op::PopioPotionSpavacaSoba);
    if (e.find("Komunikacija")) e.send("Komunikacija", "FlurryDogadjaj", std::string("Popoio Potion"));
    if (e.find("SpavanjeRoom")) e.send("SpavanjeRoom", spavacaSoba::Op::PodesiBrojPotiona);
    upali(zvezdicePotion, true);
    zvuk(zvuk::Napitak);
}

}  // namespace game
