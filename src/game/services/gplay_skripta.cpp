/*
 * Ties the player's account to the save, the settings panel and the platform's game services. The
 * object made first survives scene loads, reads the identifiers in awake, and in start listens for
 * unlocks and signs in if the save asks for it. Unlocks that come before the sign-in wait in
 * cekajuPrijavu_ and are sent when one succeeds. Callbacks given to the service hold a weak
 * handle, since an answer may come after the object has gone. The second class is the card's own
 * timer and movement.
 */
#include "game/services/gplay_skripta.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/store/store.h"
#include "platform/game_services.h"

namespace game {

void GPlaySkripta::describe(engine::Describe<GPlaySkripta>& d) {
    MACA_FIELDS(d, LeaderBoardIds, AchIDs, Logovan, konfiguracija);
    MACA_OPS(d, LogujSenaLeaderBord, IzlogujSe, ProveriSignIn, OtkljucajAch, ShowLeaderBoard);
}

platform::GameServices* GPlaySkripta::servisi() const { return engine().service<platform::GameServices>(); }

void GPlaySkripta::awake() {
    // The first scene makes this object each time it loads; the one made first stays.
    for (GPlaySkripta* other : engine().findComponents<GPlaySkripta>())
        if (other != this && other->gameObject().dontDestroyOnLoad()) {
            // Makes start and onDestroy do nothing here; otherwise the duplicate's end would
            // remove the unlock listener of the one that stays.
            duplikat_ = true;
            engine().destroy(&gameObject());
            return;
        }
    engine().markDontDestroyOnLoad(gameObject());
    ucitajKonfiguraciju();
}

void GPlaySkripta::ucitajKonfiguraciju() {
    // Lists filled by the scene take precedence; the file is read only when at least one is empty.
    if (!LeaderBoardIds.empty() && !AchIDs.empty()) return;
    auto text = engine().resources().readText(konfiguracija);
    if (!text) {
        log("game services: no " + konfiguracija + "; achievements and boards stay off");
        return;
    }
    try {
        // Parsing throws here, and so does an entry of the wrong type below, so a single catch
        // handles both. A missing key just gives an empty list.
        auto j = engine::json::parse(*text, nullptr, true, true);
        if (LeaderBoardIds.empty())
            for (auto& b : j.value("LeaderBoardIds", engine::json::array()))
                LeaderBoardIds.push_back(b.get<std::string>());
        if (AchIDs.empty())
            for (auto& a : j.value("AchIDs", engine::json::array())) AchIDs.push_back(a.at("id").get<std::string>());
    } catch (const std::exception& ex) {
        log("game services: " + konfiguracija + " is damaged (" + ex.what() + "); achievements and boards stay off");
        // An entry that throws can leave a list half read. With both emptied, the index checks
        // refuse every achievement and board.
        LeaderBoardIds.clear();
        AchIDs.clear();
    }
}

void GPlaySkripta::start() {
    if (duplikat_) return;
    if (platform::GameServices* s = servisi()) {
        engine::WeakObject self(&gameObject());
        s->onUnlocked([self](const std::string& id) {
            if (engine::GameObject* o = self.get())
                if (auto* g = o->getComponent<GPlaySkripta>()) g->pokaziDostignuce(id);
        });
    }
    engine::Store* st = engine().store();
    // Only the key's presence counts, not the text stored under it.
    if (st && st->hasKey("LogovanSaGoogle")) LogujSenaLeaderBord();
}

void GPlaySkripta::onDestroy() {
    if (duplikat_) return;
    if (platform::GameServices* s = servisi()) s->onUnlocked({});
}

// Does nothing when already signed in. A refused sign-in changes nothing and sends the settings
// panel no message.
void GPlaySkripta::LogujSenaLeaderBord() {
    if (Logovan) return;
    platform::GameServices* s = servisi();
    if (!s) return;
    engine::WeakObject self(&gameObject());
    s->authenticate([self](bool ok) {
        engine::GameObject* o = self.get();
        auto* g = o ? o->getComponent<GPlaySkripta>() : nullptr;
        if (g && ok) g->prijavljen();
    });
}

void GPlaySkripta::prijavljen() {
    // Set before the queue is sent, so an unlock asked for from now on is reported directly
    // instead of being queued.
    Logovan = true;
    if (engine::Store* st = engine().store()) st->setString("LogovanSaGoogle", "aaa");
    javiPodesavanjima("logovan");
    posaljiCekajuca();
}

void GPlaySkripta::ProveriSignIn() {
    platform::GameServices* s = servisi();
    if (s && s->authenticated()) prijavljen();
    else javiPodesavanjima("nijelogovan");
}

void GPlaySkripta::IzlogujSe() {
    Logovan = false;
    if (platform::GameServices* s = servisi()) s->signOut();
    javiPodesavanjima("nijelogovan");
}

void GPlaySkripta::OtkljucajAch(int i) {
    platform::GameServices* s = servisi();
    if (!s) return;
    // Indices are checked before they are queued, so posaljiCekajuca can use them without a check
    // of its own.
    if (i < 0 || i >= static_cast<int>(AchIDs.size())) {
        log("game services: no achievement " + std::to_string(i));
        return;
    }
    // Read before authenticate, whose callback may set Logovan during the call. Testing the flag
    // afterwards could send the same unlock twice, from the queue and from the last line.
    const bool bioPrijavljen = Logovan;
    // Earned before the player was signed in: kept until the sign-in asked for here (or a later
    // one) succeeds, rather than lost - the 51st start does not ask again.
    if (!bioPrijavljen) cekajuPrijavu_.push_back(i);
    engine::WeakObject self(&gameObject());
    s->authenticate([self](bool ok) {
        engine::GameObject* o = self.get();
        auto* g = o ? o->getComponent<GPlaySkripta>() : nullptr;
        if (!g || !ok) return;
        g->Logovan = true;
        g->posaljiCekajuca();
    });
    if (bioPrijavljen) s->reportProgress(AchIDs[static_cast<std::size_t>(i)], 100, {});
}

void GPlaySkripta::posaljiCekajuca() {
    platform::GameServices* s = servisi();
    // Taken out before sending, so a nested call finds an empty queue and sends nothing twice.
    auto cekaju = std::move(cekajuPrijavu_);
    cekajuPrijavu_.clear();
    if (!s) return;
    for (int i : cekaju) s->reportProgress(AchIDs[static_cast<std::size_t>(i)], 100, {});
}

void GPlaySkripta::ShowLeaderBoard(int board) {
    // The boards' own screen belongs to the phone's game services; the best scores are on each
    // game's end screen.
    (void)board;
}

void GPlaySkripta::PublishScore(int board, int score) {
    // Unlike an unlock, a score made while signed out is not kept for later.
    if (!Logovan) return;
    platform::GameServices* s = servisi();
    if (!s || board < 0 || board >= static_cast<int>(LeaderBoardIds.size())) return;
    engine::WeakObject self(&gameObject());
    s->reportScore(score, LeaderBoardIds[static_cast<std::size_t>(board)], [self](bool ok) {
        if (engine::GameObject* o = self.get())
            o->engine().log().write(ok ? "Objavljen rezultat" : "Nije objavljen rezultat");
    });
}

bool GPlaySkripta::JelLogovan() const {
    platform::GameServices* s = servisi();
    // Asks the service itself, so the answer can differ from the Logovan flag.
    return s && s->authenticated();
}

void GPlaySkripta::javiPodesavanjima(const char* stanje) {
    // Where the settings screen is not found, the state is simply not announced.
    if (engine::GameObject* o = engine().find("SettingsGlavniEkran"))
        o->sendMessage("ProverioGoogle", std::string(stanje));
}

void GPlaySkripta::pokaziDostignuce(const std::string& id) {
    log("Otkljucano dostignuce " + id);
    engine::GameObject* o = engine().instantiate("arcade/Dostignuce", &gameObject());
    (void)o;
}

// ---- ObavestenjeDostignuca ----

void ObavestenjeDostignuca::describe(engine::Describe<ObavestenjeDostignuca>& d) { MACA_FIELDS(d, trajanje); }

// Timed from each enabling, on the real clock, so a paused game does not hold the card.
void ObavestenjeDostignuca::onEnable() { pocetak_ = engine().time().realtimeSinceStartup(); }

void ObavestenjeDostignuca::lateUpdate() {
    engine::Engine& e = engine();
    const double t = e.time().realtimeSinceStartup() - pocetak_;
    if (t >= trajanje) {
        e.destroy(&gameObject());
        return;
    }
    // Under the top edge of whatever camera draws it in this scene, dropping in and out.
    engine::Camera* cam = e.cameraFor(gameObject());
    // The time check comes first, so the card still ends on time in a scene where no camera draws
    // it.
    if (!cam) return;
    const engine::Vec2 px = cam->screenSize();
    // Runs from 0 to 1 in the first quarter second and back in the last. With trajanje 3, t =
    // 0.125 gives 0.5, t = 1.5 gives 1 and t = 2.9 gives 0.4.
    const float udji = static_cast<float>(std::min(1.0, std::min(t, trajanje - t) / 0.25));
    engine::Vec3 vrh = cam->screenToWorldPoint({px.x * 0.5f, px.y, 0});
    const float visina = 0.9f;
    // At udji 0 the position is 0.35 above the screen's top edge, at udji 1 it is 0.55 below it.
    vrh.y -= visina * (udji - 0.5f) + 0.1f;
    vrh.z = cam->transform().position().z + 9.0f;
    transform().setPosition(vrh);
}

}  // namespace game
