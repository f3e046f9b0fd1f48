/*
 * Turns JSON descriptions of scenes and prefabs into game objects, and clones objects that exist
 * already. A load sets gContext, expands prefabs into plain descriptions, builds the tree parent
 * first, and then runs the deferred steps, so that a field can refer to an object built after it.
 * Building only links the objects in: bringToLife() activates them, which the loader's
 * instantiate() does itself and loadScene() leaves as a separate step. built_ lists the objects of
 * the load in progress, so that a failure can remove them. Context remembers the place being read,
 * so that an error can name file, object, component and field.
 */
#include "engine/core/scene_loader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/physics.h"

namespace engine {

// Renderer is added first because the sprite, text and line renderers inherit from its entry.
void registerEngineComponents(Registry& r) {
    auto& renderer = r.add<Renderer>("Renderer");
    r.add<Camera>("Camera");
    r.add<Collider>("Collider");
    r.add<Rigidbody2D>("Rigidbody2D");
    Describe<SpriteRenderer>(r.add<SpriteRenderer>("SpriteRenderer")).inherit(renderer);
    Describe<TextRenderer>(r.add<TextRenderer>("TextRenderer")).inherit(renderer);
    Describe<LineRenderer>(r.add<LineRenderer>("LineRenderer")).inherit(renderer);
    r.add<ParticleSystem>("ParticleSystem");
    registerMoreEngineComponents(r);
}

// ---- the load context -----------------------------------------------------------------

class SceneLoader::Context : public LoadContext {
public:
    explicit Context(SceneLoader& l) : loader_(l) {}

