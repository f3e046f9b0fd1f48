// Messages from the host (the phone's activity and its publisher's SDK) with any names and
// arguments, delivered to the running game as the host delivers them: through the mailbox,
// between frames. The input is lines of "object<TAB>method<TAB>argument". The game plays on from
// one input to the next, as it would while the host keeps talking; a launch starts it again
// when an input made it quit.
#include <cstdint>
#include <sstream>
#include <string>

#include "harness/test_game.h"
#include "platform/host_mailbox.h"

namespace {
harness::TestGame* game = nullptr;

void start() {
    game->launch();
    game->frames(30);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new harness::TestGame();  // kept for the whole run, as the game keeps running
    start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    int posted = 0;
    for (std::string line; std::getline(lines, line) && posted < 32; ++posted) {
        const auto a = line.find('\t');
        const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
        platform::HostMessage m;
        m.object = line.substr(0, a);
        m.method = a == std::string::npos ? std::string() : line.substr(a + 1, b == std::string::npos ? b : b - a - 1);
        m.argument = b == std::string::npos ? std::string() : line.substr(b + 1);
        game->host().mailbox().post(std::move(m));
    }
    game->frames(3);
    if (game->engine().quitRequested()) start();
    return 0;
}
