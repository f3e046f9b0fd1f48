#include "game/pet/glavni_ekran.h"

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/sound_service.h"

namespace game {

void glavniEkran::describe(engine::Describe<glavniEkran>& d) {
    d.field("DugmiciDole", &glavniEkran::DugmiciDole);
    d.field("DugmiciDoleIznad", &glavniEkran::DugmiciDoleIznad);
    d.field("SobePozadine", &glavniEkran::SobePozadine);
    d.field("HudCamera", &glavniEkran::HudCamera);
    d.field("kontrolaZvuka", &glavniEkran::kontrolaZvuka);
    d.field("DressUpEkran", &glavniEkran::DressUpEkran);
    d.field("trenutnaSoba", &glavniEkran::trenutnaSoba);
    d.op("UkljuciSobu", &glavniEkran::UkljuciSobu);
}

void glavniEkran::awake() {
    // The first-run tutorial is over before it starts: every tutorial check sees it finished.
    if (auto* s = engine().store()) s->setString("tutorijal", "sadsadasdsad");
    PodesiDugmice();
}

void glavniEkran::PodesiDugmice() {
    engine::Camera* cam = HudCamera ? HudCamera : engine().mainCamera();
    if (!cam) return;
    const engine::Vec2 s = engine().screenSize();
    const int W = static_cast<int>(s.x), H = static_cast<int>(s.y);
    // A landscape screen uses the centred square.
    int left = 0, right = W;
    if (H < W) {
        left = W / 2 - H / 2;
        right = H / 2 + W / 2;
    }
    const float L = cam->screenToWorldPoint({static_cast<float>(left), 0, 0}).x;
    const float R = cam->screenToWorldPoint({static_cast<float>(right), 0, 0}).x;
    const float d = (R - L) / 5.0f;
    const float e = L + d * 0.5f;
    auto place = [&](const std::vector<engine::GameObject*>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            engine::Vec3 p = list[i]->transform().position();
            p.x = e + d * static_cast<float>(i);
            list[i]->transform().setPosition(p);
        }
    };
    place(DugmiciDole);
    place(DugmiciDoleIznad);
}

void glavniEkran::AnimateButton(engine::GameObject* button, int on) {
    if (!button || on != 1) return;
    const std::string& n = button->name();
    auto* anim = button->getComponent<engine::Animation>();
    if (!anim) return;
    if (n.find("Dugme") != std::string::npos) {
        if (n.find("DugmePesma") != std::string::npos) return;
        anim->play("click_Button", 2.0f);
    } else if (n.find("Dugmme") != std::string::npos) {
        anim->play("click_Button1", 2.5f);
    }
}

void glavniEkran::show(const std::vector<engine::GameObject*>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->setActive(static_cast<int>(i) == index);
}

void glavniEkran::UkljuciSobu(int r) {
    log("Palim sobu " + std::to_string(r));
    trenutnaSoba = r;
    // The highlight follows the bottom row's order: play room, dress-up, kitchen, bathroom, bedroom.
    static const int kHighlight[] = {0, 4, 1, 2, 3};
    show(DugmiciDoleIznad, r >= 0 && r <= 4 ? kHighlight[r] : -1);
    if (r == 0) engine().send("KontrolaEkrana", "UpaliEkran", 5);
    if (!SobePozadine.empty()) show(SobePozadine, r);
}

void glavniEkran::dugmeSobe(int room) {
    if (kontrolaZvuka) {
        kontrolaZvuka->ZaustaviZvuk();
        kontrolaZvuka->PustiZvuk(0);
    }
    UkljuciSobu(room);
    prethodnaSoba = room;
}

void glavniEkran::update() {
    engine::Engine& e = engine();
    const bool dressUpShown = DressUpEkran && DressUpEkran->activeInHierarchy();
    const std::string pressed = press_.pressed(e, HudCamera, 30);
    if (!pressed.empty()) {
        rez = pressed;
        if (!dressUpShown) AnimateButton(e.find(pressed), 1);
    }
    if (dressUpShown) return;
    const std::string released = press_.released(e, HudCamera, 30);
    if (released.empty()) return;
    if (released == "DugmeSobaIgra") dugmeSobe(0);
    else if (released == "DugmeSpavacaSoba") dugmeSobe(1);
    else if (released == "DugmeDressUp") dugmeSobe(2);
    else if (released == "DugmeKuhinja") {
        dugmeSobe(3);
        if (auto* s = e.store()) s->setString("KuhinjaDugme", "sadsa");
    } else if (released == "DugmeKupatilo") {
        dugmeSobe(4);
        if (auto* s = e.store()) s->setString("KupatiloDugme", "sadsa");
    }
}

}  // namespace game
