#pragma once

#include <stdexcept>

namespace engine {

// Thrown when a sound cannot be made: the message names the file and what is wrong with it.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
