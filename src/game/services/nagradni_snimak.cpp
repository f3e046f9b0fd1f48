/*
 * Runs the clip as a modal screen: enabling it freezes the game's time and raises two shared
 * flags, each frame advances it on real time, and one ending puts everything back and reports
 * whether it was watched through. NagradniSnimakPlayer makes the clip from its prefab and then
 * hands it the callback. The earlier time scale and extra-screens flag are held in the component
 * until zavrsi or onDestroy restores them, and gotov_ lets only the first of the two do so.
 */
#include "game/services/nagradni_snimak.h"

#include <cmath>

#include "engine/core/collider.h"
#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"

namespace game {

void NagradniSnimak::describe(engine::Describe<NagradniSnimak>& d) {
    d.field("kamera", &NagradniSnimak::kamera);
    d.field("odbrojavanje", &NagradniSnimak::odbrojavanje);
    d.field("dugmeZatvori", &NagradniSnimak::dugmeZatvori);
    d.field("macka", &NagradniSnimak::macka);
    d.field("traka", &NagradniSnimak::traka);
    d.field("pesme", &NagradniSnimak::pesme);
    d.field("note", &NagradniSnimak::note);
    d.field("trajanje", &NagradniSnimak::trajanje);
}

namespace {
void naSloj(engine::GameObject& o, int layer) {
    o.setLayer(layer);
    for (auto& c : o.children()) naSloj(*c, layer);
}
}  // namespace

void NagradniSnimak::awake() {
    // Everything of the clip is drawn and touched through its own camera alone, the cat from
    // her shared prefab too.
    naSloj(gameObject(), engine().layerIndex("Snimak"));
}

void NagradniSnimak::onEnable() {
    Instanca = this;
    NagradniSnimakFlags::prikazan = true;
    engine::Engine& e = engine();
    // Saved before it is overwritten, since the game may already be paused or slowed; putting back
    // a plain 1 would start it moving.
    staraSkala_ = e.time().timeScale;
    e.time().timeScale = 0;
    staroDodatni_ = KontrolaMackeFlags::aktivnidodatniekrani;
    KontrolaMackeFlags::aktivnidodatniekrani = true;
    if (!pesme.empty()) pesma_ = e.random().range(0, static_cast<int>(pesme.size()));
    log("NagradniSnimak: pesma " + std::to_string(pesma_ + 1));
}

// The song starts once the clip's objects are all alive.
void NagradniSnimak::start() {
    if (pesma_ >= 0)
        if (engine::AudioSource* s = pesme[static_cast<std::size_t>(pesma_)]) s->play();
}

void NagradniSnimak::update() {
    if (gotov_) return;
    engine::Engine& e = engine();
    // Unscaled time, because onEnable set the time scale to 0 and scaled time would never move the
    // clip on.
    proteklo_ += e.time().unscaledDeltaTime;
    const float ostalo = std::max(0.0f, trajanje - proteklo_);
    // Rounded up: with 14.2 s left it shows 15, and 0 appears only when the time has run out.
    if (odbrojavanje) odbrojavanje->text = std::to_string(static_cast<int>(std::ceil(ostalo)));
    if (traka) traka->transform().setLocalScale({std::min(1.0f, proteklo_ / trajanje), 1, 1});
    pleshi();

    // Its own buttons, hit straight through its own camera: the game's guard blocks every
    // other touch while the clip is up.
    engine::Input& in = e.input();
    auto pogodak = [&]() -> std::string {
        if (!kamera) return {};
        const engine::RaycastHit h = e.raycast(kamera->screenPointToRay(in.mousePosition()), 30, kamera->cullingMask);
        return h ? h.gameObject()->name() : std::string();
    };
    if (in.getMouseButtonDown(0)) pritisnut_ = pogodak();
    // Press and release must both land on the close button, compared by object name, so sliding
    // off it before letting go cancels the press.
    if (in.getMouseButtonUp(0) && dugmeZatvori && !pritisnut_.empty() && pritisnut_ == dugmeZatvori->name() &&
        pogodak() == pritisnut_) {
        zavrsi(false);
        return;
    }
    if (in.getKeyUp(engine::Key::Back)) {
        zavrsi(false);
        return;
    }
    // Checked last, so a close or Back in the final frame still counts as ended early.
    if (proteklo_ >= trajanje) zavrsi(true);
}

// She sways to the beat, hops on every other one, and the notes rise in turn.
void NagradniSnimak::pleshi() {
    const float t = proteklo_;
    // 1.1 beats a second. Half of takt drives the sway, so she leans to 9 degrees one way and back
    // in one beat of about 0.91 s, then goes the other way.
    const float takt = 2.0f * 3.14159265f * t * 1.1f;
    if (macka) {
        macka->transform().setLocalEulerAngles({0, 0, 9.0f * std::sin(takt * 0.5f)});
        engine::Vec3 p = macka->transform().localPosition();
        p.y = -2.2f + 0.18f * std::fabs(std::sin(takt * 0.5f));
        macka->transform().setLocalPosition(p);
    }
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (!note[i]) continue;
        // Each note climbs once in about 1.67 s, offset by its share of the count: of four notes,
        // note 1 starts at phase 0.25, which is y = 0.95.
        const float faza = std::fmod(t * 0.6f + static_cast<float>(i) / static_cast<float>(note.size()), 1.0f);
        engine::Vec3 p = note[i]->transform().localPosition();
        p.y = 0.2f + 3.0f * faza;
        p.x = (i % 2 ? 2.0f : -2.0f) + 0.35f * std::sin(takt * 0.5f + static_cast<float>(i));
        note[i]->transform().setLocalPosition(p);
        // Grows in over the first 15% of the climb and shrinks out over the last 20%, so the jump
        // back to the bottom happens at size 0.
        const float s = faza < 0.15f ? faza / 0.15f : (faza > 0.8f ? (1 - faza) / 0.2f : 1.0f);
        note[i]->transform().setLocalScale({s, s, 1});
    }
}

