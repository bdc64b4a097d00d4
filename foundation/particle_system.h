#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/ui/color.h"
#include "platform/ui/sprite.h"
#include "platform/weak_ref.h"

namespace foundation {

// A one-shot burst of small images flying out from the object's centre, shrinking and fading.
// The particles are child objects of the system's object (which must be a rect under a canvas
// to be drawn) and are gone when the burst ends or is stopped. Cosmetic: it draws nothing from
// the game's random source, so effects never change a seeded game.
class ParticleSystem : public platform::Component {
public:
    // The sprite name the renderer resolves for the default spark.
    static constexpr const char* kSparkSprite = "effect/spark";

    platform::SpritePtr sprite = platform::MakeSprite(kSparkSprite);
    platform::Color startColor = platform::kWhite;
    int burstCount = 12;
    // Seconds a particle lives.
    float startLifetime = 0.6f;
    // Canvas units a particle travels in its life (the farthest; the others a little less).
    float distance = 140.0f;
    float startSize = 28.0f;
    bool playOnAwake = false;
    // Real time (for effects shown while the game's time stands still).
    bool useUnscaledTime = false;

    // Starts a burst (a running one is cut short first, without reporting a stop).
    void Play();
    // Ends the burst now; reports the stop when one was running.
    void Stop();
    bool isPlaying() const { return playing_; }
    int particleCount() const;

    // Raised once each time a burst ends, by playing out or by Stop.
    platform::Event<> stopped;

    void Awake() override;
    void OnDestroy() override;

private:
    void Clear();
    void Finish();

    std::vector<platform::WeakRef<platform::GameObject>> particles_;
    platform::TweenPtr end_;
    bool playing_ = false;
    int bursts_ = 0;
};

}  // namespace foundation
