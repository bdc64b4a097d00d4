/*
 * Builds coins in code and moves them in two stages. CreateTemplate makes an inactive coin to copy
 * from, and Instantiate builds a new one with its settings; both go through BuildCoin.
 * Setup_Launch spreads the coin to a random point nearby. Required_Launch stops that spread, backs
 * the coin away from the target, flies it there and plays the burst.
 */
#include "foundation/ui_coin_effect.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/sequence.h"
#include "platform/transform.h"
#include "platform/tweens.h"

namespace foundation {

namespace {

// With `from`, the sprite and the burst settings are copied from that coin; with null, or where
// that coin has no icon or no burst, the built-in look is used. `made` is written unconditionally,
// so it must not be null.
platform::GameObject* BuildCoin(platform::GameObject* parent, glm::vec2 size,
                                const UICoinEffect* from, UICoinEffect** made) {
    platform::GameObject* object = platform::GameObject::Create("Coin", parent, true);
    object->rectTransform()->SetSizeDelta(size);
    auto* icon = object->AddComponent<platform::Image>();
    icon->SetSprite(from != nullptr && from->icon
                        ? from->icon->sprite()
                        : platform::MakeSprite(UICoinEffect::kCoinSprite));
    // Otherwise a flying coin could catch pointer input meant for the controls beneath it.
    icon->SetRaycastTarget(false);

    platform::GameObject* burstObject = platform::GameObject::Create("Burst", object, true);
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    if (from != nullptr && from->particleSystem) {
        const ParticleSystem* p = from->particleSystem.Get();
        burst->sprite = p->sprite;
        burst->startColor = p->startColor;
        burst->burstCount = p->burstCount;
        burst->startLifetime = p->startLifetime;
        burst->distance = p->distance;
        burst->startSize = p->startSize;
        burst->useUnscaledTime = p->useUnscaledTime;
    } else {
        burst->startColor = platform::Color32(255, 214, 90);
        burst->burstCount = 10;
        burst->startLifetime = 0.45f;
        burst->distance = 70.0f;
        burst->startSize = 18.0f;
    }

    auto* coin = object->AddComponent<UICoinEffect>();
    coin->icon = icon;
    coin->particleSystem = burst;
    coin->rectTransform = object->rectTransform();
    *made = coin;
    return object;
}

}  // namespace

// `size` is the side of a square, and the backing distance scales with it: a coin of 64 backs away
// by 38.4 units.
UICoinEffect* UICoinEffect::CreateTemplate(platform::GameObject* parent, float size) {
    UICoinEffect* coin = nullptr;
    platform::GameObject* object = BuildCoin(parent, glm::vec2(size), nullptr, &coin);
    // Backing away by a fifth of a pixel would not show in our pixel-sized world units.
    coin->backwardsMul = size * 0.6f;
    object->SetName("CoinTemplate");
    object->SetActive(false);
    return coin;
}

// BuildCoin carries over the sprite and the burst, but the timings are copied here one by one, so
// a new tuning field has to be added here too. Without a rect the size falls back to 64 by 64.
UICoinEffect* UICoinEffect::Instantiate(platform::GameObject* parent) const {
    glm::vec2 size{64.0f};
    if (const platform::RectTransform* rect = rectTransform.Get()) size = rect->sizeDelta();
    UICoinEffect* coin = nullptr;
    BuildCoin(parent, size, this, &coin);
    coin->DelayLoopSpawn = DelayLoopSpawn;
    coin->durationToSet = durationToSet;
    coin->duration = duration;
    coin->timeProgressSmalling = timeProgressSmalling;
    coin->backwardsMul = backwardsMul;
    return coin;
}

void UICoinEffect::ShowIcon(bool show) {
    if (platform::Image* image = icon.Get()) image->SetEnabled(show);
}

void UICoinEffect::Setup_Launch() {
    ShowIcon(true);
    // Each axis gets its own offset, so the coins fill a square of 200 by 200 units around the
    // spawn point, not a circle.
    const float dx = platform::Random::Range(-SPAWN_RADIUS, SPAWN_RADIUS);
    const float dy = platform::Random::Range(-SPAWN_RADIUS, SPAWN_RADIUS);
    platform::Transform* t = transform();
    const glm::vec3 to = t->position() + glm::vec3(dx, dy, 0.0f);
    spread_ = platform::DOMove(t, to, durationToSet)
                  ->SetEase(platform::Ease::InQuad)
                  ->OnComplete([t, to] { t->SetPosition(to); });
}

void UICoinEffect::Required_Launch(glm::vec2 endPosition, Callback onTrigger, Callback onComplete) {
    ShowIcon(true);
    platform::GameObject* object = gameObject();
    // Completion runs on its own timer, not on arrival. With the defaults it is due 1.45 * 1.3 =
    // 1.885 s after launch, about 0.585 s after the coin lands, which leaves time for the burst.
    // The link drops the call if the coin is destroyed first.
    platform::DelayedCall(timeProgressSmalling * duration, std::move(onComplete), true)
        ->SetLink(object);

    platform::Transform* t = transform();
    // The spread may still be running: the flight takes over from where the coin is (the
    // spread's end would otherwise snap it back mid-flight).
    if (spread_) spread_->Kill();
    spread_.reset();
    const glm::vec3 current = t->position();
    const glm::vec2 towards = endPosition - glm::vec2(current);
    const float length = glm::length(towards);
    // A coin already at its target has no direction, and dividing by a zero length would give NaN;
    // a zero direction makes it skip the backing away.
    const glm::vec2 d = length > 0.00001f ? towards / length : glm::vec2(0.0f);
    const glm::vec2 back = glm::vec2(current) - d * backwardsMul;

    platform::WeakRef<UICoinEffect> self(this);
    // The two shares add up to 1, so the flight takes exactly `duration`: with 1.3 s, 0.39 s
    // backing away and 0.91 s flying. Both legs end at z = 0.
    platform::MakeSequence()
        ->Append(platform::DOMove(t, glm::vec3(back, 0.0f), 0.3f * duration)
                     ->SetEase(platform::Ease::OutQuad))
        ->Append(platform::DOMove(t, glm::vec3(endPosition, 0.0f), 0.7f * duration)
                     ->SetEase(platform::Ease::InQuad))
        ->SetLink(object)
        ->OnComplete([self, onTrigger = std::move(onTrigger)] {
            // The coin is looked up before onTrigger, so a coin that is gone triggers nothing.
            // onTrigger must leave the coin alive, since its icon and burst are used right after.
            UICoinEffect* coin = self.Get();
            if (coin == nullptr) return;
            if (onTrigger) onTrigger();
            coin->ShowIcon(false);
            if (ParticleSystem* burst = coin->particleSystem.Get()) burst->Play();
        });
}

}  // namespace foundation
