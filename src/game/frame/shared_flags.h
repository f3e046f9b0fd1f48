#pragma once
// The game's class-wide values. They live for the app's process and are never saved; each is
// registered (shared_flags.cpp) so that a new launch resets it and scripts can read it.
namespace engine { class SharedFlags; }

namespace game {

// Screen switcher's flag: the main scene is being entered from a mini-game.
struct kontrolaEkranaFlags {
    static inline bool izIgrica = false;
};

// Needs model's flag: this process made the very first launch.
struct KontrolaEnergijaFlags {
    static inline bool tutorijalUklj = false;
};

// The cat's mood and the state of the rooms, read and written all over the main scene.
struct KontrolaMackeFlags {
    static inline bool DaliHoceDaSeIgra = true;
    static inline bool DaLiHoceDaSpava = true;
    static inline bool SpavaJojSe = false;
    static inline bool GladnaMacka = false;
    static inline bool TraziDaSeKupa = false;
    static inline bool HoceDaSePreslvlaci = false;
    static inline bool hoceDaseIgra = false;
    static inline int kolikoDaJede = 0;
    static inline bool PojeoHranu = false;
    static inline bool PodigoHranu = false;
    static inline bool PaliNovuHranu = true;
    static inline bool DaliSpava = false;
    static inline bool DaLiJeOkupana = false;
    static inline bool ImaPenu = false;
    static inline bool SobaZaIgruiKadJeMazis = false;
    static inline bool UsaoUMiniIgricu = false;
    static inline bool PoceoDaIgraMiniIgricu = false;
    static inline bool paliMiniGamesizLevoMenija = false;
    static inline bool zoviLeaderBoard = false;
    static inline bool hocedaIgraMiniIgrice = false;
    static inline bool GlavnaSoba = false;
    static inline bool Kuhinja = false;
    static inline bool DaLiJeUKupatilo = false;
    static inline bool DaLiJeUDressUPSoba = false;
    static inline bool DaLiJePromenioJednuKombinaciju = false;
    static inline bool USpavacojSobi = false;
    static inline bool MuzickaSoba = false;
    static inline bool klavirSoba = false;
    static inline bool AktivanSettingsEkran = false;
    static inline bool aktivnidodatniekrani = false;
};

// The host bridge's report that a full-screen advertisement covers the game.
struct KomunikacijaFlags {
    static inline bool Chartboost = false;
    static inline bool pozvaneReklame = false;  // an advertisement was just asked for
};

void registerSharedFlags(engine::SharedFlags& flags);

}  // namespace game
