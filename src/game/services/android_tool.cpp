/*
 * Keeps up a two-way talk with the publisher's SDK. A request stores its callback in actions_
 * under its kind and then calls the SDK; the answer comes back as a named message, and pozovi
 * finds the callback by that kind. The lookup routine runs beside this: it starts when the
 * instance is made and again at each SetPlatform, settles ShieldAddress and then sends the two
 * OnZiTan calls. ChaPing reads the shield before it asks for a banner.
 */
#include "game/services/android_tool.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/idle/check_touch.h"
#include "platform/publisher_sdk.h"
#include "platform/web_get.h"

namespace game {

namespace {

// The index is the enum's value, so the order must follow AndroidToolEnum.
constexpr std::array<const char*, 7> kTipovi{"None",     "VideoClick", "KillAll",   "TP",
                                             "NBWeapon", "Respawn",    "Microphone"};
// Indexed by the value of Platform; a store added to one must be added at the same place in the
// other.
constexpr std::array<const char*, 6> kPlatforme{"NONE", "OPPO", "VIVO", "HUAWEI", "HONOR", "XIAOMI"};

// The whole text must be a number that fits an int: "12" gives 12, while "1a", " 1", an empty text
// or an overflow gives nothing.
std::optional<int> ceoBroj(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}

// Which of the settings panel's store buttons each store shows: privacy, more games, quit,
// customer service.
struct Dugmad {
    bool yinSi, more, quit, keFu;
};
Dugmad dugmadZa(Platform p) {
    switch (p) {
        case Platform::OPPO: return {true, true, false, true};
        case Platform::VIVO: return {true, false, false, true};
        case Platform::HUAWEI: return {true, false, true, false};
        case Platform::HONOR:
        case Platform::XIAOMI: return {true, false, false, false};
        // SetPlatform with "NONE" comes here and hides all four buttons.
        case Platform::NONE: break;
    }
    return {false, false, false, false};
}

}  // namespace

// A number is tried first and its range is not checked: "9" becomes a kind with no entry in
// actions_, which pozovi then logs and drops.
std::optional<AndroidToolEnum> androidToolEnumIzTeksta(const std::string& s) {
    if (auto v = ceoBroj(s)) return static_cast<AndroidToolEnum>(*v);
    for (std::size_t i = 0; i < kTipovi.size(); ++i)
        if (s == kTipovi[i]) return static_cast<AndroidToolEnum>(i);
    return std::nullopt;
}

std::optional<Platform> platformaIzImena(const std::string& s) {
    for (std::size_t i = 0; i < kPlatforme.size(); ++i)
        if (s == kPlatforme[i]) return static_cast<Platform>(i);
    return std::nullopt;
}

void AndroidTool::describe(engine::Describe<AndroidTool>& d) {
    d.op("AdSuccessCallBack", &AndroidTool::AdSuccessCallBack);
    d.op("MicrophoneCallBack", &AndroidTool::MicrophoneCallBack);
    d.op("AdChestCallBack", &AndroidTool::AdChestCallBack);
    d.op("AdZiTanChestCallBack", &AndroidTool::AdZiTanChestCallBack);
    d.op("AdZiTanYuanShengCallBack", &AndroidTool::AdZiTanYuanShengCallBack);
    d.op("SetPlatform", &AndroidTool::SetPlatform);
    d.op("SetVersion", &AndroidTool::SetVersion);
    d.op("ShowBaoXiang", &AndroidTool::ShowBaoXiang);
    d.op("ShowYS", &AndroidTool::ShowYS);
    d.op("ShowYuanSheng", &AndroidTool::ShowYuanSheng);
    // The moments of the game, also by name for screens that only send messages.
    MACA_OPS(d, CallSelectLevel, CallPause, CallGameOver, CallBackMain, CallGameStart, CallFloatWindow);
}

AndroidTool& AndroidTool::single(engine::Engine& e) {
    // An instance of another engine does not count, so a new engine gets its own object.
    if (_single && &_single->engine() == &e && !_single->gameObject().destroyed()) return *_single;
    engine::GameObject& o = e.createObject("AndroidObj");
    auto& t = e.addComponent<AndroidTool>(o);
    e.markDontDestroyOnLoad(o);
    for (std::size_t i = 0; i < kTipovi.size(); ++i) t.actions_[static_cast<AndroidToolEnum>(i)] = std::nullopt;
    // Set before the lookup starts, because the routine ends with calls that go through jo_.
    t.jo_ = e.service<platform::PublisherSdk>();
    _single = &t;
    t.pokreniPretragu();
    return t;
}

void AndroidTool::onDestroy() {
    // By now _single may point to a newer instance, made for another engine; that one must stay.
    if (_single == this) _single = nullptr;
}

void AndroidTool::poziv(const std::string& metod, const std::string& arg) {
    // Without an SDK the call is dropped, and a callback stored for it just waits.
    if (jo_) jo_->call(metod, arg);
}

// ---- game -> SDK ---------------------------------------------------------------------

void AndroidTool::upisi(AndroidToolEnum type, engine::Component* vlasnik, Povratni fn) {
    Pozvani p;
    // Tells a request made without an owner from one whose owner has since gone; in both cases the
    // weak handle gives null.
    p.saVlasnikom = vlasnik != nullptr;
    if (vlasnik) p.vlasnik = &vlasnik->gameObject();
    p.fn = std::move(fn);
    // There is one place for each kind, so a new request replaces the callback of an earlier one.
    actions_[type] = std::move(p);
}

void AndroidTool::CallAdEvent(AndroidToolEnum type, engine::Component* vlasnik, Povratni callback) {
    // Stored before the SDK is called, so even an answer that comes during the call finds it.
    // Respawn travels as "5", and an answer "5" leads back to the same entry.
    upisi(type, vlasnik, std::move(callback));
    poziv("GameVideo1", std::to_string(static_cast<int>(type)));
}

void AndroidTool::CallAdEvent(int kind, std::function<void()> done) {
    CallAdEvent(static_cast<AndroidToolEnum>(kind), nullptr, [done = std::move(done)](const std::string&) {
        if (done) done();
    });
}

void AndroidTool::GetMicrophone(engine::Component* vlasnik, Povratni callback) {
    upisi(AndroidToolEnum::Microphone, vlasnik, std::move(callback));
    poziv("GetMicrophone");
}

void AndroidTool::ChaPing() {
    poziv("ChaPing");
    if (!ShieldAddress) poziv("ShowBanner");
}

// Only stores the handles; podesiDugmad shows or hides the buttons when SetPlatform next gets a
// known name.
void AndroidTool::AddBtn(engine::GameObject* hide, engine::GameObject* more, engine::GameObject* quit,
                         engine::GameObject* kefu) {
    hideBtn = hide;
    moreBtn = more;
    quitBtn = quit;
    kefuBtn = kefu;
}

void AndroidTool::podesiDugmad() {
    const Dugmad d = dugmadZa(currentPlatform);
    auto show = [](const engine::WeakObject& b, bool on) {
        if (engine::GameObject* o = b.get()) o->setActive(on);
    };
    show(hideBtn, d.yinSi);
    show(moreBtn, d.more);
    show(quitBtn, d.quit);
    show(kefuBtn, d.keFu);
}

// ---- SDK -> game ---------------------------------------------------------------------

void AndroidTool::pozovi(AndroidToolEnum type, const std::string& s) {
    // Looked up with find, since operator[] would add an entry for every unknown number the SDK
    // sends.
    auto it = actions_.find(type);
    if (it == actions_.end() || !it->second || !it->second->fn) {
        log("此委托没有数据" + std::to_string(static_cast<int>(type)));
        return;
    }
    const Pozvani& p = *it->second;
    if (p.saVlasnikom && !p.vlasnik.get()) {
        log("AndroidTool: odgovor " + std::to_string(static_cast<int>(type)) +
            " stigao posle odlaska onoga ko ga je trazio");
        return;
    }
    Povratni fn = p.fn;  // the callback may store another in its place
    fn(s);
}

// The same text picks the callback and is handed to it unchanged: "1" runs the VideoClick callback
// with "1".
void AndroidTool::AdSuccessCallBack(const std::string& s) {
    auto type = androidToolEnumIzTeksta(s);
    if (!type) {
        log("传入参数有误");
        return;
    }
    pozovi(*type, s);
}

// The kind is fixed here, so the text is free to carry the answer itself.
void AndroidTool::MicrophoneCallBack(const std::string& s) { pozovi(AndroidToolEnum::Microphone, s); }

void AndroidTool::AdChestCallBack(const std::string& s) {
    auto v = ceoBroj(s);
    if (!v) {
        log("AdChestCallBack: \"" + s + "\" nije broj");
        return;
    }
    // Only 0 acts, by calling Show with false; other numbers are accepted and change nothing.
    if (*v == 0) CheckTouch::Show(engine(), false);
}

void AndroidTool::AdZiTanChestCallBack(const std::string& s) {
    if (s == "1") useZiTanChest = true;
    else if (s == "0") useZiTanChest = false;
    else log("AdZiTanChestCallBack: \"" + s + "\" nije 0 ni 1");
}

void AndroidTool::AdZiTanYuanShengCallBack(const std::string& s) {
    if (s == "1") useZiTanYuanSheng = true;
    else if (s == "0") useZiTanYuanSheng = false;
    else log("AdZiTanYuanShengCallBack: \"" + s + "\" nije 0 ni 1");
}

// An unknown name keeps the present store and its buttons, but the lookup starts again all the
// same.
void AndroidTool::SetPlatform(const std::string& s) {
    if (auto p = platformaIzImena(s)) {
        currentPlatform = *p;
        podesiDugmad();
    }
    pokreniPretragu();
}

void AndroidTool::SetVersion(const std::string& s) {
    if (engine::Store* st = engine().store()) st->setString("VersionNum", s);
}

void AndroidTool::ShowBaoXiang(const std::string&) { CheckTouch::Show(engine(), true); }

// ---- the IP lookup -------------------------------------------------------------------

IpLookupConfig AndroidTool::podesavanja() const {
    // A service registered by the host wins over the file. If neither gives an address, the empty
    // one makes the lookup skip its request.
    if (auto* c = engine().service<IpLookupConfig>()) return *c;
    IpLookupConfig cfg;
    auto text = engine().resources().readText("config/ip_lookup.json");
    if (!text) return cfg;
    // With exceptions off, broken JSON gives a discarded value that is not an object, so it ends
    // in the same log line as a wrong shape.
    auto j = nlohmann::json::parse(*text, nullptr, false, true);
    if (j.is_object() && j.contains("adresa") && j["adresa"].is_string()) cfg.adresa = j["adresa"].get<std::string>();
    else log("config/ip_lookup.json: ocekivan je objekat sa tekstom \"adresa\"");
    return cfg;
}

void AndroidTool::pokreniPretragu() {
    // A lookup still waiting is stopped first, so that two routines never share odgovor_.
    stopRoutine("IpLookup");
    startRoutine(
        [](AndroidTool* self) -> engine::Routine {
            // The reply is kept by the component, not in a temporary of the wait: a routine stopped
            // while it waits destroys such temporaries once too often with this compiler.
            const IpLookupConfig cfg = self->podesavanja();
            platform::WebGet* web = self->engine().service<platform::WebGet>();
            self->odgovor_ = nullptr;
            if (!cfg.adresa.empty() && web) self->odgovor_ = web->get(cfg.adresa + kPutanja, kTimeoutMs);
            if (self->odgovor_) co_await engine::waitUntil([self] { return self->odgovor_->done.load(); });
            if (self->odgovor_) {
                self->primeni(*self->odgovor_);
                self->odgovor_ = nullptr;
            } else {
                self->log("IP: nema adrese za pretragu, stit ukljucen");
                self->ShieldAddress = true;
            }
            // Sent after a success and a failure alike, and only once the shield is settled.
            self->CallZiTanChest();
            self->CallZiTanYuanSheng();
        }(this),
        "IpLookup");
}

void AndroidTool::primeni(const platform::WebReply& r) {
    if (!r.ok) {
        log("IP: pretraga nije uspela (" + r.error + "), stit ukljucen");
        ShieldAddress = true;
        return;
    }
    // Kept as it came, even when it turns out not to be the expected JSON.
    GetjsonText = r.body;
    if (!procitajOdgovor(r.body)) {
        log("IP: odgovor nije ocekivani JSON, stit ukljucen");
        ShieldAddress = true;
    }
}

bool AndroidTool::procitajOdgovor(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("data") || !j["data"].is_object()) return false;
    const auto& d = j["data"];
    if (!d.contains("province") || !d["province"].is_string() || !d.contains("city") || !d["city"].is_string())
        return false;
    const std::string province = d["province"].get<std::string>();
    const std::string city = d["city"].get<std::string>();
    for (const std::string& grad : PinBiAddress) {
        if (province == "广东省") break;
        if (city == grad) {
            ShieldAddress = true;
            // The value must stand once a city matches: for the second in the list, the first pass
            // sets false and the second true; without the break the third would set false again.
            break;
        }
        ShieldAddress = false;
    }
    return true;
}

}  // namespace game
