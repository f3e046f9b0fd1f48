// Scenes as data: a good file builds what it says; a bad one stops with the file, the object
// path and the field at fault, and leaves nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Loads scene files through Engine::loadScene and checks both outcomes: the objects, fields and
// links built from a good one, and the SceneError text and empty root list left by a bad one.
// Keeper is a component with a number, object pointers and a component pointer, registered with
// the fixture's engine so that files can fill it by field name. SceneFiles reads the shared test
// data, and BadScenes runs over it with a table of file names and expected words. The prefab cache
// and depth tests build their own temporary trees instead, because they delete or generate files.
class Keeper : public Component {
public:
    GameObject* target = nullptr;
    std::vector<GameObject*> list;
    SpriteRenderer* sprite = nullptr;
    int count = 0;
    // The strings are the keys a scene file uses, so "cuont" in the unknown_field case matches
    // none of them and is refused.
    static void describe(Describe<Keeper>& d) {
        d.field("target", &Keeper::target);
        d.field("list", &Keeper::list);
        d.field("sprite", &Keeper::sprite);
        d.field("count", &Keeper::count);
    }
};

class SceneFiles : public ::testing::Test {
protected:
    // Registration has to come before any load, since a file names its components by these
    // strings.
    SceneFiles() : e(std::string(MACA_TEST_DATA) + "/scenes") { e.registry().add<Keeper>("Keeper"); }
    Engine e;
};

TEST_F(SceneFiles, AGoodSceneBuildsObjectsFieldsPrefabsAndReferences) {
    e.loadScene("good");
    GameObject* a = e.find("/Holder/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_NE(a->getComponent<Collider>(), nullptr);  // from the prefab
    ASSERT_EQ(a->children().size(), 2u);              // Inner merged, Extra kept
    EXPECT_EQ(a->children()[0]->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(e.find("B"), nullptr);  // inactive
    auto* k = e.find("Refs")->getComponent<Keeper>();
    // B is inactive, which find skips, yet a reference to it still resolves; hence the other
    // lookup here.
    EXPECT_EQ(k->target, e.findIncludingInactive("/Holder/B"));
    ASSERT_EQ(k->list.size(), 2u);
    EXPECT_EQ(k->list[0], a);
    // The list's second entry must be the very child the prefab and the scene merged into, not a
    // second object with the same name.
    EXPECT_EQ(k->list[1], a->children()[0].get());
    EXPECT_EQ(k->sprite, e.findIncludingInactive("/Holder/B")->getComponent<SpriteRenderer>());
    EXPECT_EQ(k->count, 3);
    EXPECT_FLOAT_EQ(e.ambient.r, 128.0f / 255.0f);
    EXPECT_EQ(e.scene().name, "good");
}

TEST_F(SceneFiles, ClonesCopyTheTemplateAndNameTheCopy) {
    e.loadScene("good");
    GameObject* a = e.find("/Holder/A");
    // Moved after loading, so a clone at (5, 5, 0) proves the copy is taken from the live object
    // and not from the file, which says (1, 2, 0).
    a->transform().setLocalPosition({5, 5, 0});
    GameObject* c = e.instantiate(*a, a->parent());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "A(Clone)");
    EXPECT_EQ(c->transform().localPosition(), Vec3(5, 5, 0));
    EXPECT_NE(c->getComponent<Collider>(), nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    GameObject* p = e.instantiate("Box", nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "Box");
}

// A prefab file is read once per engine; what one use of it overrides stays with that use.
TEST(PrefabCache, AFileIsReadOnceAndEachUseKeepsItsOwnOverrides) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("maca-prefabs-" + std::to_string(::getpid()));
    fs::create_directories(dir / "prefabs");
    fs::create_directories(dir / "scenes");
    fs::copy_file(std::string(MACA_TEST_DATA) + "/scenes/prefabs/Box.json", dir / "prefabs/Box.json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the engine reads it.
    std::ofstream(dir / "scenes/twice.json") << R"({ "objects": [
        { "name": "X", "prefab": "Box", "components": [ { "type": "Collider", "size": [4, 4] } ],
          "children": [ { "name": "Inner", "scale": 3 } ] },
        { "name": "Y", "prefab": "Box" } ] })";
    Engine e(dir.string());
    e.loadScene("twice");
    // With the file gone, the next instantiate can only succeed from the copy kept in memory.
    fs::remove(dir / "prefabs/Box.json");
    GameObject* z = e.instantiate("Box", nullptr);  // from what was read before
    ASSERT_NE(z, nullptr);
    // Y follows X in the file and Box is made later still; had X's overrides leaked into the kept
    // prefab, these would show size 4 by 4 or scale 3.
    for (const char* name : {"Y", "Box"}) {
        GameObject* o = e.find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->getComponent<Collider>()->size, Vec2(2, 2)) << name;
        EXPECT_EQ(o->children()[0]->transform().localScale(), Vec3(1, 1, 1)) << name;
    }
    EXPECT_EQ(e.find("X")->getComponent<Collider>()->size, Vec2(4, 4));
    EXPECT_EQ(e.find("X")->children()[0]->transform().localScale(), Vec3(3, 3, 3));
    fs::remove_all(dir);
}

