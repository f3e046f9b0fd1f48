/*
 * Decides which platforms appear above the climber, one section at a time. start() fills the six
 * slots and lays the opening rows or shows the tutorial; after that each accepted Presao5Metra
 * call builds at 15 above the height it is given. Pending counters are served first, and otherwise
 * a section kind is drawn from a range that widens with height. The chosen method places random
 * rows or a named layout, and both end in lozi, which picks the pool. The last kinds laid are
 * remembered because they can change or replace the next choice.
 */
#include "game/minigames/jump/kontrola_platformi.h"

#include <cstring>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/minigames/jump/holderi.h"
#include "game/minigames/jump/pudla.h"

namespace game {

namespace {

using V = KontrolaPlatformi::Vrsta;

// One platform of a fixed layout: a slot (0-5) or, with slot -1, a fixed x; the rise above the
// section's base; the item code of an ordinary platform.
struct Mesto {
    V vrsta;
    int slot;
    float x;
    float dy;
    // 0 draws an item by height, -1 and 1 leave the platform bare, and -2 asks for a Feder. 21 and
    // up name a row of the item table, so 29 is row 8, 30 is row 9, and 21 is row 0, which is
    // empty.
    int kod;
};

struct Raspored {
    const char* ime;
    std::vector<Mesto> mesta;
};

constexpr int X = -1;  // a fixed x, not a slot

// Built once, on the first call, and shared afterwards. The names are the lookup keys for
// raspored, so renaming one means changing its callers too. Rises stay between 0 and 4.5 above the
// section's base.
const std::vector<Raspored>& rasporedi() {
    static const std::vector<Raspored> kRasporedi = {
        {"ObicneKvadrat",
         {{V::Obicna, X, 0, 0, 0}, {V::Obicna, X, 0, 4, 0}, {V::Obicna, 0, 0, 1.33f, 0}, {V::Obicna, 5, 0, 2.66f, 0}}},
        {"ObicneKvadrat2",
         {{V::Obicna, X, 0, 0, 0},
          {V::Obicna, X, 0, 4, 0},
          {V::Lazna, 0, 0, 1.33f, -1},
          {V::Lazna, 5, 0, 2.66f, -1},
          {V::Obicna, 5, 0, 1.33f, 0},
          {V::Obicna, 0, 0, 2.66f, 0}}},
        {"ObicneKvadrat3", {{V::Obicna, 0, 0, 0, 0}, {V::Obicna, 5, 0, 4, 0}, {V::LevoDesno, X, 0, 2, -1}}},
        {"ObicneKvadrat4",
         {{V::Obicna, 0, 0, 0, 0},
          {V::Obicna, 5, 0, 4, 0},
          {V::Obicna, X, 0, 2, 0},
          {V::Lazna, 0, 0, 2, -1},
          {V::Lazna, 5, 0, 2, -1}}},
        {"ObicneKvadrat5",
         {{V::Obicna, 0, 0, 0, 0},
          {V::Obicna, 5, 0, 4, 0},
          {V::Obicna, 0, 0, 4, 0},
          {V::Obicna, X, 0, 2, 0},
          {V::Lazna, 0, 0, 2, -1},
          {V::Lazna, 5, 0, 2, -1},
          {V::Lazna, 5, 0, 0, -1}}},
        {"ObicneKvadrat6", {{V::Obicna, X, 0, 4, 0}, {V::Obicna, X, 0, 2, 0}, {V::Prekidac, X, 0, 0, -1}}},
        {"ObicneSrce",
         {{V::Obicna, X, 0, 0, 29},
          {V::Obicna, X, -1, 1, 0},
          {V::Obicna, X, 1, 1, 0},
          {V::Obicna, X, -1.6f, 2, 0},
          {V::Obicna, X, 1.6f, 2, 0},
          {V::Obicna, X, -1, 2.8f, 30},
          {V::Obicna, X, 1, 2.8f, 0},
          {V::Obicna, X, 0, 2.2f, 0}}},
        {"ObicneX",
         {{V::Obicna, X, -2, 0, 30},
          {V::Obicna, X, 2, 0, 29},
          {V::Obicna, X, -1, 1, 0},
          {V::Obicna, X, 1, 1, 0},
          {V::Obicna, X, 0, 2, 0},
          {V::Obicna, X, -1, 3, 0},
          {V::Obicna, X, 1, 3, 0},
          {V::Obicna, X, -2, 4, 29},
          {V::Obicna, X, 2, 4, 30}}},
        {"ObicneShiljak",
         {{V::Obicna, 0, 0, 0, 29},
          {V::Lazna, 1, 0, 0.5f, -1},
          {V::Obicna, 2, 0, 1, 1},
          {V::Lazna, 3, 0, 1.5f, -1},
          {V::Obicna, 4, 0, 2, 1},
          {V::Lazna, 5, 0, 2.5f, -1},
          {V::Obicna, 4, 0, 3, 1},
          {V::Lazna, 3, 0, 3.5f, -1},
          {V::Obicna, 2, 0, 4, 1},
          {V::Lazna, 1, 0, 4.5f, -1}}},
        {"ObicneSlovoO",
         {{V::Obicna, X, 0, 0, 1},
          {V::Obicna, X, -2, 0.2f, 1},
          {V::Obicna, X, 2, 0.2f, 1},
          {V::Obicna, X, -2, 1.5f, 0},
          {V::Obicna, X, 2, 1.5f, 0},
          {V::Obicna, X, 0, 3, 1},
          {V::Obicna, X, -2, 2.8f, 1},
          {V::Obicna, X, 2, 2.8f, 1}}},
        {"ObicneSlovoL",
         {{V::Obicna, X, 0, 0, 1},
          {V::Obicna, X, -2, 0, 1},
          {V::Obicna, X, 2, 0, 0},
          {V::Obicna, X, -2, 1.5f, 1},
          {V::Obicna, X, -2, 3, 0}}},
        {"GenerisiLazneSpec3",
         {{V::Obicna, X, 0, 0, 0},
          {V::Lazna, X, -1, 1, -1},
          {V::Lazna, X, 1, 1, -1},
          {V::Obicna, X, -1.6f, 2, 30},
          {V::Obicna, X, 1.6f, 2, 29},
          {V::Lazna, X, -1, 2.8f, -1},
          {V::Obicna, X, 1, 2.8f, 1},
          {V::Lazna, X, 0, 2.2f, -1}}},
        {"GenerisiLazneSpec4",
         {{V::Obicna, X, -2, 0, 30},
          {V::Obicna, X, 2, 0, 21},
          {V::Lazna, X, -1, 1, -1},
          {V::Lazna, X, 1, 1, -1},
          {V::Obicna, X, 0, 2, 21},
          {V::Lazna, X, -1, 3, -1},
          {V::Lazna, X, 1, 3, -1},
          {V::Obicna, X, -2, 4, 21},
          {V::Obicna, X, 2, 4, 30}}},
        {"GenerisiLazneSpec21", {{V::Obicna, 0, 0, 0, -2}}},
        {"GenerisiLazneSpec22", {{V::Obicna, 5, 0, 2, -1}, {V::Obicna, X, 0, 4, -1}}},
        {"GenerishiPrekidaciSpec1",
         {{V::Prekidac, X, -2, 0, -1},
          {V::Prekidac, X, 2, 1, -1},
          {V::Prekidac, X, 0, 2, -1},
          {V::Prekidac, X, -2, 3, -1},
          {V::Prekidac, X, 2, 4, -1}}},
        {"GenerishiPrekidaciSpec2",
         {{V::Prekidac, X, -2, 0, -1}, {V::GoreDole, X, 0, 2, -1}, {V::Prekidac, X, 2, 4, -1}}},
        {"GenerishiGoreDoleSpec1",
         {{V::GoreDole, X, 0, 0, -1},
          {V::GoreDole, X, -2, 0, -1},
          {V::GoreDole, X, 2, 0, -1},
          {V::GoreDole, X, 0, 2, -1},
          {V::GoreDole, X, -2, 2, -1},
          {V::GoreDole, X, 2, 2, -1}}},
        {"GenerishiGoreDoleSpec2",
         {{V::LevoDesno, X, 0, 0, -1}, {V::GoreDole, 0, 0, 2.5f, -1}, {V::GoreDole, 5, 0, 2.5f, -1}}},
        {"GenerishiGoreDoleSpec3",
         {{V::GoreDole, X, 0, 0, -1},
          {V::GoreDole, X, -2, 0.5f, -1},
          {V::GoreDole, X, 2, 1, -1},
          {V::GoreDole, X, -1, 1.5f, -1},
          {V::GoreDole, X, 1, 2, -1},
          {V::GoreDole, X, 0, 2.5f, -1},
          {V::GoreDole, X, -2, 3, -1},
          {V::GoreDole, X, 2, 3.5f, -1}}},
        {"GenerishiGoreDoleSpec4",
         {{V::GoreDole, X, -2, 0, -1},
          {V::GoreDole, X, 2, 0, -1},
          {V::GoreDole, X, -1, 0.75f, -1},
          {V::GoreDole, X, 1, 0.75f, -1},
          {V::GoreDole, X, 0, 1.5f, -1},
          {V::GoreDole, X, -1, 2.25f, -1},
          {V::GoreDole, X, 1, 2.25f, -1},
          {V::GoreDole, X, -2, 3, -1},
          {V::GoreDole, X, 2, 3, -1}}},
        {"GenerishiGoreDoleSpec5",
         {{V::GoreDole, X, 0, 0, -1},
          {V::GoreDole, X, -1, 1, -1},
          {V::GoreDole, X, 1, 1, -1},
          {V::GoreDole, X, -1.6f, 2, -1},
          {V::GoreDole, X, 1.6f, 2, -1},
          {V::GoreDole, X, -1, 2.8f, -1},
          {V::GoreDole, X, 1, 2.8f, -1},
          {V::GoreDole, X, 0, 2.2f, -1}}},
        {"GenerishiGoreDoleSpec6",
         {{V::GoreDole, X, 0, 0, -1},
          {V::GoreDole, X, -2, 0, -1},
          {V::GoreDole, X, 2, 0, -1},
          {V::GoreDole, X, -2, 1, -1},
          {V::GoreDole, X, 0, 2, -1},
          {V::GoreDole, X, -2, 2, -1},
          {V::GoreDole, X, 2, 2, -1}}},
        {"GenerishiGoreDoleSpec7",
         {{V::GoreDole, X, 0, 0, -1},
          {V::GoreDole, X, -2, 0, -1},
          {V::GoreDole, X, 2, 0, -1},
          {V::GoreDole, X, -2, 1, -1},
          {V::GoreDole, X, 2, 1, -1},
          {V::GoreDole, X, 0, 2, -1},
          {V::GoreDole, X, -2, 2, -1},
          {V::GoreDole, X, 2, 2, -1}}},
        {"GenerishiGoreDoleSpec8",
         {{V::GoreDole, X, 0, 0, -1},
          {V::GoreDole, X, -2, 0, -1},
          {V::GoreDole, X, 2, 0, -1},
          {V::GoreDole, X, -2, 1, -1},
          {V::GoreDole, X, -2, 2, -1}}},
        {"GenerishiLevoDesnoSpec1",
         {{V::LevoDesno, 2, 0, 0, -1},
          {V::LevoDesno, 3, 0, 0, -1},
          {V::LevoDesno, 1, 0, 1, -1},
          {V::LevoDesno, 4, 0, 1, -1},
          {V::LevoDesno, 0, 0, 2, -1},
          {V::LevoDesno, 5, 0, 2, -1},
          {V::LevoDesno, 1, 0, 3, -1},
          {V::LevoDesno, 4, 0, 3, -1},
          {V::LevoDesno, 2, 0, 4, -1},
          {V::LevoDesno, 3, 0, 4, -1}}},
        {"GenerishiLevoDesnoSpec2",
         {{V::LevoDesno, 2, 0, 0, -1},
          {V::LevoDesno, 3, 0, 0, -1},
          {V::LevoDesno, 1, 0, 1, -1},
          {V::LevoDesno, 4, 0, 1, -1},
          {V::LevoDesno, 1, 0, 3, -1},
          {V::LevoDesno, 4, 0, 3, -1},
          {V::LevoDesno, 2, 0, 4, -1},
          {V::LevoDesno, 3, 0, 4, -1}}},
        {"GenerishiLevoDesnoSpec3",
         {{V::LevoDesno, X, 0, 0, -1}, {V::LevoDesno, X, 0, 2, -1}, {V::LevoDesno, X, 0, 4, -1}}},
        {"GenLevoDesno2", {{V::LevoDesnoB, X, 0, 0, -1}, {V::LevoDesnoB, X, 0, 2, -1}, {V::LevoDesnoB, X, 0, 4, -1}}},
        {"GenLevoDesno2SaLazne",
         {{V::LevoDesnoB, X, 0, 0, -1},
          {V::LevoDesnoB, X, 0, 2, -1},
          {V::LevoDesnoB, X, 0, 4, -1},
          {V::LaznaB, X, 0, 1, -1},
          {V::LaznaB, X, 0, 3, -1}}},
    };
    return kRasporedi;
}

}  // namespace

void KontrolaPlatformi::describe(engine::Describe<KontrolaPlatformi>& d) {
    d.field("Obicne", &KontrolaPlatformi::Obicne);
    d.field("Lazne", &KontrolaPlatformi::Lazne);
    d.field("LevoDesno", &KontrolaPlatformi::LevoDesno);
    d.field("LevoDesno2", &KontrolaPlatformi::LevoDesno2);
    d.field("Lazne2", &KontrolaPlatformi::Lazne2);
    d.field("GoreDole", &KontrolaPlatformi::GoreDole);
    d.field("Prekidaci", &KontrolaPlatformi::Prekidaci);
    d.field("Pomeranje", &KontrolaPlatformi::Pomeranje);
    d.field("Pojavljivanje", &KontrolaPlatformi::Pojavljivanje);
    d.field("Nestajajuce", &KontrolaPlatformi::Nestajajuce);
    d.field("KadSkocis", &KontrolaPlatformi::KadSkocis);
    d.field("Tutorijal", &KontrolaPlatformi::Tutorijal);
    d.field("Pozicije16_9", &KontrolaPlatformi::Pozicije16_9);
    d.field("PudlicaSkripta", &KontrolaPlatformi::PudlicaSkripta);
    // This code only counts PomeranjeBrojka and SlovaBrojka down, so their starting values have to
    // be set from outside. FederSkela is also set here, by kind 11 in Presao5Metra.
    d.field("PomeranjeBrojka", &KontrolaPlatformi::PomeranjeBrojka);
    d.field("SlovaBrojka", &KontrolaPlatformi::SlovaBrojka);
    d.field("FederSkela", &KontrolaPlatformi::FederSkela);
    d.op("Presao5Metra", &KontrolaPlatformi::Presao5Metra);
}

void KontrolaPlatformi::start() {
    // Exactly six slots result whatever the scene supplies: extra positions are dropped and
    // missing ones become 0. The layouts and draws below count on slots 0 to 5.
    PozicijeX.assign(Pozicije16_9.begin(), Pozicije16_9.begin() + std::min<std::size_t>(6, Pozicije16_9.size()));
    while (PozicijeX.size() < 6) PozicijeX.push_back(0);
    engine::Store* s = engine().store();
    // Only the presence of the key matters here, not its value. Without a store nothing can be
    // remembered, so the tutorial is shown at each start.
    if (s && s->hasKey("Tutorijal")) {
        const float y0 = -5;
        // Rows run from -4.2 to 14.2, just under 15, the base of a section laid for height 0. Each
        // row has one platform in the left three slots and one in the right three, so neither side
        // is left empty.
        for (int k = 1; k <= 24; ++k) {
            const float y = y0 + 0.8f * static_cast<float>(k);
            lozi(V::Obicna, slot(r(0, 2)), y, 1);
            lozi(V::Obicna, slot(r(3, 5)), y, 1);
        }
        deo("PocetniRedovi");
    } else {
        if (s) s->setString("Tutorijal", "aaa");
        if (Tutorijal) Tutorijal->setActive(true);
        deo("Tutorijal");
    }
}

// True while at least one of the four flight aids is active; without a player object it is false,
// and sections are then drawn as for normal climbing.
bool KontrolaPlatformi::leti() const {
    const Pudla* p = PudlicaSkripta;
    return p && (p->ElisaUkljucena || p->FederAktivan || p->OdskocnaAktivna || p->RaketaAktivna);
}

// An index outside the slots gives x 0 instead of reading past the end.
float KontrolaPlatformi::slot(int k) const {
    if (k < 0 || k >= static_cast<int>(PozicijeX.size())) return 0;
    return PozicijeX[static_cast<std::size_t>(k)];
}

// The engine's integer range leaves out its upper end, hence the + 1: r(0, 5) can return 5, while
// a direct range(0, 5) stops at 4. Both forms are used below, so check which one a limit belongs
// to.
int KontrolaPlatformi::r(int min, int maxInclusive) { return engine().random().range(min, maxInclusive + 1); }

void KontrolaPlatformi::deo(const char* ime) { poslednjiDeo_ = ime; }

// The code is passed to whichever pool is chosen, but the plain JumpHolder version ignores it; the
// ordinary pool is the one that turns it into an item. An unassigned pool just leaves a gap in the
// section.
void KontrolaPlatformi::lozi(Vrsta v, float x, float y, int kod) {
    JumpHolder* h = nullptr;
    switch (v) {
        case V::Obicna: h = Obicne; break;
        case V::Lazna: h = Lazne; break;
        case V::LevoDesno: h = LevoDesno; break;
        case V::LevoDesnoB: h = LevoDesno2; break;
        case V::LaznaB: h = Lazne2; break;
        case V::GoreDole: h = GoreDole; break;
        case V::Prekidac: h = Prekidaci; break;
    }
    if (!h) return;
    h->NamestiNaPoziciji({x, y, 0}, kod);
}

// An unknown name lays nothing and leaves the recorded section name as it was, so a misspelt
// layout shows up as an empty stretch and not as an error.
void KontrolaPlatformi::raspored(const char* ime, float y0) {
    for (const Raspored& r : rasporedi()) {
        if (std::strcmp(r.ime, ime) != 0) continue;
        // Slot -1 must be tested before slot() is called, since slot(-1) would return 0 and lose
        // the fixed x. With a base of 115, a rise of 1.33 puts the platform at 116.33.
        for (const Mesto& m : r.mesta) lozi(m.vrsta, m.slot == X ? m.x : slot(m.slot), y0 + m.dy, m.kod);
        deo(r.ime);
        return;
    }
}

void KontrolaPlatformi::Presao5Metra(float h) {
    const float now = static_cast<float>(engine().time().time);
    // Repeated reports of one crossing are dropped: after a call at 3.00 s, one at 3.05 s is
    // ignored. Ignored calls do not move `vreme`, so a burst cannot extend the pause. A negative
    // `vreme` means no call has been accepted yet.
    if (vreme >= 0 && now - vreme <= 0.1f) return;
    vreme = now;
    const float y0 = h + 15;
    const bool letiSad = leti();

    // While this count runs, a call lays no section and only lowers it. Flight cancels the rest of
    // the count and lays platforms at once, with an extra one only 2 above `h` because nothing was
    // built for the stretch in between.
    if (PomeranjeBrojka > 0) {
        prethodnaPrethodna = PrethodnaPlatforma;
        if (letiSad) {
            GenerishiObicneDokLeti(y0);
            PomeranjeBrojka = 0;
            lozi(V::Obicna, slot(2), h + 2, 0);
        } else {
            --PomeranjeBrojka;
        }
        return;
    }
    if (SlovaBrojka > 0) {
        prethodnaPrethodna = PrethodnaPlatforma;
        // The second half of a Feder section goes first and does not use up a letter section.
        if (FederSkela >= 1) {
            FederSkelaKorak(y0);
            return;
        }
        // Lowered before the choice, so the last section is the one that sees 0: a count of 3
        // gives O, O, L. Sections laid during flight use up the count as well.
        --SlovaBrojka;
        if (letiSad) GenerishiObicneDokLeti(y0);
        else raspored(SlovaBrojka == 0 ? "ObicneSlovoL" : "ObicneSlovoO", y0);
        return;
    }
    if (FederSkela >= 1) {
        prethodnaPrethodna = PrethodnaPlatforma;
        FederSkelaKorak(y0);
        return;
    }

    int d = -1;  // -1: no draw
    if (letiSad || (PudlicaSkripta && PudlicaSkripta->Ozivljavanje)) {
        GenerishiObicneDokLeti(y0);
        // Reads the older kind before it is overwritten further down; moving that assignment above
        // this line would change which sections get the extra platform.
        if (prethodnaPrethodna == 5 || prethodnaPrethodna == 6) lozi(V::Obicna, slot(2), h + 5, 0);
    } else {
        // `n` is an exclusive limit, so greater height unlocks more kinds: below 75 only kind 0
        // can come up, below 200 kinds 0 to 4, and from 570 kinds 0 to 13. Between 550 and 570
        // kind 13 is fixed and skips the draw and both redraws.
        int n = 0;
        if (h < 75) n = 1;
        else if (h < 125) n = 2;
        else if (h < 166) n = 3;
        else if (h < 200) n = 5;
        else if (h < 270) n = 7;
        else if (h < 350) n = 8;
        else if (h < 400) n = 10;
        else if (h < 450) n = 11;
        else if (h < 550) n = 12;
        else if (h < 570) d = 13;
        else n = 14;
        if (d < 0) {
            d = engine().random().range(0, n);
            // Above 300 a drawn 0 is split again: 33 in 100 become kind 9 and 34 stay 0, both
            // ordinary sections, and 33 become kind 11, the Feder section.
            if (h > 300 && d == 0) {
                const int x = engine().random().range(0, 100);
                d = x < 33 ? 9 : x > 65 ? 0 : 11;
            } else if (d == 1) {
                const int x = engine().random().range(0, 100);
                // A drawn 1 keeps its kind only for 66 to 99, 34 times in 100. Otherwise it turns
                // into ordinary platforms or LevoDesno ones, 33 times each.
                d = x < 33 ? 9 : x <= 65 ? 12 : 1;
            }
        }
    }

    const int prethodna = PrethodnaPlatforma;
    prethodnaPrethodna = PrethodnaPlatforma;
    // Kind 5 forces the follow-up section whatever was drawn, even during flight, when it is laid
    // on top of the flight platforms. In other cases flight leaves `d` at -1 and the call ends
    // below.
    if (PrethodnaPlatforma == 5) d = 10;
    if (d < 0) return;
    switch (d) {
        case 0:
        case 5:
        case 7:
        case 8:
        case 9:
            GenerishiObicne(y0);
            PrethodnaPlatforma = 0;
            break;
        case 1:
            GenerishiLazne(y0);
            PrethodnaPlatforma = 1;
            break;
        case 2:
            GenerishiPrekidaci(y0);
            PrethodnaPlatforma = 2;
            break;
        case 3:
            // GoreDole sections do not follow these kinds; ordinary platforms take their place and
            // are recorded as kind 0.
            if (prethodna == 5 || prethodna == 6 || prethodna == 7 || prethodna == 9) {
                GenerishiObicne(y0);
                PrethodnaPlatforma = 0;
            } else {
                GenerishiGoreDole(y0);
                PrethodnaPlatforma = 3;
            }
            break;
        case 4:
            if (engine().random().range(0, 100) <= 49) GenerishiLevoDesno(y0);
            else GenerishiLevoDesno2(y0);
            PrethodnaPlatforma = 4;
            break;
        case 6:
        case 13:
            GenerishiLevoDesno2(y0);
            prethodnaPrethodna = 13;
            break;
        case 10:
            GenerishiObicnePoslePomeranje(y0);
            PrethodnaPlatforma = 0;
            break;
        case 11:
            // Only the platform with the Feder is laid now. The 1 makes the next accepted call
            // finish the section through FederSkelaKorak before anything new is drawn.
            FederSkela = 1;
            raspored("GenerisiLazneSpec21", y0);
            break;
        case 12:
            GenerishiLevoDesno(y0);
            PrethodnaPlatforma = 12;
            break;
        default: break;
    }
}

void KontrolaPlatformi::FederSkelaKorak(float y0) {
    --FederSkela;
    const Pudla* p = PudlicaSkripta;
    // Unlike leti(), this does not test FederAktivan, so a jump from the Feder alone still gets
    // the planned second half. The other three aids replace it with flight platforms.
    if (p && (p->ElisaUkljucena || p->OdskocnaAktivna || p->RaketaAktivna)) GenerishiObicneDokLeti(y0);
    else raspored("GenerisiLazneSpec22", y0);
}

// Three platforms at 0, 1.5 and 3 above the base, each in a free choice of slot. Code 1 keeps them
// bare.
void KontrolaPlatformi::GenerishiObicneDokLeti(float y0) {
    for (int k = 0; k < 3; ++k) lozi(V::Obicna, slot(r(0, 5)), y0 + 1.5f * static_cast<float>(k), 1);
    deo("GenerishiObicneDokLeti");
}

// The range slides from dense sections to sparse ones and then to shapes. Below 100 only the
// densest is possible; from 250 shapes take 50 of 125 values, and from 350 they take 200 of 250.
// The limits apply to `y0`, so 100 here is a reported height of 85.
void KontrolaPlatformi::GenerishiObicne(float y0) {
    int x;
    if (y0 < 100) x = r(0, 24);
    else if (y0 < 155) x = r(0, 74);
    else if (y0 < 250) x = r(25, 99);
    else if (y0 < 300) x = r(25, 149);
    else if (y0 < 350) x = r(50, 199);
    else x = r(50, 299);
    if (x <= 24) GenerishiGusteObicne(y0);
    else if (x <= 49) GenerishiNormalObicne(y0);
    else if (x <= 74) GenerishiHardObicne(y0);
    else if (x <= 99) GenerishiUltraObicne(y0);
    else {
        // Nine names for r(0, 8): a shape added here needs a higher limit in the draw, and each
        // name must match a layout exactly or the section stays empty.
        static constexpr const char* oblici[] = {"ObicneKvadrat",  "ObicneSrce",     "ObicneX",
                                                 "ObicneShiljak",  "ObicneKvadrat2", "ObicneKvadrat3",
                                                 "ObicneKvadrat4", "ObicneKvadrat5", "ObicneKvadrat6"};
        raspored(oblici[r(0, 8)], y0);
    }
}

// Five rows of three, one platform per pair of slots, so a section takes 15 objects from the
// ordinary pool. The outer ones have an even chance of an item draw; the middle one is bare.
void KontrolaPlatformi::GenerishiGusteObicne(float y0) {
    for (int k = 0; k < 5; ++k) {
        const float y = y0 + static_cast<float>(k);
        lozi(V::Obicna, slot(r(0, 1)), y, r(0, 1) == 0 ? -1 : 0);
        lozi(V::Obicna, slot(r(2, 3)), y, -1);
        lozi(V::Obicna, slot(r(4, 5)), y, r(0, 1) == 0 ? -1 : 0);
    }
    deo("GenerishiGusteObicne");
}

// The code rises with the row, which opens more of the item table: the bottom row has code 1 and
// stays bare, while the top row has code 5 and draws from rows 0 to 4.
void KontrolaPlatformi::GenerishiNormalObicne(float y0) {
    for (int k = 0; k < 5; ++k) {
        const float y = y0 + static_cast<float>(k);
        lozi(V::Obicna, slot(r(0, 2)), y, k + 1);
        lozi(V::Obicna, slot(r(3, 5)), y, k + 1);
    }
    deo("GenerishiNormalObicne");
}

// Code 7 draws from item rows 0 to 6, so these few platforms can carry items from rows 1, 2, 3 and
// 5.
void KontrolaPlatformi::GenerishiHardObicne(float y0) {
    for (int k = 0; k < 3; ++k) lozi(V::Obicna, slot(r(0, 5)), y0 + 1.5f * static_cast<float>(k), 7);
    deo("GenerishiHardObicne");
}

// The widest spacing of the random ordinary sections, at 0, 2 and 4. The top platform's code 8 is
// the one here that can reach item row 7.
void KontrolaPlatformi::GenerishiUltraObicne(float y0) {
    const int kodovi[3] = {1, 5, 8};
    for (int k = 0; k < 3; ++k) lozi(V::Obicna, slot(r(0, 5)), y0 + 2.0f * static_cast<float>(k), kodovi[k]);
    deo("GenerishiUltraObicne");
}

// Three equal parts of 25 values, with no dependence on height.
void KontrolaPlatformi::GenerishiLazne(float y0) {
    const int x = r(0, 74);
    if (x <= 24) GenerisiLazneSpec1(y0);
    else if (x <= 49) raspored("GenerisiLazneSpec4", y0);
    else raspored("GenerisiLazneSpec3", y0);
}

// Ordinary platforms take rises 0, 2 and 4 and Lazna ones 1 and 3, so the ordinary ones alone are
// never more than 2 apart within the section.
void KontrolaPlatformi::GenerisiLazneSpec1(float y0) {
    for (int k = 0; k < 5; ++k) {
        const float y = y0 + static_cast<float>(k);
        if (k % 2 == 0) lozi(V::Obicna, slot(r(0, 5)), y, 0);
        else lozi(V::Lazna, slot(r(0, 5)), y);
    }
    deo("GenerisiLazneSpec1");
}

// Height adds choices with equal chances: one section below 200, two up to 350, then three.
void KontrolaPlatformi::GenerishiPrekidaci(float y0) {
    if (y0 < 200) {
        GenerishiPrekidaciRandom(y0);
        return;
    }
    const int x = r(0, y0 >= 350 ? 2 : 1);
    if (x == 0) GenerishiPrekidaciRandom(y0);
    else if (x == 1) raspored("GenerishiPrekidaciSpec1", y0);
    else raspored("GenerishiPrekidaciSpec2", y0);
}

// Nothing is drawn here despite the name: x is 0 for the three platforms, at rises 0, 1.5 and 3.
void KontrolaPlatformi::GenerishiPrekidaciRandom(float y0) {
    for (int k = 0; k < 3; ++k) lozi(V::Prekidac, 0, y0 + 1.5f * static_cast<float>(k));
    deo("GenerishiPrekidaciRandom");
}

// The limit `n` uncovers the list from the top. At 50 only the random section is possible, at 75
// Spec1 gets 25 of 75 values, and at 500 the whole list is open, with Spec2 holding 100 values and
// each other choice 50.
void KontrolaPlatformi::GenerishiGoreDole(float y0) {
    int n;
    if (y0 < 275) n = 50;
    else if (y0 < 315) n = 75;
    else if (y0 < 350) n = 100;
    else if (y0 < 400) n = 250;
    else if (y0 < 450) n = 350;
    else n = 500;
    const int x = engine().random().range(0, n);
    if (x <= 49) GenerishiGoreDoleRandom(y0);
    else if (x <= 99) raspored("GenerishiGoreDoleSpec1", y0);
    else if (x <= 199) raspored("GenerishiGoreDoleSpec2", y0);
    else if (x <= 249) raspored("GenerishiGoreDoleSpec3", y0);
    else if (x <= 299) raspored("GenerishiGoreDoleSpec4", y0);
    else if (x <= 349) raspored("GenerishiGoreDoleSpec5", y0);
    else if (x <= 399) raspored("GenerishiGoreDoleSpec6", y0);
    else if (x <= 449) raspored("GenerishiGoreDoleSpec7", y0);
    else raspored("GenerishiGoreDoleSpec8", y0);
}

// Just two platforms, starting half a unit above the base, with independent slots, so both may
// land in the same one.
void KontrolaPlatformi::GenerishiGoreDoleRandom(float y0) {
    lozi(V::GoreDole, slot(r(0, 5)), y0 + 0.5f);
    lozi(V::GoreDole, slot(r(0, 5)), y0 + 2.5f);
    deo("GenerishiGoreDoleRandom");
}

// The window moves up and drops the easier end: below 175 only the simple section, then 15 of 40
// values for it and 25 for Spec1, and from 215 10 of 60 for Spec1 and 25 each for Spec2 and Spec3.
void KontrolaPlatformi::GenerishiLevoDesno(float y0) {
    int x;
    if (y0 < 175) x = r(0, 24);
    else if (y0 < 215) x = r(10, 49);
    else x = r(40, 99);
    if (x <= 24) GenerishiLevoDesnoObicne(y0);
    else if (x <= 49) raspored("GenerishiLevoDesnoSpec1", y0);
    else if (x <= 74) raspored("GenerishiLevoDesnoSpec2", y0);
    else raspored("GenerishiLevoDesnoSpec3", y0);
}

// Slots 1 to 4 only; the outermost two are never chosen for these platforms.
void KontrolaPlatformi::GenerishiLevoDesnoObicne(float y0) {
    lozi(V::LevoDesno, slot(r(1, 4)), y0);
    lozi(V::LevoDesno, slot(r(1, 4)), y0 + 2.5f);
    deo("GenerishiLevoDesnoObicne");
}

// An even choice between two layouts of the B kinds. Both have LevoDesnoB platforms at 0, 2 and 4,
// and the second adds LaznaB ones at 1 and 3.
void KontrolaPlatformi::GenerishiLevoDesno2(float y0) {
    raspored(r(0, 99) <= 49 ? "GenLevoDesno2" : "GenLevoDesno2SaLazne", y0);
}

// A straight column in the last slot, where the other random ordinary sections spread out. It is
// reached through kind 10, either forced after kind 5 or drawn once the range is wide enough.
void KontrolaPlatformi::GenerishiObicnePoslePomeranje(float y0) {
    for (int k = 0; k < 3; ++k) lozi(V::Obicna, slot(5), y0 + 1.5f * static_cast<float>(k), 7);
    deo("GenerishiObicnePoslePomeranje");
}

}  // namespace game
