/*
 * Builds and starts a tween sequence, starts a new one on completion while looping, and kills the
 * current one on stop, disable or destroy. Starts and stops both raise a generation number, by
 * which a completion callback can tell whether its sequence is still the current one.
 */
#include "foundation/animation_clip_player.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/weak_ref.h"

namespace foundation {

bool AnimationClipPlayer::isPlaying() const {
    return playing_ != nullptr && playing_->IsActive();
}

void AnimationClipPlayer::Play() {
    Stop();
    if (!isActiveAndEnabled() || !clip) return;
    PlayOnce();
}

void AnimationClipPlayer::PlayOnce() {
    platform::SequencePtr built;
    try {
        // A builder that throws or returns null leaves nothing playing, and a loop ends there.
        built = clip(gameObject());
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Animation] clip failed: ") + e.what());
    }
    if (built == nullptr) return;
    built->SetLink(gameObject());
    const unsigned generation = ++generation_;
    // The callback may run after the player is gone, so it holds only a weak reference.
    platform::WeakRef<AnimationClipPlayer> self(this);
    built->OnComplete([self, generation] {
        AnimationClipPlayer* player = self.Get();
        if (player == nullptr || player->generation_ != generation) return;
        player->playing_.reset();
        if (player->loop && player->isActiveAndEnabled()) player->PlayOnce();
    });
    playing_ = built;
}

void AnimationClipPlayer::Stop() {
    // Raised before the kill, so a completion arriving during or after it is ignored.
    ++generation_;
    if (playing_) playing_->Kill();
    playing_.reset();
}

void AnimationClipPlayer::OnDisable() {
    Stop();
}

void AnimationClipPlayer::OnDestroy() {
    Stop();
}

}  // namespace foundation
