/*
 * Ties the flags' storage to names and starting values. Copies of the values are taken while the
 * program's globals are being set up, and registerSharedFlags later hands over each listed flag as
 * a key, the address of the live variable and the value to go back to.
 */
#include "game/frame/shared_flags.h"

#include "engine/core/shared_flags.h"
#include "game/frame/small_components.h"

namespace game {

namespace {
// The flags' values as the program starts (they are constant-initialised, so this copy, made
// before main, sees them untouched).
const KontrolaMackeFlags::Initial kMacka = KontrolaMackeFlags::initial();
// Copied at startup and not at registration, because the flags outlive a launch within the same
// process: read later, they could already hold what the previous launch left in them.
const bool kIzIgrica = kontrolaEkranaFlags::izIgrica;
const bool kTutorijalUklj = KontrolaEnergijaFlags::tutorijalUklj;
const bool kChartboost = KomunikacijaFlags::Chartboost;
const bool kPozvaneReklame = KomunikacijaFlags::pozvaneReklame;
const bool kImaVideoReklame = KomunikacijaFlags::imaVideoReklame;
const bool kImaAdMobVideo = KomunikacijaFlags::imaAdMobVideo;
}  // namespace

// Keys take the form class.field, without the Flags ending of the struct. The ones written out by
// hand here do not follow a renamed field; those made by the macro below do.
void registerSharedFlags(engine::SharedFlags& f) {
    f.add("kontrolaEkrana.izIgrica", &kontrolaEkranaFlags::izIgrica, kIzIgrica);
    f.add("KontrolaEnergija.tutorijalUklj", &KontrolaEnergijaFlags::tutorijalUklj, kTutorijalUklj);
    f.add("Komunikacija.Chartboost", &KomunikacijaFlags::Chartboost, kChartboost);
    f.add("Komunikacija.pozvaneReklame", &KomunikacijaFlags::pozvaneReklame, kPozvaneReklame);
    f.add("Komunikacija.imaVideoReklame", &KomunikacijaFlags::imaVideoReklame, kImaVideoReklame);
    f.add("Komunikacija.imaAdMobVideo", &KomunikacijaFlags::imaAdMobVideo, kImaAdMobVideo);
    // This flag and the three texts after it have no startup copy. Their starting values are
    // repeated here as literals, so a change to them in KOMUNIKACIJA_FLAGS has to be made here as
    // well.
    f.add("Komunikacija.imaNativeAd", &KomunikacijaFlags::imaNativeAd, false);
    f.add("Komunikacija.adtitleFace", &KomunikacijaFlags::adtitleFace, "");
    f.add("Komunikacija.adCalltoActionFace", &KomunikacijaFlags::adCalltoActionFace, "");
    f.add("Komunikacija.adDescription", &KomunikacijaFlags::adDescription, "");
// Builds all three arguments from two words: KontrolaMacke and Kuhinja give the key
// "KontrolaMacke.Kuhinja", the address of KontrolaMackeFlags::Kuhinja and the value
// kMacka.Kuhinja. The value is read from kMacka whatever cls is, so the macro fits only the flags
// of that one table.
#define MACA_FLAG(cls, field) f.add(#cls "." #field, &cls##Flags::field, kMacka.field)
    MACA_FLAG(KontrolaMacke, DaliHoceDaSeIgra);
    MACA_FLAG(KontrolaMacke, DaLiHoceDaSpava);
    MACA_FLAG(KontrolaMacke, SpavaJojSe);
    MACA_FLAG(KontrolaMacke, GladnaMacka);
    MACA_FLAG(KontrolaMacke, TraziDaSeKupa);
    MACA_FLAG(KontrolaMacke, HoceDaSePreslvlaci);
    MACA_FLAG(KontrolaMacke, hoceDaseIgra);
    // The one int in this group; the overload or template behind add takes its type from the
    // address.
    MACA_FLAG(KontrolaMacke, kolikoDaJede);
    MACA_FLAG(KontrolaMacke, PojeoHranu);
    MACA_FLAG(KontrolaMacke, PodigoHranu);
    MACA_FLAG(KontrolaMacke, PaliNovuHranu);
    MACA_FLAG(KontrolaMacke, DaliSpava);
    MACA_FLAG(KontrolaMacke, DaLiJeOkupana);
    MACA_FLAG(KontrolaMacke, ImaPenu);
    MACA_FLAG(KontrolaMacke, SobaZaIgruiKadJeMazis);
    MACA_FLAG(KontrolaMacke, UsaoUMiniIgricu);
    MACA_FLAG(KontrolaMacke, PoceoDaIgraMiniIgricu);
    MACA_FLAG(KontrolaMacke, paliMiniGamesizLevoMenija);
    MACA_FLAG(KontrolaMacke, zoviLeaderBoard);
    MACA_FLAG(KontrolaMacke, hocedaIgraMiniIgrice);
    MACA_FLAG(KontrolaMacke, GlavnaSoba);
    MACA_FLAG(KontrolaMacke, Kuhinja);
    MACA_FLAG(KontrolaMacke, DaLiJeUKupatilo);
    MACA_FLAG(KontrolaMacke, DaLiJeUDressUPSoba);
    MACA_FLAG(KontrolaMacke, DaLiJePromenioJednuKombinaciju);
    MACA_FLAG(KontrolaMacke, USpavacojSobi);
    MACA_FLAG(KontrolaMacke, MuzickaSoba);
    MACA_FLAG(KontrolaMacke, klavirSoba);
    MACA_FLAG(KontrolaMacke, AktivanSettingsEkran);
    MACA_FLAG(KontrolaMacke, aktivnidodatniekrani);
#undef MACA_FLAG
}

}  // namespace game
