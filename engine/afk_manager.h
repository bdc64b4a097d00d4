#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"

namespace engine {

class Human;

// The idle timer of the player's seat: a few seconds into a bid request or card turn without
// a hint it raises onAfkStart (the scene nudges the player); the bid or card given, or a hint
// used, stops it and raises onAfkEnd.
class AFKManager : public platform::Component {
public:
    // The idle time in seconds; the table's nudge runs on the same time.
    static inline float afkTimeSec = 5.0f;
    // The shorter idle time of the tutorial; only _spadesManager_StartFirstGame applies it.
    static inline float afkTimeTutorSec = 2.5f;

    // The South seat, set by the scene that builds the timer; without one it never runs.
    Human* _human = nullptr;
    // Scene-wired.
    platform::SceneEvent<> onAfkStart;
    platform::SceneEvent<> onAfkEnd;

    static float AfkTimeSec() { return afkTimeSec; }

    void Start() override;
    void OnDestroy() override;

    void StartAfkTimer();
    void StopAfkTimer();
    // Whether a timer is recorded (running, or finished and not yet stopped).
    bool HasTimer() const { return timerRecorded_; }

    // For the rest of the run the idle time is the tutorial's. Only a scene binding calls it.
    void _spadesManager_StartFirstGame();

private:
    void OnCardSelectionStatusChanged(bool value);
    void OnHint();
    platform::Routine AfkTimer();

    platform::RoutineHandle afkTimer;
    bool timerRecorded_ = false;
    platform::Subscription statusSubscription_;
    platform::Subscription hintSubscription_;
};

}  // namespace engine
