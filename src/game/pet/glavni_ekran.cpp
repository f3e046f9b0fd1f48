#include "game/pet/glavni_ekran.h"

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/sound_service.h"
#include "game/frame/store_keys.h"
#include "game/bedroom/spavaca_soba.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/screen_switchers.h"
#include "game/needs/kontrola_energija.h"
#include "game/frame/kodovi.h"

namespace game {

using F = KontrolaMackeFlags;

namespace {
const engine::Color kSvetlo{1, 1, 1, 1};  // a lit room: the scene as drawn
}  // namespace

void glavniEkran::describe(engine::Describe<glavniEkran>& d) {
    MACA_FIELDS(d, DugmiciDole, DugmiciDoleIznad, DugmiciLevo, DugmiciDesno, SobePozadine, SobeDugmiciEkrani,
                AktivnaStanja, SobeTutorijali, rukaPokazivac, SijalicaOnOFF, Pokloni, naocare, Odelo, Pesmica, ImePesme,
                StrelicaPadajuci, PadajuciAnim, MackaAnim, SkriptaMacka, kontrolaZvuka, MackaCela, SpavanjeGame, splash,
                Poljubac, poklonKutija, zvezdicePotion, OblacicGladnaMacka, watchVideoEkarn, tryTheseEkran,
                DressUpEkran, HudCamera, Tamna, trenutnaSoba, prethodnaSoba, Svetlo, vracaSeSaSpavanja, DaLiSpavaMacka,
                MeniCarolsGore, trenutnaPesma, randPesme, kojaAnimPesme);
    MACA_OPS(d, UkljuciSobu, EnergijaSpavacaSobaNaPocetku, UpaliSvetlo, UpaliCarolsizHowToPlay, UpaliPianoizHowToPlay,
             UpaliMiniIgriceIzMisli, HoceDaIgraMiniIgrice, OblaciczaKlavir, StartSlushaAnim, StartSpeak,
             ProveriTutorijal, UpaliOblacicPrviTut, PoslePaljenjaSvetla, UkljuciPrethodnu, PokreniCarols, UgasiCarols);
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

void glavniEkran::lampa(bool lit) {
    setActiveAt(SijalicaOnOFF, 0, lit);
    setActiveAt(SijalicaOnOFF, 1, !lit);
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
        if (e >= 100) {
            // She slept her fill while the game was closed: the room is still dark, she is awake.
            Svetlo = true;
            F::DaliSpava = false;
            stopRoutine("UpaliZZZ");
            if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OmoguciKlik);
            setActive(SpavanjeGame, false);
            engine().ambient = Tamna;
            setActiveAt(SobeTutorijali, 9, false);
            lampa(false);
            loop(12, false);
            setActive(splash, false);
            vracaSeSaSpavanja = true;
            log(" +++++ PALIM IDLE ANIM ");
            macka(reakcija::Miruje);
        } else {
            if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OnemoguciKlik);
            macka(reakcija::Spava);
            Svetlo = true;
            F::DaliSpava = true;
            upaliZZZ();
            loop(12, true);
            engine().ambient = Tamna;
            lampa(false);
            vracaSeSaSpavanja = false;
            log(" +++++ PALIM SPAVANJE ");
        }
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
    setActive(SpavanjeGame, false);
    Svetlo = false;
    macka(reakcija::Miruje);
    engine().ambient = kSvetlo;
    if (MackaCela) MackaCela->transform().setLocalPosition({0, 0, 0});
    setActive(OblacicGladnaMacka, false);
    loop(12, false);
}

void glavniEkran::UkljuciSobu(int r) {
    if (r != 0 && poklonKutija && poklonKutija->activeSelf()) poklonKutija->setActive(false);
    napustaSobu(trenutnaSoba, r);
    lampa(true);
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
        case 0:
            engine().send("KontrolaEkrana", kontrolaEkrana::Op::UpaliEkran, 5);
            zajednickiReset();
            break;
        case 1:
            if (!Svetlo) {
                stopRoutine("UpaliZZZ");
                setActive(SpavanjeGame, false);
                macka(reakcija::Miruje);
                engine().ambient = kSvetlo;
                if (MackaCela) MackaCela->transform().setLocalPosition({0, 0, 0});
                lampa(true);
            } else {
                lampa(false);
            }
            setActive(OblacicGladnaMacka, false);
            if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OnemoguciKlik);
            break;
        case 6:
            setActive(DugmiciDole, false);
            setActive(DugmiciDesno, false);
            loop(12, false);
            break;
        case 2:
        case 3:
        case 4:
        case 7: zajednickiReset(); break;
        default: break;
    }
    show(AktivnaStanja, r);
    show(SobePozadine, r);
    show(SobeDugmiciEkrani, r);
    if (r != 1 && SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OmoguciKlik);
}

