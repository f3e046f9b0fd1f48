#include "game/pet/glavni_ekran.h"

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/bedroom/spavanje_macke.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/kodovi.h"
#include "game/frame/screen_switchers.h"
#include "game/frame/sound_service.h"
#include "game/songs/soba_pesama.h"

namespace game {

using F = KontrolaMackeFlags;

namespace {
const engine::Color kSvetlo{1, 1, 1, 1};  // a lit room: the scene as drawn
}  // namespace

void glavniEkran::describe(engine::Describe<glavniEkran>& d) {
    MACA_FIELDS(d, DugmiciDole, DugmiciDoleIznad, DugmiciLevo, DugmiciDesno, SobePozadine, SobeDugmiciEkrani,
                AktivnaStanja, SobeTutorijali, Pokloni, naocare, Odelo, MackaAnim, SkriptaMacka, kontrolaZvuka,
                Spavanje, Pesme, MackaCela, splash, Poljubac, poklonKutija, OblacicGladnaMacka, watchVideoEkarn,
                tryTheseEkran, DressUpEkran, HudCamera, trenutnaSoba, prethodnaSoba);
    MACA_OPS(d, UkljuciSobu, EnergijaSpavacaSobaNaPocetku, UpaliSvetlo, UpaliCarolsizHowToPlay, UpaliPianoizHowToPlay,
             UpaliMiniIgriceIzMisli, HoceDaIgraMiniIgrice, OblaciczaKlavir, StartSlushaAnim, StartSpeak,
             ProveriTutorijal, UpaliOblacicPrviTut, UkljuciPrethodnu);
}

// ---- small helpers ------------------------------------------------------------------

void glavniEkran::setActive(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void glavniEkran::setActive(const std::vector<engine::GameObject*>& list, bool on) {
    for (auto* o : list) setActive(o, on);
}

void glavniEkran::setActiveAt(const std::vector<engine::GameObject*>& list, int i, bool on) {
    if (i >= 0 && i < static_cast<int>(list.size())) setActive(list[i], on);
}

void glavniEkran::show(const std::vector<engine::GameObject*>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->setActive(static_cast<int>(i) == index);
}

void glavniEkran::macka(int code) {
    if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::PremiumAnimacije, code);
}

void glavniEkran::zvuk(int i) {
    if (kontrolaZvuka) kontrolaZvuka->PustiZvuk(i);
}

void glavniEkran::zaustaviZvukove() {
    if (kontrolaZvuka) kontrolaZvuka->ZaustaviZvuk();
}

void glavniEkran::loop(int i, bool on) {
    if (!kontrolaZvuka) return;
    if (on) kontrolaZvuka->PustiLoop(i);
    else kontrolaZvuka->ZaustaviLoop(i);
}

void glavniEkran::setMackaAnimacija(int code) {
    if (MackaAnim) MackaAnim->setInteger("MackaAnimacija", code);
}

// A delayed step. Each name is one pending step: scheduling it again replaces it.
void glavniEkran::zaOdlozeno(const char* name, double delay, std::function<void()> fn) {
    cancelInvoke(name);
    invoke(name, delay, std::move(fn));
}

// ---- start-up -----------------------------------------------------------------------

void glavniEkran::awake() {
    // The first-run tutorial is over before it starts: every tutorial check sees it finished.
    if (auto* s = engine().store()) s->setString("tutorijal", "sadsadasdsad");
    PodesiDugmice();
}

void glavniEkran::start() {
    if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::PodesiDaLiJePrljava);
    if (kontrolaEkranaFlags::izIgrica) UkljuciSobu(soba::Igraonica);
    engine::Store* s = engine().store();
    const int naoc = s ? s->getInt("naocare", 0) : 0;
    if (naoc >= 0) setActiveAt(naocare, naoc, true);
    const int odelo = s ? s->getInt("odelo", 0) : 0;
    if (Odelo) {
        // Outfit pictures live under art/: "Odela/Textura3" is art/Odela/Textura3.svg. An outfit
        // without a picture leaves the cat as she is.
        const std::string path = "art/Odela/Textura" + std::to_string(odelo) + ".svg";
        Odelo->sprite = engine().resources().exists(path) ? path : std::string();
    }
}

void glavniEkran::EnergijaSpavacaSobaNaPocetku(int e) {
    engine::Store* s = engine().store();
    const std::string ostavljen = s ? s->getString("OstavljenDaSpava") : std::string();
    log("************ SAD PODESI ************* " + ostavljen + " " + std::to_string(e));
    if (ostavljen == "da") {
        setActive(splash, true);
        UkljuciSobu(soba::Spavaca);
        prethodnaSoba = 1;
        if (Spavanje) Spavanje->vratiUspavanu(e);
        // A cat who slept her fill is awake in the dark at once; a sleeping one is covered a moment.
        if (e >= 100) setActive(splash, false);
    } else {
        UkljuciSobu(soba::Igraonica);
    }
    zaOdlozeno("splash", 0.5, [this] { setActive(splash, false); });
}

