#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace engine {
struct SpadesData;
}  // namespace engine

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace table {

// Base of the end-of-hand dialog's two views (short and expanded).
class EndHandStatsControllerUIBase : public platform::Component {
public:
    platform::WeakRef<platform::Button> continueButton;  // may be absent
    platform::WeakRef<platform::Text> targetScore;       // may be absent

    // Fills the rows from the last scored hand of `data` (none: only the target text).
    virtual void UpdateStats(const engine::SpadesData* data) = 0;
    virtual void ClearStats() = 0;

    // The continue button raises `event` (which must outlive the button: the dialog owns both).
    void SubscribeOnContinueButton(platform::SceneEvent<>* event);
    // "Reach {value} to Win!".
    void SetTargetScore(int value);
};

}  // namespace table
