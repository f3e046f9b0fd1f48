#include "game/screens/ekrani.h"

#include "engine/core/collider.h"
#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "engine/store/store.h"
#include "game/frame/screen_switchers.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"
#include "game/frame/store_keys.h"
#include "game/screens/linkovi.h"
#include "game/frame/kodovi.h"
#include "platform/microphone_permission.h"

namespace game {

namespace {
using F = KontrolaMackeFlags;
}  // namespace

// ---- what the panels share -----------------------------------------------------------------

void PanelSaDugmicima::onEnable() {
    if (dodatniEkran_) F::aktivnidodatniekrani = true;
}

void PanelSaDugmicima::onDisable() {
    if (dodatniEkran_) F::aktivnidodatniekrani = false;
}

void PanelSaDugmicima::update() {
    engine::Engine& e = engine();
    if (e.input().getMouseButtonDown(0)) {
        rez = press_.pressed(e, kamera(), 30);
        if (!rez.empty()) pritisnuto(rez);
    }
    const std::string released = press_.released(e, kamera(), 30);
    if (!released.empty()) pusteno(released);
}

// The back key acts once the frame is over: the main screen's own back-key rule (settings back to
// the room) must not see the screen this key opens.
void PanelSaDugmicima::lateUpdate() {
    if (engine().input().getKeyUp(engine::Key::Back))
        invoke("Nazad", 0, [this] {
            if (isActiveAndEnabled()) nazad();
        });
}

void PanelSaDugmicima::klik(ZvuciSve* zvuci) {
    if (zvuci) zvuci->PustiZvuk(zvuk::Klik);
}

void PanelSaDugmicima::ekran(int n) { engine().send("KontrolaEkrana", kontrolaEkrana::Op::UpaliEkran, n); }

// The host bridge is optional: a scene without it (a test) just does not open the page.
void PanelSaDugmicima::komunikaciji(const char* op) {
    if (engine().find("Komunikacija")) engine().send("Komunikacija", op);
}

void PanelSaDugmicima::pokazi(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// ---- settings --------------------------------------------------------------------------------

void settingsEkran::describe(engine::Describe<settingsEkran>& d) {
    MACA_FIELDS(d, SignInDugme, SignOutDugme);
    MACA_OPS(d, ProverioGoogle, ProveriGoogle);
}

void settingsEkran::onEnable() {
    F::AktivanSettingsEkran = true;
    ProveriGoogle();
}

void settingsEkran::onDisable() { F::AktivanSettingsEkran = false; }

void settingsEkran::ProverioGoogle(const std::string& stanje) {
    const bool in = stanje == "logovan";
    if (SignOutDugme) SignOutDugme->setActive(in);
    if (SignInDugme) SignInDugme->setActive(!in);
}

void settingsEkran::ProveriGoogle() {
    if (engine().find("GooglePlay")) engine().send("GooglePlay", "ProveriSignIn");
}

void settingsCeoEkran::describe(engine::Describe<settingsCeoEkran>& d) {
    MACA_FIELDS(d, CheckOn, CheckOff, kontrolaZvuka, HudCamera, DugmmeMoreGames, DugmmePrivacy, MikrofonOn,
                MikrofonOff);
}

void settingsCeoEkran::start() {
    engine::Store* s = engine().store();
    CheckBool = (s ? s->getInt("KeepOnScreen", 2) : 2) == 1;
    pokazi(CheckOn, CheckBool);
    pokazi(CheckOff, !CheckBool);
    javiGlavu();
}

// The host is told whether the cat is wanted on the desktop (it keeps her there, not the game).
void settingsCeoEkran::javiGlavu() const {
    if (engine().find("Komunikacija"))
        engine().send("Komunikacija", "PodesiChatHead", std::string(CheckBool ? "UpaliHead" : "UgasiHead"));
}

void settingsCeoEkran::onEnable() {
    PanelSaDugmicima::onEnable();
    const Linkovi l = ucitajLinkove(engine());
    pokazi(DugmmeMoreGames, !l.moreGames.empty());
    pokazi(DugmmePrivacy, !l.privacy.empty());
    prikaziMikrofon();
}

// The answer the player gave, as the save keeps it: only a yes ticks the box.
bool settingsCeoEkran::mikrofonDozvoljen() const {
    if (auto* p = engine().service<platform::MicrophonePermission>()) return p->storedAnswer().value_or(false);
    const engine::Store* s = engine().store();
    return s && s->getString(platform::MicrophonePermission::kKey) == "da";
}

void settingsCeoEkran::prikaziMikrofon() {
    const bool da = mikrofonDozvoljen();
    pokazi(MikrofonOn, da);
    pokazi(MikrofonOff, !da);
}

// The answer is the player's own, so it is kept at once; the host hears it as it heard the first
// scene's screen, and a phone's host asks its system there.
void settingsCeoEkran::mikrofon(bool on) {
    if (auto* p = engine().service<platform::MicrophonePermission>()) {
        p->answer(on);
        if (on && !p->devicePresent()) log("podesavanja: mikrofon dozvoljen, ali nijedan nije prikljucen");
    } else if (engine::Store* s = engine().store()) {
        s->setString(platform::MicrophonePermission::kKey, on ? "da" : "ne");
    }
    komunikaciji(on ? "PozoviPermisijuMicrophone" : "OdbioPermisijuMicrophone");
    log(on ? "podesavanja: mikrofon dozvoljen" : "podesavanja: mikrofon zabranjen");
    prikaziMikrofon();
}

void settingsCeoEkran::glava(bool on) {
    CheckBool = on;
    pokazi(CheckOn, on);
    pokazi(CheckOff, !on);
    if (engine::Store* s = engine().store()) s->setInt("KeepOnScreen", on ? 1 : 2);
    javiGlavu();
}

void settingsCeoEkran::pusteno(const std::string& n) {
    if (n == "DugmmeShareContact") {
        klik(kontrolaZvuka);
        ekran(3);
    } else if (n == "DuggmmeHowToPlay") {
        klik(kontrolaZvuka);
        ekran(2);
    } else if (n == "DugmmeCredits") {
        klik(kontrolaZvuka);
        ekran(9);
    } else if (n == "DugmmeMoreGames") {
        klik(kontrolaZvuka);
        komunikaciji("MoreGamesLink");
    } else if (n == "DugmmePrivacy") {
        komunikaciji("PrivacyLink");
    } else if (n == "SignInGoogle") {
        if (engine().find("GooglePlay")) engine().send("GooglePlay", "LogujSenaLeaderBord");
    } else if (n == "SignOutGoogle") {
        if (engine().find("GooglePlay")) engine().send("GooglePlay", "IzlogujSe");
    } else if (n == "DugmmeHead") {
        klik(kontrolaZvuka);
        glava(!CheckBool);
    } else if (n == "DugmmeMikrofon") {
        klik(kontrolaZvuka);
        mikrofon(!mikrofonDozvoljen());
    }
    // "DuggmmeJezik" is the language switch's own.
}

// ---- rating ------------------------------------------------------------------------------------

void rateEkran::describe(engine::Describe<rateEkran>& d) { MACA_FIELDS(d, EkranRate2, HUDCamera, pustiZvuk); }

void rateEkran::onEnable() {
    PanelSaDugmicima::onEnable();
    if (engine::Store* s = engine().store()) s->setString("upaliorejt", "sads");
}

void rateEkran::pusteno(const std::string& n) {
    if (n == "Sad" || n == "Normal") {
        klik(pustiZvuk);
        zatvori();
    } else if (n == "Happy") {
        klik(pustiZvuk);
        zatvori();  // first, so that the second screen's "a panel is open" is the one that stays
        if (EkranRate2) EkranRate2->setActive(true);
    }
}

void rateEkran::nazad() { ekran(5); }

void rate2Ekran::describe(engine::Describe<rate2Ekran>& d) { MACA_FIELDS(d, HUDCamera, pustiZvuk); }

void rate2Ekran::pusteno(const std::string& n) {
    if (n == "Yes") {
        klik(pustiZvuk);
        komunikaciji("RateLink");
        zatvori();
    } else if (n == "No") {
        klik(pustiZvuk);
        zatvori();
    }
}

// ---- share and contact ---------------------------------------------------------------------------

void shareContacrtEkran::describe(engine::Describe<shareContacrtEkran>& d) {
    MACA_FIELDS(d, ctrlZvuka, HudCamera, FaceLike, FollowUs, MailUs, RateUs, Redovi, Pozadina, Kopirano);
}

void shareContacrtEkran::onEnable() {
    PanelSaDugmicima::onEnable();
    const Linkovi l = ucitajLinkove(engine());
    pokazi(FaceLike, !l.like.empty());
    pokazi(FollowUs, !l.follow.empty());
    pokazi(MailUs, !l.mail.empty());
    pokazi(RateUs, !l.rate.empty());
    constexpr float kVrh = 3.1f, kPrviRed = 1.65f, kRazmak = 1.05f;
    int shown = 0;
    for (auto* r : Redovi) {
        if (!r || !r->activeSelf()) continue;
        engine::Vec3 p = r->transform().localPosition();
        p.y = kPrviRed - kRazmak * static_cast<float>(shown++);
        r->transform().setLocalPosition(p);
    }
    if (!Pozadina) return;
    const float visina = (kVrh - kPrviRed) + kRazmak * static_cast<float>(shown) + 0.3f;
    engine::Vec3 p = Pozadina->transform().localPosition();
    p.y = kVrh - visina / 2;
    Pozadina->transform().setLocalPosition(p);
    if (auto* sr = Pozadina->getComponent<engine::SpriteRenderer>()) sr->size.y = visina;
    if (auto* c = Pozadina->getComponent<engine::Collider>()) c->size.y = visina;
    // The "copied" note belongs to the panel: it sits just under its lower edge, however few
    // rows have pages, rather than at a fixed place that only suits the full panel.
    if (!Kopirano) return;
    constexpr float kIspodPanela = 0.15f;
    const auto* note = Kopirano->getComponent<engine::SpriteRenderer>();
    const float polaNapomene = note ? note->size.y / 2 : 0.4f;
    engine::Vec3 q = Kopirano->transform().localPosition();
    q.y = p.y - visina / 2 - kIspodPanela - polaNapomene;
    Kopirano->transform().setLocalPosition(q);
}

void shareContacrtEkran::pusteno(const std::string& n) {
    static const struct {
        const char* dugme;
        const char* poruka;
    } kDugmad[] = {{"1FaceLike", "FaceLike"},
                   {"2FollowUs", "FollowUS"},
                   {"3Share", "Share"},
                   {"4MailUS", "MailUS"},
                   {"5RateUS", "RateUS"}};
    if (n == "ContactDuugmmeClose") {
        klik(ctrlZvuka);
        ekran(1);
        return;
    }
    for (const auto& d : kDugmad)
        if (n == d.dugme) {
            klik(ctrlZvuka);
            komunikaciji(d.poruka);
            // The host puts the share text in the clipboard; the panel says so.
            if (n == "3Share" && Kopirano) Kopirano->setActive(true);
        }
}

// ---- credits and how to play ---------------------------------------------------------------------

void creditsEkran::describe(engine::Describe<creditsEkran>& d) { MACA_FIELDS(d, HudCamera); }

void creditsEkran::pritisnuto(const std::string&) { engine().send("ZvuciSve", ZvuciSve::Op::PustiZvuk, 0); }

void creditsEkran::pusteno(const std::string& n) {
    if (n == "CreditsDuugmmeClose") ekran(7);
}

void howtoplayEkran::describe(engine::Describe<howtoplayEkran>& d) { MACA_FIELDS(d, HudCamera); }

void howtoplayEkran::pritisnuto(const std::string& n) {
    if (n.find("Duugmme") != std::string::npos || n == "CetrvtiDeoPlayGames" || n == "PetiDeoPlayGames" ||
        n == "PlayPiano")
        engine().send("ZvuciSve", ZvuciSve::Op::PustiZvuk, 0);
}

void howtoplayEkran::pusteno(const std::string& n) {
    // The shortcuts are for a cat who is awake and in the mood to play.
    const bool voljna = F::DaliHoceDaSeIgra && !F::DaliSpava;
    if (n == "HowToPlayDuugmmeClose") {
        ekran(1);
    } else if (n == "CetrvtiDeoPlayGames") {
        if (voljna) ekran(4);
    } else if (n == "PetiDeoPlayGames") {
        if (!voljna) return;
        zatvori();
        engine().send("Glavni", "UpaliCarolsizHowToPlay");
    } else if (n == "PlayPiano") {
        if (!voljna) return;
        zatvori();
        engine().send("Glavni", "UpaliPianoizHowToPlay");
    }
}

// ---- the close button that opens flappy ------------------------------------------------------

void xDugme::describe(engine::Describe<xDugme>&) {}

void xDugme::update() {
    engine::Engine& e = engine();
    press_.pressed(e, e.mainCamera(), 1000);
    if (press_.released(e, e.mainCamera(), 1000) == "xDugme") e.loadScene("flappy");
}

}  // namespace game
