#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/component.h"
#include "platform/ease.h"
#include "platform/tween.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace platform

namespace table {

// The look of the reward-bid offer: fades in and slides up when shown, vanishes at once when
// hidden. While hidden it catches no taps.
class RewardBidButtonUIController : public platform::Component {
public:
    // Scene data.
    platform::CanvasGroup* content = nullptr;
    platform::Text* text = nullptr;
    std::string prefix = "Change\n bid to ";
    platform::GameObject* adIcon = nullptr;
    float fadeDuration = 0.1f;
    float moveDuration = 0.2f;
    float moveTargetY = 35.0f;
    platform::Ease fadeEase = platform::Ease::InSine;
    platform::Ease moveEase = platform::Ease::OutBack;

    glm::vec3 startPosition{0.0f};
    bool isVisible = false;

    void Awake() override;

    void ShowContent();
    void HideContent();
    void UpdateBidText(int newBid);

private:
    void KillTweens();
    void SetTappable(bool tappable);

    platform::TweenPtr fade_;
    platform::TweenPtr move_;
};

}  // namespace table