    // A path with a leading slash is searched for in the whole engine, any other path from the
    // given object's transform. An empty path gives null.
    GameObject* resolve(std::string_view path, GameObject& from) override {
        if (path.empty()) return nullptr;
        if (path[0] == '/') {
            // Objects being built are not alive yet, so search them too.
            return loader_.engine_.findIncludingInactive(path);
        }
        Transform* t = from.transform().find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // The current place is stored with the step, so a failure when it runs later still names the
    // field that asked for it.
    void defer(std::function<void()> fn) override {
        deferred_.push_back({std::move(fn), current_, component_, field_});
    }
    // Needs an object set by at(); between top-level objects and in the settings there is none.
    GameObject& current() override { return *current_; }
    // Builds the message from the place last given to at(). With no object and the field
    // "ambient", a scene "a.json" gives: a.json: (top), field "ambient": followed by the reason.
    [[noreturn]] void fail(const std::string& what) override {
        std::string where = loader_.file_ + ": ";
        where += current_ ? current_->path() : std::string("(top)");
        if (!component_.empty()) where += ": component " + component_;
        if (!field_.empty()) where += ", field \"" + field_ + "\"";
        throw SceneError(where + ": " + what);
    }
    void at(GameObject* o, std::string component = {}, std::string field = {}) {
        current_ = o;
        component_ = std::move(component);
        field_ = std::move(field);
    }
    void runDeferred() {
        // A deferred step may defer again (a list of references).
        for (std::size_t i = 0; i < deferred_.size(); ++i) {
            // A copy, not a reference: fn may call defer(), and a growing vector would move the
            // element while it is in use. The loop reads size() anew each round, so steps added
            // this way run in the same pass.
            Deferred d = deferred_[i];
            at(d.object, d.component, d.field);
            d.fn();
        }
        deferred_.clear();
    }

private:
    struct Deferred {
        std::function<void()> fn;
        GameObject* object;
        std::string component, field;
    };
    SceneLoader& loader_;
    GameObject* current_ = nullptr;
    std::string component_, field_;
    std::vector<Deferred> deferred_;
};

namespace {
// Each load saves the former value and puts it back on success and on failure, so a load started
// inside another one leaves the outer context in place. One pointer per thread keeps loads on
// different threads apart.
thread_local SceneLoader::Context* gContext = nullptr;  // the context of the load in progress
}

namespace {
// Deeper than any scene we write by far; a file past it is refused while it is read, before
// anything deep is built (copying and walking a tree go by recursion).
constexpr int kMaxJsonDepth = 200;
// The limit for objects inside objects, checked by build() and collectClips(), which both call
// themselves once per level.
constexpr int kMaxObjectDepth = 64;
// A type of its own, so the depth error is not caught as a json::exception and gets its own
// message.
struct TooDeep {};
}  // namespace

json SceneLoader::parseResource(Engine& e, const std::string& path) {
    auto text = e.resources().readText(path);
    if (!text) throw SceneError(path + ": file not found under " + e.resources().root());
    try {
        // Returning true keeps every element; the callback is there only to stop the parser at the
        // depth limit.
        const json::parser_callback_t bounded = [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxJsonDepth) throw TooDeep{};
            return true;
        };
        return json::parse(*text, bounded, true, /*ignore_comments=*/true);
    } catch (const TooDeep&) {
        throw SceneError(path + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    } catch (const json::exception& err) {
        // The library says "at line L, column C"; keep its words after the prefix.
        std::string msg = err.what();
        // An exception without these words keeps its whole message.
        auto pos = msg.find("parse error");
        throw SceneError(path + ": not valid JSON: " + (pos == std::string::npos ? msg : msg.substr(pos)));
    }
}

// The file is optional, and so is each list: without it the engine keeps the names it has. A list
// that is given replaces the old one entirely, even when it is empty.
void SceneLoader::loadProject(Engine& e) {
    if (!e.resources().exists("project.json")) return;
    json p = parseResource(e, "project.json");
    auto strings = [&](const char* key, std::vector<std::string>& out) {
        if (!p.contains(key)) return;
        if (!p[key].is_array()) throw SceneError(std::string("project.json: \"") + key + "\" must be a list of names");
        out.clear();
        for (auto& n : p[key]) {
            if (!n.is_string()) throw SceneError(std::string("project.json: \"") + key + "\" must be a list of names");
            out.push_back(n.get<std::string>());
        }
    };
    strings("sortingLayers", e.sortingLayers);
    strings("layers", e.layerNames);
    // Keeps every index within the layer numbers 0 to 31 that build() accepts.
    if (e.layerNames.size() > 32) throw SceneError("project.json: at most 32 layers");
}

namespace {
// Brings the ways to write a prefab's name to one form, so they share a cache entry: "lamp",
// "lamp.json" and "prefabs/lamp" all become "prefabs/lamp.json".
std::string prefabFile(const std::string& prefabPath) {
    std::string path = prefabPath;
    if (path.rfind("prefabs/", 0) != 0) path = "prefabs/" + path;
    if (path.size() < 5 || path.substr(path.size() - 5) != ".json") path += ".json";
    return path;
}
}  // namespace

// A prefab is read and parsed once per engine; every later use shares the parsed file.
std::shared_ptr<const json> SceneLoader::prefab(Engine& e, const std::string& prefabPath) {
    const std::string path = prefabFile(prefabPath);
    // The root is part of the key, so the same prefab name under another assets folder is a
    // separate entry.
    const std::string key = e.resources().root() + "\n" + path;
    auto& cached = e.prefabs_[key];
    // If parsing throws, the entry stays without a parsed file and the next use tries again.
    if (!cached.parsed) cached.parsed = std::make_shared<const json>(parseResource(e, path));
    return cached.parsed;
}

// ---- building -------------------------------------------------------------------------

// The one rule by which an object's description changes the one it is made from (a prefab, or
// a child of one): components merge by type, field by field; children merge by name, each by
// this same rule, except a child that names its own prefab, which is always a new child; any
// other key replaces.
void SceneLoader::overlay(json& base, const json& over, LoadContext* ctx) {
    for (auto& [k, v] : over.items()) {
        // Left out so that the merged description is a plain one; build() would refuse "prefab" as
        // an unknown key.
        if (k == "prefab") continue;
        const bool list = k == "components" || k == "children";
        // With a context the wrong type is reported at once. Without one, in a nested child, the
        // value is stored as it is, and build() reports it when it reaches that child.
        if (list && !v.is_array()) {
            if (ctx) ctx->fail("\"" + k + "\" must be a list");
            base[k] = v;
            continue;
        }
        if (!list) {
            base[k] = v;
            continue;
        }
        json& mine = base[k];
        if (!mine.is_array()) mine = json::array();
        const char* key = k == "components" ? "type" : "name";
        for (auto& c : v) {
            // Stays null when the entry has nothing to merge with, and the entry is then appended.
            // The first match wins. With a base component {"type": "A", "x": 1, "y": 2}, the entry
            // {"type": "A", "x": 5} gives x 5 and y 2. An entry of a type already in the list
            // therefore changes that component and cannot add a second one.
            json* same = nullptr;
            if (c.is_object() && c.contains(key) && (k == "components" || !c.contains("prefab")))
                for (auto& existing : mine)
                    if (existing.is_object() && existing.value(key, "") == c[key]) {
                        same = &existing;
                        break;
                    }
            if (!same) mine.push_back(c);
            else if (k == "components")
                for (auto& [fk, fv] : c.items()) (*same)[fk] = fv;
            else overlay(*same, c, nullptr);
        }
    }
}

// Returns a description without a "prefab" key of its own; children keep theirs until build()
// reaches them. Needs gContext to be set. The depth counts prefabs that are themselves made from a
// prefab. A result is cached only once it is complete, so a prefab based on itself finds nothing
// cached on the way down and ends at the limit of 16.
json SceneLoader::expandPrefab(const json& desc, int depth) {
    if (!desc.contains("prefab")) return desc;
    Context& ctx = *gContext;
    if (!desc["prefab"].is_string()) ctx.fail("\"prefab\" must be a prefab name");
    if (depth > 16) ctx.fail("prefabs nest too deep (a prefab that contains itself?)");
    // What a prefab expands to does not depend on who uses it, so it is worked out once.
    const std::string key = engine_.resources().root() + "\n" + prefabFile(desc["prefab"].get<std::string>());
    std::shared_ptr<const json> expanded = engine_.prefabs_[key].expanded;
    if (!expanded) {
        std::shared_ptr<const json> base;
        try {
            base = prefab(engine_, desc["prefab"].get<std::string>());
        } catch (const SceneError& e) {
            // Raised again through the context, so the message also names the object that uses the
            // prefab.
            ctx.fail(std::string("prefab: ") + e.what());
        }
        expanded = std::make_shared<const json>(expandPrefab(*base, depth + 1));
        // Looked up again instead of holding a reference from above, because the recursive call
        // may have added entries to the cache.
        engine_.prefabs_[key].expanded = expanded;
    }
    // The cached description is shared, so the object's own changes go into a copy.
    json merged = *expanded;
    overlay(merged, desc, &ctx);
    return merged;
}

namespace {
// Reads a vector from a list of two or three numbers, or from one number where that is allowed.
// Numbers missing from the list come from fallback: a scale of [2, 3] gives (2, 3, 1).
Vec3 vec3Of(const json& j, LoadContext& ctx, const char* what, bool uniformAllowed, Vec3 fallback) {
    if (j.is_number()) {
        if (!uniformAllowed) ctx.fail(std::string("\"") + what + "\" must be [x, y] or [x, y, z]");
        const std::optional<double> d = sceneNumber(j);
        if (!d) ctx.fail(std::string("\"") + what + "\" must be " + sceneNumberRule());
        const float s = static_cast<float>(*d);
        // One number for a rotation turns about z, the axis that matters in 2D, so 90 gives (0, 0,
        // 90). For a scale it counts for all axes, so 2 gives (2, 2, 2).
        return fallback.z == 0 && std::string(what) == "rotation" ? Vec3{0, 0, s} : Vec3{s, s, s};
    }
    Vec3 v = fallback;
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        ctx.fail(std::string("\"") + what + "\" must be [x, y] or [x, y, z]");
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::optional<double> d = sceneNumber(j[i]);
        if (!d) ctx.fail(std::string("\"") + what + "\" must hold numbers, each " + sceneNumberRule());
        (&v.x)[i] = static_cast<float>(*d);
    }
    return v;
}
}  // namespace

// Builds one object and, by recursion, its children, parent first. The prefab depth is passed on
// to children unchanged; the nesting of objects is counted apart in nesting_. Any failure throws
// and leaves the objects made so far in built_ for the caller to remove.
GameObject& SceneLoader::build(const json& rawDesc, GameObject* parent, int depth) {
    Context& ctx = *gContext;
    // Each object keeps its own description, children included, so depth costs memory too.
    struct Nesting {
        // The destructor takes the level back on every way out, an exception included.
        int& n;
        explicit Nesting(int& count) : n(++count) {}
        ~Nesting() { --n; }
    } nesting(nesting_);
    if (nesting_ > kMaxObjectDepth)
        ctx.fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                 " levels (a prefab that contains itself?)");
    if (!rawDesc.is_object()) ctx.fail("an object must be written as { \"name\": ... }");
    const json desc = expandPrefab(rawDesc, depth);
    if (!desc.contains("name") || !desc["name"].is_string()) ctx.fail("an object needs a \"name\"");