// ---- layout -------------------------------------------------------------------------

void glavniEkran::PodesiDugmice() {
    engine::Camera* cam = HudCamera ? HudCamera : engine().mainCamera();
    if (!cam) return;
    const engine::Vec2 s = engine().screenSize();
    const int W = static_cast<int>(s.x), H = static_cast<int>(s.y);
    // A landscape screen uses the centred square.
    int left = 0, right = W;
    if (H < W) {
        left = W / 2 - H / 2;
        right = H / 2 + W / 2;
    }
    const float L = cam->screenToWorldPoint({static_cast<float>(left), 0, 0}).x;
    const float R = cam->screenToWorldPoint({static_cast<float>(right), 0, 0}).x;
    const float d = (R - L) / 5.0f;
    const float e = L + d * 0.5f;
    auto placeX = [](engine::GameObject* o, float x) {
        if (!o) return;
        engine::Vec3 p = o->transform().position();
        p.x = x;
        o->transform().setPosition(p);
    };
    for (std::size_t i = 0; i < DugmiciDole.size(); ++i) placeX(DugmiciDole[i], e + d * static_cast<float>(i));
    for (std::size_t i = 0; i < DugmiciDoleIznad.size(); ++i)
        placeX(DugmiciDoleIznad[i], e + d * static_cast<float>(i));
    for (auto* o : DugmiciLevo) placeX(o, e);
    if (DugmiciLevo.size() > 10) placeX(DugmiciLevo[10], L + d + 0.5f);
    for (auto* o : DugmiciDesno) placeX(o, e + 4 * d);
    if (DugmiciDesno.size() > 4) placeX(DugmiciDesno[4], e + 4 * d - 1);
    log(std::string("Prima Poruku OsveziStanjeEveryPlay sa arg: ") +
        (KomunikacijaFlags::imaVideoReklame ? "True" : "False"));
    setActiveAt(DugmiciDesno, 2, false);
    setActiveAt(DugmiciDesno, 4, false);
}

void glavniEkran::AnimateButton(engine::GameObject* button, int on) {
    if (!button || on != 1) return;
    const std::string& n = button->name();
    auto* anim = button->getComponent<engine::Animation>();
    if (!anim) return;
    if (n.find("Dugme") != std::string::npos) {
        if (n.find("DugmePesma") != std::string::npos) return;
        anim->play("click_Button", 2.0f);
    } else if (n.find("Dugmme") != std::string::npos) {
        anim->play("click_Button1", 2.5f);
    }
}

// ---- rooms --------------------------------------------------------------------------

void glavniEkran::zajednickiReset() {
    if (Spavanje) Spavanje->osvetli();
    macka(reakcija::Miruje);
    engine().ambient = kSvetlo;
    if (MackaCela) MackaCela->transform().setLocalPosition({0, 0, 0});
    setActive(OblacicGladnaMacka, false);
    loop(zvuk::Hrkanje, false);
}

void glavniEkran::UkljuciSobu(int r) {
    if (r != 0 && poklonKutija && poklonKutija->activeSelf()) poklonKutija->setActive(false);
    napustaSobu(trenutnaSoba, r);
    if (Spavanje) Spavanje->lampa(true);
    log("Palim sobu " + std::to_string(r));
    trenutnaSoba = r;
    setActive(SobeTutorijali, false);
    setActive(DugmiciDole, true);
    setActive(DugmiciDesno, true);
    setActive(DugmiciDoleIznad, false);
    // The highlight follows the bottom row's order: play room, dress-up, kitchen, bathroom, bedroom.
    static const int kHighlight[] = {0, 4, 1, 2, 3};
    if (r >= 0 && r <= 4) setActiveAt(DugmiciDoleIznad, kHighlight[r], true);
    setActiveAt(DugmiciDesno, 2, false);
    setActiveAt(DugmiciDesno, 4, false);
    switch (r) {
        case soba::Igraonica:
            engine().send("KontrolaEkrana", kontrolaEkrana::Op::UpaliEkran, 5);
            zajednickiReset();
            break;
        case soba::Spavaca:
            if (!Spavanje || Spavanje->otvori()) {
                // A lit bedroom: she stands awake where the other rooms stand her.
                macka(reakcija::Miruje);
                if (MackaCela) MackaCela->transform().setLocalPosition({0, 0, 0});
            }
            setActive(OblacicGladnaMacka, false);
            if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OnemoguciKlik);
            break;
        case soba::Pesme:
            setActive(DugmiciDole, false);
            setActive(DugmiciDesno, false);
            loop(zvuk::Hrkanje, false);
            break;
        case soba::DressUp:
        case soba::Kuhinja:
        case soba::Kupatilo:
        case soba::Klavir: zajednickiReset(); break;
        default: break;
    }
    show(AktivnaStanja, r);
    show(SobePozadine, r);
    show(SobeDugmiciEkrani, r);
    if (r != soba::Spavaca && SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OmoguciKlik);
}

