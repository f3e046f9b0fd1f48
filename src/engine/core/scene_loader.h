#pragma once
// Builds scenes and prefabs from their JSON files (comments allowed) and validates them: a bad
// file stops loading with the file, the object path and the field at fault.
//
// A scene file:
//   { "settings": { "gravity": [0, -9.81], "ambient": [1, 1, 1, 1] },
//     "objects": [ OBJECT, ... ] }
// An OBJECT:
//   { "name": "Glavni", "tag": "Untagged", "layer": "UI", "active": true,
//     "position": [x, y, z], "rotation": z or [x, y, z], "scale": s or [x, y, z],
//     "prefab": "Button",        // assets/prefabs/Button.json; the keys here override it
//     "components": [ { "type": "glavniEkran", "enabled": true, FIELD: VALUE, ... } ],
//     "children": [ OBJECT, ... ] }
// References are paths: "/Root/Child" from the scene roots, "Child/Grand" or "../Sibling" from
// the object that holds the field; a component is "/Path" (first of the field's type) or
// "/Path:TypeName".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

void registerEngineComponents(Registry& r);
void registerMoreEngineComponents(Registry& r);  // builtin_components.cpp
void addEngineSystems(Engine& e);                // builtin_components.cpp

class SceneLoader {
public:
    explicit SceneLoader(Engine& e) : engine_(e) {}

    // Reads assets/project.json: sorting layers and object layers.
    static void loadProject(Engine& e);
    // Parses a JSON resource; throws SceneError naming the file and the line.
    static json parseResource(Engine& e, const std::string& path);

    // Builds every object of the scene without running its lifecycle yet.
    void loadScene(const std::string& path, json& settings);
    // Builds a prefab (or any object description) under `parent` and brings it to life.
    GameObject* instantiate(const std::shared_ptr<const json>& desc, const std::string& file, GameObject* parent);
    // awake / onEnable for what was built, in order.
    void bringToLife();

    static std::shared_ptr<const json> prefab(Engine& e, const std::string& prefabPath);
    // The sounds a scene file's objects play (their prefabs' too): those its load makes before
    // it starts (`now`) and those it leaves to the background. Empty for a bad file, whose load
    // reports what is wrong.
    struct Sounds {
        std::vector<std::string> now, later;
    };
    static Sounds soundsOf(Engine& e, const std::string& path);

private:
    GameObject& build(const json& desc, GameObject* parent, int depth);
    void applyComponent(GameObject& o, const json& desc, Component* existing);
    json expandPrefab(const json& desc, int depth);
    static void overlay(json& base, const json& over, LoadContext* ctx);
    void resolveDeferred();
    void prefetchSounds(const json& objects);

    Engine& engine_;
    std::string file_;
    std::vector<GameObject*> built_;
    int nesting_ = 0;  // objects being built, one inside the other
public:
    class Context;
    friend class Context;
};

}  // namespace engine
