#include "game/bathroom/kupatilo.h"

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "game/bathroom/pena.h"
#include "game/cat/kontrola_macke.h"
#include "game/frame/hit_test.h"
#include "game/frame/sound_service.h"
#include "game/needs/kontrola_energija.h"
#include "game/frame/kodovi.h"

namespace game {

namespace {
constexpr float kDuzinaZraka = 50;  // the cat's ray

bool sadrzi(const std::string& s, const char* deo) { return s.find(deo) != std::string::npos; }
}  // namespace

void Kupatilo::describe(engine::Describe<Kupatilo>& d) {
    MACA_FIELDS(d, ctrlZvuka, deloviTutorijala, Tus, Sundjer, vodaTus, pena, celaMacka, SkriptaMacka, mehurici,
                penaPolaSirine, penaDnoDesno, penaDnoLevo, penaVrh, penaRazmak, tusPolaSirine, sundjerDesno,
                sundjerLevo, tusDesno, tusLevo, penaSlike);
}

// ---- the room opens and closes ------------------------------------------------------------

void Kupatilo::start() {
    if (!imaMir_) {
        imaMir_ = true;
        if (Tus) mirTus_ = {Tus->transform().position(), Tus->transform().localEulerAngles()};
        if (Sundjer) mirSundjer_ = {Sundjer->transform().position(), Sundjer->transform().localEulerAngles()};
    }
    if (TraziDaSeKupa) pulsiraj(Sundjer, "sundjer");
}

void Kupatilo::onEnable() {
    kamera_ = engine().mainCamera();
    DaLiJeUKupatilo = true;
    // The needs model measures this visit's wash from her cleanliness now.
    engine().send("Dugmici", KontrolaEnergija::Op::IzracnajEnergijuKupatila);
}

void Kupatilo::onDisable() {
    DaLiJeUKupatilo = false;
    ImaPenu = false;
    if (poceoTus) {
        poceoTus = false;
        if (vodaTus) vodaTus->setActive(false);
    }
    vodaTece(false);
    poceoSundjer = false;
    // A wash is done in one visit: her foam and the sponge's use go with the room.
    for (engine::GameObject* o : engine().findAllWithTag(PenaNaMacki::kTag)) engine().destroy(o);
    // Blobs being washed off no longer count as foam, but they go too.
    // Picked first: outside a frame a destroy is at once and would change the list being read.
    if (celaMacka) {
        std::vector<engine::GameObject*> isprane;
        for (auto& o : celaMacka->children())
            if (auto* p = o->getComponent<proveraKolizijePena>(); p && p->ispran()) isprane.push_back(o.get());
        for (engine::GameObject* o : isprane) engine().destroy(o);
    }
    pene_.zaboravi();
    koristioSundjer = false;
}

// ---- every frame ----------------------------------------------------------------------------

void Kupatilo::update() {
    ImaPenu = pene_.broj() > 0;
    engine::Input& in = engine().input();
    if (in.getMouseButtonDown(0)) {
        rez = RaycastFunct(engine(), kamera_, in.mousePosition(), kDuzinaZraka);
        if (sadrzi(rez, "Sundjer")) {
            uzmiSundjer();
        } else if (sadrzi(rez, "Tus")) {
            uzmiTus();
            if (ctrlZvuka) ctrlZvuka->PustiLoop(zvuk::VodaTusa);
        } else if (sadrzi(rez, "Slavina")) {
            if (ctrlZvuka) ctrlZvuka->PustiLoop(zvuk::Slavina);
        }
    } else if (in.getMouseButtonUp(0)) {
        if (poceoTus) {
            pustiTus();
            if (ctrlZvuka) ctrlZvuka->ZaustaviLoop(zvuk::VodaTusa);
        } else if (poceoSundjer) {
            pustiSundjer();
        }
    }

    if (Tus) {
        if (poceoTus) vodiTus(prstUSvetu());
        else vratiNaMesto(*Tus, mirTus_);
    }
    if (Sundjer) {
        if (poceoSundjer) vodiSundjer(prstUSvetu());
        else vratiNaMesto(*Sundjer, mirSundjer_);
    }
}

// ---- grabbing and letting go ----------------------------------------------------------------

void Kupatilo::uzmiSundjer() {
    zaustaviPulsiranje(Sundjer, "sundjer");
    koristioSundjer = true;
    poceoSundjer = true;
    DaLiJeOkupana = false;
    sakrijSaveteOd(0, 3);
}

void Kupatilo::uzmiTus() {
    zaustaviPulsiranje(Tus, "Tus");
    poceoTus = true;
    if (vodaTus) vodaTus->setActive(true);
    vodaTece(true);
    sakrijSaveteOd(0, 3);
    if (koristioSundjer) {
        posaljiMuvama("SmanjiMuve");
        posaljiMuvama("SmanjiStroku");
    }
}

void Kupatilo::pustiSundjer() {
    poceoSundjer = false;
    macka(reakcija::KrajMazenja);
    animacijaJednom = true;
    if (!vecKoristioSundjer) {
        vecKoristioSundjer = true;
        DaLiJeOkupana = true;
    }
    sakrijSaveteOd(0, 2);
    prikaziSavet(2);
    pulsiraj(Tus, "Tus");
    posaljiMuvama("StaniSmanjiStroku");
}

void Kupatilo::pustiTus() {
    poceoTus = false;
    if (vodaTus) vodaTus->setActive(false);
    vodaTece(false);
    animacijaJednom = true;
    const bool imaPene = pene_.broj() > 0;
    if (imaPene || !koristioSundjer) {
        macka(reakcija::KrajMazenja);
        if (imaPene) {
            pulsiraj(Tus, "Tus");
            TraziDaSeKupa = true;
        }
        return;
    }
    // Scrubbed and rinsed clean.
    koristioSundjer = false;
    macka(reakcija::Okupana);
    TraziDaSeKupa = false;
    DaLiJeOkupana = true;
    sakrijSaveteOd(0, 3);
    if (ctrlZvuka) ctrlZvuka->ZaustaviLoop(zvuk::Muve);
    posaljiMuvama("UgasiMuve");
    vecKoristioSundjer = false;
}

void Kupatilo::vodaTece(bool tece) {
    pene_.kontakti(tece);
    for (auto& [vlasnik, c] : skloniliSmo_)
        if (vlasnik.get()) c->setEnabled(true);  // unless it went meanwhile
    skloniliSmo_.clear();
    if (!tece) return;
    std::vector<engine::Collider*> sve;
    if (celaMacka) {
        // Her areas hang all over her, above and beside the part the foam is parented to.
        engine::GameObject* cela = celaMacka;
        while (cela->parent()) cela = cela->parent();
        cela->getComponentsInChildren(sve);
    }
    // The sponge waits on the tub's rim, right under where the shower is often held.
    if (Sundjer) Sundjer->getComponentsInChildren(sve);
    for (engine::Collider* c : sve) {
        if (!c->enabled() || c->gameObject().compareTag(PenaNaMacki::kTag)) continue;
        c->setEnabled(false);
        skloniliSmo_.emplace_back(&c->gameObject(), c);
    }
}

// ---- helpers ---------------------------------------------------------------------------------

void Kupatilo::pozaKupanja() {
    if (!animacijaJednom) return;
    animacijaJednom = false;
    macka(reakcija::Miruje);
    invoke("PozaKupanja", 0.05, [this] { macka(reakcija::Kupanje); });
}

void Kupatilo::macka(int kod) {
    if (SkriptaMacka) SkriptaMacka->PremiumAnimacije(kod);
}

void Kupatilo::posaljiMuvama(const char* poruka) {
    // The sponge tells the flies something on most frames it scrubs, and a search of the whole
    // scene by name each time would cost more than the rest of the room; the scene has one
    // flies object, shown or not, so it is looked up once and then only checked.
    engine::GameObject* m = muve_.get();
    if (!m || m->name() != "Muve") {
        m = engine().findIncludingInactive("Muve");
        muve_ = m;
    }
    if (m && m->activeInHierarchy()) m->sendMessage(poruka);
}

void Kupatilo::sakrijSaveteOd(std::size_t prvi, std::size_t doKraja) {
    for (std::size_t i = prvi; i < doKraja && i < deloviTutorijala.size(); ++i)
        if (deloviTutorijala[i]) deloviTutorijala[i]->setActive(false);
}

void Kupatilo::prikaziSavet(std::size_t i) {
    if (i < deloviTutorijala.size() && deloviTutorijala[i]) deloviTutorijala[i]->setActive(true);
}

void Kupatilo::pulsiraj(engine::GameObject* o, const char* klip) {
    if (!o) return;
    if (auto* a = o->getComponent<engine::Animation>()) a->play(klip);
}

void Kupatilo::zaustaviPulsiranje(engine::GameObject* o, const char* klip) {
    if (!o) return;
    auto* a = o->getComponent<engine::Animation>();
    // A hint pulse is a clip that ends at rest: running it out to its end stops it there
    // instead of leaving the picture caught mid-pulse.
    if (a && a->isPlaying(klip)) a->setTime(1e9);
}

}  // namespace game
