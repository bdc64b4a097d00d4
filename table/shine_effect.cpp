/*
 * Flashes a white overlay by tweening its alpha. Create lays the overlay over the object, Play
 * restarts the flash, and disabling cuts it short and leaves the overlay clear.
 */
#include "table/shine_effect.h"

#include "platform/game_object.h"
#include "platform/sequence.h"
#include "platform/tweens.h"
#include "platform/ui/image.h"
#include "table/panel_kit.h"

namespace table {

ShineEffect* ShineEffect::Create(platform::GameObject* object) {
    platform::GameObject* gleam = PanelKit::Stretch("Shine", object);
    platform::Image* image = PanelKit::AddImage(gleam, platform::Color32(255, 255, 255, 0));
    auto* shine = object->AddComponent<ShineEffect>();
    shine->overlay = image;
    return shine;
}

void ShineEffect::Play() {
    // Counts requests, so it rises even without an overlay.
    ++playCount_;
    platform::Image* image = overlay.Get();
    if (image == nullptr) return;
    // Two live sequences would fight over the same alpha.
    if (tween_) tween_->Kill();
    platform::WeakRef<platform::Image> ref(image);
    auto get = [ref] { return ref ? ref->color().a : 0.0f; };
    auto set = [ref](float a) {
        if (ref) ref->SetAlpha(a);
    };
    image->SetAlpha(0.0f);
    platform::SequencePtr s = platform::MakeSequence();
    // Rises to 0.45 in 0.18 seconds, then fades for 0.42, together kSeconds.
    s->Append(platform::DOTo(get, set, 0.45f, kSeconds * 0.3f)->SetEase(platform::Ease::OutQuad));
    s->Append(platform::DOTo(get, set, 0.0f, kSeconds * 0.7f)->SetEase(platform::Ease::InQuad));
    s->SetLink(image);
    tween_ = s;
}

void ShineEffect::OnDisable() {
    if (tween_) tween_->Kill();
    tween_.reset();
    if (platform::Image* image = overlay.Get()) image->SetAlpha(0.0f);
}

}  // namespace table
