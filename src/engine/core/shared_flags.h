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

    void add(const std::string& qualifiedName, bool* p) { entries_[qualifiedName] = {p, Value(*p)}; }
    void add(const std::string& qualifiedName, int* p) { entries_[qualifiedName] = {p, Value(*p)}; }
    void add(const std::string& qualifiedName, float* p) { entries_[qualifiedName] = {p, Value(*p)}; }
    void add(const std::string& qualifiedName, std::string* p) { entries_[qualifiedName] = {p, Value(*p)}; }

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