    auto obj = std::make_unique<GameObject>(engine_, desc["name"].get<std::string>());
    GameObject& o = *obj;
    // The object is linked in before its keys are read, so error messages can give its path and
    // its owner already holds it if something below throws.
    o.parent_ = parent;
    (parent ? parent->children_ : engine_.roots_).push_back(std::move(obj));
    built_.push_back(&o);
    ctx.at(&o);

    for (auto& [k, v] : desc.items()) {
        if (k == "name" || k == "components" || k == "children") continue;
        if (k == "tag") {
            if (!v.is_string()) ctx.fail("\"tag\" must be a text");
            o.setTag(v.get<std::string>());
        } else if (k == "layer") {
            if (v.is_number_integer()) {
                // The range is checked in 64 bits before the value is read as int. A number such
                // as 4294967297 would otherwise be cut to 1 and pass as a layer.
                const bool ok = v.is_number_unsigned() ? v.get<uint64_t>() <= 31
                                                       : v.get<int64_t>() >= 0 && v.get<int64_t>() <= 31;
                if (!ok) ctx.fail("\"layer\" must be a layer number from 0 to 31");
                o.setLayer(v.get<int>());
            } else if (v.is_string()) {
                int idx = engine_.layerIndex(v.get<std::string>());
                if (idx < 0) ctx.fail("unknown layer \"" + v.get<std::string>() + "\" (see project.json)");
                o.setLayer(idx);
            } else ctx.fail("\"layer\" must be a layer name or number");
        } else if (k == "active") {
            if (!v.is_boolean()) ctx.fail("\"active\" must be true or false");
            // Written straight to the field, since nothing is to come alive while the tree is
            // incomplete; bringToLife() does the activation.
            o.activeSelf_ = v.get<bool>();
        } else if (k == "position") {
            o.transform().setLocalPosition(vec3Of(v, ctx, "position", false, {}));
        } else if (k == "rotation") {
            o.transform().setLocalEulerAngles(vec3Of(v, ctx, "rotation", true, {}));
        } else if (k == "scale") {
            o.transform().setLocalScale(vec3Of(v, ctx, "scale", true, {1, 1, 1}));
        } else if (k == "dontDestroyOnLoad") {
            if (!v.is_boolean()) ctx.fail("\"dontDestroyOnLoad\" must be true or false");
            o.dontDestroyOnLoad_ = v.get<bool>();
        } else {
            ctx.fail("unknown key \"" + k + "\"");
        }
    }
    // The expanded description, children included, is kept with the object; Engine::instantiate()
    // builds clones from it.
    o.source_ = std::make_shared<const json>(desc);

