#pragma once
#include <string>

namespace engine {

// Where the game keeps its store when no --store is given:
// $XDG_DATA_HOME/maca/maca.db, or ~/.local/share/maca/maca.db when XDG_DATA_HOME is unset,
// empty or relative (the XDG rules say a relative value is to be ignored).
std::string defaultStorePath();

}  // namespace engine
