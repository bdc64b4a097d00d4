/*
 * Runs the dialog that asks for a star rating and acts on the answer. A tap on a star stores the
 * rating in PlayerPrefs and enables the rate button, which reads the stored value back and either
 * starts the in-app review or turns to SupportManager. The not-now button stores the moment of the
 * press instead, and IsAbleShowRateDialog weighs both stored values. ShowRateWindow does not make
 * that check, so its caller has to ask first. Create builds the whole panel in code and leaves it
 * hidden.
 */
#include "services/rate_controller.h"
#include "foundation/back_key_closer.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/in_app_review.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/rate_star_art.h"
#include "services/support_manager.h"
#include "table/panel_kit.h"

namespace services {

int RateController::RatedStars() const {
    return platform::PlayerPrefs::GetInt(kRatedStarsKey, 0);
}

void RateController::SetRatedStars(int stars) {
    platform::PlayerPrefs::SetInt(kRatedStarsKey, stars);
}

void RateController::SetLastDateNotNowPressed(std::chrono::system_clock::time_point moment) {
    lastNotNow_ = moment;
    platform::PlayerPrefs::SetString(kDateNotNowKey,
                                     platform::CalendarClock::FormatInvariant(moment));
}

// The order of the checks matters: a rating at the goal or a show already under way rules the
// dialog out, and only then does a missing date mean yes. An unreadable date means no. With a
// delay of 24 hours, a press at 10:00 on Monday allows the dialog again from 10:00 on Tuesday,
// that moment included.
bool RateController::IsAbleShowRateDialog() {
    if (RatedStars() >= minimalStarsGoal) return false;
    if (pendingShow_.IsRunning()) return false;
    if (!platform::PlayerPrefs::HasKey(kDateNotNowKey)) return true;
    const std::optional<std::chrono::system_clock::time_point> stored =
        platform::CalendarClock::ParseInvariant(platform::PlayerPrefs::GetString(kDateNotNowKey));
    if (!stored) {
        platform::Log::Warning("[RateController] the stored not-now date could not be read");
        return false;
    }
    // Brings lastNotNow_ in line with the stored moment. The call also writes the date back, but
    // it is the old moment and not the present one, so the wait does not start again.
    SetLastDateNotNowPressed(*stored);
    return platform::Clocks::Calendar().Now() >= *stored + std::chrono::hours(_notNowHoursDelay);
}

void RateController::ShowRateWindow() {
    // The handle is kept so that IsAbleShowRateDialog can refuse while the panel is still waiting
    // for its frame.
    pendingShow_ = StartCoroutine(ShowNextFrame());
}

platform::Routine RateController::ShowNextFrame() {
    co_await platform::NextFrame{};
    // Reset comes before the panel is activated, so stars lit in an earlier showing do not appear
    // again.
    ResetDialog();
    if (platform::GameObject* panel = _ratePanel.Get()) panel->SetActive(true);
    // An empty handle marks the show as finished.
    pendingShow_ = platform::RoutineHandle();
}

void RateController::ResetDialog() {
    ActivateRateButton(false);
    // No index is as low as -1, so all the stars get the inactive sprite. The stored rating is
    // left alone.
    ShowStars(-1);
}

void RateController::ActivateRateButton(bool active) {
    if (platform::Button* button = _rateButton.Get()) button->SetEnabled(active);
    if (platform::Text* label = _rateButtonText.Get()) {
        // Both states share one colour and differ in alpha only: the inactive label keeps the
        // alpha set in _notActiveRateButtonColor, the active one is opaque.
        platform::Color color = _notActiveRateButtonColor;
        if (active) color.a = 1.0f;
        label->SetColor(color);
    }
}

void RateController::ShowStars(int lastActive) {
    for (int i = 0; i < static_cast<int>(_starImages.size()); ++i) {
        if (platform::Image* star = _starImages[static_cast<std::size_t>(i)].Get())
            star->SetSprite(i <= lastActive ? _activeStarSprite : _notActiveStarSprite);
    }
}

// Indexes count from 0 and ratings from 1: a tap on the third star passes 2, stores 3 and lights
// stars 0 to 2. The rating is stored at once, without waiting for the rate button, and a tap on
// another star overwrites it.
void RateController::StarPressed(int index) {
    if (index < 0 || index >= static_cast<int>(_starImages.size())) return;
    SetRatedStars(index + 1);
    if (platform::Button* button = _rateButton.Get(); button && !button->enabled())
        ActivateRateButton(true);
    ShowStars(index);
}

void RateController::NotNowButtonPressed() {
    if (platform::GameObject* panel = _ratePanel.Get()) panel->SetActive(false);
    SetLastDateNotNowPressed(platform::Clocks::Calendar().Now());
}

// ResetDialog disables the rate button until a star is tapped, so the stored rating read here
// comes from the current showing. With a goal of 4, ratings of 4 and 5 go to the in-app review,
// and 1 to 3 go to a support mail.
void RateController::RateButtonPressed() {
    if (platform::GameObject* panel = _ratePanel.Get()) panel->SetActive(false);
    if (RatedStars() >= minimalStarsGoal) {
        platform::InAppReview::RequestReviewFlow(
            [](platform::InAppReview::ReviewInfo info, std::string error) {
                // A non-empty error means there is no review to launch, so the flow ends here; the
                // stored rating stays.
                if (!error.empty()) {
                    platform::Log::Warning("Review request failed");
                    return;
                }
                platform::InAppReview::LaunchReviewFlow(info);
                platform::Log::Info("Review shown");
            });
        return;
    }
    if (SupportManager* support = SupportManager::Instance()) support->SendMail(emailHeader);
}

void RateController::WireButtons(bool add) {
    // Dropping the old subscriptions first keeps a repeated call from wiring a button twice, and
    // is all that is needed when add is false.
    clicks_.clear();
    if (!add) return;
    for (int i = 0; i < static_cast<int>(_starButtons.size()); ++i) {
        // The index is captured by value, as the loop variable is gone by the time a tap arrives.
        if (platform::Button* b = _starButtons[static_cast<std::size_t>(i)].Get())
            clicks_.push_back(b->onClick().Subscribe([this, i] { StarPressed(i); }));
    }
    if (platform::Button* b = _notNowButton.Get())
        clicks_.push_back(b->onClick().Subscribe(this, &RateController::NotNowButtonPressed));
    if (platform::Button* b = _rateButton.Get())
        clicks_.push_back(b->onClick().Subscribe(this, &RateController::RateButtonPressed));
}

void RateController::Awake() {
    WireButtons(true);
}

void RateController::OnDestroy() {
    WireButtons(false);
}

RateController* RateController::Create(platform::GameObject* canvasRoot,
                                       const std::string& emailHeader) {
    using table::PanelKit;
    // Awake wires the buttons and skips those that are null, so it must not run before the fields
    // below are filled; the scope is held until Create returns.
    platform::Engine::BuildScope scope;
    // The controller sits on an object that stays active, so it can start the show while the
    // panel itself is closed.
    platform::GameObject* holder = PanelKit::Stretch("RateController", canvasRoot);
    platform::GameObject* root = PanelKit::Stretch("RatePanel", holder);
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(960.0f, 560.0f));
    PanelKit::Label("Title", body, glm::vec2(880.0f, 80.0f), glm::vec2(0.0f, 190.0f),
                    "Enjoying Spades?", 52, PanelKit::kTitle, platform::TextAnchor::MiddleCenter,
                    true);
    PanelKit::Label("Message", body, glm::vec2(840.0f, 70.0f), glm::vec2(0.0f, 110.0f),
                    "Tap a star to rate the game.", 34, PanelKit::kText);

