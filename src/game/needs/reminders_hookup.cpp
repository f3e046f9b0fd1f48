#include "game/needs/reminders_hookup.h"

#include "game/needs/kontrola_energija.h"

namespace game {

void PlanirajPodsetnike(KontrolaEnergija&, float, float, float, float, float) {}

}  // namespace game
