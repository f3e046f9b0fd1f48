#pragma once
// The log: any component writes a line; tests read them; the app echoes them with --verbose.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class Log {
public:
    void write(std::string line);
    // A problem the player's machine should hear of (a missing file, bad data): written to the
    // log and, once per distinct line, to stderr whatever the echo setting.
    void warn(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    // Lines written since the last mark (scene load, launch, "log clear").
    bool containsSinceMark(std::string_view text) const;
    std::vector<std::string> sinceMark() const;
    void mark() { mark_ = lines_.size(); }
    void setEcho(bool echo) { echo_ = echo; }
    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    // Old lines are dropped so a long session cannot grow without bound.
    void setLimit(std::size_t maxLines) { limit_ = maxLines; }

private:
    std::vector<std::string> lines_;
    std::size_t mark_ = 0;
    std::size_t limit_ = 100000;
    bool echo_ = false;
    std::function<void(const std::string&)> sink_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
