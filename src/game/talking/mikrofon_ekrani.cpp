/*
 * Turns touches into answers on the microphone screens. The shared update() remembers the name
 * under a press and passes it to the screen's own pritisnut() if the release lands on the same
 * name. That method reports the choice to Komunikacija and starts zatvori(), which swaps the
 * screen for the loader. zatvara_ is raised as closing begins and blocks further answers until
 * onEnable() lowers it again. mikrofonEkran follows the same press and release rule by itself, for
 * a single button.
 */
#include "game/talking/mikrofon_ekrani.h"

#include "engine/core/animation_animator.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/hit_test.h"
#include "game/localization/jezici.h"
#include "game/localization/xml_prva_scena.h"
#include "game/services/komunikacija.h"

namespace game {

namespace {
void pritisak(engine::Engine& e, const std::string& ime, bool dole) {
    if (ime.empty()) return;
    if (engine::GameObject* o = e.find(ime))
        if (auto* a = o->getComponent<engine::Animator>()) a->setBool("dugmePritisnuto", dole);
}
}  // namespace

void MikrofonDugmici::update() {
    engine::Engine& e = engine();
    engine::Input& in = e.input();
    if (in.getMouseButtonDown(0)) {
        rez = RaycastFunct(e, hudCamera, in.mousePosition(), 30);
        pom = rez;
        pritisak(e, rez, true);
    }
    if (!in.getMouseButtonUp(0)) return;
    // The pressed look is cleared before the early return below, so a button lets go even when the
    // finger has slid off it or the screen is already closing.
    pritisak(e, pom, false);
    if (rez.empty() || zatvara_) return;
    // The ray is cast again at the release point: sliding off the button before letting go cancels
    // the press.
    const std::string pusten = RaycastFunct(e, hudCamera, in.mousePosition(), 30);
    if (pusten == rez) pritisnut(pusten);
}

engine::Routine MikrofonDugmici::zatvori(double cekaj, double pa) {
    co_await engine::wait(cekaj);
    // A zero `pa` skips the second wait: (0.1, 0.5) closes after about 0.6 s, (0.1, 0) after about
    // 0.1 s.
    if (pa > 0) co_await engine::wait(pa);
    if (loader) loader->setActive(true);
    gameObject().setActive(false);
}

// The notice: position 91 with position 59 put in for its "###".
void MikrofonEkranPrvaScenaAndroid::describe(engine::Describe<MikrofonEkranPrvaScenaAndroid>& d) {
    opisi(d);
    d.field("xmlParser", &MikrofonEkranPrvaScenaAndroid::xmlParser);
    d.field("titleText", &MikrofonEkranPrvaScenaAndroid::titleText);
}

void MikrofonEkranPrvaScenaAndroid::onEnable() {
    zatvara_ = false;
    if (!xmlParser || !titleText) return;
    std::string tekst = xmlParser->VratiMiTekst2(91);
    const std::string umetak = xmlParser->VratiMiTekst2(59);
    // The search goes on after the inserted text, so a "###" inside the insert cannot make the
    // loop run forever.
    for (std::size_t p = tekst.find("###"); p != std::string::npos; p = tekst.find("###", p + umetak.size()))
        tekst.replace(p, 3, umetak);
    const engine::Store* s = engine().store();
    const std::string jezik = s && s->hasKey("jezik") ? s->getString("jezik") : std::string(kEngleskiJezik);
    if (jezik == kArapski) {
        titleText->text = xmlPrvaScena::OblikujISpoji(tekst);
    } else {
        titleText->text = tekst;
        // Scale is set to 1 on this branch alone; Arabic text keeps the scale the object already
        // has.
        titleText->transform().setLocalScale({1, 1, 1});
    }
}

void MikrofonEkranPrvaScenaAndroid::pritisnut(const std::string& ime) {
    if (ime != "OKDdduggme" && ime != "xDugme") return;
    // Set before the routine starts, so a second tap during its 0.6 s does not send another
    // answer. The screen closes even when no Komunikacija is found.
    zatvara_ = true;
    if (Komunikacija* k = Komunikacija::nadji(engine())) {
        // OK lets her listen; the close button says no (the desktop has no system dialog that
        // would ask again).
        if (ime == "OKDdduggme") k->PozoviPermisijuMicrophone();
        else k->OdbioPermisijuMicrophone();
    }
    startRoutine(zatvori(0.1, 0.5), "Zatvori");
}

void MikrofonEkranPrvaScenaAndroid2::describe(engine::Describe<MikrofonEkranPrvaScenaAndroid2>& d) { opisi(d); }

void MikrofonEkranPrvaScenaAndroid2::pritisnut(const std::string& ime) {
    if (ime == "OKDdduggme") {
        zatvara_ = true;
        if (Komunikacija* k = Komunikacija::nadji(engine())) k->GoToSettingsMicrophone();
        startRoutine(zatvori(0.1, 0.5), "Zatvori");
    } else if (ime == "xDugme") {
        zatvara_ = true;
        startRoutine(zatvori(0.1, 0), "Zatvori");
    }
}

void mikrofonEkran::describe(engine::Describe<mikrofonEkran>& d) {
    d.field("loader", &mikrofonEkran::loader);
    d.field("hudCamera", &mikrofonEkran::hudCamera);
    d.field("rez", &mikrofonEkran::rez);
}

void mikrofonEkran::update() {
    engine::Engine& e = engine();
    engine::Input& in = e.input();
    if (in.getMouseButtonDown(0)) rez = RaycastFunct(e, hudCamera, in.mousePosition(), 30);
    if (!in.getMouseButtonUp(0) || rez != "OKDugme") return;
    if (RaycastFunct(e, hudCamera, in.mousePosition(), 30) == "OKDugme" && loader) loader->setActive(true);
}

}  // namespace game
