/*
 * Saves what the next start needs to count the time away, and plans reminders from the current
 * levels. An exit and a pause both write the sleep answer first, then the stamps, and plan last,
 * because planning reads the sleep answer back from the store. The exit runs once per object,
 * while a pause can repeat and, during a requested advertisement, ends after the stamps. Coming
 * back clears the advertisement mark and cancels the planned reminders.
 */
#include "game/needs/leaving.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/store_keys.h"
#include "game/needs/kontrola_energija.h"
#include "game/needs/need.h"
#include "game/needs/podsetnici.h"
#include "platform/clock.h"
#include "platform/local_notifications.h"
#include "platform/local_time.h"

namespace game {

namespace {
using F = KontrolaMackeFlags;

const char* const kStamps[] = {"StaroVremeSpavacaSoba", "StaroVremeSobaIgra", "StaroVremeSobaDress",
                               "StaroVremeKuhinja", "StaroVremeKupatilo"};
}  // namespace

bool Leaving::backKey(KontrolaEnergija& needs) {
    // With this flag set the key only sends the message and the game stays open; the result is
    // true only if an exit was taken earlier.
    if (KomunikacijaFlags::Chartboost) {
        needs.engine().send("Komunikacija", "SkloniChartboost");
        return left_;
    }
    // An open screen keeps the key for itself: glavniEkran closes settings, songs and piano in its
    // lateUpdate, after these flags have been read here.
    if (F::AktivanSettingsEkran || F::aktivnidodatniekrani || F::MuzickaSoba || F::klavirSoba) return left_;
    leave(needs);
    needs.engine().quit();
    return left_;
}

void Leaving::leave(KontrolaEnergija& needs) {
    if (left_) return;
    left_ = true;
    if (engine::GameObject* k = needs.engine().find("Komunikacija")) k->sendMessage("ObrisiStareNotif");
    noteSleeping(needs, " Izalimz iz Igre osavljen da spava  ");
    saveStamps(needs);
    planReminders(needs);
}

void Leaving::pause(KontrolaEnergija& needs) {
    noteSleeping(needs, " Pauza, ostavljen da spava ");
    saveStamps(needs);
    // The sleep answer and the stamps are already stored by now, so only the reminders are left as
    // they were.
    if (KomunikacijaFlags::pozvaneReklame) return;  // the pause is an advertisement we asked for
    if (engine::GameObject* k = needs.engine().find("Komunikacija")) k->sendMessage("ObrisiStareNotif");
    planReminders(needs);
}

void Leaving::resumed(KontrolaEnergija& needs) {
    KomunikacijaFlags::pozvaneReklame = false;
    withdrawReminders(needs);
}

void Leaving::noteSleeping(KontrolaEnergija& needs, const char* logPrefix) {
    engine::Store* s = needs.engine().store();
    if (!s) return;
    upisiDaNe(*s, "OstavljenDaSpava", F::DaliSpava);
    needs.log(logPrefix + s->getString("OstavljenDaSpava") + " energija je " +
              std::to_string(s->getInt("EnergijaSpavacaSoba")));
}

void Leaving::saveStamps(KontrolaEnergija& needs) {
    engine::Store* s = needs.engine().store();
    auto* clock = needs.engine().service<platform::LocalClock>();
    if (!s || !clock) return;
    // One reading serves all five stamps, but each is judged alone: with 1000 stored and 900 now
    // it stays, with 900 stored it moves on to 1000.
    const int64_t now = clock->now();
    for (const char* k : kStamps)
        if (stampMovesTo(procitajVreme(*s, k), now)) upisiVreme(*s, k, now);
}

void Leaving::planReminders(KontrolaEnergija& needs) {
    engine::Engine& e = needs.engine();
    engine::Store* store = e.store();
    auto* clock = e.service<platform::LocalClock>();
    if (!store || !clock) return;
    StanjeZaPodsetnike s;
    s.spavanje = needs.energijaSpavacaSoba;
    s.igra = needs.energijaSobaIgra;
    s.stil = needs.energijaSobaDress;
    s.hrana = needs.energijaKuhinja;
    s.cistoca = needs.energijaKupatilo;
    s.ostavljenDaSpava = store->getString("OstavljenDaSpava") == "da";
    // The planner counts from this hour: a reminder due 7200 seconds after 19 would fall at 21, so
    // it is put off by twelve hours.
    s.sat = platform::toLocal(clock->now()).hour;
    s.jezik = store->getString("jezik");
    // Reminders are on unless the player switched them off ("podsetnici" = 0).
    s.ukljuceni = !store->hasKey("podsetnici") || store->getInt("podsetnici") != 0;
    const std::vector<Podsetnik> plans = PlanirajPodsetnike(s, e.random(), e.resources(), e.log());
    if (auto* notes = e.service<platform::LocalNotifications>()) PredajPodsetnike(*notes, plans);
}

void Leaving::withdrawReminders(KontrolaEnergija& needs) {
    // What the reminders planned at the last exit would say is out of date once she is back.
    if (auto* notes = needs.engine().service<platform::LocalNotifications>()) notes->cancelAll();
}

}  // namespace game
