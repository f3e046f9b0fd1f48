#pragma once
// The game's class-wide values. They live for the app's process and are never saved; each is
// registered (shared_flags.cpp) so that a new launch resets it and scripts can read it.
#include <string>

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

    // A copy of every value, for a new process's start.
    struct Initial {
        bool DaliHoceDaSeIgra;
        bool DaLiHoceDaSpava;
        bool SpavaJojSe;
        bool GladnaMacka;
        bool TraziDaSeKupa;
        bool HoceDaSePreslvlaci;
        bool hoceDaseIgra;
        int kolikoDaJede;
        bool PojeoHranu;
        bool PodigoHranu;
        bool PaliNovuHranu;
        bool DaliSpava;
        bool DaLiJeOkupana;
        bool ImaPenu;
        bool SobaZaIgruiKadJeMazis;
        bool UsaoUMiniIgricu;
        bool PoceoDaIgraMiniIgricu;
        bool paliMiniGamesizLevoMenija;
        bool zoviLeaderBoard;
        bool hocedaIgraMiniIgrice;
        bool GlavnaSoba;
        bool Kuhinja;
        bool DaLiJeUKupatilo;
        bool DaLiJeUDressUPSoba;
        bool DaLiJePromenioJednuKombinaciju;
        bool USpavacojSobi;
        bool MuzickaSoba;
        bool klavirSoba;
        bool AktivanSettingsEkran;
        bool aktivnidodatniekrani;
    };
    static Initial initial() {
        Initial i{};
        i.DaliHoceDaSeIgra = DaliHoceDaSeIgra;
        i.DaLiHoceDaSpava = DaLiHoceDaSpava;
        i.SpavaJojSe = SpavaJojSe;
        i.GladnaMacka = GladnaMacka;
        i.TraziDaSeKupa = TraziDaSeKupa;
        i.HoceDaSePreslvlaci = HoceDaSePreslvlaci;
        i.hoceDaseIgra = hoceDaseIgra;
        i.kolikoDaJede = kolikoDaJede;
        i.PojeoHranu = PojeoHranu;
        i.PodigoHranu = PodigoHranu;
        i.PaliNovuHranu = PaliNovuHranu;
        i.DaliSpava = DaliSpava;
        i.DaLiJeOkupana = DaLiJeOkupana;
        i.ImaPenu = ImaPenu;
        i.SobaZaIgruiKadJeMazis = SobaZaIgruiKadJeMazis;
        i.UsaoUMiniIgricu = UsaoUMiniIgricu;
        i.PoceoDaIgraMiniIgricu = PoceoDaIgraMiniIgricu;
        i.paliMiniGamesizLevoMenija = paliMiniGamesizLevoMenija;
        i.zoviLeaderBoard = zoviLeaderBoard;
        i.hocedaIgraMiniIgrice = hocedaIgraMiniIgrice;
        i.GlavnaSoba = GlavnaSoba;
        i.Kuhinja = Kuhinja;
        i.DaLiJeUKupatilo = DaLiJeUKupatilo;
        i.DaLiJeUDressUPSoba = DaLiJeUDressUPSoba;
        i.DaLiJePromenioJednuKombinaciju = DaLiJePromenioJednuKombinaciju;
        i.USpavacojSobi = USpavacojSobi;
        i.MuzickaSoba = MuzickaSoba;
        i.klavirSoba = klavirSoba;
        i.AktivanSettingsEkran = AktivanSettingsEkran;
        i.aktivnidodatniekrani = aktivnidodatniekrani;
        return i;
    }
};

// The host bridge's report that a full-screen advertisement covers the game.
struct KomunikacijaFlags {
    static inline bool Chartboost = false;
    static inline bool pozvaneReklame = false;  // an advertisement was just asked for
    static inline bool imaVideoReklame = false;  // a rewarded video is ready
    static inline bool imaAdMobVideo = false;    // only the second video source is ready
    // A native ad has loaded, and its texts.
    static inline bool imaNativeAd = false;
    static inline std::string adtitleFace;
    static inline std::string adCalltoActionFace;
    static inline std::string adDescription;
};

void registerSharedFlags(engine::SharedFlags& flags);

}  // namespace game
