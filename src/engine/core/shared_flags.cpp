/*
 * Reads, writes and resets registered variables in place through the typed pointers in entries_;
 * an unknown name gives nullopt or false.
 */
#include "engine/core/shared_flags.h"

#include <vector>

namespace engine {

void SharedFlags::resetAll() {
    for (auto& entry : entries_) {
        auto& e = entry.second;
        // add() pairs a pointer and an initial value of one type, so std::get finds the right
        // alternative.
        std::visit([&](auto* p) { *p = std::get<std::remove_pointer_t<decltype(p)>>(e.initial); }, e.ptr);
    }
    // Hooks run last and see the flags already reset.
    for (auto& fn : resets_) fn();
}

std::optional<SharedFlags::Value> SharedFlags::initial(const std::string& n) const {
    auto it = entries_.find(n);
    if (it == entries_.end()) return std::nullopt;
    return it->second.initial;
}

std::optional<SharedFlags::Value> SharedFlags::get(const std::string& n) const {
    auto it = entries_.find(n);
    if (it == entries_.end()) return std::nullopt;
    return std::visit([](auto* p) { return Value(*p); }, it->second.ptr);
}

bool SharedFlags::set(const std::string& n, const Value& v) {
    auto it = entries_.find(n);
    if (it == entries_.end()) return false;
    bool ok = false;
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // No conversion: an int offered to a float flag leaves it unchanged and returns false.
            if (auto* x = std::get_if<T>(&v)) {
                *p = *x;
                ok = true;
            }
        },
        it->second.ptr);
    return ok;
}

std::vector<std::string> SharedFlags::names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : entries_) out.push_back(n);
    return out;
}

}  // namespace engine
