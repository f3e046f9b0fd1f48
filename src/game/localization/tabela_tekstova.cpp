#include "game/localization/tabela_tekstova.h"

#include <charconv>
#include <cstring>

#include <pugixml.hpp>

#include "engine/core/resources.h"

namespace game {
namespace {

// All the text inside `n` in document order. Walked without recursion: a table is outside input,
// and an entry nested a hundred thousand levels deep must not run the stack out.
void skupiTekst(const pugi::xml_node& n, std::string& out) {
    pugi::xml_node c = n.first_child();
    while (c) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        if (c.type() == pugi::node_element && c.first_child()) {
            c = c.first_child();
            continue;
        }
        while (c != n && !c.next_sibling()) c = c.parent();
        if (c == n) break;
        c = c.next_sibling();
    }
}

// Read the same way whatever the machine's number format, so "0.85" never becomes 0 or 85.
// A text scale outside these bounds (or not finite) would make the text vanish or cover the screen.
constexpr float kNajmanjaVelicina = 0.01f;
constexpr float kNajvecaVelicina = 10.0f;

std::optional<float> kaoBroj(const char* s) {
    const char* end = s + std::strlen(s);
    while (s < end && (*s == ' ' || *s == '\t')) ++s;
    if (s < end && *s == '+') ++s;
    float v = 0;
    auto [p, ec] = std::from_chars(s, end, v);
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (ec != std::errc() || p != end) return std::nullopt;
    if (!(v >= kNajmanjaVelicina && v <= kNajvecaVelicina)) return std::nullopt;  // nan too
    return v;
}

}  // namespace

std::optional<TabelaTekstova> TabelaTekstova::procitaj(const std::string& xml, std::string* greska) {
    pugi::xml_document doc;
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration |
        pugi::parse_doctype;
    const pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!res) {
        if (greska)
            *greska = std::string("nije XML: ") + res.description() + " (bajt " + std::to_string(res.offset) + ")";
        return std::nullopt;
    }
    const pugi::xml_node koren = doc.first_child();
    if (koren.type() != pugi::node_element) {
        if (greska) *greska = "prvi cvor nije element";
        return std::nullopt;
    }
    TabelaTekstova t;
    for (pugi::xml_node n = koren.first_child(); n; n = n.next_sibling()) {
        Unos u;
        if (n.type() == pugi::node_element) {
            skupiTekst(n, u.tekst);
            if (pugi::xml_attribute a = n.first_attribute()) u.velicina = kaoBroj(a.value());
        } else {
            u.tekst = n.value();
        }
        t.unosi_.push_back(std::move(u));
    }
    return t;
}

std::optional<TabelaTekstova> TabelaTekstova::ucitaj(engine::Resources& r, const std::string& putanja,
                                                     std::string* greska) {
    const auto xml = r.readText(putanja, {".xml"});
    if (!xml) {
        if (greska) *greska = "nema datoteke";
        return std::nullopt;
    }
    return procitaj(*xml, greska);
}

std::optional<std::string> TabelaTekstova::tekst(std::size_t pozicija) const {
    if (pozicija >= unosi_.size()) return std::nullopt;
    return unosi_[pozicija].tekst;
}

std::optional<float> TabelaTekstova::velicina(std::size_t pozicija) const {
    if (pozicija >= unosi_.size()) return std::nullopt;
    return unosi_[pozicija].velicina;
}

}  // namespace game
