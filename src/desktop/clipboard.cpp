/*
 * Passes text to SFML's clipboard, decoding it from UTF-8 first.
 */
#include "desktop/clipboard.h"

#include <SFML/Window/Clipboard.hpp>

namespace desktop {

bool SystemClipboard::set(const std::string& text) {
    sf::Clipboard::setString(sf::String::fromUtf8(text.begin(), text.end()));
    return true;
}

}  // namespace desktop
