/*
 * Takes the player from a timed bar, through a Continue button, to the actual loading of the next
 * scene. FakeLoader drives its bar from a routine, and its update waits for a press and release on
 * Continue, requests an ad and starts a second routine that shows loaderPravi. RealLoader starts
 * the asynchronous load in start and copies its progress to its own bar each frame. The timed bar
 * measures nothing; only the second one follows real work.
 */
#include "game/talking/loaderi.h"

#include "game/services/komunikacija.h"

namespace game {

namespace {
// Changes x alone, so the height and depth set in the scene survive.
void postaviSirinu(engine::GameObject* bar, float x) {
    if (!bar) return;
    engine::Vec3 s = bar->transform().localScale();
    s.x = x;
    bar->transform().setLocalScale(s);
}
void prikazi(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void FakeLoader::describe(engine::Describe<FakeLoader>& d) {
    d.field("HudCamera", &FakeLoader::HudCamera);
    d.field("buttonObject", &FakeLoader::buttonObject);
    d.field("komunikacija", &FakeLoader::komunikacija);
    d.field("loaderObject", &FakeLoader::loaderObject);
    d.field("loaderBar", &FakeLoader::loaderBar);
    d.field("mikrofonEkran", &FakeLoader::mikrofonEkran);
    d.field("dugme", &FakeLoader::dugme);
    d.field("loaderPravi", &FakeLoader::loaderPravi);
    d.field("rez2dKamera", &FakeLoader::rez2dKamera);
}

// The bar runs the first time the loader is shown in a launch, and only then.
void FakeLoader::onEnable() {
    if (pokrenut_) return;
    pokrenut_ = true;
    startRoutine(puni(), "Puni");
}

engine::Routine FakeLoader::puni() {
    prikazi(mikrofonEkran, false);
    // The last step is 271, so the bar ends at 271 * 0.047, about 12.7, after 272 waits of 0.01 s.
    for (int i = 0; i < kKoraka; ++i) {
        if (loaderBar) loaderBar->transform().setLocalScale({static_cast<float>(i) * kKorak, 1, 1});
        co_await engine::wait(0.01);
    }
    co_await engine::wait(0.4);
    prikazi(buttonObject, true);
    prikazi(loaderObject, false);
}

void FakeLoader::update() {
    engine::Input& in = engine().input();
    if (in.getMouseButtonDown(0)) rez2dKamera = RaycastFunct(engine(), HudCamera, in.mousePosition(), 30);
    if (!in.getMouseButtonUp(0) || rez2dKamera.empty()) return;
    const std::string pusten = RaycastFunct(engine(), HudCamera, in.mousePosition(), 30);
    // The release must hit the same object as the press, so sliding onto or off Continue does
    // nothing.
    if (pusten != rez2dKamera || pusten.find("ContinueButton") == std::string::npos) return;
    // Only a shown button is hit, so Continue cannot come before the bar has ended.
    rez2dKamera.clear();
    if (dugme) dugme->play();
    prikazi(buttonObject, false);
    prikazi(loaderObject, false);
    // The bridge of the run: when this scene came again, its own bridge stood aside for it.
    Komunikacija* k = Komunikacija::nadji(engine());
    if (!k) k = komunikacija;
    if (k) k->Reklame("ulaz");
    startRoutine(nastavi(), "Nastavi");
}

// Takes over after update has hidden the button; the half second runs before the real loader
// appears.
engine::Routine FakeLoader::nastavi() {
    co_await engine::wait(0.5);
    prikazi(buttonObject, false);
    prikazi(loaderObject, false);
    prikazi(loaderPravi, true);
}

void RealLoader::describe(engine::Describe<RealLoader>& d) {
    d.field("loader_bar", &RealLoader::loader_bar);
    d.field("Ugasi", &RealLoader::Ugasi);
    d.field("scena", &RealLoader::scena);
}

void RealLoader::start() {
    prikazi(Ugasi, false);
    async = engine().loadSceneAsync(scena);
}

void RealLoader::update() {
    // No load handle exists until start has run.
    if (!async) return;
    procenat = async->progress();
    // Progress scales to a width of 13: 0.5 gives 6.5.
    postaviSirinu(loader_bar, procenat * kDuzina);
}

}  // namespace game
