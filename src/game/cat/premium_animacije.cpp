// The one way the main screen and the rooms ask the cat for a reaction.
#include "engine/core/engine.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/kodovi.h"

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
        case reakcija::Miruje:
        case reakcija::TraziIgru:
        case reakcija::ProbudjenaRano:
        case reakcija::NovaOdeca:
            probudi();
            PustiAnimaciju(code);
            break;
        case reakcija::Zeva:
            probudi();
            zvukPosle(zvuk::Budjenje, 0.3);
            PustiAnimaciju(reakcija::Zeva);
            break;
        case reakcija::Lega:
        case reakcija::Spava: zaspi(code); break;
        case reakcija::Odbija:
            if (!zaIgru()) break;
            probudi();
            zvukPosle(zvuk::Odbija, 0.4);
            PustiAnimaciju(reakcija::Odbija);
            break;
        case reakcija::Gladna:
            probudi();
            PustiAnimaciju(reakcija::Gladna);
            zvukPosle(zvuk::GladnaSeZali, 0.8);
            break;
        case reakcija::Prljava:
            probudi();
            PustiLoop(zvuk::Muve);
            zvukPosle(zvuk::PrljavaSeZali, 0.3);
            if (Muve) Muve->setActive(true);
            PustiAnimaciju(reakcija::Prljava);
            break;
        case reakcija::Kupanje:
            // The bath holds this pose until the bathroom ends it.
            sakrijSlushanje();
            stopRoutine("Cekaj");
            kod(reakcija::Kupanje);
            break;
        case reakcija::Okupana:
            sakrijSlushanje();
            probudi();
            PustiAnimaciju(reakcija::Okupana);
            zvuk(zvuk::Okupana);
            break;
        case reakcija::Poklon:
            if (!zaIgru()) break;
            probudi();
            PustiAnimaciju(reakcija::Poklon);
            break;
        case reakcija::Poljubac:
            if (!zaIgru()) break;
            probudi();
            zvuk(zvuk::Poljubac);
            PustiAnimaciju(reakcija::Poljubac);
            break;
        case reakcija::Igra:
            if (!zaIgru()) break;
            probudi();
            mozeanimacija = false;  // the wait-then-idle routine gives the touches back
            PustiAnimaciju(reakcija::Igra);
            zvuk(zvuk::Igra);
            break;
        case reakcija::Klupko:
            if (!zaIgru()) break;
            probudi();
            zvuk(zvuk::Klupko);
            PustiAnimaciju(reakcija::Klupko);
            break;
        case 161: ZavrsiStomak(); break;
        default: break;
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
    kod(reakcija::Lega);
    co_await engine::wait(0.75);
    kod(reakcija::Spava);
}

engine::Routine KontrolaMacke::spavajOdmah() {
    co_await engine::nextFrame();
    kod(reakcija::Spava);
}

}  // namespace game
