/*
 * Chooses a text's font by its language key: tai for the Thai key, obican for any other, even an
 * empty one.
 */
#include "game/localization/fontovi.h"

#include "game/localization/jezici.h"

namespace game {

const std::string& FontoviTeksta::za(std::string_view kljucJezika) const {
    return kljucJezika == kTajlandski ? tai : obican;
}

void FontoviTeksta::postavi(engine::TextRenderer* t, std::string_view kljucJezika) const {
    if (t) t->font = za(kljucJezika);
}

}  // namespace game
