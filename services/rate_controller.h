#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/live_list.h"
#include "platform/routine.h"
#include "platform/ui/color.h"
#include "platform/ui/sprite.h"
#include "platform/weak_ref.h"
#include "table/ui_manager_interfaces.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace services {

// The rate dialog: one to five stars; four or five start the store's review, fewer open the
// support mail so the player can say what is wrong; "not now" closes it and delays the next
// offer.
class RateController : public platform::Component,
                       public table::IRateController,
                       public platform::LiveList<RateController> {
public:
    static constexpr int minimalStarsGoal = 4;
    static constexpr const char* kRatedStarsKey = "RatedStart";
    static constexpr const char* kDateNotNowKey = "DateNotNowPresed";
    // Above the table and its dialogs, under the quit panel.
    static constexpr int kSortingOrder = 150;

    // Scene data.
    platform::WeakRef<platform::GameObject> _ratePanel;
    platform::WeakRef<platform::Button> _rateButton;
    platform::WeakRef<platform::Text> _rateButtonText;
    platform::Color _notActiveRateButtonColor = platform::Color32(255, 255, 255, 110);
    platform::SpritePtr _activeStarSprite;
    platform::SpritePtr _notActiveStarSprite;
    int _notNowHoursDelay = 24;
    std::array<platform::WeakRef<platform::Image>, 5> _starImages;
    std::string emailHeader;
    // The buttons wired to the operations below.
    std::array<platform::WeakRef<platform::Button>, 5> _starButtons;
    platform::WeakRef<platform::Button> _notNowButton;

    int RatedStars() const;
    void SetRatedStars(int stars);
    std::chrono::system_clock::time_point LastDateNotNowPressed() const { return lastNotNow_; }
    void SetLastDateNotNowPressed(std::chrono::system_clock::time_point moment);

    bool IsAbleShowRateDialog() override;
    void ShowRateWindow() override;
    void StarPressed(int index);
    void NotNowButtonPressed();
    void RateButtonPressed();

    void Awake() override;
    void OnDestroy() override;

    // The dialog under `canvasRoot`, closed, with its buttons wired.
    static RateController* Create(platform::GameObject* canvasRoot, const std::string& emailHeader);

private:
    void ActivateRateButton(bool active);
    void ResetDialog();
    void ShowStars(int lastActive);
    platform::Routine ShowNextFrame();
    void WireButtons(bool add);

    platform::RoutineHandle pendingShow_;
    std::chrono::system_clock::time_point lastNotNow_{};
    std::vector<platform::Subscription> clicks_;
};

}  // namespace services
