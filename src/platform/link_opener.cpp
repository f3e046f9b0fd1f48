#include "platform/link_opener.h"

#include "platform/spawn_quietly.h"

#include <sys/wait.h>

#include <thread>

namespace platform {

bool LinkOpener::allowed(const std::string& address) {
    static const std::string kScheme = "https://";
    static const std::string kMail = "mailto:";
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    if (address.compare(0, kMail.size(), kMail) == 0) {
        // A mail to someone: a name, an @ and a domain before any ?subject part.
        const std::string to = address.substr(kMail.size(), address.find('?') - kMail.size());
        const auto at = to.find('@');
        return at != std::string::npos && at > 0 && at + 1 < to.size() && to.find('@', at + 1) == std::string::npos;
    }
    if (address.compare(0, kScheme.size(), kScheme) != 0) return false;
    if (address.size() == kScheme.size() || address[kScheme.size()] == '/') return false;  // no host
    return true;
}

bool LinkOpener::open(const std::string& address) {
    if (!allowed(address)) {
        refusedAddress(address);
        return false;
    }
    return openAllowed(address);
}

bool DesktopLinkOpener::openAllowed(const std::string& address) {
    const std::optional<pid_t> child = spawnQuietly(command(address));
    if (!child) return false;
    const pid_t pid = *child;
    // Reaped on the side, so the game goes on at once and leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
