// The scene loader on any bytes, with the engine's own components, and a few frames of what it
// built (physics, animation, sound): a bad file is a SceneError, never a crash.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"

namespace {

std::string root;
engine::Engine* world = nullptr;

void write(const std::string& path, const char* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/maca-fuzz-scene-XXXXXX";
    if (!mkdtemp(pattern)) __builtin_trap();
    root = pattern;
    std::filesystem::create_directories(root + "/scenes");
    std::filesystem::create_directories(root + "/prefabs");
    // Prefabs for inputs to reach: one with a body, one that holds itself.
    const std::string box = R"({ "name": "Box", "components": [ { "type": "Collider", "shape": "box", "size": [1, 1] },
                                 { "type": "Rigidbody2D", "bodyType": "dynamic" } ] })";
    const std::string nest = R"({ "name": "Nest", "children": [ { "name": "Again", "prefab": "Nest" } ] })";
    write(root + "/prefabs/Box.json", box.data(), box.size());
    write(root + "/prefabs/Nest.json", nest.data(), nest.size());
    world = new engine::Engine(root);  // kept for the whole run, as the game keeps its engine
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write(root + "/scenes/fuzz.json", reinterpret_cast<const char*>(data), size);
    world->resources().setRoot(root);  // forget what was read for the last input
    try {
        world->loadScene("fuzz");
        for (int i = 0; i < 3; ++i) world->step(1.0 / 60.0);
    } catch (const engine::SceneError&) {}
    world->unloadEverything();
    return 0;
}
