// Touches on the cat: taps on her parts, slaps and swipes, the belly held still.
#include "engine/core/engine.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/hit_test.h"
#include "game/frame/sound_service.h"
#include "game/frame/kodovi.h"

namespace game {

namespace {
// Things in front of or around the cat that a cat who will not play does not answer for:
// buttons, the floor, the bathroom's shower, sponge and tap, the bed, blockers.
bool nijeMacka(const std::string& name) {
    for (const char* n : {"Dugme", "pod", "Tus", "Sundjer", "GameObject", "blokada", "Col", "Slavina", "Krevet"})
        if (name.find(n) != std::string::npos) return true;
    return false;
}
bool ima(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
}  // namespace

std::string KontrolaMacke::pogodak() {
    engine::Engine& e = engine();
    return RaycastFunct(e, e.mainCamera(), e.input().mousePosition(), 50);
}

void KontrolaMacke::update() {
    const engine::Input& in = engine().input();
    if (in.getMouseButtonDown(0)) pritisak();
    // Between press and release, so a food is under the finger on the very frame it is lifted
    // and is measured where it was let go.
    drziHranu();
    if (in.getMouseButtonUp(0)) pustanje();
    bojaMacke();
}

void KontrolaMacke::pritisak() {
    PozicijaMisPocetna = engine().input().mousePosition();
    MozeSlushanje = false;
    sakrijSlushanje();
    rez = pogodak();
    if (DaliHoceDaSeIgra && mozeanimacija) {
        if (rez == "StomakKol") {
            startRoutine(proveriSwipeStomaka(), "ProveriSwipeStomaka");
            drziPristisnuto = true;
        } else if (ima(rez, "GlavaKol")) {
            PoceoGlavu = true;
        } else if (rez.empty() && !KomunikacijaFlags::Chartboost) {
            // Under a full-screen advertisement the ray sees nothing, which must not pass for
            // a swipe on empty space.
            log("Poceo swipe");
            PoceoSwipe = true;
        }
    }
    if (ima(rez, "Hrana")) pocniHranu();
}

void KontrolaMacke::pustanje() {
    SobaZaIgruiKadJeMazis = false;
    drziPristisnuto = false;
    PozicijaMisKrajnja = engine().input().mousePosition();
    if (PoceoGlavu) {
        Glava();
    } else if (PoceoSwipe) {
        ZavrshiSwipe();
    } else if (PoceoHrana) {
        pustiHranu();
    } else if (PoceoStomak) {
        ZavrsiStomak();
    } else if (pogodak() == rez) {
        tapNa(rez);
    }
    // Now and then the talking cycle may suggest the mini-games.
    if (brojac % 5 == 0) hocedaIgraMiniIgrice = true;
}

void KontrolaMacke::tapNa(const std::string& name) {
    // While touches are off (asleep, angry, playing) no tap may pose her, refusals included.
    if (!mozeanimacija) return;
    if (DaliHoceDaSeIgra) {
        if (name == "NogaKol") {
            PustiAnimaciju(reakcija::Noga);
            zvukPosle(zvuk::Noga, 0.2);
        } else if (name == "LevaRukaKol") {
            PustiAnimaciju(reakcija::LevaRuka);
            zvuk(zvuk::Ruka);
        } else if (name == "DesnaRukaKol") {
            PustiAnimaciju(reakcija::DesnaRuka);
            zvuk(zvuk::Ruka);
        } else if (name == "StomakKol") {
            // Let go before the belly check looked: a tickle, not a stroke.
            log("TAP PO STOMAKU ANIMCIJA grebe ekran ili golicanje");
            PustiAnimaciju(reakcija::Miruje);
            startRoutine(tapStomak(engine().random().range(0, 2)), "TapStomak");
            PoceoStomak = false;
        }
        return;
    }
    if (name.empty() || nijeMacka(name)) return;
    if (AktivanSettingsEkran || aktivnidodatniekrani) return;
    log(name);
    PustiAnimacijuKadNeceDaSeIgra();
}

engine::Routine KontrolaMacke::tapStomak(int varijanta) {
    co_await engine::wait(0.01);
    if (varijanta == 1) {
        PustiAnimaciju(reakcija::StomakPrvi);
        zvukPosle(zvuk::StomakDrugi, 0.2);
    } else {
        PustiAnimaciju(reakcija::StomakDrugi);
        zvukPosle(zvuk::StomakPrvi, 0.2);
    }
}

// ---- the head ---------------------------------------------------------------------------

void KontrolaMacke::Glava() {
    const Svajp s = svajp();
    if (udaranjeBrojac == 3) {
        mozeanimacija = false;
        startRoutine(ljutnja(), "Ljutnja");
    } else if (s == Svajp::Ulevo) {
        log("SWIPE LEVO");
        PustiAnimaciju(reakcija::GlavaUdarenaLevo);
        zvuk(zvuk::GlavaUdarena);
        ++udaranjeBrojac;
    } else if (s == Svajp::Udesno) {
        log("SWIPE DESNO");
        PustiAnimaciju(reakcija::GlavaUdarenaDesno);
        zvuk(zvuk::GlavaUdarena);
        ++udaranjeBrojac;
    } else if (s == Svajp::Nema) {
        log("Nije SWAJP GLAVE Udarac u glavu");
        if (rez == "GlavaKol") {
            if (ctrlZvuka) ctrlZvuka->ZaustaviZvuk();
            kod(reakcija::Miruje);
            startRoutine(tapGlava(), "TapGlava");
        }
    }
    // Straight up or down over the head is no slap at all.
    PoceoGlavu = false;
}

engine::Routine KontrolaMacke::tapGlava() {
    // Through idle first, so the tap plays from its start even while it is already showing.
    co_await engine::wait(0.01);
    PustiAnimaciju(reakcija::GlavaTap);
    zvuk(zvuk::GlavaTap);
    ++udaranjeBrojac;
}

engine::Routine KontrolaMacke::ljutnja() {
    co_await engine::wait(0.3);
    udaranjeBrojac = 0;
    PustiAnimaciju(reakcija::Ljuta);
    zvuk(zvuk::Ljuta);
    co_await engine::wait(1.0);
    mozeanimacija = true;
}

// ---- swipes on empty space --------------------------------------------------------------

void KontrolaMacke::ZavrshiSwipe() {
    PoceoSwipe = false;
    if (!svajpPrekoMacke("SWIPE DESNO PRAZNO " + rez, "SWIPE Levo PRAZNO " + rez) && MozeSlushanje) Cekaj(1);
}

// A swipe over empty space or across the belly: sideways she turns with a whoosh, up or down she
// follows the hand. False when it was no swipe.
bool KontrolaMacke::svajpPrekoMacke(const std::string& ulevo, const std::string& udesno) {
    const Svajp s = svajp();
    switch (s) {
        case Svajp::Ulevo:
        case Svajp::Udesno:
            log(s == Svajp::Ulevo ? ulevo : udesno);
            PustiAnimaciju(reakcija::SvajpStrana);
            zvuk(zvuk::SvajpStrana);
            return true;
        case Svajp::Dole:
        case Svajp::Gore:
            log(s == Svajp::Dole ? "SWIPE DOLE" : "SWIPE GORE");
            vertikalno();
            return true;
        case Svajp::Nema: break;
    }
    return false;
}

void KontrolaMacke::vertikalno() {
    if (ctrlZvuka) ctrlZvuka->ZaustaviZvuk();
    kod(reakcija::Miruje);
    startRoutine(vertikalniSvajp(), "VertikalniSvajp");
}

engine::Routine KontrolaMacke::vertikalniSvajp() {
    co_await engine::wait(0.3);
    PustiAnimaciju(reakcija::SvajpGoreDole);
    zvukPosle(zvuk::SvajpGoreDole, 0.1);
}

// ---- the belly --------------------------------------------------------------------------

engine::Routine KontrolaMacke::proveriSwipeStomaka() {
    // A moment tells a swipe across the belly from a hand resting on it.
    co_await engine::wait(0.3);
    PozicijaMisKrajnja = engine().input().mousePosition();
    if (svajp() != Svajp::Nema) PocniStomak();
    else if (drziPristisnuto) PoceoStomak1();
}

void KontrolaMacke::PocniStomak() {
    MozeSlushanje = false;
    svajpPrekoMacke("SWIPE LEVO", "SWIPE DESNO");
}

void KontrolaMacke::PoceoStomak1() {
    MozeSlushanje = false;
    SobaZaIgruiKadJeMazis = true;  // the play need rises while she is stroked
    log("Poceo stomak PREDE");
    PoceoStomak = true;
    stopRoutine("Cekaj");
    kod(reakcija::Prede);
    PustiLoop(zvuk::Predenje);
}

void KontrolaMacke::ZavrsiStomak() {
    PoceoStomak = false;
    startRoutine(krajMazenja(), "KrajMazenja");
}

engine::Routine KontrolaMacke::krajMazenja() {
    co_await engine::wait(0.5);
    // A stroke begun again in the meantime owns the purr and the pose; leave both to it.
    if (PoceoStomak) co_return;
    if (!PoceoSwipe) kod(reakcija::Miruje);
    Cekaj(0.5);
    ZaustaviLoop(zvuk::Predenje);
    MozeSlushanje = true;
}

}  // namespace game
