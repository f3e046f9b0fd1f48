#pragma once
// Opening a page outside the game: a store page of another app, a web address, a mail to the
// makers. Only secure web addresses and mail addresses are opened; anything else (a file, a
// custom scheme, a command) is refused, whoever asks, so that a bad configuration cannot make the
// game open arbitrary things.
#include <string>
#include <vector>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the address was handed on to be opened; false when it was refused or could not
    // be handed on.
    bool open(const std::string& address);
    // An address that starts with "https://" and has a host, or a "mailto:" one address, and
    // holds no spaces or control characters.
    static bool allowed(const std::string& address);

protected:
    // Called only with allowed addresses.
    virtual bool openAllowed(const std::string& address) = 0;
    virtual void refusedAddress(const std::string& /*address*/) {}
};

// Tests and headless runs: remembers what it was asked to open and opens nothing.
class FakeLinkOpener : public LinkOpener {
public:
    std::vector<std::string> opened;   // handed on, in order
    std::vector<std::string> refused;  // not allowed
    bool succeed = true;               // what handing on reports

protected:
    bool openAllowed(const std::string& address) override {
        opened.push_back(address);
        return succeed;
    }
    void refusedAddress(const std::string& address) override { refused.push_back(address); }
};

// The Linux desktop: the desktop's own opener (xdg-open), started with the address as its only
// argument, never through a shell. The game does not wait for it: a browser may take a while
// to come up, or stay attached to the program that started it.
class DesktopLinkOpener : public LinkOpener {
public:
    static std::vector<std::string> command(const std::string& address) { return {"xdg-open", address}; }

protected:
    bool openAllowed(const std::string& address) override;
};

}  // namespace platform
