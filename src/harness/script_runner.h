#pragma once
// The automation script language (one command a line, '#' starts a comment, texts with spaces
// in double quotes). See the README for the commands. The first failed expectation stops the
// run: run() returns false and error() says the line, what was expected and what was there.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "harness/driver.h"
#include "platform/clock.h"

namespace harness {

class ScriptRunner {
public:
    ScriptRunner(Driver& driver, platform::FakeClock& clock, std::ostream& out);

    bool runFile(const std::string& path);
    bool runText(const std::string& text, const std::string& sourceName = "script");
    const std::string& error() const { return error_; }
    // Records what the game plays into this file from the first launch or scene on.
    void recordFrom(const std::string& path) { recordPath_ = path; }

    // Splits a line into words; double quotes group, '#' outside quotes ends the line.
    static std::vector<std::string> split(const std::string& line, std::string* error);

private:
    bool command(const std::vector<std::string>& w);
    bool fail(const std::string& what);
    bool needApp(const std::string& cmd);
    bool expect(const std::vector<std::string>& w);
    void recordIfAsked();
    std::string file(const std::string& name) const;

    Driver& d_;
    platform::FakeClock& clock_;
    std::ostream& out_;
    std::string source_;
    std::string baseDir_;  // relative file names in a script are read from its folder
    int line_ = 0;
    std::string error_;
    bool started_ = false;  // a launch or scene has happened
    std::string recordPath_;
};

}  // namespace harness
