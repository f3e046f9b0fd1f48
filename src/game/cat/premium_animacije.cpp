// The one way the main screen and the rooms ask the cat for a reaction.
#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/kodovi.h"

namespace game {

namespace {

// Most reactions are one shape: she wakes, a reaction meant for a willing cat checks her mood
// first, a sound goes with it, and the code plays until its duration is up. Where the sound is
// started before the code or after it is kept as each reaction has always had it.
struct ObicnaReakcija {
    int kod;
    bool zaIgru = false;  // the games and gifts: a cat who is not willing refuses instead
    int zvuk = -1;        // none
    double posle = 0;     // the sound waits this long (and silences the others at once)
    bool zvukPrvo = false;
    bool sakrijSlushanje = false;
    bool bezDodira = false;  // her touches stay off until the wait-then-idle routine gives them back
};

constexpr std::array kObicneReakcije = {
    ObicnaReakcija{.kod = reakcija::Miruje},
    ObicnaReakcija{.kod = reakcija::TraziIgru},
    ObicnaReakcija{.kod = reakcija::ProbudjenaRano},
    ObicnaReakcija{.kod = reakcija::NovaOdeca},
    ObicnaReakcija{.kod = reakcija::Zeva, .zvuk = zvuk::Budjenje, .posle = 0.3, .zvukPrvo = true},
    ObicnaReakcija{.kod = reakcija::Odbija, .zaIgru = true, .zvuk = zvuk::Odbija, .posle = 0.4, .zvukPrvo = true},
    ObicnaReakcija{.kod = reakcija::Gladna, .zvuk = zvuk::GladnaSeZali, .posle = 0.8},
    ObicnaReakcija{.kod = reakcija::Okupana, .zvuk = zvuk::Okupana, .sakrijSlushanje = true},
    ObicnaReakcija{.kod = reakcija::Poklon, .zaIgru = true},
    ObicnaReakcija{.kod = reakcija::Poljubac, .zaIgru = true, .zvuk = zvuk::Poljubac, .zvukPrvo = true},
    ObicnaReakcija{.kod = reakcija::Igra, .zaIgru = true, .zvuk = zvuk::Igra, .bezDodira = true},
    ObicnaReakcija{.kod = reakcija::Klupko, .zaIgru = true, .zvuk = zvuk::Klupko, .zvukPrvo = true},
};

}  // namespace

void KontrolaMacke::PremiumAnimacije(int code) {
    log("**************** " + std::to_string(code));
    switch (code) {
        case reakcija::Lega:
        case reakcija::Spava: zaspi(code); return;
        case reakcija::Prljava:
            // The flies come with her complaint and stay until she is washed.
            probudi();
            PustiLoop(zvuk::Muve);
            zvukPosle(zvuk::PrljavaSeZali, 0.3);
            if (Muve) Muve->setActive(true);
            PustiAnimaciju(reakcija::Prljava);
            return;
        case reakcija::Kupanje:
            // The bath holds this pose until the bathroom ends it.
            sakrijSlushanje();
            stopRoutine("Cekaj");
            kod(reakcija::Kupanje);
            return;
        case reakcija::KrajMazenja: ZavrsiStomak(); return;
        default: break;
    }
    const auto* r = std::find_if(kObicneReakcije.begin(), kObicneReakcije.end(),
                                 [code](const ObicnaReakcija& o) { return o.kod == code; });
    if (r == kObicneReakcije.end()) return;
    if (r->zaIgru && !DaliHoceDaSeIgra) {
        PustiAnimacijuKadNeceDaSeIgra();
        return;
    }
    auto pustiZvuk = [this, r] {
        if (r->zvuk < 0) return;
        if (r->posle > 0) zvukPosle(r->zvuk, r->posle);
        else zvuk(r->zvuk);
    };
    if (r->sakrijSlushanje) sakrijSlushanje();
    probudi();
    if (r->bezDodira) mozeanimacija = false;
    if (r->zvukPrvo) pustiZvuk();
    PustiAnimaciju(code);
    if (!r->zvukPrvo) pustiZvuk();
}

void KontrolaMacke::zaspi(int code) {
    Spavanje = true;
    stopRoutine("Cekaj");
    sakrijSlushanje();
    if (code == reakcija::Lega) startRoutine(legniPaSpavaj(), "Zaspi");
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
