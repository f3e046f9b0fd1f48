#include "game/needs/kontrola_energija.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/store_keys.h"
#include "game/needs/reminders_hookup.h"
#include "platform/clock.h"
#include "platform/local_time.h"
#include "game/cat/kontrola_macke.h"
#include "game/pet/glavni_ekran.h"

namespace game {

namespace {
using F = KontrolaMackeFlags;

const char* const kStamps[] = {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress",
                               "StaroVremeKuhinja", "StaroVremeKupatilo"};

// A level as stored, within 0..100 whatever the file holds: a damaged or edited save must not
// show "5000%" or overflow when time away is taken off.
int storedLevel(const engine::Store& s, const char* key) { return std::clamp(s.getInt(key), 0, 100); }

// Ten years empty every need many times over; beyond that the minutes would only overflow (a
// stamp from the year 1 is a billion minutes away, and a sleeping cat gains two per minute).
constexpr double kMostMinutesAway = 10.0 * 366 * 24 * 60;

// Engines' interpolation clamps its factor to 0..1.
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

void KontrolaEnergija::describe(engine::Describe<KontrolaEnergija>& d) {
    MACA_FIELDS(d, energijaSpavacaSobaText, energijaSobazaIgranjeText, energijaSobaDressText, energijaKuhinjaText,
                energijaKupatiloText, spavacaSobaCutof, sobaZaIgruCutof, sobaZaDressCutof, kuhinjaCutof, kupatiloCutof,
                ikoniceSpavaca, ikoniceSobaZaIgru, ikoniceDressUpSoba, ikoniceKuhinja, ikoniceKupatilo,
                StepenSmanjivanjaEnergije, StepenPovecanjaEnergije, StepenSmanjivanjaEnergijeSobaIgra,
                StepenPovecanjaEnergijeSobaIgra, StepenSmanjivanjaEnergijeSobaDress, StepenPovecanjaEnergijeSobaDress,
                StepenSmanjivanjaEnergijeKuhinja, StepenPovecanjaEnergijeKuhinja, StepenSmanjivanjaEnergijeKupatilo,
                StepenPovecanjaEnergijeKupatilo);
    MACA_OPS(d, PopioPotionSpavacaSoba, IzracnajEnergijuKupatila);
}

// ---- showing --------------------------------------------------------------------------

void KontrolaEnergija::fill(engine::SpriteRenderer* r, float level) {
    if (!r) return;
    const float c = 1.0f - level / 100.0f;
    r->material.setFloat("_Cutoff", c > 0.01f ? c : 0.02f);
}

void KontrolaEnergija::iconsRising(const std::vector<engine::GameObject*>& pair, float level) {
    if (pair.size() < 2) return;
    const bool content = level > 49;
    if (pair[0]) pair[0]->setActive(content);
    if (pair[1]) pair[1]->setActive(!content);
}

void KontrolaEnergija::iconsFalling(const std::vector<engine::GameObject*>& pair, float level) {
    if (pair.size() < 2) return;
    const bool inNeed = level < 50;
    if (pair[1]) pair[1]->setActive(inNeed);
    if (pair[0]) pair[0]->setActive(!inNeed);
}

void KontrolaEnergija::show(engine::TextRenderer* t, float level, bool asFloat) {
    if (!t) return;
    char buf[32];
    if (asFloat) std::snprintf(buf, sizeof buf, "%.7g%%", static_cast<double>(level));
    else std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(level));
    t->text = buf;
}

void KontrolaEnergija::storeLevel(const char* key, float level) {
    if (auto* s = engine().store()) s->setInt(key, static_cast<int>(level));
}

void KontrolaEnergija::afterChange(Need n, float level, bool asFloat) {
    // Levels are within 0..100 here, so the fill always applies.
    F::DaLiHoceDaSpava = !(energijaSpavacaSoba > 99);
    switch (n) {
        case Need::Play:
            fill(sobaZaIgruCutof, level);
            iconsRising(ikoniceSobaZaIgru, level);
            show(energijaSobazaIgranjeText, level);
            storeLevel("EnergijaSobaIgra", level);
            break;
        case Need::Style:
            fill(sobaZaDressCutof, level);
            iconsFalling(ikoniceDressUpSoba, level);
            show(energijaSobaDressText, level);
            storeLevel("EnergijaSobaDress", level);
            break;
        case Need::Food:
            fill(kuhinjaCutof, level);
            iconsRising(ikoniceKuhinja, level);
            show(energijaKuhinjaText, level, asFloat);
            storeLevel("EnergijaKuhinja", level);
            break;
        case Need::Cleanliness:
            fill(kupatiloCutof, level);
            iconsFalling(ikoniceKupatilo, level);
            show(energijaKupatiloText, level);
            storeLevel("EnergijaKupatilo", level);
            break;
    }
}

void KontrolaEnergija::showAll() {
    show(energijaSpavacaSobaText, energijaSpavacaSoba);
    show(energijaSobazaIgranjeText, energijaSobaIgra);
    show(energijaSobaDressText, static_cast<float>(energijaSobaDress));
    show(energijaKuhinjaText, energijaKuhinja, true);
    show(energijaKupatiloText, static_cast<float>(energijaKupatilo));
}

// ---- time -----------------------------------------------------------------------------

int KontrolaEnergija::minutesSince(const std::string& key) {
    engine::Store* s = engine().store();
    auto* clock = engine().service<platform::LocalClock>();
    if (!s || !clock) return 0;
    const auto stamp = procitajVreme(*s, key);
    if (!stamp) {
        // A lost or damaged stamp must not stop the start-up: no time has passed for it.
        engine().log().warn("vreme " + key + " nije zapisano ili nije broj; racunam kao da nije proslo vreme");
        return 0;
    }
    const double minutes = platform::minutesBetween(*stamp, clock->now());
    // A clock set back counts as no time at all, so it cannot fill the needs.
    if (!(minutes > 0)) return 0;
    return static_cast<int>(std::min(minutes, kMostMinutesAway));
}

void KontrolaEnergija::SacuvajVremena() {
    engine::Store* s = engine().store();
    auto* clock = engine().service<platform::LocalClock>();
    if (!s || !clock) return;
    const int64_t now = clock->now();
    for (const char* k : kStamps) {
        // A clock that is behind (set back, or not yet set after a flat battery) must not move a
        // stamp into the past: once the clock is right again, the years in between would be
        // counted as time away and empty every need.
        const auto stored = procitajVreme(*s, k);
        if (stored && *stored > now) continue;
        upisiVreme(*s, k, now);
    }
}

bool KontrolaEnergija::hits(float period) const {
    if (period <= 0) return false;
    return std::fmod(t_, static_cast<double>(period)) == 0.0;
}

bool KontrolaEnergija::latched(float period, bool& latch) {
    // Once per period: a second that hits acts only if a second that did not hit came before.
    if (!hits(period)) {
        latch = true;
        return false;
    }
    if (!latch) return false;
    latch = false;
    return true;
}

// ---- start-up -------------------------------------------------------------------------

void KontrolaEnergija::awake() {
    // Read before any component starts: the screen switcher clears the flag when the main screen
    // opens its first room, which may come before this component's start.
    izIgricaPriUlasku = kontrolaEkranaFlags::izIgrica;
    if (engine::Store* s = engine().store()) {
        energijaSpavacaSoba = static_cast<float>(storedLevel(*s, "EnergijaSpavacaSoba"));
        energijaSobaIgra = static_cast<float>(storedLevel(*s, "EnergijaSobaIgra"));
        energijaSobaDress = storedLevel(*s, "EnergijaSobaDress");
        energijaKuhinja = static_cast<float>(storedLevel(*s, "EnergijaKuhinja"));
        energijaKupatilo = storedLevel(*s, "EnergijaKupatilo");
    }
    showAll();
}

void KontrolaEnergija::onEnable() { IzracnajEnergijuKupatila(); }

void KontrolaEnergija::start() {
    onapppause = true;
    // The player is back: what the reminders planned at the last exit would say is out of date.
    PovuciPodsetnike(*this);
    PodesiSpavacuSobu();
    PodesiSobuZaIgru();
    PodesiSobuDress();
    PodesiKuhinju();
    PodesiKupatilo();
    F::DaliHoceDaSeIgra = !(energijaSpavacaSoba < 10 || energijaKuhinja < 10 || energijaKupatilo <= 9);
    blokadaPriUlasku = true;
    startRoutine(
        [](KontrolaEnergija* self) -> engine::Routine {
            co_await engine::wait(3.0);
            self->jednom = self->jednom3 = self->jednom4 = self->jednom5 = self->jednom6 = true;
        }(this),
        "Latches");
}

void KontrolaEnergija::PodesiSpavacuSobu() {
    engine::Store* s = engine().store();
    const DaNe left = s ? procitajDaNe(*s, "OstavljenDaSpava") : DaNe::Nista;
    if (left != DaNe::Nista) {
        const int m = minutesSince("StaroVremeSpavacaSoba");
        if (left == DaNe::Ne) energijaSpavacaSoba -= static_cast<float>(m / 5);
        else energijaSpavacaSoba += static_cast<float>(2 * m);
        F::SpavaJojSe = !(energijaSpavacaSoba > 49);
        if (energijaSpavacaSoba <= 0) energijaSpavacaSoba = 0;
        else if (energijaSpavacaSoba >= 100) energijaSpavacaSoba = 100;
        show(energijaSpavacaSobaText, energijaSpavacaSoba);
        storeLevel("EnergijaSpavacaSoba", energijaSpavacaSoba);
    }
    fill(spavacaSobaCutof, energijaSpavacaSoba);
    if (energijaSpavacaSoba == 0) F::SpavaJojSe = true;
    F::DaLiHoceDaSpava = !(energijaSpavacaSoba > 99);
    iconsRising(ikoniceSpavaca, energijaSpavacaSoba);
    if (!kontrolaEkranaFlags::izIgrica && !izIgricaPriUlasku && !onResume)
        engine().send("Glavni", glavniEkran::Op::EnergijaSpavacaSobaNaPocetku, static_cast<int>(energijaSpavacaSoba));
}

void KontrolaEnergija::PodesiSobuZaIgru() {
    if (F::UsaoUMiniIgricu && !F::PoceoDaIgraMiniIgricu) {
        F::UsaoUMiniIgricu = false;
        energijaSobaIgra += 30;
    } else if (F::PoceoDaIgraMiniIgricu) {
        F::PoceoDaIgraMiniIgricu = false;
        energijaSobaIgra += 100;
    } else {
        energijaSobaIgra -= static_cast<float>(minutesSince("StaroVremeSobaIgra") / 4);
    }
    energijaSobaIgra = std::clamp(energijaSobaIgra, 0.0f, 100.0f);
    show(energijaSobazaIgranjeText, energijaSobaIgra);
    storeLevel("EnergijaSobaIgra", energijaSobaIgra);
    fill(sobaZaIgruCutof, energijaSobaIgra);
    iconsRising(ikoniceSobaZaIgru, energijaSobaIgra);
}

void KontrolaEnergija::PodesiSobuDress() {
    energijaSobaDress -= minutesSince("StaroVremeSpavacaSoba") / 10;
    energijaSobaDress = std::clamp(energijaSobaDress, 0, 100);
    fill(sobaZaDressCutof, static_cast<float>(energijaSobaDress));
    show(energijaSobaDressText, static_cast<float>(energijaSobaDress));
    storeLevel("EnergijaSobaDress", static_cast<float>(energijaSobaDress));
    iconsFalling(ikoniceDressUpSoba, static_cast<float>(energijaSobaDress));
}

void KontrolaEnergija::PodesiKuhinju() {
    energijaKuhinja -= static_cast<float>(minutesSince("StaroVremeSpavacaSoba") / 2);
    if (energijaKuhinja <= 0) energijaKuhinja = 0;
    if (energijaKuhinja > 100) {
        energijaKuhinja = 100;
        F::GladnaMacka = false;
    } else {
        F::GladnaMacka = !(energijaKuhinja > 49);
    }
    F::kolikoDaJede = static_cast<int>((114.0f - energijaKuhinja) / 15.0f) + 1;
    fill(kuhinjaCutof, energijaKuhinja);
    show(energijaKuhinjaText, energijaKuhinja, true);
    storeLevel("EnergijaKuhinja", energijaKuhinja);
    iconsRising(ikoniceKuhinja, energijaKuhinja);
}

void KontrolaEnergija::PodesiKupatilo() {
    energijaKupatilo -= minutesSince("StaroVremeSpavacaSoba") / 5;
    if (energijaKupatilo <= 0) {
        energijaKupatilo = 0;
        F::TraziDaSeKupa = true;
    } else if (energijaKupatilo >= 100) {
        energijaKupatilo = 100;
        F::TraziDaSeKupa = false;
    } else {
        F::TraziDaSeKupa = energijaKupatilo < 50;
    }
    fill(kupatiloCutof, static_cast<float>(energijaKupatilo));
    show(energijaKupatiloText, static_cast<float>(energijaKupatilo));
    storeLevel("EnergijaKupatilo", static_cast<float>(energijaKupatilo));
    iconsFalling(ikoniceKupatilo, static_cast<float>(energijaKupatilo));
}

// ---- operations -----------------------------------------------------------------------

void KontrolaEnergija::PopioPotionSpavacaSoba() {
    popioPotion = true;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(energijaSpavacaSoba));
    log(std::string("Nova Energija SPavaca soba je ") + buf);
}

