/*
 * Fills the bubble from the loaded ad whenever it is enabled, then scales its children up frame by
 * frame. The sizes recorded in awake are the reference for both shrinking and growing, so they
 * must be taken before the first onEnable or onDisable changes a scale.
 */
#include "game/bubbles/native_bubble.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/bubbles/native_ad.h"

namespace game {

void NativeBubble::describe(engine::Describe<NativeBubble>& d) {
    MACA_FIELDS(d, titleTXT, callToActionTXT, ikonica, deca);
}

void NativeBubble::awake() {
    velicine_.clear();
    // A null child still gets an entry, so index i means the same child in both lists.
    for (auto* d : deca) velicine_.push_back(d ? d->transform().localScale() : engine::Vec3{1, 1, 1});
}

void NativeBubble::onEnable() {
    if (titleTXT) titleTXT->text = KomunikacijaNativeAd::adtitleFace;
    if (callToActionTXT) callToActionTXT->text = KomunikacijaNativeAd::adCalltoActionFace;
    if (auto* izvor = engine().findComponent<NativeAdSource>(); izvor && ikonica) {
        std::string slika = izvor->icon();
        // The big picture stands in for a missing icon; with neither, the sprite already there
        // stays.
        if (slika.empty()) slika = izvor->bigImage();
        if (!slika.empty()) {
            ikonica->sprite = slika;
            ikonica->pivot = {0.5f, 0.5f};
        }
    }
    onDisable();  // from small, also the first time
    startRoutine(
        [](NativeBubble* self) -> engine::Routine {
            double t = 0;
            while (t < kRast) {
                co_await engine::nextFrame();
                t += self->engine().time().deltaTime;
                const float k = static_cast<float>(std::min(1.0, t / kRast));
                for (std::size_t i = 0; i < self->deca.size() && i < self->velicine_.size(); ++i) {
                    if (!self->deca[i]) continue;
                    const engine::Vec3 s = self->velicine_[i];
                    // Halfway, at t = 0.125, k is 0.5 and f is 0.01 + 0.99 * 0.5 = 0.505 of the
                    // child's own size.
                    const float f = kMalo + (1 - kMalo) * k;
                    self->deca[i]->transform().setLocalScale({s.x * f, s.y * f, s.z});
                }
            }
        }(this),
        "Rast");
}

// Small again, ready to grow in the next time the bubble shows.
void NativeBubble::onDisable() {
    for (std::size_t i = 0; i < deca.size() && i < velicine_.size(); ++i)
        if (deca[i])
            deca[i]->transform().setLocalScale({velicine_[i].x * kMalo, velicine_[i].y * kMalo, velicine_[i].z});
}

}  // namespace game
