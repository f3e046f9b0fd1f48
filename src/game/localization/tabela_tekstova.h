#pragma once
// A text table: one XML file per language and family, its entries addressed by position.
//
// The file's first node is the root element; every node among the root's children (comments
// too) takes a position, counting from 0. An entry's string is its inner text, line breaks
// included; its first attribute, where present, is the text scale written with a point, a
// number from 0.01 to 10.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

class TabelaTekstova {
public:
    // Nothing, and the reason in `greska`, when the text is not XML or does not open with an element.
    static std::optional<TabelaTekstova> procitaj(const std::string& xml, std::string* greska = nullptr);
    // The table at a resource path such as "Notifikacije/Engleski" (the file ends in ".xml").
    static std::optional<TabelaTekstova> ucitaj(engine::Resources& r, const std::string& putanja,
                                                std::string* greska = nullptr);

    std::size_t broj() const { return unosi_.size(); }
    // Nothing past the end.
    std::optional<std::string> tekst(std::size_t pozicija) const;
    // Nothing past the end, or when the entry has no first attribute that reads as a number
    // from 0.01 to 10.
    std::optional<float> velicina(std::size_t pozicija) const;

private:
    struct Unos {
        std::string tekst;
        std::optional<float> velicina;
    };
    std::vector<Unos> unosi_;
};

}  // namespace game
