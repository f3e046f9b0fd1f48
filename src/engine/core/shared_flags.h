#pragma once
// Class-wide values of the game ("shared flags"): one copy per app process, surviving scene
// loads, never saved. Each is registered with its initial value so a simulated restart can
// reset it and scripts can read it as "Class.field".
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class SharedFlags {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // `initial` is the value a new process starts with; it must not be read off the flag at
    // registration time, when an earlier game in the same process may have changed it.
    void add(const std::string& qualifiedName, bool* p, bool initial) { entries_[qualifiedName] = {p, Value(initial)}; }
    void add(const std::string& qualifiedName, int* p, int initial) { entries_[qualifiedName] = {p, Value(initial)}; }
    void add(const std::string& qualifiedName, float* p, float initial) { entries_[qualifiedName] = {p, Value(initial)}; }
    void add(const std::string& qualifiedName, std::string* p, std::string initial) {
        entries_[qualifiedName] = {p, Value(std::move(initial))};
    }

    // Back to the registered initial values, as a new process would start.
    void resetAll();
    std::optional<Value> get(const std::string& qualifiedName) const;
    bool set(const std::string& qualifiedName, const Value& v);
    std::vector<std::string> names() const;

private:
    using Ptr = std::variant<bool*, int*, float*, std::string*>;
    struct Entry { Ptr ptr; Value initial; };
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