void KontrolaEnergija::IzracnajEnergijuKupatila() {
    pomKupatilo = 100 - energijaKupatilo;
    staraEnergija = energijaKupatilo;
}

// ---- every frame ----------------------------------------------------------------------

void KontrolaEnergija::moodFromCriticalLevels() {
    // A level of exactly 10 changes nothing.
    if (energijaKuhinja < 10) {
        F::DaliHoceDaSeIgra = false;
        F::DaLiHoceDaSpava = false;
        F::GladnaMacka = true;
    } else if (energijaKuhinja > 10) {
        if (energijaKupatilo < 10) {
            F::DaliHoceDaSeIgra = false;
            F::DaLiHoceDaSpava = false;
            F::TraziDaSeKupa = true;
        } else if (energijaKupatilo > 10) {
            if (energijaSpavacaSoba < 10) {
                F::DaliHoceDaSeIgra = false;
                F::SpavaJojSe = true;
                F::DaLiHoceDaSpava = true;
            } else if (energijaSpavacaSoba > 10) {
                F::DaliHoceDaSeIgra = true;
            }
        }
    }
}

void KontrolaEnergija::update() {
    const float dt = engine().time().deltaTime;
    moodFromCriticalLevels();
    if (engine().input().getKeyUp(engine::Key::Back)) {
        backKey();
        if (left_) return;
    }
    timerSpavacaSoba += dt;
    t_ = std::nearbyint(timerSpavacaSoba);  // halves to even
    stepPlay();
    stepSleep(dt);
    stepStyle();
    stepFood(dt);
    stepCleanliness();
}

