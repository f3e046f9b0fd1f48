#include "game/frame/shared_flags.h"

#include "engine/core/shared_flags.h"

namespace game {

void registerSharedFlags(engine::SharedFlags& f) {
#define MACA_FLAG(cls, field) f.add(#cls "." #field, &cls##Flags::field)
    MACA_FLAG(kontrolaEkrana, izIgrica);
    MACA_FLAG(KontrolaEnergija, tutorijalUklj);
    MACA_FLAG(Komunikacija, Chartboost);
    MACA_FLAG(Komunikacija, pozvaneReklame);
    MACA_FLAG(KontrolaMacke, DaliHoceDaSeIgra);
    MACA_FLAG(KontrolaMacke, DaLiHoceDaSpava);
    MACA_FLAG(KontrolaMacke, SpavaJojSe);
    MACA_FLAG(KontrolaMacke, GladnaMacka);
    MACA_FLAG(KontrolaMacke, TraziDaSeKupa);
    MACA_FLAG(KontrolaMacke, HoceDaSePreslvlaci);
    MACA_FLAG(KontrolaMacke, hoceDaseIgra);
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
