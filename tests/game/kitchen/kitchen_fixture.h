#pragma once
// The main scene opened on the kitchen: its three plates, the food on each, and the finger
// carrying food to the cat's real mouth point.
#include <gtest/gtest.h>

#include <array>

#include "game/cat/cat_fixture.h"
#include "game/kitchen/kuhinja_hrana.h"
#include "game/kitchen/slot_hrana_random.h"
#include "game/kitchen/tanjir.h"

namespace kitchen_test {

constexpr float kEps = 1e-4f;

class KitchenFixture : public cat_test::CatFixture {
protected:
    // Opens the kitchen; the plates have shown their foods when it returns.
    void openKitchen(cat_test::Needs n = {80, 35, 80}) {
        openKitchenDrawing(n);
        settle();
    }
    // Opens the kitchen and, on the frame the plates drew, replaces their draws, as if the
    // random source had drawn `drawn` (first, second, third plate).
    void openKitchenWith(std::array<int, 3> drawn, cat_test::Needs n = {80, 35, 80}) {
        openKitchenDrawing(n);
        for (int i = 0; i < 3; ++i) firstFill(i)->kojaHrana = drawn[static_cast<std::size_t>(i)];
        game::slotHranaRandom::HranaPrva = drawn[0];
        game::slotHranaRandom1::HranaDruga = drawn[1];
        game::slotHranaRandom2::HranaTreca = drawn[2];
        settle();
    }
    void openKitchenDrawing(cat_test::Needs n) {
        open(n);
        ASSERT_TRUE(g.tap("DugmeKuhinja"));
        holder = g.find("HolderHranaSve");
        ASSERT_TRUE(holder);
    }
    void settle() { g.wait(0.3); }

    engine::GameObject& plate(int i) { return holder->transform().child(i).gameObject(); }
    game::PrvoPunjenjeTanjira* firstFill(int i) { return plate(i).getComponent<game::PrvoPunjenjeTanjira>(); }
    game::kuhinjaHrana* refill(int i) { return plate(i).getComponent<game::kuhinjaHrana>(); }
    // Indices of the plate's children that are shown, the plate itself included.
    std::vector<int> shown(int i) {
        std::vector<int> out;
        for (int k = 0; k < plate(i).transform().childCount(); ++k)
            if (plate(i).transform().child(k).gameObject().activeSelf()) out.push_back(k);
        return out;
    }
    // The one food a plate shows, or -1.
    int foodIndex(int i) {
        int found = -1;
        for (int k : shown(i))
            if (k != game::kSamTanjir) {
                if (found >= 0) return -2;  // two foods on one plate
                found = k;
            }
        return found;
    }
    engine::GameObject& food(int i) {
        const int k = foodIndex(i);
        EXPECT_GE(k, 0) << "plate " << i << " shows no single food";
        return plate(i).transform().child(k < 0 ? 0 : k).gameObject();
    }
    engine::Vec3 restPoint(int i) { return plate(i).transform().transformPoint(game::kMestoHrane); }

    engine::Vec2 screenOf(engine::Vec3 world) {
        const engine::Vec3 s = g.engine().mainCamera()->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vec3 worldOf(engine::Vec2 screen) {
        return g.engine().mainCamera()->screenToWorldPoint({screen.x, screen.y, 0});
    }
    engine::Vec3 mouth() { return g.find("UstaTacka")->transform().position(); }
    float jede() const { return anim->getFloat("JedeFloat"); }

    // Presses on the food of plate i, where a player would.
    engine::GameObject& lift(int i) {
        engine::GameObject& f = food(i);
        const engine::Vec2 p = screenOf(f.transform().position());
        EXPECT_EQ(game::RaycastFunct(g.engine(), g.engine().mainCamera(), p, 50), f.name());
        g.pressAt(p);
        return f;
    }
    void holdAt(engine::Vec3 world) { g.moveTo(screenOf(world)); }
    // Carries plate i's food into her mouth and lets go.
    engine::GameObject& feed(int i) {
        engine::GameObject& f = lift(i);
        holdAt(mouth());
        g.release();
        return f;
    }

    engine::GameObject* holder = nullptr;
};

}  // namespace kitchen_test
