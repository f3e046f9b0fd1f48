/*
 * Combines the presence of a device with a yes or no kept in the store, read afresh on each call
 * to state.
 */
#include "platform/microphone_permission.h"

#include "engine/store/store.h"

namespace platform {

std::optional<bool> MicrophonePermission::storedAnswer() const {
    engine::Store* s = store_ ? store_() : nullptr;
    if (!s || !s->hasKey(kKey)) return std::nullopt;
    const std::string v = s->getString(kKey);
    if (v == "da") return true;
    if (v == "ne") return false;
    return std::nullopt;  // damaged: ask again rather than guess
}

MicrophonePermission::State MicrophonePermission::state() const {
    // Without a device the stored answer is not consulted, yet it stays stored and counts again
    // once one is present.
    if (!devicePresent()) return State::Denied;
    if (auto a = storedAnswer()) return *a ? State::Granted : State::Denied;
    return State::Ask;
}

void MicrophonePermission::answer(bool granted) {
    if (engine::Store* s = store_ ? store_() : nullptr) s->setString(kKey, granted ? "da" : "ne");
}

}  // namespace platform