void NagradniSnimak::zavrsi(bool doKraja) {
    if (gotov_) return;
    // Set before anything else, so that the destroy below does not make onDestroy restore and
    // report a second time.
    gotov_ = true;
    engine::Engine& e = engine();
    for (engine::AudioSource* s : pesme)
        if (s) s->stop();
    e.time().timeScale = staraSkala_;
    KontrolaMackeFlags::aktivnidodatniekrani = staroDodatni_;
    NagradniSnimakFlags::prikazan = false;
    log(doKraja ? "NagradniSnimak: odgledan do kraja" : "NagradniSnimak: zatvoren pre kraja");
    // The callback runs after the game's state is restored, so what it changes there stays.
    // Instanca is cleared only in onDestroy, so a play() made from inside the callback returns
    // false.
    auto k = std::move(kraj);
    kraj = nullptr;
    if (k) k(doKraja);
    e.destroy(&gameObject());
}

void NagradniSnimak::onDestroy() {
    // Taken away before its end (the app closed, a new launch): nothing is paid, and the game
    // below gets its time and its touches back.
    if (!gotov_) {
        gotov_ = true;
        engine().time().timeScale = staraSkala_;
        KontrolaMackeFlags::aktivnidodatniekrani = staroDodatni_;
        NagradniSnimakFlags::prikazan = false;
        if (kraj) kraj(false);
    }
    if (Instanca == this) Instanca = nullptr;
}

// False means that no clip was started and done will not be called, either because one is still up
// or because the prefab is missing or lacks the component.
bool NagradniSnimakPlayer::play(std::function<void(bool watchedToEnd)> done) {
    if (NagradniSnimak::Instanca) return false;
    engine::GameObject* o = engine_.instantiate(kSablon);
    auto* s = o ? o->getComponent<NagradniSnimak>() : nullptr;
    if (!s) {
        engine_.log().warn(std::string("NagradniSnimak: nema sablona ") + kSablon);
        if (o) engine_.destroy(o);
        return false;
    }
    s->kraj = std::move(done);
    return true;
}

std::unique_ptr<platform::RewardVideoPlayer> napraviNagradniSnimak(engine::Engine& e) {
    return std::make_unique<NagradniSnimakPlayer>(e);
}

}  // namespace game
