/*
 * Two switchers that each leave one panel of a list active. kontrolaEkrana counts from 1 and hides
 * everything before it checks the number; GlavnaSve takes its number as text, counts from 0 and
 * checks it before touching a panel.
 */
#include "game/frame/screen_switchers.h"

#include "engine/core/engine.h"

namespace game {

void kontrolaEkrana::describe(engine::Describe<kontrolaEkrana>& d) {
    MACA_FIELDS(d, ekrani, odgledaoVideo);
    MACA_OPS(d, UpaliEkran, UpaliOdgledaoVideo);
}

void kontrolaEkrana::UpaliEkran(int n) {
    log(std::string("Da li se vracam iz MINI IGRICA ") + (izIgrica ? "True" : "False"));
    for (auto* e : ekrani)
        if (e) e->setActive(false);
    int show = n;
    // After a mini-game n is ignored and panel 4, entry 3 of the list, is shown. The flag is
    // cleared below, so the next call obeys its n again.
    if (izIgrica) {
        KontrolaMackeFlags::paliMiniGamesizLevoMenija = true;
        show = 4;
    }
    if (show >= 1 && show <= static_cast<int>(ekrani.size()) && ekrani[static_cast<std::size_t>(show - 1)])
        ekrani[static_cast<std::size_t>(show - 1)]->setActive(true);
    else log("UpaliEkran: no panel " + std::to_string(show));
    izIgrica = false;
}

void kontrolaEkrana::UpaliOdgledaoVideo() {
    if (odgledaoVideo) odgledaoVideo->setActive(true);
}

void GlavnaSve::describe(engine::Describe<GlavnaSve>& d) {
    MACA_FIELDS(d, Ekrani);
    MACA_OPS(d, UkljuciEkran);
}

void GlavnaSve::start() {
    UkljuciEkran("1");
    if (engine::GameObject* b = engine().find("brojacAchivement")) b->sendMessage("PovecajTicTac");
}

void GlavnaSve::UkljuciEkran(const std::string& t) {
    int i = -1;
    try {
        // stoi stops at the first character that is not part of a number: "2x" gives 2 with used 1
        // against a size of 2, and is refused. Text with no number throws and ends as -1 too.
        std::size_t used = 0;
        i = std::stoi(t, &used);
        if (used != t.size()) i = -1;
    } catch (...) {
        i = -1;
    }
    if (i < 0 || i >= static_cast<int>(Ekrani.size())) {
        log("UkljuciEkran: no panel \"" + t + "\"");
        return;  // a bad index leaves the screens as they are
    }
    for (std::size_t k = 0; k < Ekrani.size(); ++k)
        if (Ekrani[k]) Ekrani[k]->setActive(static_cast<int>(k) == i);
}

}  // namespace game
