#pragma once
// The game's class-wide values. They live for the app's process and are never saved. Each table
// below is the one place a flag is written (see engine/core/shared_flags.h); the frame's
// register.cpp registers them so that a new launch resets them and scripts can read them.
// A folder that owns a flag of its own declares its table in its own header instead.
#include <string>

#include "engine/core/shared_flags.h"

namespace game {

// Screen switcher's flag: the main scene is being entered from a mini-game.
#define KONTROLA_EKRANA_FLAGS(X) X(bool, izIgrica, false)
struct kontrolaEkranaFlags {
    MACA_SHARED_FLAGS("kontrolaEkrana", KONTROLA_EKRANA_FLAGS)
};

// Needs model's flag: this process made the very first launch.
#define KONTROLA_ENERGIJA_FLAGS(X) X(bool, tutorijalUklj, false)
struct KontrolaEnergijaFlags {
    MACA_SHARED_FLAGS("KontrolaEnergija", KONTROLA_ENERGIJA_FLAGS)
};

// The cat's mood and the state of the rooms, read and written all over the main scene.
#define KONTROLA_MACKE_FLAGS(X)                    \
    X(bool, DaliHoceDaSeIgra, true)                \
    X(bool, DaLiHoceDaSpava, true)                 \
    X(bool, SpavaJojSe, false)                     \
    X(bool, GladnaMacka, false)                    \
    X(bool, TraziDaSeKupa, false)                  \
    X(bool, HoceDaSePreslvlaci, false)             \
    X(bool, hoceDaseIgra, false)                   \
    X(int, kolikoDaJede, 0)                        \
    X(bool, PojeoHranu, false)                     \
    X(bool, PodigoHranu, false)                    \
    X(bool, PaliNovuHranu, true)                   \
    X(bool, DaliSpava, false)                      \
    X(bool, DaLiJeOkupana, false)                  \
    X(bool, ImaPenu, false)                        \
    X(bool, SobaZaIgruiKadJeMazis, false)          \
    X(bool, UsaoUMiniIgricu, false)                \
    X(bool, PoceoDaIgraMiniIgricu, false)          \
    X(bool, paliMiniGamesizLevoMenija, false)      \
    X(bool, zoviLeaderBoard, false)                \
    X(bool, hocedaIgraMiniIgrice, false)           \
    X(bool, GlavnaSoba, false)                     \
    X(bool, Kuhinja, false)                        \
    X(bool, DaLiJeUKupatilo, false)                \
    X(bool, DaLiJeUDressUPSoba, false)             \
    X(bool, DaLiJePromenioJednuKombinaciju, false) \
    X(bool, USpavacojSobi, false)                  \
    X(bool, MuzickaSoba, false)                    \
    X(bool, klavirSoba, false)                     \
    X(bool, AktivanSettingsEkran, false)           \
    X(bool, aktivnidodatniekrani, false)
struct KontrolaMackeFlags {
    MACA_SHARED_FLAGS("KontrolaMacke", KONTROLA_MACKE_FLAGS)
};

// The host bridge's report that a full-screen advertisement covers the game, and what it says
// of the ads it holds.
#define KOMUNIKACIJA_FLAGS(X)                                                     \
    X(bool, Chartboost, false)                                                    \
    X(bool, ImaNet, false)          /* the host reported a network connection */  \
    X(bool, pozvaneReklame, false)  /* an advertisement was just asked for */     \
    X(bool, imaVideoReklame, false) /* a rewarded video is ready */               \
    X(bool, imaAdMobVideo, false)   /* only the second video source is ready */   \
    X(bool, imaNativeAd, false)     /* a native ad has loaded, with its texts: */ \
    X(std::string, adtitleFace, "")                                               \
    X(std::string, adCalltoActionFace, "")                                        \
    X(std::string, adDescription, "")
struct KomunikacijaFlags {
    MACA_SHARED_FLAGS("Komunikacija", KOMUNIKACIJA_FLAGS)
};

// The desktop's reward clip is on screen: like a full-screen ad it takes every touch, but it
// is the game's own, so it does not pretend to be one (Chartboost stays as the host said).
#define NAGRADNI_SNIMAK_FLAGS(X) X(bool, prikazan, false)
struct NagradniSnimakFlags {
    MACA_SHARED_FLAGS("NagradniSnimak", NAGRADNI_SNIMAK_FLAGS)
};

}  // namespace game
