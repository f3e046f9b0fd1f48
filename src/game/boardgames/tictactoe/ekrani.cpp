/*
 * Runs the screens around the tic-tac-toe boards. In update() a screen component feeds its
 * ButtonPress, takes the name of the released object and acts on it, changing screens by a message
 * to "GLAVNI". Enabling the statistics screen asks the object "Start" to fill the figures from the
 * store, and the reset buttons zero stored counts and texts together. A tapped theme card goes to
 * IksOksTeme, which saves the index and changes the pictures of the marks; the frame is then
 * placed by the index it holds.
 */
#include "game/boardgames/tictactoe/ekrani.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/frame/screen_switchers.h"
#include "engine/store/store.h"
#include "game/boardgames/tictactoe/statistika.h"
#include "game/frame/shared_flags.h"

namespace game {

using namespace iksoks;

namespace {
// In the calls below "0" opens the statistics, "2" the themes, and "1" goes back to the game.
void naEkran(engine::Engine& e, const char* broj) { e.send("GLAVNI", GlavnaSve::Op::UkljuciEkran, std::string(broj)); }
}  // namespace

// ---- GamePlay ----

void GamePlay::describe(engine::Describe<GamePlay>& d) { MACA_FIELDS(d, Manager, DugmeZvuk); }

void GamePlay::start() {
    if (Manager) Manager->setActive(true);
}

void GamePlay::update() {
    engine::Engine& e = engine();
    if (e.input().getKeyUp(engine::Key::Back)) {
        kontrolaEkranaFlags::izIgrica = true;
        e.loadScene("glavna");
        return;
    }
    press_.pressed(e, e.mainCamera(), 30);
    rez = press_.rez();
    const std::string ime = press_.released(e, e.mainCamera(), 30);
    if (ime == "Stats" || ime == "Themes") {
        if (DugmeZvuk) DugmeZvuk->play();
        naEkran(e, ime == "Stats" ? "0" : "2");
    }
}

// ---- StartScript ----

void StartScript::describe(engine::Describe<StartScript>& d) {
    MACA_FIELDS(d, Total, Easy, Medium, Hard, Expert, TwoPlayers, Statistika);
    MACA_OPS(d, PrikaziStatistiku, ResetujStatistiku1, ResetujStatistiku2);
}

namespace {
// `tri` must hold three values; a group with fewer texts, or with a null among them, is filled as
// far as it goes.
void upisi(std::vector<engine::TextRenderer*>& grupa, const int* tri) {
    for (std::size_t i = 0; i < grupa.size() && i < 3; ++i)
        if (grupa[i]) grupa[i]->text = std::to_string(tri[i]);
}
}  // namespace

void StartScript::PrikaziStatistiku() {
    engine::Store* s = engine().store();
    const auto k1 = kljuceviJednog();
    int v[15];
    for (int i = 0; i < 15; ++i) v[i] = s ? s->getInt(k1[i]) : 0;
    auto grupe = jednog();
    // Keys and groups share one order, three counts to a group: Hard is group 3 and takes v[9],
    // v[10] and v[11].
    for (int g = 0; g < 5; ++g) upisi(*grupe[g], v + g * 3);
    int d[3];
    for (int i = 0; i < 3; ++i) d[i] = s ? s->getInt(kKljuceviDvojice[i]) : 0;
    upisi(TwoPlayers, d);
    if (Statistika) Statistika->setActive(true);
}

void StartScript::ResetujStatistiku1() {
    engine::Store* s = engine().store();
    if (s)
        for (const auto& k : kljuceviJednog()) s->setInt(k, 0);
    const int nule[3] = {0, 0, 0};
    for (auto* g : jednog()) upisi(*g, nule);
}

void StartScript::ResetujStatistiku2() {
    engine::Store* s = engine().store();
    if (s)
        for (const auto& k : kKljuceviDvojice) s->setInt(k, 0);
    const int nule[3] = {0, 0, 0};
    upisi(TwoPlayers, nule);
}

// ---- StatsSkripta ----

void StatsSkripta::describe(engine::Describe<StatsSkripta>& d) { MACA_FIELDS(d, DugmeZvuk) }

void StatsSkripta::onEnable() {
    // A press begun before the screen was hidden must not end as a tap on this showing.
    press_ = {};
    engine().send("Start", StartScript::Op::PrikaziStatistiku);
}

void StatsSkripta::update() {
    engine::Engine& e = engine();
    if (e.input().getKeyUp(engine::Key::Back)) {
        naEkran(e, "1");
        return;
    }
    press_.pressed(e, e.mainCamera(), 30);
    rez = press_.rez();
    const std::string ime = press_.released(e, e.mainCamera(), 30);
    if (ime.empty()) return;
    if (ime == "CloseStats") {
        if (DugmeZvuk) DugmeZvuk->play();
        naEkran(e, "1");
    } else if (ime == "DugmeReset1Play") {
        if (DugmeZvuk) DugmeZvuk->play();
        e.send("Start", StartScript::Op::ResetujStatistiku1);
    } else if (ime == "DugmeReset2Play") {
        if (DugmeZvuk) DugmeZvuk->play();
        e.send("Start", StartScript::Op::ResetujStatistiku2);
    }
}

// ---- IksOksTeme ----

void IksOksTeme::describe(engine::Describe<IksOksTeme>& d) {
    MACA_FIELDS(d, slikeX, slikeO, ZnakoviX, ZnakoviO);
    MACA_OPS(d, PrimeniTemu);
}

void IksOksTeme::start() {
    engine::Store* s = engine().store();
    PrimeniTemu(s ? s->getInt(kKljuc) : 0);
}

void IksOksTeme::PrimeniTemu(int tema) {
    // A theme needs a picture for both marks, so the shorter list sets the count: 4 for X and 3
    // for O give themes 0 to 2. With none, the current index and the store stay as they are.
    const int n = static_cast<int>(std::min(slikeX.size(), slikeO.size()));
    if (n == 0) return;
    // A stored theme this version does not have (a damaged or newer save) shows the first.
    if (tema < 0 || tema >= n) tema = 0;
    tema_ = tema;
    if (engine::Store* s = engine().store()) s->setInt(kKljuc, tema);
    for (auto* z : ZnakoviX)
        if (z) z->sprite = slikeX[tema];
    for (auto* z : ZnakoviO)
        if (z) z->sprite = slikeO[tema];
}

// ---- TemeSkripta ----

void TemeSkripta::describe(engine::Describe<TemeSkripta>& d) { MACA_FIELDS(d, Kartice, Okvir, Teme, DugmeZvuk); }

void TemeSkripta::onEnable() {
    press_ = {};
    uokviri();
}

void TemeSkripta::uokviri() {
    if (!Okvir || !Teme) return;
    const int t = Teme->tema();
    // An index without a card leaves the frame where it was.
    if (t >= 0 && t < static_cast<int>(Kartice.size()) && Kartice[t])
        Okvir->transform().setPosition(Kartice[t]->transform().position() + engine::Vec3{0, 0, 0.05f});
}

void TemeSkripta::update() {
    engine::Engine& e = engine();
    if (e.input().getKeyUp(engine::Key::Back)) {
        naEkran(e, "1");
        return;
    }
    press_.pressed(e, e.mainCamera(), 30);
    rez = press_.rez();
    const std::string ime = press_.released(e, e.mainCamera(), 30);
    if (ime.empty()) return;
    if (ime == "CloseThemes") {
        if (DugmeZvuk) DugmeZvuk->play();
        naEkran(e, "1");
        return;
    }
    for (int i = 0; i < static_cast<int>(Kartice.size()); ++i) {
        // The card's place in Kartice is the theme number, so the cards must stand in the order of
        // slikeX and slikeO.
        if (Kartice[i] && ime == Kartice[i]->name()) {
            if (DugmeZvuk) DugmeZvuk->play();
            if (Teme) Teme->PrimeniTemu(i);
            // The frame follows the index IksOksTeme accepted, not the card tapped: a card past
            // the last theme puts the frame on card 0.
            uokviri();
        }
    }
}

}  // namespace game
