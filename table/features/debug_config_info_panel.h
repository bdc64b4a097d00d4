#pragma once

#include <vector>

#include "foundation/ads_port.h"
#include "platform/component.h"
#include "platform/event.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace table {

class RootPowerHandButton;

// The power hand's live tests, as "True" / "False".
class PowerHandIsActiveDebugView : public platform::Component {
public:
    // Scene data.
    RootPowerHandButton* powerHandButton = nullptr;
    platform::Text* isActiveText = nullptr;
    platform::Text* isLeverLowerThanMinimum = nullptr;
    platform::Text* isCloseToWin = nullptr;
    platform::Text* isCooldownPassed = nullptr;
    platform::Text* isOutUsesLimit = nullptr;

    void OnEnable() override;
    // Runs the tests with their effects (a passed cooldown resets the use counter).
    void UpdateView();
};

// Whether a high-reward ad is ready.
class HighRewardPropertyDebugView : public platform::Component, public foundation::AdsPortUser {
public:
    platform::Text* textField = nullptr;
    void UpdateView();
};

// The hidden panel with the values that decide the power hand, the reward bid and the save
// nil. It shows the values of the moment it was opened or last updated.
class DebugConfigInfoPanel : public platform::Component {
public:
    // Scene data.
    platform::Button* closeButton = nullptr;
    platform::Button* updateButton = nullptr;
    PowerHandIsActiveDebugView* powerHandIsActiveDebugView = nullptr;
    HighRewardPropertyDebugView* highRewardPropertyDebugView = nullptr;
    platform::Text* saveNilEnabled = nullptr;
    platform::Text* powerHandInterval = nullptr;
    platform::Text* changeBid = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateView();
    void Close();

    // The panel (hidden) under `canvasRoot`, reading `powerHand` (may be null).
    static DebugConfigInfoPanel* Create(platform::GameObject* canvasRoot,
                                        RootPowerHandButton* powerHand);

private:
    std::vector<platform::Subscription> clicks_;
};

}  // namespace table
