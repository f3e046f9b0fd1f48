/*
 * Appends lines to a bounded in-memory list, optionally passing each to stderr or a sink first,
 * and searches or copies those after a movable mark.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void Log::write(std::string line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (sink_) sink_(line);
    lines_.push_back(std::move(line));
    if (lines_.size() > limit_) {
        const std::size_t drop = lines_.size() - limit_ / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        mark_ = mark_ > drop ? mark_ - drop : 0;
    }
}

void Log::warn(std::string line) {
    if (!echo_ && warned_.insert(line).second) std::fprintf(stderr, "maca: %s\n", line.c_str());
    write(std::move(line));
}

bool Log::containsSinceMark(std::string_view text) const {
    for (std::size_t i = mark_; i < lines_.size(); ++i)
        if (lines_[i].find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> Log::sinceMark() const {
    return {lines_.begin() + static_cast<std::ptrdiff_t>(mark_), lines_.end()};
}

}  // namespace engine