// Whatever way a room is left (its own back button, another room's button, the settings
// panel's close, the back key), what it had started ends with it: the songs and the dance of
// the songs room, and the bedroom's nap.
void glavniEkran::napustaSobu(int stara, int nova) {
    if (stara == nova) return;
    if (stara == soba::Pesme && Pesme) Pesme->napusti();
    if (stara == soba::Spavaca && Spavanje) Spavanje->napusti();
}

void glavniEkran::UkljuciPrethodnu() {
    log("UkljuciPrethodnu " + std::to_string(prethodnaSoba));
    F::klavirSoba = false;
    UkljuciSobu(prethodnaSoba);
}

// ---- input --------------------------------------------------------------------------

// The back key is read after every update of the frame, so the needs model (which quits the
// game on the back key unless one of these screens is open) sees the screens as they were.
void glavniEkran::lateUpdate() {
    if (!engine().input().getKeyUp(engine::Key::Back)) return;
    if (F::AktivanSettingsEkran) {
        UkljuciSobu(prethodnaSoba);
    } else if (F::MuzickaSoba) {
        if (Pesme) Pesme->UgasiCarols();
        UkljuciSobu(prethodnaSoba);
    } else if (F::klavirSoba) {
        F::klavirSoba = false;
        UkljuciSobu(prethodnaSoba);
    }
}

void glavniEkran::update() {
    engine::Engine& e = engine();
    const bool dressUpShown = DressUpEkran && DressUpEkran->activeInHierarchy();
    const bool wasPressed = e.input().getMouseButtonDown(0);
    const std::string pressed = press_.pressed(e, HudCamera, 30);
    if (wasPressed) {
        rez = pressed;
        if (!pressed.empty() && !dressUpShown) AnimateButton(e.find(pressed), 1);
    }
    if (!e.input().getMouseButtonUp(0)) return;
    if (rez.empty() || dressUpShown) {
        const bool songsShown = SobePozadine.size() > 6 && SobePozadine[6] && SobePozadine[6]->activeSelf();
        if (songsShown && Pesme) Pesme->skupiMeni();
        press_.released(e, HudCamera, 30);
        return;
    }
    const std::string released = press_.released(e, HudCamera, 30);
    if (!released.empty()) dugme(released);
}

// ---- hints and the talking cycle's requests ---------------------------------------------

// The nap's end comes from the needs model; the hints of the other rooms make way for the lamp's.
void glavniEkran::UpaliSvetlo() {
    log("Prima poruku");
    setActive(SobeTutorijali, false);
    if (Spavanje) Spavanje->probudiUTami();
}

void glavniEkran::HoceDaIgraMiniIgrice() {
    setActive(SobeTutorijali, false);
    setActiveAt(SobeTutorijali, 10, true);
    setActiveAt(SobeTutorijali, 11, true);
    zaOdlozeno("SakrijOblacice", 4.0, [this] { setActive(SobeTutorijali, false); });
}

void glavniEkran::OblaciczaKlavir() {
    setActive(SobeTutorijali, false);
    setActiveAt(SobeTutorijali, 14, true);
    zaOdlozeno("SakrijOblacice", 4.0, [this] { setActive(SobeTutorijali, false); });
}

void glavniEkran::StartSlushaAnim() { setMackaAnimacija(reakcija::Slusa); }
void glavniEkran::StartSpeak() { setMackaAnimacija(reakcija::Odgovara); }

void glavniEkran::UpaliOblacicPrviTut() {
    zaOdlozeno("PrviTut", 2.0, [this] { setActiveAt(SobeTutorijali, 0, true); });
}

void glavniEkran::UpaliCarolsizHowToPlay() {
    if (!hoceDaSeIgra()) {
        macka(reakcija::Odbija);
        return;
    }
    UkljuciSobu(soba::Pesme);
    if (Pesme) Pesme->PokreniCarols();
}

// The mini-games button, and the cat's wish for a game in her thought bubble: the hub opens as
// from the menu, if she is (still) in the mood to play.
void glavniEkran::UpaliMiniIgriceIzMisli() {
    zaustaviZvukove();
    macka(reakcija::Miruje);
    if (!hoceDaSeIgra()) {
        macka(reakcija::Odbija);
        return;
    }
    zvuk(zvuk::Klik);
    zaOdlozeno("MoreGames", 0.4, [this] {
        if (hoceDaSeIgra()) {
            F::zoviLeaderBoard = true;
            F::paliMiniGamesizLevoMenija = true;
            log("MINI GAMES");
            engine().send("KontrolaEkrana", kontrolaEkrana::Op::UpaliEkran, 4);
        } else {
            macka(reakcija::Odbija);
        }
    });
}

void glavniEkran::UpaliPianoizHowToPlay() {
    if (hoceDaSeIgra()) UkljuciSobu(soba::Klavir);
    else macka(reakcija::Odbija);
}

}  // namespace game
