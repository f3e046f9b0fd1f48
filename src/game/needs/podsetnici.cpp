#include "game/needs/podsetnici.h"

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
        switch (*vrsta) {
            case Vrsta::Spavanje: {
                const int64_t d = danju(300 * ceo(s.spavanje), s.sat);
                log.write(" Notifikacija trazi da spava za " + std::to_string(d) + " sec. ");
                dodaj(d, 6);
                break;
            }
            case Vrsta::Budjenje: {
                const int64_t d = danju(3030 - 30 * ceo(s.spavanje), s.sat);
                log.write(" Notifikacija trazi da se probudi za " + std::to_string(d) + " sec. ");
                dodaj(d, 5);
                break;
            }
            case Vrsta::Hrana: {
                const int64_t d = danju(120 * ceo(s.hrana) + 1, s.sat);
                log.write(" Notifikacija trazi da jede " + std::to_string(d) + " sec. ");
                dodaj(d, random.range(0, 2) == 0 ? 4 : 8);
                break;
            }
            case Vrsta::Kupanje: {
                const int64_t d = danju(300 * ceo(s.cistoca) + 1, s.sat);
                log.write(" Notifikacija trazi da se kupa" + std::to_string(d) + " sec. ");
                dodaj(d, 9);
                break;
            }
            case Vrsta::Igra: {
                const int64_t d = danju(240 * ceo(s.igra) + 1, s.sat);
                log.write(" Notifikacija trazi da se igra " + std::to_string(d) + " sec. ");
                static constexpr int mesta[] = {1, 0, 2};
                dodaj(d, mesta[random.range(0, 3)]);
                break;
            }
        }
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
