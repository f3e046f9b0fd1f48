/*
 * Turns one frame's pointer and keyboard input into names passed to a callback; a completed tap
 * ends the call, so the keys are read only when nothing was tapped.
 */
#include "game/boardgames/tictactoe/ulaz_table.h"

#include "engine/core/engine.h"

namespace game {

void citajUlazTable(engine::Engine& e, ButtonPress& press, const engine::GameObject* poruka,
                    const std::function<void(const std::string&)>& pritisnuto) {
    press.pressed(e, e.mainCamera(), 30);
    const std::string ime = press.released(e, e.mainCamera(), 30);
    if (!ime.empty()) {
        pritisnuto(ime);
        return;
    }
    static constexpr engine::Key kPolja[9] = {engine::Key::Q, engine::Key::W, engine::Key::E,
                                              engine::Key::A, engine::Key::S, engine::Key::D,
                                              engine::Key::Z, engine::Key::X, engine::Key::C};
    // Taken once before the keys, so a move that brings up the result in this frame cannot also
    // let Enter dismiss it.
    const bool porukaPrikazana = poruka && poruka->activeInHierarchy();
    for (int c = 0; c < 9; ++c)
        if (e.input().getKeyUp(kPolja[c]) && !porukaPrikazana) pritisnuto("Polje" + std::to_string(c));
    if (e.input().getKeyUp(engine::Key::Enter) && porukaPrikazana) pritisnuto("OKDugme");
}

}  // namespace game
