// Feeding: a food item lifted from a plate follows the finger, her mouth opens as it comes near,
// and let go close enough it is eaten; otherwise it glides back. A full cat refuses, and the hot
// pepper makes her blush red for a moment.
#include <algorithm>

#include "engine/core/engine.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/sound_service.h"
#include "game/kitchen/kuhinja_hrana.h"
#include "game/kitchen/tanjir.h"
#include "game/frame/kodovi.h"

namespace game {

namespace {
// The depth the finger's point is taken at; an orthographic camera only moves it along z.
constexpr float kDubinaPrsta = 8.823821f;
// Let go nearer than this (the mouth half open) and the bite is eaten.
constexpr float kPolaOtvorena = 0.5f;
constexpr float kKorakVracanja = 0.05f;  // per frame, as the glide always went
constexpr engine::Color kCrvena{1, 0, 0, 1};
constexpr float kKaCrvenom = 0.005f;
constexpr float kKaBelom = 0.021f;

bool ima(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

bool papricica(const std::string& name) {
    return name == "HranaPrviSlot777" || name == "HranaDrugiSlot777" || name == "HranaTreciSlot777";
}

// Which plate a food's name comes from: 0, 1, 2, or -1 for none.
int tanjirIz(const std::string& name) {
    if (ima(name, "PrviSlot")) return 0;
    if (ima(name, "DrugiSlot")) return 1;
    if (ima(name, "TreciSlot")) return 2;
    return -1;
}

engine::Vec3 kaTacki(engine::Vec3 od, engine::Vec3 cilj, float korak) {
    const engine::Vec3 d = cilj - od;
    const float l = d.length();
    return l <= korak ? cilj : od + d * (korak / l);
}
}  // namespace

// ---- lift ---------------------------------------------------------------------------------

void KontrolaMacke::pocniHranu() {
    engine::GameObject* hrana = engine().find(rez);
    if (!hrana) return;
    // One hand, one item: an item still gliding back from the last lift lands on its plate now
    // instead of being left in the air.
    if (VratiHranu && Hrana1) Hrana1->transform().setPosition(PocetnaPozHrana);
    VratiHranu = false;

    necevisedaJede = kolikoDaJede == 0;
    MozeSlushanje = false;
    Hrana1 = hrana;
    PoceoHrana = true;
    PodigoHranu = true;
    // It goes back to the place on its plate; an item from no plate goes where the last one did.
    const int t = tanjirIz(rez);
    if (t >= 0 && HolderHranaSve && t < HolderHranaSve->transform().childCount())
        PocetnaPozHrana = HolderHranaSve->transform().child(t).transformPoint(kMestoHrane);
    stopRoutine("Cekaj");
    if (!necevisedaJede) kod(reakcija::SezeZaHranom);
}

// ---- every frame --------------------------------------------------------------------------

void KontrolaMacke::drziHranu() {
    if (!Hrana1) return;
    engine::Transform& t = Hrana1->transform();
    const bool drzi = PoceoHrana;
    if (drzi) {
        // Where the finger is now, this very frame: the food never trails behind it.
        if (const engine::Camera* cam = engine().mainCamera()) {
            const engine::Vec2 prst = engine().input().mousePosition();
            const engine::Vec3 w = cam->screenToWorldPoint({prst.x, prst.y, kDubinaPrsta});
            t.setPosition({w.x, w.y, t.position().z});
        }
        if (kolikoDaJede == 0) {
            necevisedaJede = true;
            PaliNovuHranu = false;
        }
    } else if (VratiHranu) {
        t.setPosition(kaTacki(t.position(), PocetnaPozHrana, kKorakVracanja));
        if (engine::Vec3::distance(t.position(), PocetnaPozHrana) < 0.001f) {
            VratiHranu = false;
            PodigoHranu = false;
            MozeSlushanje = true;
        }
    } else {
        return;
    }

    if (!necevisedaJede) {
        // The mouth follows the food's distance both ways, so it closes as the food glides off.
        const float d = UstaTacka ? (t.position().xy() - UstaTacka->transform().position().xy()).length() : 1.0f;
        otvoriUsta(1 - std::min(1.0f, 2 * d));
        return;
    }
    // Full, even if she filled up with this food already at her lips: the mouth shuts.
    otvoriUsta(0);
    if (drzi && animacijaDaNeceDaJede) {
        animacijaDaNeceDaJede = false;
        zvukPosle(zvuk::OdbijaHranu, 0.3);
        kod(reakcija::Miruje);
        startRoutine(odbijHranu(), "OdbijHranu");
    }
}

void KontrolaMacke::otvoriUsta(float koliko) {
    OtvaranjeHrana = koliko;
    if (MackaAnim) MackaAnim->setFloat("JedeFloat", koliko);
}

engine::Routine KontrolaMacke::odbijHranu() {
    // Through idle first, so the refusal starts from its beginning.
    co_await engine::wait(0.01);
    log(" Pozvao Preminum ANIMCAIJE 12");
    PustiAnimaciju(reakcija::OdbijaHranu);
}

// ---- let go -------------------------------------------------------------------------------

void KontrolaMacke::pustiHranu() {
    if (necevisedaJede) {
        PoceoHrana = false;
        VratiHranu = true;
        animacijaDaNeceDaJede = true;  // and the next lift says no again
        log("------Vrati VISE NECE DA JEDE Hranu----------- " + std::to_string(kolikoDaJede));
    } else if (OtvaranjeHrana < kPolaOtvorena) {
        PoceoHrana = false;
        VratiHranu = true;
        kod(reakcija::Miruje);
        log("------Vrati Hranu-----------");
    } else {
        PojediHranu();
        log("------Pojedi Hranu-----------");
    }
}

void KontrolaMacke::PojediHranu() {
    MozeSlushanje = true;
    PoceoHrana = false;
    otvoriUsta(0);  // the chewing clip has the mouth now
    const bool ljuta = Hrana1 && papricica(Hrana1->name());
    if (Hrana1) Hrana1->setActive(false);
    if (ljuta) {
        stopRoutine("PromeniBoju");
        startRoutine(promeniBoju(), "PromeniBoju");
    }
    PodigoHranu = false;
    ++pojedenaHrana;
    if (kolikoDaJede != 0 || ljuta) {
        PojeoHranu = true;  // the kitchen need climbs to its next level
        PustiAnimaciju(reakcija::Jede);
        zvuk(zvuk::Zalogaj);
    } else {
        necevisedaJede = true;
        PaliNovuHranu = false;
    }
    napuniTanjir();
}

void KontrolaMacke::napuniTanjir() {
    if (trakaSaHranom || necevisedaJede || !HolderHranaSve) return;
    const int t = tanjirIz(rez);
    if (t < 0 || t >= HolderHranaSve->transform().childCount()) return;
    if (auto* punjenje = HolderHranaSve->transform().child(t).gameObject().getComponent<kuhinjaHrana>())
        punjenje->setEnabled(true);
}

void KontrolaMacke::zaboraviObroke() {
    pojedenaHrana = 0;
    necevisedaJede = false;
}

// ---- the hot pepper -----------------------------------------------------------------------

engine::Routine KontrolaMacke::promeniBoju() {
    if (efekatPapricica) efekatPapricica->setActive(true);
    KaBelo = false;
    KaCrveno = true;
    co_await engine::wait(1.0);
    if (ctrlZvuka) ctrlZvuka->PustiZvuk(zvuk::Papricica);
    co_await engine::wait(1.5);
    KaCrveno = false;
    KaBelo = true;
    co_await engine::wait(2.0);
    if (efekatPapricica) efekatPapricica->setActive(false);
    KaBelo = false;
    // The blend only nears white; she ends exactly as she was.
    materijal_.postavi(engine::Color::white());
}

void KontrolaMacke::bojaMacke() {
    if (KaCrveno) materijal_.pretapaj(kCrvena, kKaCrvenom);
    else if (KaBelo) materijal_.pretapaj(engine::Color::white(), kKaBelom);
}

}  // namespace game
