#include "game/kitchen/slot_script.h"

#include "game/frame/shared_flags.h"
#include "game/kitchen/tanjir.h"

namespace game {

void SlotScript::describe(engine::Describe<SlotScript>& d) { MACA_FIELDS(d, Dest) }

void SlotScript::start() { Dest = {-1000, 0, 0}; }

void SlotScript::update() {
    if (KontrolaMackeFlags::PodigoHranu) return;
    // Along the belt, in the belt's own frame, so the belt can sit anywhere in the room.
    engine::Transform& t = transform();
    const engine::Vec3 p = t.localPosition();
    const engine::Vec3 d = Dest - p;
    const float l = d.length();
    t.setLocalPosition(l <= kKorak ? Dest : p + d * (kKorak / l));
    if (t.localPosition().x < kKraj) {
        engine::Vec3 q = t.localPosition();
        q.x += kKrug;
        t.setLocalPosition(q);
        if (t.childCount() > 0) {
            engine::Transform& hrana = t.child(0);
            hrana.setLocalPosition(kMestoHrane);
            hrana.gameObject().setActive(true);
        }
    }
}

}  // namespace game
