/*
 * Plans and schedules reminders from five levels passed in by the caller, and cancels them on
 * request. The needs component serves only as the way to the engine, so its own levels are not
 * read. Without a store or a clock nothing is planned and earlier reminders stay as they are.
 */
#include "game/needs/reminders_hookup.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/needs/kontrola_energija.h"
#include "game/needs/podsetnici.h"
#include "platform/clock.h"
#include "platform/local_notifications.h"
#include "platform/local_time.h"

namespace game {

void ZakaziPodsetnike(KontrolaEnergija& needs, float sleep, float play, float style, float food, float clean) {
    engine::Engine& e = needs.engine();
    engine::Store* store = e.store();
    auto* clock = e.service<platform::LocalClock>();
    if (!store || !clock) return;
    StanjeZaPodsetnike s;
    s.spavanje = sleep;
    s.igra = play;
    s.stil = style;
    s.hrana = food;
    s.cistoca = clean;
    s.ostavljenDaSpava = store->getString("OstavljenDaSpava") == "da";
    s.sat = platform::toLocal(clock->now()).hour;
    s.jezik = store->getString("jezik");
    // Reminders are on unless the player switched them off ("podsetnici" = 0).
    s.ukljuceni = !store->hasKey("podsetnici") || store->getInt("podsetnici") != 0;
    const std::vector<Podsetnik> plans = PlanirajPodsetnike(s, e.random(), e.resources(), e.log());
    // Handing over cancels first, so an empty list, as when reminders are switched off, still
    // clears the earlier ones.
    if (auto* notes = e.service<platform::LocalNotifications>()) PredajPodsetnike(*notes, plans);
}

void PovuciPodsetnike(KontrolaEnergija& needs) {
    if (auto* notes = needs.engine().service<platform::LocalNotifications>()) notes->cancelAll();
}

}  // namespace game
