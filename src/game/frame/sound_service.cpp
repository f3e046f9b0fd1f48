/*
 * Plays and stops audio sources picked by their index in a list. Single-source calls go through
 * pick, which turns a bad index or an empty slot into a log line and a null pointer, so callers
 * need only test the pointer. The three holders differ in what a new sound does: ZvuciSve leaves a
 * playing source alone, ZvuciMaster plays it regardless, and ZvuciSkripta also silences the rest.
 */
#include "game/frame/sound_service.h"

#include <sstream>

#include "engine/core/engine.h"

namespace game {

namespace {
// An index past the list is the caller's mistake: say so once in the log and do nothing.
engine::AudioSource* pick(const engine::Component& owner, const std::vector<engine::AudioSource*>& list, int i,
                          const char* op) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. A null entry inside the list is reported the same way as an index past its end.
    if (i >= 0 && i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)])
        return list[static_cast<std::size_t>(i)];
    owner.log(std::string(op) + ": no sound " + std::to_string(i) + " on " + owner.name());
    return nullptr;
}
}  // namespace

void ZvuciSve::describe(engine::Describe<ZvuciSve>& d) {
    MACA_FIELDS(d, Zvuci);
    MACA_OPS(d, PustiZvuk, PustiLoop, ZaustaviLoop, ZaustaviZvuk);
}

engine::AudioSource* ZvuciSve::at(int i, const char* op) { return pick(*this, Zvuci, i, op); }

void ZvuciSve::PustiZvuk(int i) {
    if (auto* s = at(i, "PustiZvuk"); s && !s->isPlaying()) s->play();
}

void ZvuciSve::PustiLoop(int i) {
    if (auto* s = at(i, "PustiLoop"); s && !s->isPlaying()) s->play();
}

void ZvuciSve::ZaustaviLoop(int i) {
    if (auto* s = at(i, "ZaustaviLoop")) s->stop();
}

void ZvuciSve::ZaustaviZvuk() {
    for (std::size_t k = 0; k < Zvuci.size(); ++k)
        if (k != 14 && Zvuci[k]) Zvuci[k]->stop();
}

void ZvuciMaster::describe(engine::Describe<ZvuciMaster>& d) {
    MACA_FIELDS(d, Zvuci);
    MACA_OPS(d, PustiZvuk);
}

void ZvuciMaster::PustiZvuk(int i) {
    auto* s = pick(*this, Zvuci, i, "PustiZvuk");
    if (!s) return;
    std::ostringstream line;
    line << "pushtazvuk" << i << " a volume je : " << s->volume;
    log(line.str());
    // There is no isPlaying test here, unlike in ZvuciSve, so a repeated call plays the sound
    // again.
    s->play();
}

void ZvuciSkripta::describe(engine::Describe<ZvuciSkripta>& d) {
    MACA_FIELDS(d, Zvuci);
    MACA_OPS(d, PustiZvuk, PustiLoop, ZaustaviLoop, ZaustaviSveLoopove);
}

void ZvuciSkripta::start() { engine().markDontDestroyOnLoad(gameObject()); }

void ZvuciSkripta::PustiZvuk(int i) {
    auto* s = pick(*this, Zvuci, i, "PustiZvuk");
    if (!s) return;
    s->play();
    // Compared by pointer, not by index, so the source just started keeps playing even if the list
    // holds it twice.
    for (auto* other : Zvuci)
        if (other && other != s) other->stop();
}

void ZvuciSkripta::PustiLoop(int i) {
    if (auto* s = pick(*this, Zvuci, i, "PustiLoop"); s && !s->isPlaying()) s->play();
}

void ZvuciSkripta::ZaustaviLoop(int i) {
    if (auto* s = pick(*this, Zvuci, i, "ZaustaviLoop")) s->stop();
}

void ZvuciSkripta::ZaustaviSveLoopove() {
    for (auto* s : Zvuci)
        if (s) s->stop();
}

}  // namespace game
