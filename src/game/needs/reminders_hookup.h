#pragma once
// Plans the reminders for the needs as they are now and hands them to the device's
// notifications, replacing the ones planned before.
namespace game {

class KontrolaEnergija;

void ZakaziPodsetnike(KontrolaEnergija& needs, float sleep, float play, float style, float food, float clean);
// The player is back: reminders planned when the game was left would only disturb.
void PovuciPodsetnike(KontrolaEnergija& needs);

}  // namespace game