void KontrolaEnergija::backKey() {
    if (KomunikacijaFlags::Chartboost) {
        engine().send("Komunikacija", "SkloniChartboost");
        return;
    }
    if (F::AktivanSettingsEkran || F::aktivnidodatniekrani || F::MuzickaSoba || F::klavirSoba) return;
    leaveGame();
    engine().quit();
}

void KontrolaEnergija::leaveGame() {
    if (left_) return;
    left_ = true;
    if (engine::GameObject* k = engine().find("Komunikacija")) k->sendMessage("ObrisiStareNotif");
    engine::Store* s = engine().store();
    if (s) {
        upisiDaNe(*s, "OstavljenDaSpava", F::DaliSpava);
        log(" Izalimz iz Igre osavljen da spava  " + s->getString("OstavljenDaSpava") + " energija je " +
            std::to_string(s->getInt("EnergijaSpavacaSoba")));
    }
    SacuvajVremena();
    planReminders();
}

void KontrolaEnergija::onApplicationQuit() {
    // Closing the window leaves the game as the back key does.
    leaveGame();
}

void KontrolaEnergija::planReminders() {
    ZakaziPodsetnike(*this, energijaSpavacaSoba, energijaSobaIgra, static_cast<float>(energijaSobaDress),
                     energijaKuhinja, static_cast<float>(energijaKupatilo));
}

