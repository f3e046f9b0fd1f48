#pragma once
// A plate's first fill, each time the plate is shown (every entry into the kitchen): every food
// hidden, one drawn, and a moment later shown. The three plates differ only in how they keep
// clear of each other: the first looks at the second and third, the second at the third, and
// the third at nobody. They compare the values drawn (kept class-wide, across kitchen visits),
// never what a plate ends up showing, so two plates may still meet on the same food.
#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"

namespace game {

class PrvoPunjenjeTanjira : public engine::Component {
public:
    int kojaHrana = 0;  // the food index this plate shows

    void onEnable() override;
    // A pending refill must not start again when the plate comes back.
    void onDisable() override;

    // The food shown instead of `v` when another plate drew it too: the next one, with the
    // plate's own index skipped and the last index kept.
    static int sudar(int v);

protected:
    template <class T>
    static void opisi(engine::Describe<T>& d) {
        d.field("kojaHrana", static_cast<int T::*>(&T::kojaHrana));
    }
    // The plate's place, 0 to 2, and the class-wide value it keeps its draw in.
    virtual int redni() const = 0;
    static int& izvuceno(int plate);
    engine::Routine punjenje();
    void pokazi();
};

// The first plate.
#define SLOT_HRANA_RANDOM_FLAGS(X) X(int, HranaPrva, 0)
class slotHranaRandom : public PrvoPunjenjeTanjira {
public:
    MACA_SHARED_FLAGS("slotHranaRandom", SLOT_HRANA_RANDOM_FLAGS)
    static void describe(engine::Describe<slotHranaRandom>& d) { opisi(d); }

private:
    int redni() const override { return 0; }
};

// The second plate.
#define SLOT_HRANA_RANDOM1_FLAGS(X) X(int, HranaDruga, 0)
class slotHranaRandom1 : public PrvoPunjenjeTanjira {
public:
    MACA_SHARED_FLAGS("slotHranaRandom1", SLOT_HRANA_RANDOM1_FLAGS)
    static void describe(engine::Describe<slotHranaRandom1>& d) { opisi(d); }

private:
    int redni() const override { return 1; }
};

// The third plate.
#define SLOT_HRANA_RANDOM2_FLAGS(X) X(int, HranaTreca, 0)
class slotHranaRandom2 : public PrvoPunjenjeTanjira {
public:
    MACA_SHARED_FLAGS("slotHranaRandom2", SLOT_HRANA_RANDOM2_FLAGS)
    static void describe(engine::Describe<slotHranaRandom2>& d) { opisi(d); }

private:
    int redni() const override { return 2; }
};

}  // namespace game