// Whatever way a room is left (its own back button, another room's button, the settings
// panel's close, the back key), what it had started ends with it: the songs and the dance of
// the songs room, and the bedroom's coming Z's (a nap ends when the bedroom is left, so Z's that
// came up later would show a sleeping cat in a lit room).
void glavniEkran::napustaSobu(int stara, int nova) {
    if (stara == nova) return;
    if (stara == 6) {
        UgasiCarols();
        for (auto* p : Pesmica)
            if (p) p->stop();
        trenutnaPesma = -1;
    }
    if (stara == 1) {
        stopRoutine("UpaliZZZ");
        setActive(SpavanjeGame, false);
        DaLiSpavaMacka = false;
    }
}

void glavniEkran::dugmeSobe(int room) {
    zaustaviZvukove();
    zvuk(zvuk::Klik);
    UkljuciSobu(room);
    prethodnaSoba = room;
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
        UgasiCarols();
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
        if (songsShown) skupiMeni();
        press_.released(e, HudCamera, 30);
        return;
    }
    const std::string released = press_.released(e, HudCamera, 30);
    if (!released.empty()) dugme(released);
}

void glavniEkran::prekiniIPusti(int code) {
    setActive(Poljubac, false);
    setActive(poklonKutija, false);
    setActiveAt(SobeTutorijali, 12, false);
    setActive(Pokloni, false);
    zaOdlozeno("prekiniIPusti", 0.01, [this, code] { macka(code); });
}

