#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/i_save_nil_panel_view.h"
#include "foundation/ads_port.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/tween.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace table {

// The save-nil offer by the player's seat: when a nil takes its first trick, a small panel
// pops up with a draining time bar. A rewarded ad watched in time turns the nil into a bid of
// 1 (outcome true); a bar that runs out loses it (outcome false). Play goes on meanwhile.
class SaveNilPanelView : public engine::ISaveNilPanelView, public foundation::AdsPortUser {
public:
    static constexpr int kRewardedSourceId = 9;

    // Scene data.
    platform::Button* saveButton = nullptr;
    platform::Image* timerSliderImage = nullptr;  // full at 1, empty at 0
    float showHideAnimationDuration = 0.3f;
    platform::GameObject* adsState = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Show() override;
    // Closes without an outcome.
    void Hide();

    void OnSaveButton();
    // The ad's reward.
    void SaveNil();
    void ClosePanel(std::function<void()> onClosed);

    bool IsCountingDown() const { return countdown_.IsRunning(); }

    // The panel (hidden) under `parent` at `pos`.
    static SaveNilPanelView* Create(platform::GameObject* parent, glm::vec2 pos);

private:
    platform::Routine Countdown();
    void StopCountdown();
    void KillScale();

    platform::RoutineHandle countdown_;
    platform::TweenPtr scale_;
    int offer_ = 0;            // counts the offers shown
    bool saveTapped_ = false;  // Save was tapped in this offer
    bool decided_ = false;     // this offer has its outcome
    platform::Subscription saveClick_;
};

}  // namespace table
