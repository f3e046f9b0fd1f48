#include "platform/link_opener.h"

#include "platform/spawn_quietly.h"

#include <sys/wait.h>

#include <thread>

namespace platform {

bool LinkOpener::allowed(const std::string& address) {
    static const std::string kScheme = "https://";
    if (address.compare(0, kScheme.size(), kScheme) != 0) return false;
    if (address.size() == kScheme.size() || address[kScheme.size()] == '/') return false;  // no host
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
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
