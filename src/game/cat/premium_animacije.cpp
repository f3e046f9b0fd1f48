// The one way the main screen and the rooms ask the cat for a reaction.
#include "engine/core/engine.h"
#include "game/cat/kontrola_macke.h"

namespace game {

void KontrolaMacke::PremiumAnimacije(int code) {
    log("**************** " + std::to_string(code));
    // The games and gifts are for a cat who is willing; otherwise she says no and why.
    auto zaIgru = [this] {
        if (DaliHoceDaSeIgra) return true;
        PustiAnimacijuKadNeceDaSeIgra();
        return false;
    };
    switch (code) {
        case 1:
        case 5:
        case 8:
        case 18:
            probudi();
            PustiAnimaciju(code);
            break;
        case 6:
            probudi();
            zvukPosle(13, 0.3);
            PustiAnimaciju(6);
            break;
        case 7:
        case 42:
            zaspi(code);
            break;
        case 13:
            if (!zaIgru()) break;
            probudi();
            zvukPosle(22, 0.4);
            PustiAnimaciju(13);
            break;
        case 14:
            probudi();
            PustiAnimaciju(14);
            zvukPosle(15, 0.8);
            break;
        case 15:
            probudi();
            PustiLoop(14);
            zvukPosle(16, 0.3);
            if (Muve) Muve->setActive(true);
            PustiAnimaciju(15);
            break;
        case 16:
            // The bath holds this pose until the bathroom ends it.
            sakrijSlushanje();
            stopRoutine("Cekaj");
            kod(16);
            break;
        case 17:
            sakrijSlushanje();
            probudi();
            PustiAnimaciju(17);
            zvuk(30);
            break;
        case 31:
            if (!zaIgru()) break;
            probudi();
            PustiAnimaciju(31);
            break;
        case 32:
            if (!zaIgru()) break;
            probudi();
            zvuk(4);
            PustiAnimaciju(32);
            break;
        case 33:
            if (!zaIgru()) break;
            probudi();
            mozeanimacija = false;  // the wait-then-idle routine gives the touches back
            PustiAnimaciju(33);
            zvuk(21);
            break;
        case 34:
            if (!zaIgru()) break;
            probudi();
            zvuk(5);
            PustiAnimaciju(34);
            break;
        case 161:
            ZavrsiStomak();
            break;
        default:
            break;
    }
}

void KontrolaMacke::zaspi(int code) {
    Spavanje = true;
    stopRoutine("Cekaj");
    sakrijSlushanje();
    if (code == 7) startRoutine(legniPaSpavaj(), "Zaspi");
    else startRoutine(spavajOdmah(), "Zaspi");
    zaboraviObroke();
}

void KontrolaMacke::probudi() {
    Spavanje = false;
    stopRoutine("Zaspi");
}

engine::Routine KontrolaMacke::legniPaSpavaj() {
    kod(7);
    co_await engine::wait(0.75);
    kod(42);
}

engine::Routine KontrolaMacke::spavajOdmah() {
    co_await engine::nextFrame();
    kod(42);
}

}  // namespace game
