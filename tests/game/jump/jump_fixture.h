#pragma once
// The jump scene opened headless: on a first play (the tutorial) or a later one (the opening
// rows), with the player, the generator and the holders at hand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/physics.h"
#include "engine/store/store.h"
#include "game/minigames/jump/holderi.h"
#include "game/minigames/jump/kontrola_platformi.h"
#include "game/minigames/jump/pudla.h"
#include "harness/test_game.h"

namespace jump_test {

class JumpFixture {
protected:
    explicit JumpFixture(harness::TestGameOptions o = {}) : g(o) {}

    // A later play unless `prviPut`: the tutorial has been seen.
    void otvori(bool prviPut = false) {
        g.launch();
        if (!prviPut) g.store().setString("Tutorijal", "aaa");
        g.scene("jump");
        g.frames(1);
        pudla = g.find("kobeGlavni")->getComponent<game::Pudla>();
        kontrola = g.find("KontrolaPlatformi")->getComponent<game::KontrolaPlatformi>();
        ASSERT_TRUE(pudla && kontrola);
    }

    template <class T>
    T* holder(const std::string& name) {
        engine::GameObject* o = g.engine().findIncludingInactive(name);
        return o ? o->getComponent<T>() : nullptr;
    }
    game::JumpHolder* holder(const std::string& name) { return holder<game::JumpHolder>(name); }

    // The pooled objects of a holder that are in use, by position.
    std::vector<engine::Vec3> uUpotrebi(const std::string& name) {
        std::vector<engine::Vec3> out;
        if (auto* h = holder(name))
            for (const auto& c : h->gameObject().children())
                if (c->activeSelf()) out.push_back(c->transform().position());
        return out;
    }

    // Every holder back to all free, as at the start of a scene.
    void isprazni() {
        for (const char* h :
             {"HolderObicnePlatforme", "HolderLaznePlatforme", "HolderLevoDesnoPlatforme", "HolderLevoDesno2Platforme",
              "HolderLazne2", "HolderGoreDolePlatforme", "HolderPrekidaciPlatforme", "FederiSve", "TrampolineSve",
              "EliseSve", "RaketeSve", "DupliPoeniSve", "StitoviSve", "MonsteriSve", "MagnetiSve"})
            if (auto* o = holder(h))
                for (const auto& c : o->gameObject().children()) c->setActive(false);
    }
    int koliko(const std::string& name) { return static_cast<int>(uUpotrebi(name).size()); }
    int pomoci() {
        int n = 0;
        for (const char* h :
             {"FederiSve", "TrampolineSve", "EliseSve", "RaketeSve", "DupliPoeniSve", "StitoviSve", "MonsteriSve"})
            n += koliko(h);
        return n;
    }
    // One request of the generator, as the player makes it every 5 units.
    std::string zahtev(float h) {
        kontrola->vreme = -1;
        kontrola->Presao5Metra(h);
        return kontrola->poslednjiDeo();
    }

    engine::Vec3 polozaj() { return pudla->transform().position(); }
    engine::Rigidbody2D& telo() { return *pudla->gameObject().getComponent<engine::Rigidbody2D>(); }
    // Puts her somewhere at once, with a velocity.
    void postavi(engine::Vec2 p, engine::Vec2 v) {
        pudla->transform().setPosition({p.x, p.y, 0});
        telo().setVelocity(v);
    }

    // Lays one object of a holder at a point (the generator's way), with no pickup on top.
    engine::GameObject* lozi(const std::string& holderName, engine::Vec2 p, int kod = -1) {
        game::JumpHolder* h = holder(holderName);
        EXPECT_TRUE(h) << holderName;
        return h ? h->NamestiNaPoziciji({p.x, p.y, 0}, kod) : nullptr;
    }
    // No sections laid while a test arranges its own platforms.
    void bezGeneratora() {
        kontrola->vreme = 1e9f;
        pudla->PozicijaZaPravljenje = 1e9f;
    }
    // Drops her from `visina` above a point with a downward speed, and plays until she has
    // either bounced or gone past.
    void spusti(engine::Vec2 p, float visina = 1.2f, float vy = -6) {
        postavi({p.x, p.y + visina}, {0, vy});
        for (int i = 0; i < 40 && telo().velocity().y < 0; ++i) g.frames(1);
    }
    void drzi(engine::Key k, double sekundi) {
        g.engine().input().keyDown(k);
        g.wait(sekundi);
        g.engine().input().keyUp(k);
        g.frames(1);
    }

    harness::TestGame g;
    game::Pudla* pudla = nullptr;
    game::KontrolaPlatformi* kontrola = nullptr;
};

}  // namespace jump_test
