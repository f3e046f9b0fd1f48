/*
 * Copies a layer name and an order onto the text renderer of the same object. Both components do
 * it at start; textLayers can repeat it through RefreshText after its fields change.
 */
#include "game/localization/slojevi_teksta.h"

#include "engine/core/engine.h"
#include "engine/core/render.h"

namespace game {

namespace {
void naSloj(engine::Component& c, const std::string& sloj, int red) {
    auto* r = c.gameObject().getComponent<engine::TextRenderer>();
    // An object without a text is only logged; nothing else changes.
    if (!r) {
        c.log(c.name() + ": nema tekst za sloj " + sloj);
        return;
    }
    r->sortingLayer = sloj;
    r->sortingOrder = red;
}
}  // namespace

void TextLayer::describe(engine::Describe<TextLayer>& d) { MACA_FIELDS(d, NazivLayera, sortingOrder); }

void TextLayer::start() { naSloj(*this, NazivLayera, sortingOrder); }

void textLayers::describe(engine::Describe<textLayers>& d) {
    MACA_FIELDS(d, sortingID, sortingLayer);
    MACA_OPS(d, RefreshText);
}

void textLayers::RefreshText() { naSloj(*this, sortingID, sortingLayer); }

}  // namespace game