void glavniEkran::dugme(const std::string& n) {
    engine::Store* s = engine().store();
    if (n == "DugmeSobaIgra") dugmeSobe(soba::Igraonica);
    else if (n == "DugmeSpavacaSoba") dugmeSobe(soba::Spavaca);
    else if (n == "DugmeDressUp") dugmeSobe(soba::DressUp);
    else if (n == "DugmeKuhinja") {
        dugmeSobe(soba::Kuhinja);
        if (s) upisiKljuc(*s, "KuhinjaDugme", "sadsa");
    } else if (n == "DugmeKupatilo") {
        dugmeSobe(soba::Kupatilo);
        if (s) upisiKljuc(*s, "KupatiloDugme", "sadsa");
    } else if (n == "DugmeSettings") {
        if (prethodnaSoba != soba::Spavaca) {
            zaustaviZvukove();
            macka(reakcija::Miruje);
        }
        zvuk(zvuk::Klik);
        engine().send("KontrolaEkrana", kontrolaEkrana::Op::UpaliEkran, 7);
    } else if (n == "DuugmmeClose") {
        zvuk(zvuk::Klik);
        log("DuugmmeClose " + std::to_string(prethodnaSoba));
        UkljuciSobu(prethodnaSoba);
    } else if (n == "MoreGamesDugme") {
        UpaliMiniIgriceIzMisli();
    } else if (n == "PlayMusicDugme") {
        macka(reakcija::Miruje);
        zaustaviZvukove();
        if (!hoceDaSeIgra()) {
            macka(reakcija::Odbija);
        } else {
            zvuk(zvuk::Klik);
            zaOdlozeno("PlayMusic", 0.4, [this] {
                if (hoceDaSeIgra()) {
                    UkljuciSobu(soba::Pesme);
                    PokreniCarols();
                } else {
                    macka(reakcija::Odbija);
                }
            });
        }
    } else if (n == "DugmeKlavirSoba") {
        zaustaviZvukove();
        if (!hoceDaSeIgra()) {
            macka(reakcija::Odbija);
        } else {
            zvuk(zvuk::Klik);
            zaOdlozeno("Klavir", 0.4, [this] { UkljuciSobu(soba::Klavir); });
        }
    } else if (n == "DugmeBackCarols") {
        zvuk(zvuk::Klik);
        zaOdlozeno("BackCarols", 0.4, [this] {
            UkljuciSobu(prethodnaSoba);
            UgasiCarols();
        });
    } else if (n == "DugmeBackSviranje") {
        zvuk(zvuk::Klik);
        zaOdlozeno("BackSviranje", 0.4, [this] {
            F::klavirSoba = false;
            UkljuciSobu(prethodnaSoba);
        });
    } else if (n == "PoljubacDugme") {
        log("PoljubacDugme");
        zaustaviZvukove();
        macka(reakcija::Miruje);
        prekiniIPusti(reakcija::Poljubac);
        if (hoceDaSeIgra()) {
            zaOdlozeno("Poljubac", 0.5, [this] {
                setActive(Poljubac, true);
                zaOdlozeno("PoljubacKraj", 2.0, [this] { setActive(Poljubac, false); });
            });
        }
    } else if (n == "PoklonDugme") {
        log("PoklonDugme");
        zaustaviZvukove();
        macka(reakcija::Miruje);
        prekiniIPusti(reakcija::Poklon);
        if (hoceDaSeIgra()) {
            setActive(poklonKutija, true);
            zvuk(zvuk::Poklon);
            if (s && !imaKljuc(*s, "poklontut")) {
                upisiKljuc(*s, "poklontut", "sad");
                zaOdlozeno("PoklonTut", 1.0, [this] { setActiveAt(SobeTutorijali, 12, true); });
            }
        }
    } else if (n == "PoklonceCol") {
        zvuk(zvuk::Klik);
        log("Poklonce");
        setActiveAt(SobeTutorijali, 12, false);
        setActive(poklonKutija, false);
        const int r = engine().random().range(0, 3);
        setActiveAt(Pokloni, poklonZaBroj(r), true);
    } else if (n == "IgraDugme") {
        log("IgraDugme");
        zaustaviZvukove();
        macka(reakcija::Miruje);
        prekiniIPusti(reakcija::Igra);
    } else if (n == "KlupkoDugme") {
        log("KlupkoDugme");
        macka(reakcija::Miruje);
        zaustaviZvukove();
        prekiniIPusti(reakcija::Klupko);
    } else if (n == "KovcegDuggme") {
        zvuk(zvuk::Klik);
        log("Kovceg Dugme");
        if (s && !imaKljuc(*s, "PrviPutWatchVideoDijalog")) {
            upisiKljuc(*s, "PrviPutWatchVideoDijalog", "sss");
            setActive(watchVideoEkarn, true);
        } else if (KomunikacijaFlags::imaAdMobVideo) {
            setActive(watchVideoEkarn, true);
        } else if (engine().find("Komunikacija")) {
            engine().send("Komunikacija", "PustiVideoReklame");
        }
    } else if (n == "TryThesePosleTutorijala") {
        zvuk(zvuk::Klik);
        setActive(tryTheseEkran, false);
    } else if (n == "ColCarrols") {
        toggleMeni();
    } else if (n == "DugggmePesmaAktivna") {
        zvuk(zvuk::Klik);
        toggleMeni();
    } else if (n.rfind("DugmePesma", 0) == 0 && n.size() == 11 && n[10] >= '1' && n[10] <= '6') {
        zvuk(zvuk::Klik);
        PustiPesmu(n[10] - '1', "dsad");
    } else if (n == "DugmeSpavanje") {
        dugmeSpavanje();
    } else if (n == "DugmePotion") {
        dugmePotion();
    } else if (n == "Krevet") {
        zvuk(zvuk::Papricica);
    }
}

// ---- bedroom ------------------------------------------------------------------------

// The Z's come up over the sleeping cat a moment after she has lain down.
void glavniEkran::upaliZZZ() {
    startRoutine(
        [](glavniEkran* self) -> engine::Routine {
            co_await engine::wait(2.0);
            if (self->engine().find("SpavanjeRoom")) self->setActive(self->SpavanjeGame, true);
            co_await engine::wait(2.0);
        }(this),
        "UpaliZZZ");
}