void KontrolaEnergija::stepPlay() {
    bool changed = false;
    if (F::SobaZaIgruiKadJeMazis) {
        if (latched(StepenPovecanjaEnergijeSobaIgra, jednom2)) {
            energijaSobaIgra += 1;
            if (energijaSobaIgra >= 100) {
                energijaSobaIgra = 100;
                F::hoceDaseIgra = false;
            } else {
                F::hoceDaseIgra = !(energijaSobaIgra > 49);
            }
            changed = true;
        }
    } else if (latched(StepenSmanjivanjaEnergijeSobaIgra, jednom3)) {
        energijaSobaIgra -= 1;
        if (energijaSobaIgra <= 0) {
            energijaSobaIgra = 0;
            F::hoceDaseIgra = true;
        } else {
            F::hoceDaseIgra = !(energijaSobaIgra > 49);
        }
        changed = true;
    }
    if (changed) afterChange(Need::Play, energijaSobaIgra);
}

void KontrolaEnergija::afterSleepChange() {
    iconsRising(ikoniceSpavaca, energijaSpavacaSoba);
    show(energijaSpavacaSobaText, energijaSpavacaSoba);
}

void KontrolaEnergija::stepSleep(float dt) {
    if (!F::DaliSpava || popioPotion) {
        if (!(hits(StepenSmanjivanjaEnergije) || popioPotion)) {
            jednom = true;
            return;
        }
        if (popioPotion) {
            energijaSpavacaSoba = lerp(energijaSpavacaSoba, 101, 2 * dt);
            if (energijaSpavacaSoba - 100 > 0.01f) {
                popioPotion = false;
                energijaSpavacaSoba = 101;
                jednom = true;
            }
        }
        if (!jednom) return;
        if (!popioPotion) {
            jednom = false;
            energijaSpavacaSoba -= 1;  // a finished potion ends at exactly 100
        }
        if (energijaSpavacaSoba <= 0) {
            energijaSpavacaSoba = 0;
            F::SpavaJojSe = true;
        } else {
            F::SpavaJojSe = !(energijaSpavacaSoba > 49);
        }
        F::DaLiHoceDaSpava = !(energijaSpavacaSoba > 99);
        if (energijaSpavacaSoba >= 100 && F::DaliSpava) engine().send("Glavni", glavniEkran::Op::UpaliSvetlo);
        if (energijaSpavacaSoba >= 0) fill(spavacaSobaCutof, energijaSpavacaSoba);
        afterSleepChange();
        storeLevel("EnergijaSpavacaSoba", energijaSpavacaSoba);
        return;
    }
    if (tutorijalUklj) {
        // The very first day: she refills smoothly while she sleeps.
        energijaSpavacaSoba = lerp(energijaSpavacaSoba, 101, 0.8f * dt);
        if (energijaSpavacaSoba >= 100 && jednomPosaljiporuku) {
            jednomPosaljiporuku = false;
            engine().send("Glavni", glavniEkran::Op::UpaliSvetlo);
        }
        F::SpavaJojSe = !(energijaSpavacaSoba > 49);
        if (energijaSpavacaSoba <= 100) {
            fill(spavacaSobaCutof, energijaSpavacaSoba);
            jednomPosaljiporuku = true;
        }
        afterSleepChange();
        return;
    }
    if (!latched(StepenPovecanjaEnergije, jednom1)) return;
    energijaSpavacaSoba += 1;
    if (energijaSpavacaSoba >= 100 && jednomPosaljiporuku) {
        jednomPosaljiporuku = false;
        engine().send("Glavni", glavniEkran::Op::UpaliSvetlo);
    }
    F::SpavaJojSe = !(energijaSpavacaSoba > 49);
    F::DaLiHoceDaSpava = !(energijaSpavacaSoba > 99);
    if (energijaSpavacaSoba >= 100) {
        energijaSpavacaSoba = 100;
    } else {
        jednomPosaljiporuku = true;
    }
    fill(spavacaSobaCutof, energijaSpavacaSoba);
    afterSleepChange();
    storeLevel("EnergijaSpavacaSoba", energijaSpavacaSoba);
}