    if (desc.contains("components")) {
        if (!desc["components"].is_array()) ctx.fail("\"components\" must be a list");
        for (auto& c : desc["components"]) applyComponent(o, c, nullptr);
    }
    if (desc.contains("children")) {
        if (!desc["children"].is_array()) ctx.fail("\"children\" must be a list");
        for (auto& c : desc["children"]) {
            build(c, &o, depth);
            // The child has moved the place to itself. Without this, a next child that fails
            // before it has an object would be reported under its sibling.
            ctx.at(&o);
        }
    }
    return o;
}

// Creates the component, gives it to the object and registers it before reading fields, so that
// each field codec works on a component that already has its owner.
void SceneLoader::applyComponent(GameObject& o, const json& desc, Component*) {
    Context& ctx = *gContext;
    ctx.at(&o);
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
        ctx.fail("a component must be written as { \"type\": \"Name\", ... }");
    const std::string type = desc["type"].get<std::string>();
    const TypeInfo* info = engine_.registry().find(type);
    if (!info) ctx.fail("unknown component \"" + type + "\"");
    std::unique_ptr<Component> comp = info->create();
    Component& c = *comp;
    c.owner_ = &o;
    c.type_ = info;
    o.components_.push_back(std::move(comp));
    engine_.registerComponent(c);
    for (auto& [k, v] : desc.items()) {
        if (k == "type") continue;
        // Set anew for each key, so that a failure or a deferred step carries this field's name.
        ctx.at(&o, type, k);
        if (k == "enabled") {
            if (!v.is_boolean()) ctx.fail("expected true or false");
            c.enabled_ = v.get<bool>();
            engine_.liveChanged();
            continue;
        }
        // A key must name a field the type has described, so a misspelt field stops the load
        // instead of being ignored.
        const FieldInfo* f = info->field(k);
        if (!f) ctx.fail("no such field (" + type + " has " + std::to_string(info->fields.size()) + " fields)");
        f->assign(c, v, ctx);
    }
    ctx.at(&o);
}

