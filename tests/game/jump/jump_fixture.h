#pragma once
// The jump scene opened headless: on a first play (the tutorial) or a later one (the opening
// rows), with the player, the generator and the holders at hand.
#include <gtest/gtest.h>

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

    engine::Vec3 polozaj() { return pudla->transform().position(); }
    engine::Rigidbody2D& telo() { return *pudla->gameObject().getComponent<engine::Rigidbody2D>(); }
    // Puts her somewhere at once, with a velocity.
    void postavi(engine::Vec2 p, engine::Vec2 v) {
        pudla->transform().setPosition({p.x, p.y, 0});
        telo().setVelocity(v);
    }

    harness::TestGame g;
    game::Pudla* pudla = nullptr;
    game::KontrolaPlatformi* kontrola = nullptr;
};

}  // namespace jump_test