    auto* rate = holder->AddComponent<RateController>();
    rate->_ratePanel = root;
    rate->emailHeader = emailHeader;
    constexpr int kStar = 120;
    rate->_activeStarSprite =
        platform::MakeSprite(RateStarArt::SpriteName(kStar, true), glm::vec2(kStar));
    rate->_notActiveStarSprite =
        platform::MakeSprite(RateStarArt::SpriteName(kStar, false), glm::vec2(kStar));
    // The stars are centred on the dialog: (i - 2) * 140 gives -280, -140, 0, 140 and 280, which
    // leaves 20 between stars 120 wide.
    for (int i = 0; i < 5; ++i) {
        platform::GameObject* star =
            PanelKit::Rect("Star" + std::to_string(i + 1), body, glm::vec2(kStar),
                           glm::vec2((i - 2) * 140.0f, -10.0f));
        auto* image = star->AddComponent<platform::Image>();
        image->SetSprite(rate->_notActiveStarSprite);
        image->SetRaycastTarget(true);
        rate->_starImages[static_cast<std::size_t>(i)] = image;
        rate->_starButtons[static_cast<std::size_t>(i)] = star->AddComponent<platform::Button>();
    }
    platform::Button* notNow =
        PanelKit::MakeButton("NotNowButton", body, glm::vec2(340.0f, 96.0f),
                             glm::vec2(-190.0f, -190.0f), "Not Now", PanelKit::kGrey, 40);
    platform::Button* rateButton =
        PanelKit::MakeButton("RateButton", body, glm::vec2(340.0f, 96.0f),
                             glm::vec2(190.0f, -190.0f), "Rate", PanelKit::kGreen, 40);
    rate->_notNowButton = notNow;
    rate->_rateButton = rateButton;
    rate->_rateButtonText = PanelKit::Caption(rateButton);
    // This needs the button, its label and the star images in place, because the helpers it calls
    // pass over null references without a word.
    rate->ResetDialog();
    foundation::BackKeyCloser::Add(root, rate->_notNowButton.Get());
    root->SetActive(false);
    return rate;
}

}  // namespace services