namespace {
// Walks the descriptions as build() would, with prefabs expanded, but creates nothing. An
// AudioSource's clip goes to later only when "preload" is exactly false; if the key is absent,
// true or not a boolean, the clip goes to now. Lists may hold the same path more than once.
void collectClips(const json& objects, std::vector<std::string>& now, std::vector<std::string>& later,
                  const std::function<json(const json&)>& expand, int depth = 0) {
    if (!objects.is_array() || depth > kMaxObjectDepth) return;  // building reports the depth
    for (const auto& raw : objects) {
        if (!raw.is_object()) continue;
        json o;
        try {
            o = expand(raw);
        } catch (const std::exception&) {
            continue;  // building the object reports it, with the object's path
        }
        if (auto c = o.find("components"); c != o.end() && c->is_array())
            for (const auto& comp : *c)
                if (comp.is_object() && comp.value("type", "") == "AudioSource")
                    if (auto clip = comp.find("clip"); clip != comp.end() && clip->is_string()) {
                        const auto pre = comp.find("preload");
                        const bool lazy = pre != comp.end() && pre->is_boolean() && !pre->get<bool>();
                        (lazy ? later : now).push_back(clip->get<std::string>());
                    }
        if (auto ch = o.find("children"); ch != o.end()) collectClips(*ch, now, later, expand, depth + 1);
    }
}
}  // namespace

// Runs before any object is built, so components find their sounds made. The first call blocks
// until its sounds are rendered, the second only queues. A path in both lists is skipped by the
// second call if the first has loaded it. Needs gContext, because expandPrefab() uses it.
void SceneLoader::prefetchSounds(const json& objects) {
    std::vector<std::string> now, later;
    collectClips(objects, now, later, [this](const json& d) { return expandPrefab(d, 0); });
    engine_.resources().prefetchClips(now);
    engine_.resources().renderInBackground(later);
}