void KontrolaEnergija::stepStyle() {
    bool changed = false;
    if (!F::DaLiJeUDressUPSoba) {
        if (latched(StepenSmanjivanjaEnergijeSobaDress, jednom4)) {
            energijaSobaDress -= 1;
            if (energijaSobaDress <= 0) {
                energijaSobaDress = 0;
                F::HoceDaSePreslvlaci = true;
            } else {
                F::HoceDaSePreslvlaci = energijaSobaDress < 50;
            }
            changed = true;
        }
    } else if (F::DaLiJePromenioJednuKombinaciju && hits(StepenPovecanjaEnergijeSobaDress)) {
        energijaSobaDress += 1;
        if (energijaSobaDress >= 100) {
            energijaSobaDress = 100;
            F::HoceDaSePreslvlaci = false;
        } else {
            F::HoceDaSePreslvlaci = energijaSobaDress < 50;
        }
        changed = true;
    }
    if (changed) afterChange(Need::Style, static_cast<float>(energijaSobaDress));
}

void KontrolaEnergija::stepFood(float dt) {
    if (!F::Kuhinja) {
        F::kolikoDaJede = static_cast<int>((114.5f - energijaKuhinja) / 15.0f);
        if (!latched(StepenSmanjivanjaEnergijeKuhinja, jednom5)) return;
        energijaKuhinja -= 1;
        if (energijaKuhinja <= 0) {
            energijaKuhinja = 0;
            F::GladnaMacka = true;
        } else {
            F::GladnaMacka = !(energijaKuhinja > 49);
        }
        afterChange(Need::Food, energijaKuhinja, /*asFloat=*/true);
        return;
    }
    if (!F::PojeoHranu || !hits(StepenPovecanjaEnergijeKuhinja)) return;
    if (tutorijalUklj) {
        energijaKuhinja += 1;  // the first day: she eats on until she is full
    } else {
        energijaKuhinja = lerp(energijaKuhinja, energijaKuhinja + 15, 0.8f * dt);
        // Each bite lifts the need to the next of 16, 31, 46, 61, 76, 91 or 100.
        const int reached = static_cast<int>(energijaKuhinja);
        const struct { int at, to; } ends[] = {{14, 16}, {29, 31}, {44, 46}, {60, 61}, {75, 76}, {90, 91}};
        for (const auto& e : ends)
            if (reached == e.at) {
                energijaKuhinja = static_cast<float>(e.to);
                F::PojeoHranu = false;
            }
        if (reached >= 100 && reached <= 130) F::PojeoHranu = false;
    }
    if (energijaKuhinja > 100) energijaKuhinja = 100;
    F::GladnaMacka = !(energijaKuhinja > 49);
    F::kolikoDaJede = static_cast<int>((114.5f - energijaKuhinja) / 15.0f);
    afterChange(Need::Food, energijaKuhinja);
}

