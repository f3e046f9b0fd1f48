// Every class-wide value of the game is a shared flag, which a launch puts back, or an instance
// pointer, which a launch clears (the two-launch tests hold both to a new process). A plain
// static would carry one launch's play into the next without anybody seeing it, so the game's
// writable statics are read off this program's own symbol table and each must be one of those.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/idle/check_touch.h"
#include "game/minigames/jump/pudla.h"
#include "harness/test_game.h"

namespace {

struct Static {
    std::string owner;      // "game::Pudla", or a function or unnamed namespace around it
    std::string name;       // "Mrtav"
    uintptr_t address = 0;  // in the file, before the program was placed in memory
};

// "game::KontrolaMackeFlags::Kuhinja" -> {"game::KontrolaMackeFlags", "Kuhinja"}.
Static split(std::string full) {
    const std::string abi = "[abi:cxx11]";
    for (auto at = full.find(abi); at != std::string::npos; at = full.find(abi)) full.erase(at, abi.size());
    const auto at = full.rfind("::");
    return {full.substr(0, at), full.substr(at + 2)};
}

// The game's objects in writable memory, as objdump lists this test program's symbols.
std::vector<Static> writableStatics() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<Static> out;
    FILE* p = popen(("objdump -t -C '" + self + "' 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string l(line);
        if (!l.empty() && l.back() == '\n') l.pop_back();
        const auto tab = l.find('\t');
        if (tab == std::string::npos) continue;
        const std::string head = l.substr(0, tab);
        const std::string section = head.substr(head.rfind(' ') + 1);
        const bool writable = (section.rfind(".bss", 0) == 0 || section.rfind(".data", 0) == 0 ||
                               section.rfind(".tbss", 0) == 0 || section.rfind(".tdata", 0) == 0) &&
            section.rfind(".data.rel.ro", 0) != 0;
        if (!writable) continue;
        std::string name = l.substr(tab + 1);
        name = name.substr(name.find(' '));  // after the size
        name = name.substr(name.find_first_not_of(' '));
        if (name.rfind("game::", 0) != 0) continue;
        Static st = split(name);
        st.address = static_cast<uintptr_t>(std::stoull(head.substr(0, head.find(' ')), nullptr, 16));
        out.push_back(st);
    }
    pclose(p);
    return out;
}

// A constant made when the program starts (a text, a table of structs) sits in writable
// memory too; the house names constants kLikeThis.
const std::set<std::string> kInstances = {"Instance", "Instanca", "_single", "_instanca"};

bool constant(const std::string& n) {
    return n.size() > 1 && n[0] == 'k' && std::isupper(static_cast<unsigned char>(n[1]));
}

TEST(ClassWideState, EveryWritableStaticOfTheGameIsAFlagOrAnInstancePointer) {
    const std::vector<Static> statics = writableStatics();
    if (statics.empty()) GTEST_SKIP() << "objdump is not there to list the program's symbols";

    harness::TestGame g;
    std::set<std::pair<std::string, std::string>> flags;  // (class, field)
    for (const std::string& f : g.engine().flags().names()) {
        const auto dot = f.find('.');
        std::string field = f.substr(dot + 1);
        if (auto b = field.find('['); b != std::string::npos) field.erase(b);
        flags.insert({f.substr(0, dot), field});
    }

    std::vector<std::string> loose;
    for (const Static& s : statics) {
        if (constant(s.name) || kInstances.count(s.name)) continue;
        const std::string cls = s.owner.substr(s.owner.rfind("::") + 2);
        const bool isClass = s.owner.find('(') == std::string::npos && s.owner.find('{') == std::string::npos;
        const std::string base = cls.size() > 5 && cls.ends_with("Flags") ? cls.substr(0, cls.size() - 5) : cls;
        if (isClass && (flags.count({cls, s.name}) || flags.count({base, s.name}))) continue;
        loose.push_back(s.owner + "::" + s.name);
    }
    EXPECT_TRUE(loose.empty()) << "not a shared flag, not an instance pointer: " << ::testing::PrintToString(loose);
    // The list really is the game's: the flags of the tables are in it.
    bool sawFlag = false;
    for (const Static& s : statics) sawFlag |= s.owner == "game::Pudla" && s.name == "Mrtav";
    EXPECT_TRUE(sawFlag);
}

// Every instance pointer of the game, wherever it is declared, after a launch that follows one
// which made the instances: none, or one of this launch's components, never a component of the
// launch before.
TEST(ClassWideState, NoInstancePointerOutlivesItsLaunch) {
    const std::vector<Static> statics = writableStatics();
    if (statics.empty()) GTEST_SKIP() << "objdump is not there to list the program's symbols";
    // Where the program was placed: a flag whose address the compiler knows.
    uintptr_t bias = 0;
    for (const Static& s : statics)
        if (s.owner == "game::Pudla" && s.name == "Mrtav")
            bias = reinterpret_cast<uintptr_t>(&game::Pudla::Mrtav) - s.address;
    ASSERT_NE(bias, 0u);

    harness::TestGame g;
    g.launch();
    g.wait(2);
    game::CheckTouch::Show(g.engine(), false);
    g.wait(0.5);
    ASSERT_TRUE(game::CheckTouch::Instance);
    g.host().close();
    g.launch();
    g.wait(2);
    int seen = 0;
    for (const Static& s : statics) {
        if (!kInstances.count(s.name)) continue;
        ++seen;
        const void* p = *reinterpret_cast<const void* const*>(s.address + bias);
        if (!p) continue;
        bool live = false;
        for (const engine::Component* c : g.engine().allComponents()) live |= dynamic_cast<const void*>(c) == p;
        EXPECT_TRUE(live) << s.owner << "::" << s.name << " still points into the launch before";
    }
    EXPECT_GE(seen, 4);
}

}  // namespace
