/*
 * Plays the two-player game on one board. A tap on a free cell goes to Postavi(), which places the
 * mark of the side whose turn it is, passes the turn and looks for a line or a full board.
 * rezultat() then counts, saves and shows the outcome, and OK clears the board through Resetuj().
 * Igrac1 carries the turn through all of this and from one game to the next.
 */
#include "game/boardgames/tictactoe/manager2p.h"

#include "engine/core/engine.h"
#include "game/boardgames/tictactoe/ulaz_table.h"
#include "game/boardgames/tictactoe/manager.h"
#include "game/boardgames/tictactoe/statistika.h"
#include "game/frame/shared_flags.h"

namespace game {

using namespace iksoks;

namespace {
void prikazi(engine::GameObject* o, bool da) {
    if (o) o->setActive(da);
}
}  // namespace

void Manager2P::describe(engine::Describe<Manager2P>& d) {
    MACA_FIELDS(d, PoljaXPolja, PoljaYPolja, Linije, TurnZnakX, TurnZnakY, Rezultati, Poruka, PobedioText,
                NereshenoText, PorukaX, PorukaY, Singleplayer, SingleGornji, GornjiMulti, zvukPotez, DugmeZvuk);
    MACA_OPS(d, Resetuj, UcitajStatistiku);
}

void Manager2P::onEnable() { press_ = {}; }

void Manager2P::start() {
    UcitajStatistiku();
    Resetuj(1);
    // Draws 0 to 49 give X the first game; otherwise Igrac1 keeps its value, which is false at
    // first and means O.
    if (engine().random().range(0, 100) <= 49) Igrac1 = true;
    // Resetuj() has already set the turn marks, but the draw may have changed Igrac1 since.
    prikazi(TurnZnakX, Igrac1);
    prikazi(TurnZnakY, !Igrac1);
}

void Manager2P::UcitajStatistiku() {
    std::array<int, 3> v{};
    // The order is X wins, O wins, draws, the same as in rezultat() when saving.
    ucitajIliNapravi(engine().store(), kKljuceviDvojice, v);
    brojPobedaX = v[0];
    brojPobedaO = v[1];
    brojNereseno = v[2];
    prikaziRezultate();
}

void Manager2P::prikaziRezultate() {
    const int tri[3] = {brojPobedaX, brojPobedaO, brojNereseno};
    for (std::size_t i = 0; i < Rezultati.size() && i < 3; ++i)
        if (Rezultati[i]) Rezultati[i]->text = std::to_string(tri[i]);
}

void Manager2P::prikaziZnakove() {
    for (int c = 0; c < 9; ++c) {
        if (c < static_cast<int>(PoljaXPolja.size())) prikazi(PoljaXPolja[c], Stanje[c] == kX);
        if (c < static_cast<int>(PoljaYPolja.size())) prikazi(PoljaYPolja[c], Stanje[c] == kO);
    }
}

void Manager2P::update() {
    citajUlazTable(engine(), press_, Poruka, [this](const std::string& ime) { pritisnuto(ime); });
}

void Manager2P::pritisnuto(const std::string& ime) {
    engine::Engine& e = engine();
    if (ime.size() == 6 && ime.rfind("Polje", 0) == 0 && ime[5] >= '0' && ime[5] <= '8') {
        const int c = ime[5] - '0';
        // The result panel covers the cells; a finished board takes no mark even without it.
        const bool gotovo = Poruka && Poruka->activeSelf();
        // The mark comes from the turn and not from the tap, so two marks of one side cannot
        // follow each other.
        if (!gotovo && Stanje[c] == kPrazno) Postavi(Igrac1 ? kX : kO, c);
    } else if (ime == "OKDugme") {
        pusti(DugmeZvuk);
        prikazi(Poruka, false);
        Resetuj(1);
    } else if (ime == "1PL") {
        pusti(DugmeZvuk);
        prikazi(Poruka, false);
        prikazi(GornjiMulti, false);
        prikazi(Singleplayer, true);
        prikazi(SingleGornji, true);
        if (Singleplayer) {
            // The one-player board restarts at difficulty 1, whatever it was at before. This board
            // is left as it stands; the switch back sends it Resetuj.
            Singleplayer->sendMessage(Manager::Op::Resetuj, 1, engine::Receiver::Optional);
            Singleplayer->sendMessage(Manager::Op::UcitajStatistiku, {}, engine::Receiver::Optional);
        }
        gameObject().setActive(false);
    } else if (ime == "ExitDugme") {
        pusti(DugmeZvuk);
        kontrolaEkranaFlags::izIgrica = true;
        e.loadScene("glavna");
    }
}

void Manager2P::Postavi(int znak, int c) {
    // A taken cell or an index outside 0..8 changes nothing, not even the turn.
    if (c < 0 || c > 8 || Stanje[c] != kPrazno) return;
    Stanje[c] = znak;
    // The turn passes before the result is known, so after a winning mark by X it is already O's,
    // and O opens the next game.
    Igrac1 = znak == kO;
    prikaziZnakove();
    prikazi(TurnZnakX, Igrac1);
    prikazi(TurnZnakY, !Igrac1);
    pusti(zvukPotez);
    ++brojPoteza;
    // Both lines are tested before the count, so a ninth mark that completes a line is a win. X
    // filling cells 0, 1 and 2 gives rezultat(3, 0).
    int l = pobednickaLinija(Stanje, kX);
    if (l >= 0) return rezultat(3, l);
    l = pobednickaLinija(Stanje, kO);
    if (l >= 0) return rezultat(1, l);
    if (brojPoteza == 9) rezultat(2, -1);
}

// `r` uses the codes of Manager::kraj(): 3 for X, 1 for O, 2 for a draw, which comes with line -1
// and lights no line.
void Manager2P::rezultat(int r, int linija) {
    prikazi(PobedioText, r != 2);
    prikazi(NereshenoText, r == 2);
    prikazi(PorukaX, r == 3);
    prikazi(PorukaY, r == 1);
    if (r == 3) ++brojPobedaX;
    else if (r == 1) ++brojPobedaO;
    else ++brojNereseno;
    prikaziRezultate();
    sacuvaj(engine().store(), kKljuceviDvojice, std::array<int, 3>{brojPobedaX, brojPobedaO, brojNereseno});
    prikazi(Poruka, true);
    if (linija >= 0 && linija < static_cast<int>(Linije.size())) prikazi(Linije[linija], true);
}

// Leaves Igrac1 alone, which is how the turn reaches the next game. The parameter is not read.
void Manager2P::Resetuj(int) {
    Stanje.fill(kPrazno);
    prikaziZnakove();
    for (engine::GameObject* l : Linije) prikazi(l, false);
    brojPoteza = 0;
    prikaziRezultate();
    prikazi(TurnZnakX, Igrac1);
    prikazi(TurnZnakY, !Igrac1);
}

}  // namespace game
