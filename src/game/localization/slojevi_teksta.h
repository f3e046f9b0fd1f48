#pragma once
// Put a text on a named drawing layer at a given order when it starts, so it is drawn over the
// panel it labels.
#include <string>

#include "engine/core/registry.h"

namespace game {

class TextLayer : public engine::Component {
public:
    std::string NazivLayera = "Default";
    int sortingOrder = 0;
    static void describe(engine::Describe<TextLayer>& d);
    void start() override;
};

class textLayers : public engine::Component {
public:
    std::string sortingID = "Default";  // the layer's name
    int sortingLayer = 0;               // the order within it
    static void describe(engine::Describe<textLayers>& d);
    void start() override { RefreshText(); }
    void RefreshText();
};

}  // namespace game
