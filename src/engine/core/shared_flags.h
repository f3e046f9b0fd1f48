#pragma once
// Class-wide values of the game ("shared flags"): one copy per app process, surviving scene
// loads, never saved. Each is registered with its initial value so a simulated restart can
// reset it and scripts can read it as "Class.field".
//
// A flag is written once, in a table next to the class that owns it:
//
//   #define KUHINJA_FLAGS(X) X(bool, Kuhinja, false) X(int, kolikoDaJede, 0)
//   struct KuhinjaFlags { MACA_SHARED_FLAGS("Kuhinja", KUHINJA_FLAGS) };
//
// The table makes the static members (`KuhinjaFlags::Kuhinja`, starting at the value written
// there) and `KuhinjaFlags::registerFlags(flags)`, which the folder's register.cpp calls; the
// value in the table is also the one a new launch resets the flag to. The same line works
// inside a component class when the flag is a static of that component. A class-wide array is
// one row too, its type a std::array alias declared before the table and its initial value
// `Niz{}` (every place zero): each place is a flag of its own, "Kuhinja.tanjiri[0]", ...
#include <array>
#include <cstddef>
#include <functional>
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
    void add(const std::string& qualifiedName, float* p, float initial) {
        entries_[qualifiedName] = {p, Value(initial)};
    }
    void add(const std::string& qualifiedName, std::string* p, std::string initial) {
        entries_[qualifiedName] = {p, Value(std::move(initial))};
    }
    template <class T, std::size_t N>
    void add(const std::string& qualifiedName, std::array<T, N>* p, const std::array<T, N>& initial) {
        for (std::size_t i = 0; i < N; ++i) add(qualifiedName + "[" + std::to_string(i) + "]", &(*p)[i], initial[i]);
    }
    // Class-wide state that scripts do not read (an instance pointer, a cache of the process):
    // put back as a new process would have it, on every reset.
    void onReset(std::function<void()> fn) { resets_.push_back(std::move(fn)); }

    // Back to the registered initial values, as a new process would start.
    void resetAll();
    std::optional<Value> get(const std::string& qualifiedName) const;
    // The registered starting value.
    std::optional<Value> initial(const std::string& qualifiedName) const;
    bool set(const std::string& qualifiedName, const Value& v);
    std::vector<std::string> names() const;

private:
    using Ptr = std::variant<bool*, int*, float*, std::string*>;
    struct Entry {
        Ptr ptr;
        Value initial;
    };
    std::map<std::string, Entry> entries_;
    std::vector<std::function<void()>> resets_;
};

}  // namespace engine

// One line of a flag table: X(type, name, initial value).
#define MACA_FLAG_MEMBER_(type, name, initial) static inline type name = initial;
#define MACA_FLAG_REGISTER_(type, name, initial) \
    flags.add(std::string(kFlagClass) + "." #name, &name, static_cast<type>(initial));

// Inside a class or struct: the table's statics, and registerFlags() for the folder's register.cpp.
#define MACA_SHARED_FLAGS(className, TABLE)              \
    static constexpr const char* kFlagClass = className; \
    TABLE(MACA_FLAG_MEMBER_)                             \
    static void registerFlags(::engine::SharedFlags& flags) { TABLE(MACA_FLAG_REGISTER_) }
