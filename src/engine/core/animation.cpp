/*
 * Keeps a list of uniquely named clips and plays one of them at a time. Adding a clip claims slots
 * for its tracks in targets_, and play() picks an entry by name and starts playback_ on it. From
 * then on advance() does the work: it resolves the targets if they are stale, moves playback_,
 * sends the events passed, then samples the tracks and writes the values to their slots.
 */
#include "engine/core/animation.h"

namespace engine {

void Animation::describe(Describe<Animation>& d) {
    d.custom("clips", "list of clip paths", [](Animation& a, const json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list of clip paths like \"anim/ui/click_Button.json\"");
        // Entries hold slot numbers given out by targets_, so the two are emptied together.
        a.entries_.clear();
        a.targets_.clear();
        for (auto& p : j) {
            if (!p.is_string()) ctx.fail("expected a list of clip paths like \"anim/ui/click_Button.json\"");
            try {
                a.addClip(p.get<std::string>());
            } catch (const SceneError& e) {
                ctx.fail(e.what());
            }
        }
    });
    d.field("playAutomatically", &Animation::playAutomatically);
    d.field("defaultClip", &Animation::defaultClip);
    d.field<bool>("unscaledTime", &Animation::unscaledTime);
    d.op("Play", &Animation::playByName);
    d.op("Stop", &Animation::stop);
}

void Animation::addClip(const std::string& path) {
    auto* sys = engine().system<AnimationSystem>();
    addClip(sys->clip(path));
}

void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
    // Checked before slots are claimed, so a refused clip changes nothing here. Unique names also
    // leave find() at most one match.
    if (find(clip->name) >= 0)
        throw SceneError(clip->file + ": another clip of this Animation is named \"" + clip->name + "\" too");
    Entry e;
    // Must come before the move below, which leaves clip null.
    e.slots = targets_.slotsFor(*clip);
    e.clip = std::move(clip);
    entries_.push_back(std::move(e));
}

std::vector<std::string> Animation::clipNames() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.clip->name);
    return out;
}

int Animation::find(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].clip->name == name) return static_cast<int>(i);
    return -1;
}

// Every time the object is switched on, so an effect that pops in (a gift, a kiss) pops in again
// each time it is shown.
void Animation::onEnable() {
    if (!playAutomatically || entries_.empty()) return;
    play(defaultClip.empty() ? entries_.front().clip->name : defaultClip);
}

bool Animation::play(const std::string& name, float speed) {
    const int i = find(name);
    if (i < 0) {
        warnOnce(name, label("Animation") + ": no clip named \"" + name + "\"");
        return false;
    }
    current_ = i;
    speed_ = speed;
    const AnimationClip& c = *entries_[static_cast<std::size_t>(i)].clip;
    // Played backwards, a clip starts at its end: a 2 second clip at speed -1 begins at 2.0 and
    // runs down towards 0.
    playback_.start(&c, c.wrap, speed < 0 ? c.length : 0.0);
    playing_ = true;
    return true;
}

bool Animation::isPlaying(std::string_view name) const {
    // current_ outlives stop() and the clip's end, so playing_ has to be tested as well.
    return playing_ && current_ >= 0 && entries_[static_cast<std::size_t>(current_)].clip->name == name;
}

const std::string& Animation::clipName() const {
    static const std::string none;
    return current_ >= 0 ? entries_[static_cast<std::size_t>(current_)].clip->name : none;
}

void Animation::advance(const AnimationStep& step) {
    if (!playing_ || current_ < 0) return;
    if (targets_.stale(engine(), step.epoch)) targets_.resolve(gameObject(), step.epoch, label("Animation"));
    const uint64_t self = gameObject().id();
    const Entry& e = entries_[static_cast<std::size_t>(current_)];
    // Speed scales the step: 0.02 s at speed 2 moves the clip 0.04 s.
    playback_.advance(static_cast<double>(step.dt) * speed_,
                      [&](const ClipEvent& ev) { step.fx->send(self, ev, e.clip); });
    const float t = playback_.localTime();
    const std::size_t n = e.clip->tracks.size();
    for (std::size_t i = 0; i < n; ++i) targets_.write(e.slots[i], e.clip->tracks[i].sample(t), *step.fx);
    // A finished clip keeps its last frame: nothing writes over it afterwards.
    if (playback_.ended()) playing_ = false;
}

}  // namespace engine
