#pragma once
// A list read from a configuration file under assets/config/: a missing or broken file writes
// one log line ("<what>: <path> ..., bez <what>") and gives an empty list, so the game goes on
// without whatever the list was for.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

template <class T>
using CitacListe = std::optional<std::vector<T>> (*)(const std::string& text, std::string* greska);

template <class T>
std::vector<T> ucitajListu(engine::Engine& e, const std::string& path, const std::string& sta, CitacListe<T> procitaj) {
    const std::optional<std::string> text = e.resources().readText(path);
    if (!text) {
        e.log().write(sta + ": " + path + " nije nadjen; bez " + sta);
        return {};
    }
    std::string why;
    auto list = procitaj(*text, &why);
    if (!list) {
        e.log().write(sta + ": " + path + ": " + why + "; bez " + sta);
        return {};
    }
    return std::move(*list);
}

}  // namespace game