void KontrolaEnergija::stepCleanliness() {
    bool changed = false;
    if (F::DaLiJeUKupatilo) {
        if (!F::DaLiJeOkupana || !hits(StepenPovecanjaEnergijeKupatilo)) return;
        energijaKupatilo += 1;
        if (energijaKupatilo == staraEnergija + pomKupatilo / 2) {
            // Half of what was missing is back: this phase of the bath is over.
            F::DaLiJeOkupana = false;
            pomKupatilo = 100 - energijaKupatilo;
            staraEnergija = 2 * energijaKupatilo;
        }
        if (energijaKupatilo >= 100) {
            energijaKupatilo = 100;
            F::DaLiJeOkupana = false;
        }
        F::TraziDaSeKupa = energijaKupatilo <= 49;
        if (energijaKupatilo > 49) porukaTraziDaKupa = true;
        changed = true;
    } else {
        if (!latched(StepenSmanjivanjaEnergijeKupatilo, jednom6)) return;
        energijaKupatilo -= 1;
        if (energijaKupatilo <= 0) energijaKupatilo = 0;
        if (energijaKupatilo >= 50) {
            F::TraziDaSeKupa = false;
            porukaTraziDaKupa = true;
        } else {
            F::TraziDaSeKupa = true;
            if (porukaTraziDaKupa) {
                porukaTraziDaKupa = false;
                engine().send("KontrolaMacke", KontrolaMacke::Op::PodesiDaLiJePrljava);  // the flies come
            }
        }
        changed = true;
    }
    if (changed) afterChange(Need::Cleanliness, static_cast<float>(energijaKupatilo));
}

// ---- leaving and pausing --------------------------------------------------------------

void KontrolaEnergija::onDisable() { SacuvajVremena(); }

void KontrolaEnergija::onApplicationPause(bool paused) {
    if (!onapppause) return;
    engine::Store* s = engine().store();
    if (!paused) {
        onResume = true;
        log("****** Vraca se u IGRU ***** ");
        if (blokadaPriUlasku && !tutorijalUklj && s) {
            energijaSpavacaSoba = static_cast<float>(storedLevel(*s, "EnergijaSpavacaSoba"));
            PodesiSpavacuSobu();
            energijaSobaIgra = static_cast<float>(storedLevel(*s, "EnergijaSobaIgra"));
            PodesiSobuZaIgru();
            energijaSobaDress = storedLevel(*s, "EnergijaSobaDress");
            PodesiSobuDress();
            energijaKuhinja = static_cast<float>(storedLevel(*s, "EnergijaKuhinja"));
            PodesiKuhinju();
            energijaKupatilo = storedLevel(*s, "EnergijaKupatilo");
            PodesiKupatilo();
        }
        KomunikacijaFlags::pozvaneReklame = false;
        PovuciPodsetnike(*this);
        return;
    }
    if (s) {
        upisiDaNe(*s, "OstavljenDaSpava", F::DaliSpava);
        log(" Pauza, ostavljen da spava " + s->getString("OstavljenDaSpava") + " energija je " +
            std::to_string(s->getInt("EnergijaSpavacaSoba")));
    }
    SacuvajVremena();
    if (KomunikacijaFlags::pozvaneReklame) return;  // the pause is an advertisement we asked for
    if (engine::GameObject* k = engine().find("Komunikacija")) k->sendMessage("ObrisiStareNotif");
    planReminders();
}

}  // namespace game
