// Tic-tac-toe: the one- and two-player boards, the menu bar, statistics and themes.
#include "game/boardgames/tictactoe/ekrani.h"
#include "game/boardgames/tictactoe/manager.h"
#include "game/boardgames/tictactoe/manager2p.h"
#include "game/game.h"

namespace game {

void registerTicTacToe(engine::Engine& e) {
    engine::Registry& r = e.registry();
    r.add<Manager>("Manager");
    r.add<Manager2P>("Manager2P");
    r.add<GamePlay>("GamePlay");
    r.add<StartScript>("StartScript");
    r.add<StatsSkripta>("StatsSkripta");
    r.add<IksOksTeme>("IksOksTeme");
    r.add<TemeSkripta>("TemeSkripta");
}

}  // namespace game
