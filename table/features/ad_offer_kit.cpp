/*
 * Starts the hand re-deal as a coroutine on the game facade and builds the badge and button of the
 * ad offers. One shared handle links StartHandRedeal with IsHandRedealRunning, so a second start
 * is refused while the first still runs.
 */
#include "table/features/ad_offer_kit.h"

#include <utility>

#include "engine/spades_manager_helper.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "table/panel_kit.h"

namespace table {

namespace {
// The handle is a function-local static, so it is created on first use and outlives the widgets
// that ask for a re-deal.
platform::RoutineHandle& RedealHandle() {
    static platform::RoutineHandle handle;
    return handle;
}
}  // namespace

bool StartHandRedeal(engine::Deck::HandMode mode, std::function<void()> onComplete) {
    if (IsHandRedealRunning()) return false;
    engine::SpadesManagerHelper* facade = engine::SpadesManagerHelper::Existing();
    engine::Deck* deck = facade != nullptr ? facade->Deck() : nullptr;
    // All checks come before `onComplete` is moved, so a refused start neither runs it nor touches
    // the handle.
    if (facade == nullptr || deck == nullptr || !facade->isActiveAndEnabled()) return false;
    RedealHandle() = facade->StartCoroutine(deck->ChangeHands(std::move(onComplete), mode));
    return true;
}

bool IsHandRedealRunning() {
    return RedealHandle().IsRunning();
}

platform::GameObject* AddAdBadge(platform::GameObject* button, glm::vec2 buttonSize) {
    const glm::vec2 size(64.0f, 40.0f);
    // The badge overhangs the corner a little. On a 320 by 90 button its centre is at (137.6, 33),
    // so it sticks out 9.6 to the right and 8 above.
    const glm::vec2 pos(buttonSize.x * 0.5f - size.x * 0.35f, buttonSize.y * 0.5f - size.y * 0.3f);
    platform::Image* plate =
        PanelKit::Plate("AdBadge", button, size, pos, 12, platform::Color32(255, 196, 40),
                        platform::Color32(120, 70, 0), 3);
    PanelKit::Label("Text", plate->gameObject(), size, glm::vec2(0.0f), "AD", 24,
                    platform::Color32(60, 30, 0), platform::TextAnchor::MiddleCenter, true);
    return plate->gameObject();
}

platform::Button* AddAdOfferButton(platform::GameObject* root, glm::vec2 size,
                                   const std::string& caption, platform::Color color) {
    platform::Button* button =
        PanelKit::MakeButton("AdsChangeButton", root, size, glm::vec2(0.0f), caption, color, 36);
    AddAdBadge(button->gameObject(), size);
    // The button starts hidden and has no listener yet; the caller attaches the action and decides
    // when to show it.
    button->gameObject()->SetActive(false);
    return button;
}

}  // namespace table
