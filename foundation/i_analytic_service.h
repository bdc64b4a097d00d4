#pragma once

namespace foundation {

// The game-result analytics listener that GameManager creates when it becomes the instance and
// owns for its life. Active() subscribes it to the game's events; destroying it must drop those
// subscriptions, so a listener never outlives its manager.
class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;
    virtual void Active() = 0;
};

}  // namespace foundation
