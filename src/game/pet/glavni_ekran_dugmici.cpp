// The main screen's buttons: one row per button name, in the order a player meets them.
#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/bedroom/spavanje_macke.h"
#include "game/frame/kodovi.h"
#include "game/frame/screen_switchers.h"
#include "game/frame/store_keys.h"
#include "game/pet/glavni_ekran.h"
#include "game/songs/soba_pesama.h"

namespace game {

using F = KontrolaMackeFlags;

// The rows sit in a static constexpr array, so the returned span stays valid after the call. The
// lambdas capture nothing, which lets them convert to the plain function pointer in Dugme;
// whatever a row needs must come through g.
std::span<const glavniEkran::Dugme> glavniEkran::dugmici() {
    using G = glavniEkran;
    static constexpr std::array kDugmici = {
        // The bottom row: the rooms.
        Dugme{"DugmeSobaIgra", [](G& g) { g.dugmeSobe(soba::Igraonica); }},
        Dugme{"DugmeSpavacaSoba", [](G& g) { g.dugmeSobe(soba::Spavaca); }},
        Dugme{"DugmeDressUp", [](G& g) { g.dugmeSobe(soba::DressUp); }},
        Dugme{"DugmeKuhinja",
              [](G& g) {
                  g.dugmeSobe(soba::Kuhinja);
                  if (auto* s = g.engine().store()) upisiKljuc(*s, "KuhinjaDugme", "sadsa");
              }},
        Dugme{"DugmeKupatilo",
              [](G& g) {
                  g.dugmeSobe(soba::Kupatilo);
                  if (auto* s = g.engine().store()) upisiKljuc(*s, "KupatiloDugme", "sadsa");
              }},
        // The left column, and the settings panel's close.
        Dugme{"DugmeSettings",
              [](G& g) {
                  // While prethodnaSoba is the bedroom, opening the settings leaves the sounds and
                  // the cat as they are; otherwise both are reset first.
                  if (g.prethodnaSoba != soba::Spavaca) {
                      g.zaustaviZvukove();
                      g.macka(reakcija::Miruje);
                  }
                  g.zvuk(zvuk::Klik);
                  g.engine().send("KontrolaEkrana", kontrolaEkrana::Op::UpaliEkran, 7);
              }},
        Dugme{"DuugmmeClose",
              [](G& g) {
                  g.zvuk(zvuk::Klik);
                  g.log("DuugmmeClose " + std::to_string(g.prethodnaSoba));
                  g.UkljuciSobu(g.prethodnaSoba);
              }},
        Dugme{"MoreGamesDugme", [](G& g) { g.UpaliMiniIgriceIzMisli(); }},
        Dugme{"PlayMusicDugme", [](G& g) { g.dugmeMuzika(); }},
        Dugme{"DugmeKlavirSoba", [](G& g) { g.dugmeKlavir(); }},
        // The ways back from the songs and the piano.
        Dugme{"DugmeBackCarols",
              [](G& g) {
                  g.zvuk(zvuk::Klik);
                  // prethodnaSoba is read when the 0.4 s are over, not at the tap, so a room
                  // button tapped meanwhile decides where this leads. UgasiCarols runs only after
                  // the switch.
                  g.zaOdlozeno("BackCarols", 0.4, [&g] {
                      g.UkljuciSobu(g.prethodnaSoba);
                      if (g.Pesme) g.Pesme->UgasiCarols();
                  });
              }},
        Dugme{"DugmeBackSviranje",
              [](G& g) {
                  g.zvuk(zvuk::Klik);
                  g.zaOdlozeno("BackSviranje", 0.4, [&g] {
                      // Lowered before the switch, so UkljuciSobu already runs with the piano flag
                      // off.
                      F::klavirSoba = false;
                      g.UkljuciSobu(g.prethodnaSoba);
                  });
              }},
        // The right column and the play room.
        Dugme{"PoljubacDugme", [](G& g) { g.dugmePoljubac(); }},
        Dugme{"PoklonDugme", [](G& g) { g.dugmePoklon(); }},
        Dugme{"PoklonceCol", [](G& g) { g.dugmePoklonce(); }},
        Dugme{"IgraDugme",
              [](G& g) {
                  g.log("IgraDugme");
                  g.zaustaviZvukove();
                  g.macka(reakcija::Miruje);
                  g.prekiniIPusti(reakcija::Igra);
              }},
        Dugme{"KlupkoDugme",
              [](G& g) {
                  g.log("KlupkoDugme");
                  g.macka(reakcija::Miruje);
                  g.zaustaviZvukove();
                  g.prekiniIPusti(reakcija::Klupko);
              }},
        Dugme{"KovcegDuggme", [](G& g) { g.dugmeKovceg(); }},
        Dugme{"TryThesePosleTutorijala",
              [](G& g) {
                  g.zvuk(zvuk::Klik);
                  g.setActive(g.tryTheseEkran, false);
              }},
        // The songs room.
        Dugme{"ColCarrols",
              [](G& g) {
                  if (g.Pesme) g.Pesme->toggleMeni();
              }},
        Dugme{"DugggmePesmaAktivna",
              [](G& g) {
                  g.zvuk(zvuk::Klik);
                  if (g.Pesme) g.Pesme->toggleMeni();
              }},
        Dugme{"DugmePesma1", [](G& g) { g.dugmePesma(0); }},
        Dugme{"DugmePesma2", [](G& g) { g.dugmePesma(1); }},
        Dugme{"DugmePesma3", [](G& g) { g.dugmePesma(2); }},
        Dugme{"DugmePesma4", [](G& g) { g.dugmePesma(3); }},
        Dugme{"DugmePesma5", [](G& g) { g.dugmePesma(4); }},
        Dugme{"DugmePesma6", [](G& g) { g.dugmePesma(5); }},
        // The bedroom.
        Dugme{"DugmeSpavanje",
              [](G& g) {
                  if (g.Spavanje) g.Spavanje->Lampa();
              }},
        Dugme{"DugmePotion",
              [](G& g) {
                  if (g.Spavanje) g.Spavanje->Potion();
              }},
        Dugme{"Krevet",
              [](G& g) {
                  if (g.Spavanje) g.Spavanje->Krevet();
              }},
    };
    return kDugmici;
}

// Names the table does not know are other components' buttons (the dress-up room's, the
// panels', the microphone's): they answer them themselves.
void glavniEkran::dugme(const std::string& n) {
    const auto t = dugmici();
    // The name must match exactly, case included; were one listed twice, only the first row would
    // act.
    const auto it = std::find_if(t.begin(), t.end(), [&n](const Dugme& d) { return d.ime == n; });
    if (it != t.end()) it->radi(*this);
}

void glavniEkran::dugmeSobe(int room) {
    zaustaviZvukove();
    zvuk(zvuk::Klik);
    UkljuciSobu(room);
    // Set after UkljuciSobu returns. dugmeMuzika and dugmeKlavir do not make this assignment, so
    // that the ways back can lead to the room tapped here.
    prethodnaSoba = room;
}

// Hides what a previous play-room button showed, then asks for the reaction a moment later.
void glavniEkran::prekiniIPusti(int code) {
    setActive(Poljubac, false);
    setActive(poklonKutija, false);
    setActiveAt(SobeTutorijali, 12, false);
    setActive(Pokloni, false);
    // The code is captured by value because the parameter is gone when the delay ends. The hiding
    // above is immediate, so a caller may show something right after this call and it stays shown.
    zaOdlozeno("prekiniIPusti", 0.01, [this, code] { macka(code); });
}

void glavniEkran::dugmeMuzika() {
    macka(reakcija::Miruje);
    zaustaviZvukove();
    if (!hoceDaSeIgra()) {
        macka(reakcija::Odbija);
        return;
    }
    zvuk(zvuk::Klik);
    zaOdlozeno("PlayMusic", 0.4, [this] {
        // Her mood is a shared flag that can change during the 0.4 s, so it is asked again; if she
        // no longer wants to play, she refuses and the room stays.
        if (hoceDaSeIgra()) {
            UkljuciSobu(soba::Pesme);
            if (Pesme) Pesme->PokreniCarols();
        } else {
            macka(reakcija::Odbija);
        }
    });
}

void glavniEkran::dugmeKlavir() {
    zaustaviZvukove();
    // A refusal returns before the click sound and the delay, so the room does not change.
    if (!hoceDaSeIgra()) {
        macka(reakcija::Odbija);
        return;
    }
    zvuk(zvuk::Klik);
    zaOdlozeno("Klavir", 0.4, [this] { UkljuciSobu(soba::Klavir); });
}

void glavniEkran::dugmePoljubac() {
    log("PoljubacDugme");
    zaustaviZvukove();
    macka(reakcija::Miruje);
    prekiniIPusti(reakcija::Poljubac);
    // The reaction is already on its way whatever her mood; only showing the Poljubac object
    // depends on it.
    if (!hoceDaSeIgra()) return;
    zaOdlozeno("Poljubac", 0.5, [this] {
        setActive(Poljubac, true);
        // Started from inside the first delay, so the two seconds count from the showing: on 0.5 s
        // after the tap, off at about 2.5 s.
        zaOdlozeno("PoljubacKraj", 2.0, [this] { setActive(Poljubac, false); });
    });
}

void glavniEkran::dugmePoklon() {
    log("PoklonDugme");
    zaustaviZvukove();
    macka(reakcija::Miruje);
    prekiniIPusti(reakcija::Poklon);
    if (!hoceDaSeIgra()) return;
    // Must follow prekiniIPusti, which hides this same box.
    setActive(poklonKutija, true);
    zvuk(zvuk::Poklon);
    engine::Store* s = engine().store();
    // The key is written when the hint is scheduled, not when it appears, so later taps skip it.
    // With no store there is no hint at all.
    if (s && !imaKljuc(*s, "poklontut")) {
        upisiKljuc(*s, "poklontut", "sad");
        zaOdlozeno("PoklonTut", 1.0, [this] { setActiveAt(SobeTutorijali, 12, true); });
    }
}

void glavniEkran::dugmePoklonce() {
    zvuk(zvuk::Klik);
    log("Poklonce");
    setActiveAt(SobeTutorijali, 12, false);
    setActive(poklonKutija, false);
    // The draw is 0, 1 or 2, and poklonZaBroj turns it into entry 2, 0 or 1 of Pokloni. Gifts
    // shown earlier are hidden by prekiniIPusti, not here.
    const int r = engine().random().range(0, 3);
    setActiveAt(Pokloni, poklonZaBroj(r), true);
}

void glavniEkran::dugmeKovceg() {
    zvuk(zvuk::Klik);
    log("Kovceg Dugme");
    engine::Store* s = engine().store();
    // With a store, the first tap shows the dialog whatever imaAdMobVideo says, and records that.
    // Later taps show it only with that flag set; otherwise the request goes to Komunikacija, and
    // if that object is absent the tap only clicks.
    if (s && !imaKljuc(*s, "PrviPutWatchVideoDijalog")) {
        upisiKljuc(*s, "PrviPutWatchVideoDijalog", "sss");
        setActive(watchVideoEkarn, true);
    } else if (KomunikacijaFlags::imaAdMobVideo) {
        setActive(watchVideoEkarn, true);
    } else if (engine().find("Komunikacija")) {
        engine().send("Komunikacija", "PustiVideoReklame");
    }
}

void glavniEkran::dugmePesma(int k) {
    zvuk(zvuk::Klik);
    // k counts from 0 while the button names count from 1: DugmePesma3 arrives as 2.
    if (Pesme) Pesme->PustiPesmu(k, "dsad");
}

}  // namespace game
