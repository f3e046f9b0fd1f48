/*
 * Plays one board from the hidden code to the result panel. start picks the code and loads the
 * running total; update turns taps and keys into object names, and pritisnuto acts on them by
 * placing a ball, taking one back or checking the row. OceniRed scores a full row, draws its pegs
 * and empties the slots. kraj stays true while the game is undecided: OceniRed clears it on a win
 * and starts pobeda, update clears it when the rows run out and starts poraz. A win keeps the
 * total in the store, a loss resets it.
 */
#include "game/boardgames/mastermind/galavana.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "game/frame/sound_service.h"
#include "game/minigames/arcade/arcade.h"
#include "engine/store/store.h"
#include "game/boardgames/mastermind/pocetni_mastermind.h"
#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"

namespace game {

using namespace mastermind;

void Galavana::describe(engine::Describe<Galavana>& d) {
    MACA_FIELDS(d, tackica1x, tackica1y, razlikamalax, razlikamalay, razlikavelikay, dugmiciboje, prefabovi,
                TatkoLinija, TatkoZaKombinaciju, ParentZaTackice, CrnaTackaPrefab, BelaTackaPrefab, DugmeOK, DugmePauza,
                HolderPauza, KrajHolder, KrajHolder2, Tabla, skor, ScoreText, HighScoreText, ScoreText2, HighScoreText2,
                KodNaPanelu, YouWon, YouLost, DugmePomoc, Objasnjenje, pocetni);
    MACA_OPS(d, OceniRed);
}

void Galavana::start() {
    engine::Engine& e = engine();
    engine::Store* s = e.store();
    pocetak_ = pocetni ? pocetni->vremeUcitavanja() : e.time().time;
    if (s && s->hasKey("skor")) {
        poeni = s->getInt("skor");
    } else {
        if (s) s->setInt("skor", 0);
        poeni = 0;
    }
    if (skor) skor->text = std::to_string(poeni);

    engine::Random& r = e.random();
    if (s && s->hasKey("challenge") && s->getInt("challenge") == 1) {
        // A challenge code is used once: the flag is cleared and the four stored colours are
        // overwritten at random, so the next start without a new challenge draws its own code.
        for (int i = 0; i < kMesta; ++i) kombinacija[i] = s->getInt("boja" + std::to_string(i + 1));
        s->setInt("challenge", 0);
        for (int i = 0; i < kMesta; ++i) s->setInt("boja" + std::to_string(i + 1), r.range(0, kBoja));
    } else {
        for (int i = 0; i < kMesta; ++i) kombinacija[i] = r.range(0, kBoja);
    }
    // A stored challenge may be damaged: a colour out of range would name no ball.
    for (int& k : kombinacija) k = std::clamp(k, 0, kBoja - 1);

    for (int i = 0; i < kMesta; ++i) {
        engine::GameObject* sablon = kombinacija[i] < static_cast<int>(prefabovi.size()) ? prefabovi[kombinacija[i]]
                                                                                         : nullptr;
        if (!sablon || !TatkoZaKombinaciju) continue;
        engine::GameObject* k = e.instantiate(*sablon, TatkoZaKombinaciju);
        k->setName("KodKugla" + std::to_string(i));
        k->transform().setPosition({i * 1.48f - 0.526f, 9.808f, 0});
        k->setActive(true);
    }
    if (DugmeOK) DugmeOK->setActive(false);
}

// The tiny addition keeps a difference that floating point left just under a whole second, such as
// 19.9999999999, from being floored to 19.
int Galavana::sekundeIgre() const { return static_cast<int>(std::floor(engine().time().time - pocetak_ + 1e-9)); }

void Galavana::zvuk(int i) { engine().send("ZvuciMaster", ZvuciMaster::Op::PustiZvuk, i); }

void Galavana::update() {
    engine::Engine& e = engine();
    // Allows one new ball per frame: pritisnuto clears it at the first colour, so Q and W let go
    // in the same frame place only Q's ball.
    jednom = true;
    const bool pauza = prikazan(HolderPauza);
    const bool pomoc = prikazan(Objasnjenje);

    if (e.input().getKeyUp(engine::Key::Back) && !pauza && !pomoc && !prikazan(YouWon) && !prikazan(YouLost) &&
        !rezultatPrikazan()) {
        e.time().timeScale = 0;
        if (HolderPauza) HolderPauza->setActive(true);
    } else if (e.input().getMouseButtonUp(0) && !pokriveno_ && !pauza && !pomoc && !rezultatPrikazan()) {
        const std::string ime = RaycastFunct(e, e.mainCamera(), e.input().mousePosition(),
                                             std::numeric_limits<float>::max());
        if (!ime.empty()) pritisnuto(ime);
    } else if (!pokriveno_ && !pauza && !pomoc && !rezultatPrikazan()) {
        tastatura();
    }

    bool pun = true;
    for (bool p : postavljeno) pun = pun && p;
    if (pun && DugmeOK && !DugmeOK->activeSelf()) DugmeOK->setActive(true);

    // A win in the last row has already cleared kraj inside OceniRed, so it cannot also count as a
    // loss. Clearing it here keeps the next frame from starting the routine again.
    if (indekslinija >= kRedova && !prikazan(YouWon) && kraj) {
        kraj = false;
        startRoutine(poraz(), "poraz");
    }
}

void Galavana::tastatura() {
    // On the desktop: Q W E R T Y are the six colours, X takes back the last ball, Enter checks.
    const engine::Input& in = engine().input();
    static constexpr engine::Key kBoje[6] = {engine::Key::Q, engine::Key::W, engine::Key::E,
                                             engine::Key::R, engine::Key::T, engine::Key::Y};
    for (int i = 0; i < 6 && i < static_cast<int>(dugmiciboje.size()); ++i)
        if (in.getKeyUp(kBoje[i]) && dugmiciboje[i]) pritisnuto(dugmiciboje[i]->name());
    if (in.getKeyUp(engine::Key::X)) {
        for (int m = kMesta - 1; m >= 0; --m) {
            if (postavljeno[m] && Zabrisanje[m]) {
                pritisnuto(Zabrisanje[m]->name());
                break;
            }
        }
    }
    if (in.getKeyUp(engine::Key::Enter) && DugmeOK && DugmeOK->activeInHierarchy()) pritisnuto(DugmeOK->name());
}

// Runs after update, so update sees the state of the frame before. If the help closes itself
// earlier in a frame, it already reads as hidden there, and only this flag stops the same release
// from reaching the board.
void Galavana::lateUpdate() { pokriveno_ = prikazan(HolderPauza) || prikazan(Objasnjenje) || rezultatPrikazan(); }

void Galavana::rezultat(int ukupno, int najbolji) {
    for (engine::TextRenderer* t : {ScoreText, ScoreText2})
        if (t) t->text = std::to_string(ukupno);
    for (engine::TextRenderer* t : {HighScoreText, HighScoreText2})
        if (t) t->text = std::to_string(najbolji);
}

// Pause and help are matched before the kraj check, so they still answer during the two seconds
// between the deciding row and its result panel. Keys arrive here as names too and meet the same
// checks.
void Galavana::pritisnuto(const std::string& ime) {
    engine::Engine& e = engine();
    if (DugmePauza && ime == DugmePauza->name()) {
        e.time().timeScale = 0;
        if (HolderPauza) HolderPauza->setActive(true);
        zvuk(1);
        return;
    }
    if (DugmePomoc && Objasnjenje && ime == DugmePomoc->name()) {
        zvuk(1);
        Objasnjenje->setActive(true);
        return;
    }
    // A decided game takes no more rows: the board waits for its result panel.
    if (!kraj) return;
    // The button's index is the colour number, and staviKuglu uses the same number to pick from
    // prefabovi, so both lists must keep the same order.
    for (int i = 0; i < static_cast<int>(dugmiciboje.size()); ++i) {
        if (dugmiciboje[i] && ime == dugmiciboje[i]->name()) {
            if (jednom) staviKuglu(i);
            jednom = false;
            return;
        }
    }
    for (int m = 0; m < kMesta; ++m) {
        if (postavljeno[m] && Zabrisanje[m] && ime == Zabrisanje[m]->name()) {
            vratiKuglu(m);
            return;
        }
    }
    if (DugmeOK && DugmeOK->activeInHierarchy() && ime == DugmeOK->name()) {
        DugmeOK->setActive(false);
        // OK moves to the row that comes next, before OceniRed raises indekslinija: after the
        // first row y is 1 * 1.98 - 1.3 = 0.68, after the second 2.66.
        DugmeOK->transform().setLocalPosition({-3.06f, (indekslinija + 1) * 1.98f - 1.3f, 0});
        OceniRed();
        zvuk(3);
    }
}

// Fills the lowest free slot: if the ball in slot 1 was taken back while slot 2 is filled, the
// next ball lands in slot 1.
void Galavana::staviKuglu(int boja) {
    if (indekslinija >= static_cast<int>(TatkoLinija.size()) || indekslinija >= kRedova) return;
    int mesto = -1;
    for (int m = 0; m < kMesta && mesto < 0; ++m)
        if (!postavljeno[m]) mesto = m;
    if (mesto < 0) return;  // the row is full
    engine::GameObject* sablon = boja < static_cast<int>(prefabovi.size()) ? prefabovi[boja] : nullptr;
    engine::GameObject* red = TatkoLinija[indekslinija];
    if (!sablon || !red) return;
    engine::GameObject* k = engine().instantiate(*sablon, red);
    // Each ball gets a name of its own: a tap names the ball it lands on.
    k->setName("Loptica" + std::to_string(++redniBrojKugle_));
    k->transform().setLocalPosition(pozicije[mesto]);
    k->setActive(true);
    Zabrisanje[mesto] = k;
    boje[mesto] = boja;
    postavljeno[mesto] = true;
    zvuk(2);
}

void Galavana::vratiKuglu(int mesto) {
    if (Zabrisanje[mesto]) {
        Zabrisanje[mesto]->setActive(false);
        engine().destroy(Zabrisanje[mesto]);
    }
    Zabrisanje[mesto] = nullptr;
    postavljeno[mesto] = false;
    if (DugmeOK) DugmeOK->setActive(false);
    zvuk(2);
}

void Galavana::OceniRed() {
    for (bool p : postavljeno)
        if (!p) return;
    // Raised first, so from here on it is the 1-based number of the row just checked, as
    // poeniZaRed and nacrtajTackice expect.
    ++indekslinija;
    temp = kombinacija;
    const Odgovor o = oceni(kombinacija, boje);
    iznakipoz = o.crne;
    samoznak = o.bele;
    if (iznakipoz == kMesta) {
        // A code broken in the third row after 20 seconds earns 75 for the row and 10000 / 400 =
        // 25 for time, 100 together. The sum is stored before pobeda begins its wait.
        poeni += poeniZaRed(indekslinija) + bonusZaVreme(sekundeIgre());
        if (engine::Store* s = engine().store()) s->setInt("skor", poeni);
        if (skor) skor->text = std::to_string(poeni);
        if (kraj) {
            kraj = false;
            startRoutine(pobeda(), "pobeda");
        }
    }
    nacrtajTackice(iznakipoz, samoznak);
    iznakipoz = 0;
    samoznak = 0;
    postavljeno.fill(false);
    Zabrisanje.fill(nullptr);
}

void Galavana::nacrtajTackice(int crne, int bele) {
    if (!ParentZaTackice) return;
    const float y0 = tackica1y + (indekslinija - 1) * razlikavelikay;
    for (int p = 0; p < crne + bele && p < kMesta; ++p) {
        engine::GameObject* sablon = p < crne ? CrnaTackaPrefab : BelaTackaPrefab;
        if (!sablon) continue;
        engine::GameObject* t = engine().instantiate(*sablon, ParentZaTackice);
        t->setName((p < crne ? "CrnaTacka" : "BelaTacka") + std::to_string(indekslinija) + "_" + std::to_string(p));
        const float x = tackica1x + ((p == 1 || p == 3) ? razlikamalax : 0.0f);
        const float y = y0 + ((p == 0 || p == 1) ? razlikamalay : 0.0f);
        t->transform().setLocalPosition({x, y, 0});
        t->setActive(true);
    }
}

void Galavana::otkrijKod() {
    if (!Tabla) return;
    if (auto* a = Tabla->getComponent<engine::Animation>()) a->play("AnimacijaZaTablu");
}

// The total stays under "skor", so the next board continues it. This routine only reads "high" for
// the panel and the message; poraz writes it when the run ends.
engine::Routine Galavana::pobeda() {
    otkrijKod();
    co_await engine::wait(2.0);
    engine::Engine& e = engine();
    engine::Store* s = e.store();
    if (DugmeOK) DugmeOK->setActive(false);
    if (KrajHolder) KrajHolder->setActive(true);
    zvuk(4);
    KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
    poeni = std::min(poeni, kNajviseBodova);
    if (s) s->setInt("skor", poeni);
    const int najbolji = std::max(s ? s->getInt("high") : 0, poeni);
    rezultat(poeni, najbolji);
    arcade::posaljiAkoPostoji(e, "Komunikacija", "SkorZaMastermind", najbolji);
}

engine::Routine Galavana::poraz() {
    otkrijKod();
    co_await engine::wait(2.0);
    engine::Engine& e = engine();
    engine::Store* s = e.store();
    if (DugmeOK) DugmeOK->setActive(false);
    // The panel borrows the sprites of the ball templates, slot by slot; a place whose template or
    // renderer is missing keeps the picture it had.
    for (std::size_t i = 0; i < KodNaPanelu.size() && i < kMesta; ++i) {
        engine::GameObject* sablon = prefabovi.size() > static_cast<std::size_t>(kombinacija[i])
            ? prefabovi[kombinacija[i]]
            : nullptr;
        auto* slika = sablon ? sablon->getComponent<engine::SpriteRenderer>() : nullptr;
        if (KodNaPanelu[i] && slika) KodNaPanelu[i]->sprite = slika->sprite;
    }
    if (KrajHolder2) KrajHolder2->setActive(true);
    zvuk(5);
    KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
    poeni = std::min(poeni, kNajviseBodova);
    // An equal total is no new record: with 300 stored and 300 reached, "high" is neither written
    // nor sent. Both branches zero the stored "skor", while poeni keeps the total shown on the
    // panel.
    if (s && s->hasKey("high") && s->getInt("high") >= poeni) {
        rezultat(poeni, s->getInt("high"));
        s->setInt("skor", 0);
    } else {
        if (s) s->setInt("high", poeni);
        arcade::posaljiAkoPostoji(e, "Komunikacija", "SkorZaMastermind", poeni);
        rezultat(poeni, poeni);
        if (s) s->setInt("skor", 0);
    }
}

void Galavana::onApplicationPause(bool) {
    if (!rezultatPrikazan() && HolderPauza) HolderPauza->setActive(true);
}

}  // namespace game