void glavniEkran::ugasiSvetloBezSna() {
    Svetlo = true;
    engine().ambient = Tamna;
    lampa(false);
}

void glavniEkran::dugmeSpavanje() {
    engine::Engine& e = engine();
    if (Svetlo) {
        // Light on, and the cat wakes.
        Svetlo = false;
        F::DaliSpava = false;
        loop(12, false);
        stopRoutine("UpaliZZZ");
        if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OmoguciKlik);
        setActive(SpavanjeGame, false);
        e.ambient = kSvetlo;
        const int energija = e.store() ? e.store()->getInt("EnergijaSpavacaSoba", 0) : 0;
        log("*******ENERGIJA JE  ***** " + std::to_string(energija) + "  a vraca se sa spavanja je  " +
            (vracaSeSaSpavanja ? "True" : "False"));
        if (energija <= 99 && !e.find("Muve")) {
            macka(reakcija::ProbudjenaRano);  // woken too early
            zvuk(zvuk::ProbudjenaRano);
        } else if (vracaSeSaSpavanja) {
            vracaSeSaSpavanja = false;
            macka(reakcija::Zeva);
        } else {
            macka(reakcija::Miruje);
        }
        setActiveAt(SobeTutorijali, 13, false);
        zvuk(zvuk::SvetloUpaljeno);
        lampa(true);
        DaLiSpavaMacka = false;
        return;
    }
    if (!F::DaLiHoceDaSpava || e.find("Muve")) {
        setActiveAt(SobeTutorijali, 13, false);
        if (F::GladnaMacka) {
            log(std::string("Ako nece da spava a gladna je ") + (Svetlo ? "True" : "False"));
            macka(reakcija::Gladna);
            setActive(OblacicGladnaMacka, true);
            zaOdlozeno("GladnaOblak", 2.0, [this] { setActive(OblacicGladnaMacka, false); });
        } else if (F::TraziDaSeKupa) {
            log("Ako nece da spava a trazi da se kupa");
            macka(reakcija::Prljava);
        } else {
            log("Ako nece da spava a legla da spava");
            ugasiSvetloBezSna();
            macka(reakcija::Odbija);  // her refusal silences what plays, so the switch's click comes after it
            zvuk(zvuk::SvetloUgaseno);
            return;
        }
        ugasiSvetloBezSna();
        zvuk(zvuk::SvetloUgaseno);
        return;
    }
    // Willing: lights out, and she goes to sleep.
    if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OnemoguciKlik);
    setActiveAt(SobeTutorijali, 9, false);
    setActiveAt(rukaPokazivac, 5, false);
    Svetlo = true;
    F::DaliSpava = true;
    loop(12, true);
    upaliZZZ();
    e.ambient = Tamna;
    if (e.find("SpavanjeRoom")) macka(reakcija::Lega);
    log("SPAVAM I PALIM REKLAME");
    if (e.find("Komunikacija")) e.send("Komunikacija", "Reklame", std::string("Spavanje"));
    zvuk(zvuk::SvetloUgaseno);
    lampa(false);
    DaLiSpavaMacka = true;
}

void glavniEkran::UpaliSvetlo() {
    log("Prima poruku");
    setActive(SobeTutorijali, false);
    setActiveAt(SobeTutorijali, 13, true);
    setActive(SpavanjeGame, false);
    stopRoutine("UpaliZZZ");
    if (SkriptaMacka) SkriptaMacka->sendMessage(KontrolaMacke::Op::OmoguciKlik);
    loop(12, false);
    vracaSeSaSpavanja = true;
    macka(reakcija::Miruje);
}

void glavniEkran::dugmePotion() {
    engine::Engine& e = engine();
    zvuk(zvuk::Klik);
    log("DugmePotion");
    engine::Store* s = e.store();
    const int c = s ? s->getInt("kolicinaPotoins", 0) : 0;
    if (c < 1) {
        setActive(watchVideoEkarn, true);
        return;
    }
    s->setInt("kolicinaPotoins", c - 1);
    log("DugmePotion " + std::to_string(c - 1));
    if (e.find("Dugmici")) e.send("Dugmici", KontrolaEnergija::Op::PopioPotionSpavacaSoba);
    if (e.find("Komunikacija")) e.send("Komunikacija", "FlurryDogadjaj", std::string("Popoio Potion"));
    if (e.find("SpavanjeRoom")) e.send("SpavanjeRoom", spavacaSoba::Op::PodesiBrojPotiona);
    setActive(zvezdicePotion, true);
    zvuk(zvuk::Napitak);
}

