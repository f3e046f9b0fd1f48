#include "game/needs/podsetnici.h"

#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "game/localization/arabic_shaping.h"
#include "game/localization/jezici.h"
#include "game/localization/tabela_tekstova.h"
#include "platform/local_notifications.h"

namespace game {
namespace {

constexpr int64_t kPolaDana = 43200;
const std::string kEngleski = "Engleski";

enum class Vrsta { Spavanje, Budjenje, Hrana, Kupanje, Igra };

std::optional<Vrsta> izaberi(const StanjeZaPodsetnike& s) {
    if (s.ostavljenDaSpava) return Vrsta::Budjenje;
    // A level of exactly 10 sits on the edge of the cat's mood, and the reminder keeps quiet there.
    if (s.hrana < 10) return Vrsta::Hrana;
    if (s.hrana == 10) return std::nullopt;
    if (s.cistoca < 10) return Vrsta::Kupanje;
    if (s.cistoca == 10) return std::nullopt;
    if (s.spavanje < 10) return Vrsta::Spavanje;
    if (s.spavanje > 10 && s.igra != 10) return Vrsta::Igra;
    return std::nullopt;
}

// No one wants a purring phone at three in the morning: a reminder whose hour, counted in whole
// hours from the hour of leaving, is before 8 or after 20 comes twelve hours later. The count is
// not wrapped past midnight, so anything from the next day on counts as night too.
int64_t danju(int64_t d, int sat) {
    const int64_t kad = sat + d / 3600;
    return kad >= 8 && kad <= 20 ? d : d + kPolaDana;
}

// The few-days wait is whole days, so its hour is the hour of leaving; that one is wrapped.
int64_t danjuPoSatu(int64_t d, int sat) {
    const int64_t kad = ((sat + d / 3600) % 24 + 24) % 24;
    return kad >= 8 && kad <= 20 ? d : d + kPolaDana;
}

std::string putanja(const std::string& jezik) { return "Notifikacije/" + jezik; }

std::optional<std::string> izTabele(engine::Resources& r, const std::string& jezik, int mesto, std::string& razlog) {
    const auto tabela = TabelaTekstova::ucitaj(r, putanja(jezik), &razlog);
    if (!tabela) return std::nullopt;
    const auto t = tabela->tekst(static_cast<std::size_t>(mesto));
    if (!t) {
        razlog = "tabela ima samo " + std::to_string(tabela->broj()) + " unosa";
        return std::nullopt;
    }
    if (t->find_first_not_of(" \t\r\n") == std::string::npos) {
        razlog = "prazan unos";
        return std::nullopt;
    }
    return t;
}

// The text at the position in the player's language; the English one when that table lacks it.
std::optional<std::string> tekst(engine::Resources& r, engine::Log& log, const std::string& jezik, int mesto) {
    std::string razlog;
    if (auto t = izTabele(r, jezik, mesto, razlog)) return jezik == kArapski ? OblikujArapski(*t) : *t;
    const std::string gde = putanja(jezik) + ".xml, mesto " + std::to_string(mesto) + ": " + razlog;
    if (jezik != kEngleski) {
        log.warn(gde + "; uzet engleski tekst");
        if (auto t = izTabele(r, kEngleski, mesto, razlog)) return t;
        log.warn(putanja(kEngleski) + ".xml, mesto " + std::to_string(mesto) + ": " + razlog + "; podsetnik preskocen");
    } else {
        log.warn(gde + "; podsetnik preskocen");
    }
    return std::nullopt;
}

int64_t ceo(float nivo) { return static_cast<int64_t>(nivo); }

// One row per need's reminder: the delay is the time that level takes to run out (or, for a
// sleeping cat, to fill) at the rates of the needs, and a draw picks among a row's texts.
struct Red {
    Vrsta vrsta;
    float StanjeZaPodsetnike::*nivo;
    int64_t osnova, poPoenu;  // delay = osnova + poPoenu * the whole level
    const char* poruka;       // the log line before the delay
    int mesta[3];             // the text's position in the table, by draw
    int brojMesta;
};

constexpr Red kRedovi[] = {
    {Vrsta::Spavanje, &StanjeZaPodsetnike::spavanje, 0, 300, " Notifikacija trazi da spava za ", {6}, 1},
    {Vrsta::Budjenje, &StanjeZaPodsetnike::spavanje, 3030, -30, " Notifikacija trazi da se probudi za ", {5}, 1},
    {Vrsta::Hrana, &StanjeZaPodsetnike::hrana, 1, 120, " Notifikacija trazi da jede ", {4, 8}, 2},
    {Vrsta::Kupanje, &StanjeZaPodsetnike::cistoca, 1, 300, " Notifikacija trazi da se kupa", {9}, 1},
    {Vrsta::Igra, &StanjeZaPodsetnike::igra, 1, 240, " Notifikacija trazi da se igra ", {1, 0, 2}, 3},
};
constexpr bool poRedu() {
    for (std::size_t i = 0; i < std::size(kRedovi); ++i)
        if (static_cast<std::size_t>(kRedovi[i].vrsta) != i) return false;
    return std::size(kRedovi) == static_cast<std::size_t>(Vrsta::Igra) + 1;
}
static_assert(poRedu(), "a row for each kind, in the order of Vrsta");

}  // namespace

std::vector<Podsetnik> PlanirajPodsetnike(const StanjeZaPodsetnike& s, engine::Random& random,
                                          engine::Resources& resources, engine::Log& log) {
    std::vector<Podsetnik> planovi;
    if (!s.ukljuceni) {
        log.write(" Podsetnici su iskljuceni ");
        return planovi;
    }
    // A language never chosen is the English the first start writes.
    const std::string jezik = s.jezik.empty() ? kEngleski : s.jezik;
    auto dodaj = [&](int64_t delay, int mesto) {
        if (auto t = tekst(resources, log, jezik, mesto)) planovi.push_back({delay, std::move(*t)});
    };

    if (const auto vrsta = izaberi(s)) {
        const Red& red = kRedovi[static_cast<std::size_t>(*vrsta)];
        const int64_t d = danju(red.osnova + red.poPoenu * ceo(s.*red.nivo), s.sat);
        log.write(std::string(red.poruka) + std::to_string(d) + " sec. ");
        // A single text takes nothing from the random source.
        const int mesto = red.brojMesta > 1 ? red.mesta[random.range(0, red.brojMesta)] : red.mesta[0];
        dodaj(d, mesto);
    }

    log.write(" Notifikacija za nekoliko dana ");
    dodaj(danjuPoSatu(kZaNekolikoDana, s.sat), 7);
    return planovi;
}

void PredajPodsetnike(platform::LocalNotifications& obavestenja, const std::vector<Podsetnik>& planovi,
                      const std::string& naslov) {
    obavestenja.cancelAll();
    for (const Podsetnik& p : planovi) obavestenja.schedule(p.delaySeconds, naslov, p.text);
}

}  // namespace game