struct BadCase {
    const char* file;
    // A fragment the message must contain, not the whole text.
    const char* mustSay;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in BadCase's namespace.
void PrintTo(const BadCase& p, std::ostream* os) { *os << p.file; }

// SceneFiles already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BadScenes : public SceneFiles, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadScenes, StopWithTheFileTheObjectAndTheField) {
    try {
        e.loadScene(GetParam().file);
        FAIL() << "loaded a bad scene";
    } catch (const SceneError& err) {
        const std::string msg = err.what();
        EXPECT_NE(msg.find(std::string("scenes/") + GetParam().file + ".json"), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().mustSay), std::string::npos) << msg;
    }
    EXPECT_TRUE(e.roots().empty());  // nothing of it stays
}

// The file name becomes the test's name suffix, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadScenes,
    ::testing::Values(BadCase{"unknown_component", "/Glavni/X: unknown component \"Nope\""},
                      BadCase{"unknown_field", "/Glavni: component Keeper, field \"cuont\": no such field"},
                      BadCase{"wrong_type", "field \"count\": expected an integer"},
                      BadCase{"bad_reference", "field \"target\": \"/Glavni/Missing\" does not resolve"},
                      BadCase{"wrong_component", "field \"sprite\": \"/Glavni\" has no component of the expected type"},
                      BadCase{"not_json", "not valid JSON"}, BadCase{"unknown_key", "unknown key \"positon\""},
                      BadCase{"missing_prefab", "NoSuchPrefab"}, BadCase{"prefab_loop", "nest too deep"},
                      BadCase{"no_name", "needs a \"name\""}, BadCase{"bad_layer", "unknown layer \"Nowhere\""},
                      BadCase{"no_such_scene", "file not found"},
                      BadCase{"huge_position", "/Glavni/Daleko: \"position\" must hold numbers, each a number between"},
                      BadCase{"huge_scale", "\"scale\" must be a number between -1e+06 and 1e+06"},
                      BadCase{"count_too_big", "field \"count\": expected an integer between"},
                      BadCase{"layer_too_big", "\"layer\" must be a layer number from 0 to 31"},
                      BadCase{"prefab_in_its_child", "objects nest deeper than 64 levels"}),
    [](const auto& info) { return std::string(info.param.file); });

// A file nested far deeper than any scene is refused while it is read: building it would copy
// each level's whole subtree (memory with the square of the depth) and recurse past the stack.
TEST(DeepScenes, AreRefusedWithTheirFileAndDepth) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/maca-deep-scene-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    std::filesystem::create_directories(root + "/scenes");
    {
        // The enclosing block closes the stream before the engine opens the file.
        std::ofstream out(root + "/scenes/deep.json");
        out << "{ \"objects\": [";
        // Each level opens an object and an array, giving about 200000 nested brackets against a
        // limit of 200.
        constexpr int kLevels = 100000;
        for (int i = 0; i < kLevels; ++i) out << "{ \"name\": \"n\", \"children\": [";
        for (int i = 0; i < kLevels; ++i) out << "] }";
        out << "] }";
    }
    Engine e(root);
    try {
        e.loadScene("deep");
        // Unlike FAIL, this does not return, so the directory is still removed below.
        ADD_FAILURE() << "loaded a scene 100000 levels deep";
    } catch (const SceneError& err) {
        // This limit is on nesting in the file's text; the 64 levels in the prefab_in_its_child
        // case count objects.
        EXPECT_NE(std::string(err.what()).find("scenes/deep.json: nested deeper than 200 levels"), std::string::npos)
            << err.what();
    }
    EXPECT_TRUE(e.roots().empty());
    std::filesystem::remove_all(root);
}

}  // namespace
