// Animator parameters, sounds and the microphone, for scripts.
#include "harness/inspect.h"

namespace harness {

bool compareAnim(engine::Engine&, const std::string&, const std::string&, const std::string&, const std::string&,
                 std::string* why) {
    *why = "expect anim: animators are not built yet";
    return false;
}

bool checkSound(engine::Engine&, const std::string&, int, bool, std::string* why) {
    *why = "expect sound: sound sources are not built yet";
    return false;
}

bool feedMicrophone(engine::Engine&, const std::string&, std::string* error) {
    *error = "the microphone is not built yet";
    return false;
}

}  // namespace harness
