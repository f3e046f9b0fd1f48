/*
 * Checks the default store path against a table of XDG_DATA_HOME values with HOME fixed, changing
 * both variables only through a guard that puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/store/store_path.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied first, because setenv may invalidate what getenv returned. A null
    // value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct PathCase {
    const char* xdg;  // null: unset
    const char* expected;
};

TEST(DefaultStorePath, FollowsXdgDataHomeElseTheHomeFolder) {
    const PathCase cases[] = {
        {"/data/xdg", "/data/xdg/maca/maca.db"},
        {"/data/xdg/", "/data/xdg/maca/maca.db"},
        {nullptr, "/home/mila/.local/share/maca/maca.db"},
        {"", "/home/mila/.local/share/maca/maca.db"},
        {"relative/dir", "/home/mila/.local/share/maca/maca.db"},  // XDG: ignore relative paths
    };
    ScopedEnv home("HOME", "/home/mila");
    for (const PathCase& c : cases) {
        // Made anew each round, so the variable is put back before the next case sets it.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(engine::defaultStorePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
