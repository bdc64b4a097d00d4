/*
 * Builds a burst of child image objects and moves, shrinks and fades each with tweens of one
 * common length, while a delayed call of the same length ends the burst. Play, Stop and that call
 * all pass through Clear, which cancels the pending call and destroys the particles. Only Finish,
 * reached from Stop or the delayed call, also raises stopped, so restarting a running burst stays
 * silent.
 */
#include "foundation/particle_system.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "platform/rect_transform.h"
#include "platform/tweens.h"
#include "platform/ui/image.h"

namespace foundation {

namespace {

constexpr float kTwoPi = 6.28318530718f;

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Cancels the pending end without raising stopped, so listeners hear nothing from a system that is
// being destroyed.
void ParticleSystem::OnDestroy() {
    if (end_) end_->Kill();
    end_.reset();
    playing_ = false;
}

int ParticleSystem::particleCount() const {
    int count = 0;
    for (const auto& p : particles_) {
        // A reference can still resolve to an object already marked for destruction, so both
        // checks are needed.
        if (p.Get() != nullptr && !p->IsBeingDestroyed()) ++count;
    }
    return count;
}

void ParticleSystem::Play() {
    Clear();
    playing_ = true;
    ++bursts_;
    // A negative count becomes zero: such a burst shows nothing but still lasts startLifetime and
    // raises stopped.
    const int count = burstCount > 0 ? burstCount : 0;
    // Evenly spread directions, turned a little from burst to burst so repeats do not look
    // stamped; distances alternate so the ring is not a perfect circle.
    const float turn = 0.37f * static_cast<float>(bursts_);
    for (int i = 0; i < count; ++i) {
        platform::GameObject* particle =
            platform::GameObject::Create("Particle", gameObject(), true);
        platform::RectTransform* rect = particle->rectTransform();
        rect->SetSizeDelta(glm::vec2(startSize));
        rect->SetAnchoredPosition(glm::vec2(0.0f));
        auto* image = particle->AddComponent<platform::Image>();
        image->SetSprite(sprite);
        image->SetColor(startColor);
        image->SetRaycastTarget(false);

        const float angle = turn + kTwoPi * static_cast<float>(i) / static_cast<float>(count);
        // At distance 140 the first three particles travel 140, 105 and 123.2 units, and then the
        // pattern repeats.
        const float reach = distance * ((i % 3 == 0) ? 1.0f : (i % 3 == 1 ? 0.75f : 0.88f));
        const glm::vec2 to{std::cos(angle) * reach, std::sin(angle) * reach};
        platform::DOAnchorPos(rect, to, startLifetime)
            ->SetEase(platform::Ease::OutQuad)
            ->SetUpdate(useUnscaledTime);
        platform::DOScale(particle->transform(), 0.3f, startLifetime)
            ->SetEase(platform::Ease::InQuad)
            ->SetUpdate(useUnscaledTime);
        // The fade callbacks hold the image weakly and do nothing once it is gone.
        platform::WeakRef<platform::Image> img(image);
        platform::DOTo([img] { return img ? img->color().a : 0.0f; },
                       [img](float a) {
                           if (img) img->SetAlpha(a);
                       },
                       0.0f, startLifetime)
            ->SetEase(platform::Ease::InQuad)
            ->SetUpdate(useUnscaledTime)
            ->SetLink(particle);
        particles_.emplace_back(particle);
    }
    platform::WeakRef<ParticleSystem> self(this);
    end_ = platform::DelayedCall(
               startLifetime,
               [self] {
                   if (ParticleSystem* system = self.Get()) system->Finish();
               },
               useUnscaledTime)
               ->SetLink(this);
}

void ParticleSystem::Stop() {
    if (!playing_) return;
    Finish();
}

void ParticleSystem::Clear() {
    if (end_) end_->Kill();
    end_.reset();
    for (const auto& p : particles_) {
        if (platform::GameObject* particle = p.Get()) platform::Object::Destroy(particle);
    }
    particles_.clear();
    playing_ = false;
}

void ParticleSystem::Finish() {
    // Clearing comes before the event, so a handler that calls Play starts a new burst that is not
    // wiped afterwards.
    Clear();
    stopped.Raise();
}

}  // namespace foundation