// Lists the sounds of a scene file without building or rendering anything, using a loader and
// context of its own. A file that cannot be read or parsed gives two empty lists, while a single
// faulty object is just passed over.
SceneLoader::Sounds SceneLoader::soundsOf(Engine& e, const std::string& path) {
    std::vector<std::string> now, later;
    try {
        SceneLoader l(e);
        l.file_ = path;
        Context ctx(l);
        Context* outer = gContext;
        gContext = &ctx;
        try {
            json doc = parseResource(e, path);
            if (doc.is_object() && doc.contains("objects"))
                collectClips(doc["objects"], now, later, [&l](const json& d) { return l.expandPrefab(d, 0); });
        } catch (...) {
            gContext = outer;
            throw;
        }
        gContext = outer;
    } catch (const std::exception&) {
        return {};
    }
    // Sorting first is needed because unique() drops only neighbours that are equal. A path may
    // still be in both lists.
    for (auto* v : {&now, &later}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    return {now, later};
}

// Reads the settings, prepares the sounds, builds all objects and then runs the deferred steps. On
// success the objects stay listed in built_ and are not active until bringToLife() is called.
void SceneLoader::loadScene(const std::string& path, json& settings) {
    file_ = path;
    Context ctx(*this);
    Context* outer = gContext;
    gContext = &ctx;
    try {
        json doc = parseResource(engine_, path);
        if (!doc.is_object()) ctx.fail("a scene must be { \"settings\": ..., \"objects\": [...] }");
        for (auto& [k, v] : doc.items())
            if (k != "settings" && k != "objects") ctx.fail("unknown key \"" + k + "\" at the top");
        settings = doc.value("settings", json::object());
        if (!settings.is_object()) ctx.fail("\"settings\" must be an object");
        if (settings.contains("ambient")) {
            // No object is being built yet, so the field name alone tells where a bad colour is.
            ctx.at(nullptr, "", "ambient");
            Color a;
            FieldCodec<Color>::assign(a, settings["ambient"], ctx);
            engine_.ambient = a;
            ctx.at(nullptr);
        } else {
            // A scene without "ambient" gets white, so the light of the scene before it does not
            // carry over.
            engine_.ambient = {1, 1, 1, 1};
        }
        const json objects = doc.value("objects", json::array());
        if (!objects.is_array()) ctx.fail("\"objects\" must be a list");
        prefetchSounds(objects);
        for (auto& o : objects) {
            // Clears the place left by the object before, so an early failure is reported at the
            // top level.
            ctx.at(nullptr);
            build(o, nullptr, 0);
        }
        ctx.runDeferred();
    } catch (...) {
        // The removal below goes backwards because built_ has each root before its descendants.
        // Their parent_ is then read while they still exist, and only roots are destroyed by hand,
        // since each owns what is below it.
        gContext = outer;
        // Nothing of a bad scene stays behind.
        for (auto it = built_.rbegin(); it != built_.rend(); ++it)
            if (!(*it)->parent_) engine_.destroyNow(**it);
        built_.clear();
        throw;
    }
    gContext = outer;
}

// Builds one tree under the parent, or at the top when it is null, and activates it before
// returning. A SceneError passes on to the caller after the partly built tree has been removed.
GameObject* SceneLoader::instantiate(const std::shared_ptr<const json>& desc, const std::string& file,
                                     GameObject* parent) {
    file_ = file;
    Context ctx(*this);
    Context* outer = gContext;
    gContext = &ctx;
    GameObject* root = nullptr;
    try {
        root = &build(*desc, parent, 0);
        ctx.runDeferred();
    } catch (...) {
        gContext = outer;
        // root is set only if build() returned, so here a deferred step failed. Otherwise the
        // first entry of built_ is the root, as parents are recorded before children; the list is
        // empty if not even the root was made.
        if (root) engine_.destroyNow(*root);
        else if (!built_.empty()) engine_.destroyNow(*built_.front());
        built_.clear();
        throw;
    }
    gContext = outer;
    bringToLife();
    return root;
}

// Activates only the topmost objects of this load. If a lamp with a bulb is built under a room
// that was there before, the room is not in built_, so the lamp is a top and the bulb is not.
void SceneLoader::bringToLife() {
    std::vector<GameObject*> tops;
    for (GameObject* o : built_)
        if (!o->parent_ || std::find(built_.begin(), built_.end(), o->parent_) == built_.end()) tops.push_back(o);
    built_.clear();
    // Activating one object may destroy another from the list, so each is checked just before its
    // turn.
    for (GameObject* o : tops)
        if (!o->destroyed()) engine_.activate(*o);
}

// ---- instantiate ----------------------------------------------------------------------

GameObject* Engine::instantiate(const std::string& prefabPath, GameObject* parent) {
    // A SceneError becomes a warning in the log and a null result, so callers must be ready for
    // null.
    try {
        auto desc = SceneLoader::prefab(*this, prefabPath);
        SceneLoader loader(*this);
        return loader.instantiate(desc, "prefabs/" + prefabPath, parent);
    } catch (const SceneError& e) {
        log_.warn(std::string("instantiate failed: ") + e.what());
        return nullptr;
    }
}

// An object that came from a file is built again from its stored description, so its components
// start from that and not from their present values. One made in code is copied component by
// component. Name, transform and active state come from the live original in both cases.
GameObject* Engine::instantiate(GameObject& original, GameObject* parent) {
    GameObject* clone = nullptr;
    if (original.source_) {
        try {
            SceneLoader loader(*this);
            // Build inactive first so the copied state is in place before its lifecycle runs.
            json desc = *original.source_;
            desc["active"] = false;
            clone = loader.instantiate(std::make_shared<const json>(std::move(desc)), "clone of " + original.path(),
                                       parent);
        } catch (const SceneError& e) {
            log_.warn(std::string("instantiate failed: ") + e.what());
            return nullptr;
        }
    } else {
        clone = &createObject(original.name(), parent);
        clone->setActive(false);
        clone->setTag(original.tag());
        clone->setLayer(original.layer());
        for (auto& c : original.components()) {
            const TypeInfo* t = c->typeInfo();
            // A component whose type has no clone function is left out of the copy.
            if (!t || !t->clone) continue;
            auto copy = t->clone(*c);
            // The copy also carries the original's bookkeeping. It is reset so that the new
            // component belongs to nobody, holds no slot and has its lifecycle still to come.
            copy->owner_ = nullptr;
            copy->awoken_ = copy->started_ = copy->enabledCalled_ = false;
            copy->slot_ = static_cast<std::size_t>(-1);
            addComponent(*clone, std::move(copy));
        }
        for (auto& ch : original.children()) {
            GameObject* sub = instantiate(*ch, clone);
            // The recursive call has added "(Clone)" to the name; only the top object is to keep
            // that, so paths below it stay the same.
            if (sub) sub->setName(ch->name());
        }
    }
    clone->setName(original.name() + "(Clone)");
    // These are local values, so under a different parent the clone takes the same place relative
    // to that parent.
    clone->transform().setLocalPosition(original.transform().localPosition());
    clone->transform().setLocalEulerAngles(original.transform().localEulerAngles());
    clone->transform().setLocalScale(original.transform().localScale());
    if (parent == original.parent() || !parent) {
        // Same place in the world as the template.
        if (!parent && original.parent()) clone->transform().setPosition(original.transform().position());
    }
    // Comes last, so an active clone starts with its name and transform already set. A clone of an
    // inactive object stays inactive.
    clone->setActive(original.activeSelf());
    return clone;
}

}  // namespace engine