// ---- hints and the talking cycle's requests ---------------------------------------------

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

void glavniEkran::PoslePaljenjaSvetla() {
    zaOdlozeno("PoslePaljenja", 1.0, [this] {
        if (!F::GladnaMacka) return;
        setActive(OblacicGladnaMacka, true);
        macka(reakcija::Gladna);
        zaOdlozeno("GladnaOblak", 2.0, [this] { setActive(OblacicGladnaMacka, false); });
    });
}

void glavniEkran::UpaliCarolsizHowToPlay() {
    if (!hoceDaSeIgra()) {
        macka(reakcija::Odbija);
        return;
    }
    UkljuciSobu(soba::Pesme);
    PokreniCarols();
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

// ---- songs room ---------------------------------------------------------------------

std::string glavniEkran::imePesme(int broj) {
    switch (broj) {
        case 51: return "灿阳叠奏";
        case 52: return "掌声跃动的尤克里里";
        case 53: return "周六市集漫游记";
        case 54: return "欢乐吉他尤克里里";
        case 55: return "尤克里里与雪橇铃";
        case 60: return "至臻乐观主义";
        default: return {};
    }
}

void glavniEkran::skupiMeni() {
    MeniCarolsGore = true;
    if (PadajuciAnim) PadajuciAnim->setBool("JesteGore", true);
    if (StrelicaPadajuci) StrelicaPadajuci->transform().setLocalScale({2, 2, 2});
}

void glavniEkran::toggleMeni() {
    if (MeniCarolsGore) {
        MeniCarolsGore = false;
        if (PadajuciAnim) PadajuciAnim->setBool("JesteGore", false);
        if (StrelicaPadajuci) StrelicaPadajuci->transform().setLocalScale({2, -2, 2});
    } else {
        skupiMeni();
    }
}

void glavniEkran::PokreniCarols() {
    if (StrelicaPadajuci) StrelicaPadajuci->transform().setLocalScale({2, 2, 2});
    MeniCarolsGore = true;
    trenutnaPesma = -1;
    PustiPesmu(1, "prviput");
    zaOdlozeno("PocetakIgre", 0.1, [this] {
        randPesme = engine().random().range(0, 2);
        setMackaAnimacija(reakcija::Miruje);
        zaOdlozeno("PocetakIgre", 0.05, [this] { setMackaAnimacija(randPesme == 1 ? 100 : 101); });
    });
}

void glavniEkran::PustiPesmu(int k, const std::string& tag) {
    if (k < 0 || k > 5) return;
    if (k != trenutnaPesma) {
        if (ImePesme) ImePesme->text = imePesme(brojkeZaPesme[k]);
        cancelInvoke("SledecaPesma");
        trenutnaPesma = k;
        log("pusta pesmu: " + std::to_string(k));
        for (int i = 0; i < static_cast<int>(Pesmica.size()); ++i) {
            if (!Pesmica[i]) continue;
            if (i == k) Pesmica[i]->play();
            else Pesmica[i]->stop();
        }
        const double length = k < static_cast<int>(Pesmica.size()) && Pesmica[k] ? Pesmica[k]->clipLength() : 0.0;
        invoke("SledecaPesma", length + 0.5, [this, k] { PustiPesmu(k == 5 ? 0 : k + 1, "dsad"); });
    }
    if (tag != "prviput") Igraj();
    skupiMeni();
}

void glavniEkran::Igraj() {
    const bool old = kojaAnimPesme;
    kojaAnimPesme = !kojaAnimPesme;
    setMackaAnimacija(100 + ((randPesme == 1 ? kojaAnimPesme : old) ? 1 : 0));
}

void glavniEkran::UgasiCarols() {
    cancelInvoke("SledecaPesma");
    cancelInvoke("PocetakIgre");
    MeniCarolsGore = true;
    setMackaAnimacija(reakcija::Miruje);
}

}  // namespace game
