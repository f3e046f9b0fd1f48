#include "game/piano/sviranje_soba.h"

#include <algorithm>
#include <charconv>

#include "engine/core/engine.h"
#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"
#include "game/pet/glavni_ekran.h"
#include "game/piano/gradijent.h"
#include "game/piano/tastatura_klavira.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/sound_service.h"
#include "game/frame/kodovi.h"

namespace game {

namespace {
constexpr const char* kStaniPoskok = "StaniPoskok";
constexpr const char* kZatvori = "Zatvori";
}  // namespace

void SviranjeSoba::describe(engine::Describe<SviranjeSoba>& d) {
    MACA_FIELDS(d, celaMacka, gradientPar, parLevo, parDesno, HolderPiano, NoteNeaktivne, NoteAktivne, Note,
                DugmiciGlavni, DugmiciGlavniIznad, HudCamera, Slushanje, kontrolaMacke, KucheAnim, pozicijaMacke, anim);
    MACA_OPS(d, PustiNotu);
}

float SviranjeSoba::razmera(engine::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 1;
    return std::min(screen.x / screen.y, kNajsiri) / kOdnos;
}

int SviranjeSoba::brojIzImena(const std::string& name) {
    if (name.size() <= 4 || name.find("Nota") == std::string::npos) return 0;
    int n = 0;
    const char* first = name.data() + 4;
    const char* last = name.data() + name.size();
    auto [end, err] = std::from_chars(first, last, n);
    return err == std::errc() && end == last && n > 0 ? n : 0;
}

// ---- the room opens and closes --------------------------------------------------------

void SviranjeSoba::onEnable() {
    KontrolaMackeFlags::klavirSoba = true;
    // Worked out whenever the room opens, so a window resized since the last visit fits too.
    if (HolderPiano) {
        const float a = razmera(engine().screenSize());
        HolderPiano->transform().setLocalScale({a, a, 1});
    }
    prsti_.pustiSve();
    osvetli();

    macka_ = engine::WeakObject(celaMacka);
    kontrola_ = engine::WeakObject(kontrolaMacke);
    animObjekat_ = engine::WeakObject(KucheAnim ? &KucheAnim->gameObject() : nullptr);
    if (celaMacka) celaMacka->transform().setPosition(pozicijaMacke);
    if (Slushanje) Slushanje->setActive(false);
    if (kontrolaMacke) kontrolaMacke->setActive(false);
    vracaSe_.clear();
    sakrij(DugmiciGlavni);
    sakrij(DugmiciGlavniIznad);

    // She strikes one of her two dance poses and holds it; each note lets her move a little.
    anim = engine().random().range(0, 2) == 0 ? 100 : 101;
    if (KucheAnim) {
        KucheAnim->setEnabled(true);
        KucheAnim->setInteger("MackaAnimacija", anim);
    }
    cancelInvoke(kStaniPoskok);
    invoke(kStaniPoskok, 0.1, [this] { zaustaviMacku(); });
}

void SviranjeSoba::onDisable() {
    cancelInvoke(kStaniPoskok);
    cancelInvoke(kZatvori);
    KontrolaMackeFlags::klavirSoba = false;
    prsti_.pustiSve();
    if (auto* m = macka_.get()) m->transform().setLocalPosition({0, 0, 0});
    if (animObjekat_.get() && KucheAnim) KucheAnim->setEnabled(true);
    for (auto& w : vracaSe_)
        if (auto* o = w.get()) o->setActive(true);
    vracaSe_.clear();
    if (auto* k = kontrola_.get()) {
        k->setActive(true);
        // The room switch that closes this room has already told the cat to stand idle and
        // whether she may be touched, while her touch object was still hidden here and heard
        // nothing; tell her again, as it would have.
        const auto* glavni = engine().find("Glavni") ? engine().find("Glavni")->getComponent<glavniEkran>() : nullptr;
        k->sendMessage(KontrolaMacke::Op::PremiumAnimacije, reakcija::Miruje);
        k->sendMessage(glavni && glavni->trenutnaSoba == soba::Spavaca ? "OnemoguciKlik" : "OmoguciKlik");
    }
    macka_ = kontrola_ = animObjekat_ = engine::WeakObject();
}

// Only what was shown is hidden, and only that comes back when the room closes.
void SviranjeSoba::sakrij(const std::vector<engine::GameObject*>& list) {
    for (auto* o : list) {
        if (!o || !o->activeSelf()) continue;
        o->setActive(false);
        vracaSe_.emplace_back(o);
    }
}

void SviranjeSoba::zaustaviMacku() {
    if (KucheAnim) KucheAnim->setEnabled(false);
}

// The close button acts as soon as a finger lands on it. The room goes away after this frame's
// updates, so the main screen, which reads the same press after this component, still finds the
// close button under it and not whatever the next room has there.
void SviranjeSoba::zatvori() {
    log("klik na close");
    cancelInvoke(kZatvori);
    invoke(kZatvori, 0, [this] {
        if (engine().find("ZvuciSve")) engine().send("ZvuciSve", ZvuciSve::Op::PustiZvuk, zvuk::Klik);
        engine().send("Glavni", glavniEkran::Op::UkljuciPrethodnu);
    });
}

// ---- every frame ----------------------------------------------------------------------

void SviranjeSoba::update() {
    if (KucheAnim) KucheAnim->setInteger("MackaAnimacija", anim);
    prsti();
    tastatura();
    osvetli();
}

void SviranjeSoba::prsti() {
    engine::Engine& e = engine();
    std::array<bool, PrstiNaDirkama::kPrstiju> naEkranu{};
    auto dirkaNa = [&](engine::Vec2 p, std::string* ime) {
        *ime = RaycastFunct(e, HudCamera, p, 30);
        const int n = brojIzImena(*ime);
        return n <= brojDirki() ? n : 0;
    };
    for (const engine::Touch& t : e.input().touches()) {
        if (!PrstiNaDirkama::pratiSe(t.fingerId)) continue;
        std::string ime;
        if (t.phase == engine::TouchPhase::Began) {
            const int n = dirkaNa(t.position, &ime);
            if (ime == "CloseSviranjeDuggme") zatvori();
            else if (n && prsti_.spusten(t.fingerId, n)) PustiNotu(n);
        } else if (t.phase == engine::TouchPhase::Moved) {
            const int n = dirkaNa(t.position, &ime);
            if (n && prsti_.pomeren(t.fingerId, n)) PustiNotu(n);
        }
        naEkranu[static_cast<std::size_t>(t.fingerId)] = t.phase != engine::TouchPhase::Ended &&
            t.phase != engine::TouchPhase::Canceled;
    }
    prsti_.ostaju(naEkranu);
}

void SviranjeSoba::tastatura() {
    const engine::Input& in = engine().input();
    for (const TasterDirke& t : kTasteriKlavira)
        if (t.dirka <= brojDirki() && in.getKeyDown(t.taster)) PustiNotu(t.dirka);
}

bool SviranjeSoba::upaljena(int n) const {
    if (n < 1 || n > brojDirki()) return false;
    if (prsti_.drzi(n)) return true;
    for (const TasterDirke& t : kTasteriKlavira)
        if (t.dirka == n && engine().input().getKey(t.taster)) return true;
    return false;
}

void SviranjeSoba::osvetli() {
    for (int n = 1; n <= brojDirki(); ++n) {
        const bool on = upaljena(n);
        const auto i = static_cast<std::size_t>(n - 1);
        if (auto* o = NoteNeaktivne[i]) o->setActive(!on);
        if (i < NoteAktivne.size() && NoteAktivne[i]) NoteAktivne[i]->setActive(on);
    }
}

// ---- a note ---------------------------------------------------------------------------

void SviranjeSoba::PustiNotu(int n) {
    if (n < 1 || n > brojDirki()) return;
    const auto i = static_cast<std::size_t>(n - 1);
    if (i < Note.size() && Note[i]) {
        Note[i]->stop();
        Note[i]->play();
    }
    // Each note lets her move for a moment; another before that moment is over starts it again.
    if (KucheAnim) KucheAnim->setEnabled(true);
    cancelInvoke(kStaniPoskok);
    invoke(kStaniPoskok, kPoskok, [this] { zaustaviMacku(); });
    engine::Random& r = engine().random();
    for (engine::ParticleSystem* p : {parLevo, parDesno}) {
        if (!p) continue;
        p->startColor = bojaGradijenta(gradientPar, r.value());
        p->emit(1);
    }
}

}  // namespace game
