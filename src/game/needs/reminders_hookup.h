#pragma once
// Plans the reminders for the needs as they are now and hands them to the device.
namespace game {

class KontrolaEnergija;

void PlanirajPodsetnike(KontrolaEnergija& needs, float sleep, float play, float style, float food, float clean);

}  // namespace game
