/*
 * Drives the cat's reactions by writing a code to the animator, and brings her back to idle when
 * the reaction's time is over. PustiAnimaciju looks up the duration and hands it to Cekaj, whose
 * routine resets the animation and then gives touches back. Sounds run beside this, at once or
 * after a delay. A refusal chains the two: first the refusal itself, then one reason for it, with
 * a flag that keeps a second refusal from starting in between.
 */
#include "game/cat/kontrola_macke.h"

#include <sstream>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/sound_service.h"
#include "game/frame/store_keys.h"
#include "game/frame/kodovi.h"

namespace game {

namespace {
// Numbers and answers in the log read as they always have: "1.4", "4", "True".
std::string broj(float v) {
    // A stream drops trailing zeros, where std::to_string would print 4 as "4.000000".
    std::ostringstream s;
    s << v;
    return s.str();
}
const char* daNe(bool v) { return v ? "True" : "False"; }
}  // namespace

void KontrolaMacke::describe(engine::Describe<KontrolaMacke>& d) {
    MACA_FIELDS(d, MackaAnim, DuzineAnimacije, ctrlZvuka, Muve, OblacicGladnaMacka, SlushanjeObjekat, UstaTacka,
                HolderHranaSve, efekatPapricica, MackaMat);
    MACA_OPS(d, PremiumAnimacije, PustiAnimaciju, PustiAnimacijuKadNeceDaSeIgra, Cekaj, OmoguciKlik, OnemoguciKlik,
             PodesiDaLiJePrljava, UgashenoSnimanje, PustiLoop, ZaustaviLoop);
}

void KontrolaMacke::start() {
    Sirina = engine().screenSize().x;
    materijal_ = MaterijalMacke(MackaMat);
    // The plates, not the belt: every bite is followed by a new food on its plate.
    trakaSaHranom = false;
    PaliNovuHranu = true;
    // Runs the usual return to idle once at the start, so touches come on after 2 + 0.8 seconds if
    // the store says she was not left asleep.
    Cekaj(2);
}

// ---- small operations -----------------------------------------------------------------

void KontrolaMacke::OmoguciKlik() { mozeanimacija = true; }
void KontrolaMacke::OnemoguciKlik() { mozeanimacija = false; }

void KontrolaMacke::PodesiDaLiJePrljava() {
    engine::Store* s = engine().store();
    // No store counts as 0, the same as dirty; a value of exactly 50 still turns Muve on.
    const int cistoca = s ? s->getInt("EnergijaKupatilo") : 0;
    if (cistoca <= 50 && Muve) Muve->setActive(true);
}

void KontrolaMacke::UgashenoSnimanje() { Cekaj(1); }

void KontrolaMacke::PustiLoop(int i) {
    if (ctrlZvuka) ctrlZvuka->PustiLoop(i);
}

void KontrolaMacke::ZaustaviLoop(int i) {
    if (ctrlZvuka) ctrlZvuka->ZaustaviLoop(i);
}

// ---- reactions --------------------------------------------------------------------------

void KontrolaMacke::kod(int code) {
    if (MackaAnim) MackaAnim->setInteger("MackaAnimacija", code);
}

float KontrolaMacke::duzina(int code) const {
    if (code >= 0 && code < static_cast<int>(DuzineAnimacije.size()))
        return DuzineAnimacije[static_cast<std::size_t>(code)];
    // A code without a duration goes straight back to idle rather than holding her forever.
    log("Nema duzine za animaciju " + std::to_string(code));
    return 0;
}

void KontrolaMacke::PustiAnimaciju(int code) {
    ++brojac;
    kod(code);
    const float d = duzina(code);
    log("Za animaciju: " + std::to_string(code) + " duzina je  " + broj(d));
    // With the animator's object inactive no wait starts, so the code just set stays until a later
    // call resets it.
    if (MackaAnim && MackaAnim->gameObject().activeInHierarchy()) Cekaj(d);
}

void KontrolaMacke::sakrijSlushanje() {
    if (SlushanjeObjekat) SlushanjeObjekat->setActive(false);
}

void KontrolaMacke::Cekaj(float seconds) {
    // Only the latest wait counts: an earlier reaction's end must not cut a newer one short.
    stopRoutine("Cekaj");
    startRoutine(cekajRutina(seconds), "Cekaj");
}

engine::Routine KontrolaMacke::cekajRutina(double seconds) {
    sakrijSlushanje();
    co_await engine::wait(seconds);
    MozeSlushanje = true;
    // While she sleeps her current animation is left alone instead of being replaced by idle.
    if (!Spavanje) kod(reakcija::Miruje);
    // Touches return later than idle: after a reaction of 1.4 seconds, at 2.2.
    co_await engine::wait(0.8);
    // A cat left asleep keeps her touches off until the bedroom wakes her.
    engine::Store* s = engine().store();
    if (s && procitajDaNe(*s, "OstavljenDaSpava") == DaNe::Ne) mozeanimacija = true;
}

// ---- sounds -----------------------------------------------------------------------------

void KontrolaMacke::zvuk(int i) {
    if (!ctrlZvuka) return;
    // A sound still playing from an earlier touch starts again from its beginning.
    ctrlZvuka->ZaustaviZvuk();
    ctrlZvuka->PustiZvuk(i);
}

void KontrolaMacke::zvukPosle(int i, double seconds) {
    // Silences the old sound now; otherwise it would play on until zvuk stops it after the delay.
    if (ctrlZvuka) ctrlZvuka->ZaustaviZvuk();
    startRoutine(zvukPosleRutina(i, seconds), "Zvuk");
}

engine::Routine KontrolaMacke::zvukPosleRutina(int i, double seconds) {
    co_await engine::wait(seconds);
    zvuk(i);
}

// ---- refusal ----------------------------------------------------------------------------

void KontrolaMacke::PustiAnimacijuKadNeceDaSeIgra() {
    if (!jednomPustiDaNecedaSeIgra) return;
    // Closed until razlogOdbijanja has run to its end, so repeated touches cannot stack refusals.
    jednomPustiDaNecedaSeIgra = false;
    log("---------------------- Animcija kad nece da se igra ----------------------");
    zvukPosle(zvuk::Odbija, 0.4);
    PustiAnimaciju(reakcija::Odbija);
    startRoutine(razlogOdbijanja(), "Razlog");
}

engine::Routine KontrolaMacke::razlogOdbijanja() {
    log(std::string("Kupanje ") + daNe(TraziDaSeKupa) + " Gladna " + daNe(GladnaMacka) + " Spava joj se " +
        daNe(SpavaJojSe));
    co_await engine::wait(2.0);
    // Only one reason is shown, hunger before dirt before sleepiness, even when several hold.
    if (GladnaMacka) {
        PustiAnimaciju(reakcija::Gladna);
        zvukPosle(zvuk::GladnaSeZali, 0.8);
        if (OblacicGladnaMacka) OblacicGladnaMacka->setActive(true);
        co_await engine::wait(2.0);
        if (OblacicGladnaMacka) OblacicGladnaMacka->setActive(false);
    } else if (TraziDaSeKupa) {
        PustiAnimaciju(reakcija::Prljava);
        zvukPosle(zvuk::PrljavaSeZali, 0.3);
        PustiLoop(zvuk::Muve);
        if (Muve) Muve->setActive(true);
    } else if (SpavaJojSe) {
        PustiAnimaciju(reakcija::Zeva);
        zvuk(zvuk::Budjenje);
    }
    // Hunger reopens refusals after 2 + 2 + 0.5 = 4.5 seconds, the other reasons after 2.5.
    co_await engine::wait(0.5);
    jednomPustiDaNecedaSeIgra = true;
}

}  // namespace game
