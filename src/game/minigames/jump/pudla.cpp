/*
 * Runs the jumping player, her steering, the camera that follows her and the line that ends the
 * run. `JumpingMove` turns fingers, mouse and keys into a direction; `fixedUpdate` moves her
 * sideways by it and asks `Kontrola` for more platforms as she climbs, while the physics body
 * carries her up and down. Touches arrive in `onTriggerEnter`, which sorts them by object name
 * into bounces, pickups, flights and deaths. The shared flag `Mrtav` means paused as well as dead,
 * and steering and the death line stop on it. `PoginuoSiSkroz` closes a run and `Ozivi` takes it
 * up again.
 */
#include "game/minigames/jump/pudla.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/animation_animator.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/arcade/arcade.h"
#include "game/minigames/jump/kontrola_platformi.h"

namespace game {

namespace {

// Bounce speeds; the scene's gravity of 20 makes them heights of about 4.7, 11 and 22 units.
constexpr float kSkok = 13.7f;
constexpr float kFeder = 21.0f;
constexpr float kOdskocna = 30.0f;
// These two are not bounces: they are held with gravity off for the whole flight, so the height
// gained is speed times duration. Five seconds at 25 carry her 125 units.
constexpr float kRaketa = 25.0f;
constexpr float kElisa = 15.0f;
// Under the same gravity of 20 this lifts her 40 units (40 * 40 / 40) in 2 seconds.
constexpr float kOzivi = 40.0f;

// The small addition keeps a float just under a whole number from losing a point: 41.99995 shows
// as 42, while 41.9 still shows as 41.
std::string ceoBroj(float v) { return std::to_string(static_cast<long long>(std::floor(v + 0.0001f))); }

std::string fiksno(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

void pokazi(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

bool jeJednoOd(const std::string& n, std::initializer_list<const char*> imena) {
    for (const char* i : imena)
        if (n == i) return true;
    return false;
}

// Looks up how long a power-up lasts at its stored level. An empty table gives 5 seconds; a level
// outside the table takes the nearest end, so level 9 in a table of 6 reads entry 5 and a negative
// level reads entry 0.
float trajanje(const std::vector<float>& tabela, int nivo) {
    if (tabela.empty()) return 5;
    if (nivo < 0) nivo = 0;
    if (nivo >= static_cast<int>(tabela.size())) nivo = static_cast<int>(tabela.size()) - 1;
    return tabela[static_cast<std::size_t>(nivo)];
}

}  // namespace

void Pudla::describe(engine::Describe<Pudla>& d) {
    d.field("ScoreText", &Pudla::ScoreText);
    d.field("HighScoreText", &Pudla::HighScoreText);
    d.field("PoeniText", &Pudla::PoeniText);
    d.field("VisinaText", &Pudla::VisinaText);
    d.field("HUD", &Pudla::HUD);
    d.field("PauzaEkran", &Pudla::PauzaEkran);
    d.field("GameOverEkran", &Pudla::GameOverEkran);
    d.field("ManjaPudla", &Pudla::ManjaPudla);
    d.field("HoverManja", &Pudla::HoverManja);
    d.field("Stit", &Pudla::Stit);
    d.field("MagnetEff", &Pudla::MagnetEff);
    d.field("MagnetColl", &Pudla::MagnetColl);
    d.field("DupliEff", &Pudla::DupliEff);
    d.field("ElisaGame", &Pudla::ElisaGame);
    d.field("Zmaj1", &Pudla::Zmaj1);
    d.field("Zvuci", &Pudla::Zvuci);
    d.field("Kontrola", &Pudla::Kontrola);
    d.field("BrojkaPudlica", &Pudla::BrojkaPudlica);
    d.field("DuzineSTITOVI", &Pudla::DuzineSTITOVI);
    d.field("DuzineMAGNETI", &Pudla::DuzineMAGNETI);
    d.field("DuzineDUPLI", &Pudla::DuzineDUPLI);
    d.field("DuzineELISE", &Pudla::DuzineELISE);
    d.field("DuzineRAKETE", &Pudla::DuzineRAKETE);
    d.op("LeftMove", &Pudla::LeftMove);
    d.op("RightMove", &Pudla::RightMove);
    d.op("StopMove", &Pudla::StopMove);
    d.op("Pauziraj", &Pudla::Pauziraj);
    d.op("Odpauziraj", &Pudla::Odpauziraj);
    d.op("Ozivi", &Pudla::Ozivi);
    d.op("PovecajPoene", &Pudla::PovecajPoene);
    d.op("PoginuoSiSkroz", &Pudla::PoginuoSiSkroz);
    d.op("PustiPozadinsku", &Pudla::PustiPozadinsku);
    d.op("StitPokupljen", &Pudla::StitPokupljen);
    d.op("MagnetPokupljen", &Pudla::MagnetPokupljen);
    d.op("DupliPokupljen", &Pudla::DupliPokupljen);
    // These names are also passed as strings to `invoke` and `cancelInvoke` below, so a rename has
    // to be made in both places.
    d.op("PrekiniStit", &Pudla::PrekiniStit);
    d.op("PrekiniMagnet", &Pudla::PrekiniMagnet);
    d.op("PrekiniDupli", &Pudla::PrekiniDupli);
}

void Pudla::onEnable() {
    if (transform().childCount() > 0) transform().child(0).gameObject().setActive(true);
}

void Pudla::start() {
    body_ = gameObject().getComponent<engine::Rigidbody2D>();
    box_ = gameObject().getComponent<engine::Collider>();
    slika_ = ManjaPudla ? ManjaPudla->getComponent<engine::Animator>() : nullptr;

    if (engine::Store* s = engine().store()) {
        DuzinaStit = trajanje(DuzineSTITOVI, s->getInt("NivoStit"));
        DuzinaMagnet = trajanje(DuzineMAGNETI, s->getInt("NivoMagnet"));
        DuzinaDupli = trajanje(DuzineDUPLI, s->getInt("NivoDupli"));
        DuzinaElisa = trajanje(DuzineELISE, s->getInt("NivoElisa"));
        DuzinaRaketa = trajanje(DuzineRAKETE, s->getInt("NivoRaketa"));
    }
    // `Mrtav` and `ZmajKoske` belong to the class and outlive the scene; a run that ended dead or
    // in flight would otherwise leave its values to the next one.
    Mrtav = false;
    BrzinaVel = {};
    PoeniBroj = 0;
    ZmajKoske = false;
    // The left edge of the view in world units, negative with the camera centred on x = 0. The
    // right edge is taken as its mirror image.
    if (engine::Camera* cam = engine().mainCamera()) Granica = cam->screenToWorldPoint({0, 0, 0}).x;
    PocetnoVreme = static_cast<float>(engine().time().time);
    KontrolaMackeFlags::UsaoUMiniIgricu = true;
    arcade::posaljiAkoPostoji(engine(), "brojacAchivement", "PovecajJump");
    if (PoeniText) PoeniText->text = "0";
    if (VisinaText) VisinaText->text = fiksno(0);
}

void Pudla::update() {
    if (arcade::reklamaPreko()) return;
    // The pause menu resumes on the same key; a release it has already used is not a new one.
    if (engine().input().getKeyUp(engine::Key::Back) && !Mrtav && engine().time().frameCount != nastavljeno_)
        Pauziraj();
}

void Pudla::fixedUpdate() {
    if (KomunikacijaFlags::Chartboost) return;
    engine::Vec3 p = transform().position();
    if (!Mrtav) {
        const float now = static_cast<float>(engine().time().time);
        // The labels are rewritten about three times a second rather than at each physics step.
        // `maxVisina` is sampled at the same moments, so a peak between two samples can be missed
        // by a little.
        if (now - vreme > 0.3f) {
            vreme = now;
            if (p.y > maxVisina) {
                maxVisina = p.y;
                if (VisinaText) VisinaText->text = fiksno(maxVisina);
            }
            if (PoeniText) PoeniText->text = ceoBroj(PoeniBroj);
        }
        // Speed builds by 0.1 a step and reaches its limit of 0.6 in six steps, which is 0.06
        // units a step after the scaling below. Turning round spends one step at zero first, and
        // letting go stops her at once.
        if (moveDirection > 0) {
            if (moveSpeed < 0) moveSpeed = 0;
            else moveSpeed += 0.1f;
        } else if (moveDirection < 0) {
            if (moveSpeed > 0) moveSpeed = 0;
            else moveSpeed -= 0.1f;
        } else {
            moveSpeed = 0;
        }
        moveSpeed = std::clamp(moveSpeed, -0.6f, 0.6f);
        p.x += moveSpeed * 0.1f;
        // Leaving one side brings her in at the other: with an edge at -2.8, an x of -2.85 becomes
        // 2.8. The comparisons are strict, so standing exactly on an edge does not send her back
        // again.
        if (p.x < Granica) p.x = -Granica;
        else if (p.x > -Granica) p.x = Granica;
        transform().setPosition(p);
        if (slika_ && body_) slika_->setFloat("Brzina", body_->velocity().y);
    }
    // `Kontrola` gets the old mark, and the new mark is her real height, not the old one plus 5.
    // With a mark of 10, reaching 15.2 passes 10 on and the next request comes above 20.2.
    if (p.y > PozicijaZaPravljenje + 5) {
        if (Kontrola) Kontrola->Presao5Metra(PozicijaZaPravljenje);
        PozicijaZaPravljenje = p.y;
        PovecajPoene(8);
    }
}

bool Pudla::odskok(const engine::GameObject& other, float /*vy*/) const {
    if (!body_ || body_->velocity().y >= 0) return false;
    const engine::Vec3 me = transform().position();
    const engine::Vec3 o = other.transform().position();
    return o.y < me.y - 0.2f && std::fabs(o.x - me.x) < 0.6f;
}

// Replaces the vertical speed instead of adding to it, so a bounce is equally high however fast
// she fell.
void Pudla::skoci(float vy) {
    if (!body_) return;
    body_->setVelocity({body_->velocity().x, vy});
}

void Pudla::zvuk(int i) {
    if (i >= 0 && i < static_cast<int>(Zvuci.size()) && Zvuci[static_cast<std::size_t>(i)])
        Zvuci[static_cast<std::size_t>(i)]->play();
}

void Pudla::loop(int i, bool on) {
    if (i < 0 || i >= static_cast<int>(Zvuci.size()) || !Zvuci[static_cast<std::size_t>(i)]) return;
    if (on) Zvuci[static_cast<std::size_t>(i)]->play();
    else Zvuci[static_cast<std::size_t>(i)]->stop();
}

void Pudla::setBox(bool on) {
    if (box_) box_->setEnabled(on);
}

// The object's name alone picks the branch, so names in the scene have to match these strings
// exactly. A touch that fails its landing test returns without points or sound.
void Pudla::onTriggerEnter(engine::Collider& otherCollider) {
    if (KomunikacijaFlags::Chartboost) return;
    engine::GameObject& other = otherCollider.gameObject();
    const std::string& n = other.name();

    if (jeJednoOd(n,
                  {"PlatformaDete", "PlatformaDetePomeranje", "PlatformaPrekidac", "PlatformaPojavljivanje",
                   "PlatformaDetePomeranje2", "PlatformaDeteLevo", "PlatformaDeteGore", "PlatformaDeteNestaje",
                   "PlatformaKadSkocis"})) {
        if (!odskok(other, 0)) return;
        platforma(other, n);
        return;
    }
    if (n == "PlatformaLazna") {
        if (!odskok(other, 0)) return;
        // Only this character bounces here; for the others the platform cracks, their speed is
        // left alone and they keep falling.
        if (BrojkaPudlica == 1) {
            skoci(kSkok);
            zvuk(3);
            return;
        }
        PovecajPoene(8);
        if (auto* a = other.getComponent<engine::Animator>()) a->setTrigger("Pukni");
        zvuk(7);
        return;
    }
    if (n == "Feder") {
        if (leti() || !odskok(other, 0)) return;
        PovecajPoene(34);
        // The flag goes up before the routine starts, and the routine takes it down again after
        // the rise.
        FederAktivan = true;
        if (auto* a = other.getComponent<engine::Animator>()) a->setTrigger("Skocio");
        skoci(kFeder);
        startRoutine(Feder(), "Feder");
        zvuk(1);
        return;
    }
    if (n == "Odskocna") {
        if (leti() || !odskok(other, 0)) return;
        PovecajPoene(60);
        OdskocnaAktivna = true;
        if (auto* a = other.getComponent<engine::Animator>()) a->setTrigger("Skocio");
        skoci(kOdskocna);
        startRoutine(Odskocna(), "Odskocna");
        zvuk(4);
        return;
    }
    if (n == "Raketa") {
        // The two flights exclude each other because both set gravity and speed, and the end of
        // one would bring gravity back in the middle of the other. A pickup refused here stays
        // where it is.
        if (RaketaAktivna || ElisaUkljucena) return;
        RaketaAktivna = true;
        ZmajKoske = true;
        pokazi(Zmaj1, true);
        other.setActive(false);
        startRoutine(Raketa(), "Raketa");
        loop(2, true);
        RaketaZvukTraje = true;
        return;
    }
    if (n == "Elisa") {
        if (RaketaAktivna || ElisaUkljucena) return;
        ElisaUkljucena = true;
        ZmajKoske = true;
        other.setActive(false);
        startRoutine(Elisa(), "Elisa");
        loop(0, true);
        ElisaZvukTraje = true;
        return;
    }
    if (n == "KrajIgre") {
        // With the body out of the simulation she stops falling; `Ozivi` has to switch it on
        // again.
        if (body_) body_->setSimulated(false);
        zvuk(6);
        UbioGaMonster = false;
        PoginuoSiSkroz();
        engine::Vec3 p = other.transform().position();
        // The line stays at its lowered place while `Mrtav` is set, since `PratiKameruEnd` does
        // not move it then.
        p.y -= 5;
        other.transform().setPosition(p);
        return;
    }
    if (n == "Koska") {
        DotakaoKosku(other);
        return;
    }
    if (n == "Monster") {
        if (leti()) return;
        udarioMonstera(other);
        return;
    }
    if (n == "MegaSize") {
        if (leti()) return;
        PovecajPoene(15);
        other.setActive(false);
        zvuk(5);
        return;
    }
    if (n == "Stit" || n == "Magnet" || n == "DupliPoeni") {
        // Points come before the effect, so the first doubling pickup is itself worth 15, not 30.
        PovecajPoene(15);
        other.setActive(false);
        zvuk(5);  // something good taken: the game's own chime
        if (n == "Stit") StitPokupljen();
        else if (n == "Magnet") MagnetPokupljen();
        else DupliPokupljen();
    }
}

void Pudla::platforma(engine::GameObject& p, const std::string& n) {
    const float y = p.transform().position().y;
    skoci(kSkok);
    // The bonus needs a platform more than 2 units above the last one that paid, so hopping in
    // place earns nothing here. After one at 10, a platform at 11.5 pays nothing and leaves the
    // mark at 10; one at 12.5 pays 20 and moves it.
    if (PozicijaPrethodnaPlatforma < y - 2) {
        PozicijaPrethodnaPlatforma = y;
        PovecajPoene(20);
    }
    zvuk(3);
    engine::GameObject* parent = p.parent();
    if (n == "PlatformaPrekidac") {
        PovecajPoene(21);
        // The named object is the part that is touched; the behaviour sits on its parent, which is
        // why the message goes there.
        if (parent) parent->sendMessage("PromeniStanje");
    } else if (n == "PlatformaPojavljivanje") {
        PovecajPoene(52);
        if (parent) parent->sendMessage("SkocioNaMene");
    } else if (n == "PlatformaDetePomeranje") {
        PovecajPoene(100);
        if (parent) parent->sendMessage("SkocioNaMene");
    } else if (n == "PlatformaDeteNestaje") {
        if (parent) parent->sendMessage("UgasiSeSkocio");
    } else if (n == "PlatformaKadSkocis") {
        if (parent) parent->setActive(false);
    }
}

// A stomp is tried first, so landing on a monster removes it and bounces her with or without
// protection. Any other touch costs the run, unless a shield, a revive or character 2 protects
// her: then it earns 11 points and the monster stays.
void Pudla::udarioMonstera(engine::GameObject& monster) {
    const bool zasticena = PokupljenStit || BrojkaPudlica == 2;
    if (body_ && body_->velocity().y < 0) {
        const engine::Vec3 me = transform().position();
        const engine::Vec3 m = monster.transform().position();
        if (m.y < me.y - 0.05f && std::fabs(m.x - me.x) < 0.7f) {
            skoci(kSkok);
            PovecajPoene(24);
            if (engine::GameObject* parent = monster.parent()) parent->setActive(false);
            return;
        }
    }
    if (zasticena) {
        PovecajPoene(11);
        return;
    }
    PoginuoSiSkroz();
    zvuk(6);
}

// Reached from her own trigger and from the magnet's field. Being within 1 unit on either axis is
// enough to take the bone at once, so one 3 units up and 0.5 across does not fly. The points count
// at the touch, not when a flying bone arrives.
void Pudla::DotakaoKosku(engine::GameObject& koska) {
    PovecajPoene(2);
    zvuk(5);
    const engine::Vec3 me = transform().position();
    const engine::Vec3 k = koska.transform().position();
    if (std::fabs(k.y - me.y) < 1 || std::fabs(k.x - me.x) < 1) koska.sendMessage("PokupioTeBezMagnet");
    else koska.sendMessage("PokupioTe", &gameObject());
}

void Pudla::PovecajPoene(int n) { PoeniBroj += static_cast<float>(Dupli ? n * 2 : n); }

// Ends the run: freezes her, silences the flight sounds, settles the best score and the play
// statistics, then shows the result. The body is made kinematic with no gravity, which `Ozivi`
// must undo.
void Pudla::PoginuoSiSkroz() {
    if (body_) {
        body_->setBodyType(engine::Rigidbody2D::BodyType::Kinematic);
        body_->setVelocity({0, 0});
        body_->setGravityScale(0);
    }
    setBox(false);
    Mrtav = true;
    loop(0, false);
    loop(2, false);

    const int rezultat = static_cast<int>(std::floor(PoeniBroj + 0.0001f));
    engine::Store* s = engine().store();
    int best = arcade::ucitajNajbolji(engine(), "PoeniBroj");
    arcade::sacuvajNajbolji(engine(), "PoeniBroj", best, rezultat);
    if (HighScoreText) HighScoreText->text = std::to_string(best);
    arcade::posaljiAkoPostoji(engine(), "Komunikacija", "ScorezaJump", best);

    KrajnjeVreme = static_cast<float>(engine().time().time);
    const float t = KrajnjeVreme - PocetnoVreme;
    if (s) {
        if (s->getFloat("LongestPlayTime") < t) s->setFloat("LongestPlayTime", t);
        // `n` is the number of games before this one, and the average below is weighted by it: an
        // average of 100 over 3 games and a new score of 200 give (300 + 200) / 4 = 125.
        const int n = s->getInt("TotalGamesPlayed");
        s->setInt("TotalGamesPlayed", n + 1);
        s->setFloat("TotalPlayTime", s->getFloat("TotalPlayTime") + t);
        s->setFloat("LastPlayTime", t);
        s->setFloat("AverageScore",
                    (s->getFloat("AverageScore") * static_cast<float>(n) + PoeniBroj) / static_cast<float>(n + 1));
        const char* kako = UbioGaMonster ? "JumpedInMonster" : "MissedPlatform";
        s->setInt(kako, s->getInt(kako) + 1);
    }
    if (ScoreText) ScoreText->text = ceoBroj(PoeniBroj);
    if (PoeniText) PoeniText->text = ceoBroj(PoeniBroj);
    pokazi(GameOverEkran, true);
    KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
    log("Pudla: kraj igre, poeni " + ceoBroj(PoeniBroj) + ", visina " + fiksno(maxVisina));
}

void Pudla::PustiPozadinsku(int n) {
    // The main scene's music service, when one is there to hear it.
    if (engine::GameObject* z = engine().find("ZvuciSve")) z->sendMessage("PromeniPozadinsku", n);
}

// Stops the sounds but leaves `ElisaZvukTraje` and `RaketaZvukTraje` alone, so `Odpauziraj` knows
// which to start again. The velocity is saved for the same return, and `Mrtav` halts steering for
// the time being.
void Pudla::Pauziraj() {
    loop(0, false);
    loop(2, false);
    pokazi(HUD, false);
    if (body_) BrzinaVel = body_->velocity();
    setBox(false);
    Mrtav = true;
    pokazi(PauzaEkran, true);
    engine().time().timeScale = 0;
}

void Pudla::Odpauziraj() {
    if (ElisaZvukTraje) loop(0, true);
    if (RaketaZvukTraje) loop(2, true);
    engine().time().timeScale = 1;
    pokazi(HUD, true);
    pokazi(PauzaEkran, false);
    Mrtav = false;
    setBox(true);
    if (body_) body_->setVelocity(BrzinaVel);
    nastavljeno_ = engine().time().frameCount;
}

void Pudla::onApplicationPause(bool paused) {
    // A run that is already paused or over is left as it is.
    if (paused && !Mrtav) Pauziraj();
}

// Undoes what the death did to the body, then throws her up at 40. Score and height carry on.
// `PokupljenStit` protects her on the way without showing the shield's picture.
void Pudla::Ozivi() {
    pokazi(GameOverEkran, false);  // whatever offers the revive, the run goes on in full view
    pokazi(HoverManja, true);
    Ozivljavanje = true;
    PokupljenStit = true;
    pokazi(HUD, true);
    Mrtav = false;
    setBox(true);
    if (body_) {
        body_->setGravityScale(1);
        body_->setSimulated(true);
        body_->setBodyType(engine::Rigidbody2D::BodyType::Dynamic);
        body_->setVelocity({0, kOzivi});
    }
    startRoutine(Lebdi(), "Lebdi");
}

engine::Routine Pudla::Lebdi() {
    // At a gravity of 20 a start at 40 takes 2 seconds to the top, so the protection covers the
    // rise.
    co_await engine::wait(2.0);
    pokazi(HoverManja, false);
    Ozivljavanje = false;
    PokupljenStit = false;
}

engine::Routine Pudla::Feder() {
    // The rise from a spring takes 21 / 20 = 1.05 s, so the flag drops just after its top.
    co_await engine::wait(1.1);
    FederAktivan = false;
}

engine::Routine Pudla::Odskocna() {
    // Again the time to the top: 30 / 20 = 1.5 s.
    co_await engine::wait(1.5);
    OdskocnaAktivna = false;
}

// With gravity off she rises at a steady 25, and since she is not falling `odskok` refuses every
// platform. When gravity returns she keeps her speed and coasts about another 15 units.
engine::Routine Pudla::Raketa() {
    if (body_) {
        body_->setGravityScale(0);
        body_->setVelocity({body_->velocity().x, kRaketa});
    }
    co_await engine::wait(DuzinaRaketa);
    ZmajKoske = false;
    if (body_) body_->setGravityScale(1);
    loop(2, false);
    RaketaZvukTraje = false;
    // The blinking takes 0.4 s after the thrust has ended, and `RaketaAktivna` stays set through
    // it, so no new flight can begin until it is over.
    for (int i = 0; i < 2; ++i) {
        pokazi(Zmaj1, false);
        co_await engine::wait(0.1);
        pokazi(Zmaj1, true);
        co_await engine::wait(0.1);
    }
    RaketaAktivna = false;
    pokazi(Zmaj1, false);
}

engine::Routine Pudla::Elisa() {
    pokazi(ElisaGame, true);
    if (body_) {
        body_->setGravityScale(0);
        body_->setVelocity({body_->velocity().x, kElisa});
    }
    // Blinking begins one second before the end. `Trepni` needs 0.8 s and leaves the object
    // showing, so the hiding below comes last.
    startRoutine(Trepni(ElisaGame, DuzinaElisa - 1), "TrepniElisa");
    co_await engine::wait(DuzinaElisa);
    pokazi(ElisaGame, false);
    ZmajKoske = false;
    if (body_) body_->setGravityScale(1);
    loop(0, false);
    ElisaZvukTraje = false;
    // For half a second after the flight another flight pickup is still refused.
    co_await engine::wait(0.5);
    ElisaUkljucena = false;
}

// Waits `w` seconds, then blinks three times over 0.8 s and finishes with the object visible. The
// caller has to hide it afterwards; starting 1 second before the end leaves 0.2 s to spare.
engine::Routine Pudla::Trepni(engine::GameObject* o, float w) {
    co_await engine::wait(w);
    pokazi(o, false);
    co_await engine::wait(0.1);
    pokazi(o, true);
    co_await engine::wait(0.1);
    pokazi(o, false);
    co_await engine::wait(0.2);
    pokazi(o, true);
    co_await engine::wait(0.2);
    pokazi(o, false);
    co_await engine::wait(0.2);
    pokazi(o, true);
}

void Pudla::StitPokupljen() {
    // Taking a second shield starts the time afresh. Without dropping the old timer and blinking,
    // a 10 second shield renewed after 8 seconds would end 2 seconds later instead of 10.
    if (PokupljenStit) {
        cancelInvoke("PrekiniStit");
        stopRoutine("PrekidajStit");
    }
    PokupljenStit = true;
    pokazi(Stit, true);
    startRoutine(Trepni(Stit, DuzinaStit - 1), "PrekidajStit");
    invoke("PrekiniStit", DuzinaStit);
}

void Pudla::PrekiniStit() {
    PokupljenStit = false;
    pokazi(Stit, false);
}

// Renewed in the same way as the shield. `MagnetColl`, the part that catches bones, is not blinked
// with the picture, so it goes on catching until `PrekiniMagnet`.
void Pudla::MagnetPokupljen() {
    if (Magnet) {
        cancelInvoke("PrekiniMagnet");
        stopRoutine("PrekidajMagnet");
    }
    Magnet = true;
    pokazi(MagnetEff, true);
    pokazi(MagnetColl, true);
    startRoutine(Trepni(MagnetEff, DuzinaMagnet - 1), "PrekidajMagnet");
    invoke("PrekiniMagnet", DuzinaMagnet);
}

void Pudla::PrekiniMagnet() {
    Magnet = false;
    pokazi(MagnetColl, false);
    pokazi(MagnetEff, false);
}

void Pudla::DupliPokupljen() {
    Dupli = true;
    pokazi(DupliEff, true);
    invoke("PrekiniDupli", DuzinaDupli);
}

void Pudla::PrekiniDupli() {
    Dupli = false;
    pokazi(DupliEff, false);
}

// ---- the on-screen buttons and the keys ----------------------------------------------------

void JumpingMove::describe(engine::Describe<JumpingMove>& d) {
    d.field("LeftButton", &JumpingMove::LeftButton);
    d.field("RightButton", &JumpingMove::RightButton);
    d.field("Igrac", &JumpingMove::Igrac);
}

// Remembers which finger pressed which side, so that its release counts even if it has slid off
// the button. The latest press sets the direction; a press on anything else is ignored.
void JumpingMove::pritisnuo(const std::string& name, int finger) {
    const bool left = LeftButton && name == LeftButton->name();
    const bool right = RightButton && name == RightButton->name();
    if (!left && !right) return;
    prsti_.push_back({finger, left});
    if (left) {
        direction = -1;
        isLeftPressed = true;
    } else {
        direction = 1;
        isRightPressed = true;
    }
}

// Looks the press up by finger, not by what lies under it now. A finger that never pressed a
// button changes nothing.
void JumpingMove::pustio(int finger) {
    for (auto it = prsti_.begin(); it != prsti_.end(); ++it) {
        if (it->finger != finger) continue;
        const bool left = it->left;
        prsti_.erase(it);
        if (left) {
            isLeftPressed = false;
            if (!isRightPressed) direction = 0;
        } else {
            isRightPressed = false;
            if (!isLeftPressed) direction = 0;
        }
        return;
    }
}

void JumpingMove::update() {
    if (KomunikacijaFlags::Chartboost) return;
    engine::Engine& e = engine();
    engine::Input& in = e.input();
    const engine::Camera* cam = e.mainCamera();
    auto under = [&](engine::Vec2 p) { return RaycastFunct(e, cam, p, 30); };
    // The mouse shares the list of fingers under an id of its own.
    constexpr int kMis = -1;
    if (in.getMouseButtonDown()) pritisnuo(under(in.mousePosition()), kMis);
    if (in.getMouseButtonUp()) pustio(kMis);
    for (const engine::Touch& t : in.touches()) {
        if (t.phase == engine::TouchPhase::Began) pritisnuo(under(t.position), t.fingerId);
        else if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) pustio(t.fingerId);
    }
    // On a computer the arrows and A / D are a third way to hold the same two buttons.
    const bool l = in.getKey(engine::Key::Left) || in.getKey(engine::Key::A);
    const bool r = in.getKey(engine::Key::Right) || in.getKey(engine::Key::D);
    // Acts on the moment a key goes down, not while it is held, so a held key does not overrule a
    // button pressed later.
    if (l && !keyLeft_) {
        direction = -1;
        isLeftPressed = true;
    }
    if (r && !keyRight_) {
        direction = 1;
        isRightPressed = true;
    }
    // Letting go of one key hands the direction to the side still held: with A held, pressing and
    // releasing D turns her right and then left again.
    if (!l && keyLeft_) {
        isLeftPressed = false;
        if (!isRightPressed) direction = 0;
        else direction = 1;
    }
    if (!r && keyRight_) {
        isRightPressed = false;
        if (!isLeftPressed) direction = 0;
        else direction = -1;
    }
    keyLeft_ = l;
    keyRight_ = r;
    // The player hears of a change only, as from the buttons' press and release.
    if (Igrac && direction != javljeno_) {
        if (direction < 0) Igrac->LeftMove();
        else if (direction > 0) Igrac->RightMove();
        else Igrac->StopMove();
    }
    javljeno_ = direction;
}

// ---- camera and death line --------------------------------------------------------------------

void Prati::describe(engine::Describe<Prati>& d) {
    d.field("Igrac", &Prati::Igrac);
    d.field("Paralax", &Prati::Paralax);
}

void Prati::start() { prethodnaPoz = transform().position().y; }

// Follows her upward only, keeping at least half a unit above her; when she falls the camera
// stays, which lets her drop out of view. A camera at 10 with her at 11 moves to 11.5.
void Prati::lateUpdate() {
    if (!Igrac) return;
    engine::Vec3 c = transform().position();
    const float cilj = Igrac->transform().position().y + 0.5f;
    if (c.y < cilj) {
        c.y = cilj;
        transform().setPosition(c);
    }
    if (Paralax) {
        engine::Vec3 p = Paralax->transform().localPosition();
        // The background's local height drops by half of what the camera climbed: a rise of 2
        // lowers it by 1.
        p.y += (prethodnaPoz - c.y) * 0.5f;
        Paralax->transform().setLocalPosition(p);
    }
    prethodnaPoz = c.y;
}

void PratiKameruEnd::describe(engine::Describe<PratiKameruEnd>& d) { d.field("Kamera", &PratiKameruEnd::Kamera); }

void PratiKameruEnd::lateUpdate() {
    if (Pudla::Mrtav) return;
    const engine::GameObject* cam = Kamera;
    if (!cam) {
        const engine::Camera* c = engine().mainCamera();
        if (!c) return;
        cam = &c->gameObject();
    }
    const float y = cam->transform().position().y - 6;
    if (transform().position().y < y) transform().setPosition({0, y, 0});
}

// ---- the magnet's field -------------------------------------------------------------------------

void MagnetPolje::describe(engine::Describe<MagnetPolje>& d) { d.field("Igrac", &MagnetPolje::Igrac); }

void MagnetPolje::fixedUpdate() {
    if (Igrac) transform().setPosition(Igrac->transform().position());
}

// Passes the bone to the same method as her own touch, where the distance decides between taking
// it at once and letting it fly.
void MagnetPolje::onTriggerEnter(engine::Collider& other) {
    if (!Igrac || KomunikacijaFlags::Chartboost) return;
    if (other.gameObject().name() == "Koska") Igrac->DotakaoKosku(other.gameObject());
}

}  // namespace game
