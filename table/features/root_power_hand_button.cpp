/*
 * Decides whether the power-hand button is offered and turns a tap into an ad and then a re-deal.
 * TryInit asks CanShow and subscribes Click; Click picks the kind of ad, and its reward calls
 * PowerHand, which books the use, tests the offer again and starts the re-deal. The use counter,
 * last-use time and first-test flag live in PowerHandStorage, and CanShow may change the counter
 * and the flag, so the order of steps in PowerHand matters.
 */
#include "table/features/root_power_hand_button.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/deck.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/player_log_history.h"
#include "engine/spades_data.h"
#include "engine/stats_manager.h"
#include "foundation/haptic_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/weak_ref.h"
#include "table/features/ad_offer_kit.h"
#include "table/features/offer_analytics.h"
#include "table/features/power_hand_storage.h"
#include "table/panel_kit.h"

namespace table {

namespace {

constexpr const char* kTag = "QIRA-201 [PowerHand] ";

void Log(const std::string& text) {
    platform::Log::Info(kTag + text);
}

// The result is negative when the calendar clock stands before the stored use; a positive interval
// then counts as not passed.
double SecondsSinceLastUse() {
    // "Never used" is the earliest time there is; in whole ticks the difference would overflow.
    using Seconds = std::chrono::duration<double>;
    const double now = Seconds(platform::Clocks::Calendar().Now().time_since_epoch()).count();
    const double last =
        Seconds(PowerHandStorage::LastTimePowerHandUsed().time_since_epoch()).count();
    return now - last;
}

std::string Fixed1(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

std::optional<std::pair<int, int>> RootPowerHandButton::UsTotalAndThreshold() const {
    // Without game data or a scored hand there is no total, and both callers take that as not
    // close to winning.
    const engine::SpadesData* data = Hooks().GameData();
    if (data == nullptr) return std::nullopt;
    const std::optional<engine::Team::Stats> last =
        data->GetTeamLastRoundStats(engine::Team::SideType::Us);
    if (!last) return std::nullopt;
    engine::SpadesSettings* options = engine::GameplaySettingsManager::LiveGameSettings();
    // Without live settings the match score counts as 500, which puts the threshold at 400.
    const int matchScore = options != nullptr ? options->MatchScore() : 500;
    return std::make_pair(last->TotalScore, matchScore - 100);
}

bool RootPowerHandButton::IsHighRewardReady() const {
    return Ads().IsExtraRewardedReady();
}

bool RootPowerHandButton::IsCloseToWin() const {
    const auto total = UsTotalAndThreshold();
    return total && total->first >= total->second;
}

bool RootPowerHandButton::HasPowerHandCooldownPassed() {
    // The flag is false until the first test ever. That call sets it and passes before the
    // interval is looked at, so even an interval of -1 passes once.
    if (!PowerHandStorage::IsFirstLaunch()) {
        PowerHandStorage::SetIsFirstLaunch(true);
        return true;
    }
    const int interval = PowerHandStorage::TimerInterval;
    if (interval == -1) {
        Log("❌ Cooldown disabled (timerInterval == -1)");
        return false;
    }
    if (interval == 0) {
        Log("✅ No cooldown (timerInterval == 0)");
        return true;
    }
    // The earliest time stands for "never used", so no elapsed time needs to be worked out.
    if (PowerHandStorage::LastTimePowerHandUsed() == PowerHandStorage::TimePoint::min()) {
        Log("✅ PowerHand was never shown — cooldown passed");
        return true;
    }
    const double elapsed = SecondsSinceLastUse();
    Log(Fixed1(elapsed) + " sec passed since last show");
    // Reaching the interval is enough: with 120, a use 120 s ago passes and one 119.9 s ago
    // doesn't.
    return elapsed >= interval;
}

bool RootPowerHandButton::IsOutUsesLimit() {
    return PowerHandStorage::UsedCount() >= PowerHandStorage::UseCount;
}

bool RootPowerHandButton::IsAvailable() {
    return engine::StatsManager::PlayerLogHistory().RoundsPlayed >=
           PowerHandStorage::StartShowRound;
}

bool RootPowerHandButton::CanShow() {
    Log("Checking CanShow...");
    // This route and the score route return before the cooldown test, so they leave the counter
    // and the first-test flag as they are.
    if (IsHighRewardReady()) {
        Log("✅ Available due to HighReward ad");
        return true;
    }
    if (const auto total = UsTotalAndThreshold(); total && total->first >= total->second) {
        Log("✅ Available — team is close to winning (" + std::to_string(total->first) + "/" +
            std::to_string(total->second) + ")");
        return true;
    }
    if (HasPowerHandCooldownPassed()) {
        // Gives the player a full set of uses again. This also clears a use that PowerHand counted
        // just before calling CanShow.
        PowerHandStorage::Reset();
        Log("Cooldown passed: True");
        return true;
    }
    // Feeds the log line only; the decision below rests on the counter and the ad.
    const double remaining = PowerHandStorage::TimerInterval - SecondsSinceLastUse();
    Log("Cooldown not passed. Seconds remaining : " + Fixed1(remaining));
    // During the cooldown the offer needs both a use left and a rewarded ad ready. The routes
    // above don't ask for a standard ad.
    if (!IsOutUsesLimit()) return Ads().IsRewardedReady();
    Log("Is out of uses limit: " + std::to_string(PowerHandStorage::UsedCount()) + " / " +
        std::to_string(PowerHandStorage::UseCount) + " ");
    return false;
}

bool RootPowerHandButton::TryInit(std::function<void()> onIsOverCallback) {
    // Stored even when the offer stays hidden, and it replaces the callback of an earlier call.
    onIsOver = std::move(onIsOverCallback);
    const bool isInit = CanShow();
    Log(std::string("TryInit -> isInit = ") + (isInit ? "True" : "False"));
    SetButtonShown(isInit);
    if (!isInit) {
        Log("❌ Button not shown");
        return false;
    }
    if (!buttonsBuilt_) {
        if (adsChangeButton != nullptr) _changeButtons.emplace_back(adsChangeButton);
        buttonsBuilt_ = true;
    }
    // Never doubled, however often the panel asks.
    RemoveClicks();
    for (auto& ref : _changeButtons)
        if (platform::Button* button = ref.Get())
            clicks_.push_back(button->onClick().Subscribe(this, &RootPowerHandButton::Click));
    Log("✅ Button initialized and shown");
    return true;
}

void RootPowerHandButton::Deinit() {
    Log("🔸 Deinit called");
    SetButtonShown(false);
    RemoveClicks();
}

void RootPowerHandButton::Click() {
    Log("🖱 PowerHand button clicked");
    // One re-deal at a time: a second reward while the cards are still moving would deal
    // into hands that are being rebuilt.
    if (IsHandRedealRunning()) return;
    // Fixed at the tap and carried into the reward, because readiness may have changed by the time
    // the ad ends and PowerHand must know which kind was shown.
    const bool byHighReward = IsHighRewardReady();
    platform::WeakRef<RootPowerHandButton> self(this);
    auto reward = [self, byHighReward] {
        if (RootPowerHandButton* button = self.Get()) button->PowerHand(byHighReward);
    };
    if (byHighReward) {
        Log("HighReward ad available");
        Ads().RunExtraRewarded(reward);
    } else {
        Log("Standard ad shown");
        Ads().RunRewarded(kRewardedSourceId, reward);
    }
}

void RootPowerHandButton::PowerHand(bool byHighReward) {
    Log("🚀 PowerHand started");
    // The cooldown test can store the first-test flag, and the short circuit keeps it from running
    // here for a standard use. A high-reward use after the cooldown sets the counter to 0; a
    // standard use, or a high-reward one during the cooldown, adds one.
    if (byHighReward && HasPowerHandCooldownPassed())
        PowerHandStorage::Reset();
    else
        PowerHandStorage::Use();
    // Must run before the new last-use time is stored below. With an interval of 120 and the last
    // use 500 s ago, this test still finds the cooldown passed; with the new time in place the
    // elapsed time would be about 0 and the offer would fall back to the counter.
    if (!CanShow()) {
        Deinit();
        if (onIsOver) {
            // Runs a copy, because the callback may call TryInit, which assigns onIsOver while the
            // old function is still executing.
            std::function<void()> over = onIsOver;
            over();
        }
    }
    PowerHandStorage::SetLastTimePowerHandUsed(platform::Clocks::Calendar().Now());
    TrackPowerHands();

    // Captures nothing of this component, so it needs no weak reference and doesn't depend on the
    // offer still existing.
    std::function<void()> onComplete = [] {
        Log("✅ ChangeHands completed");
        if (auto* haptics = foundation::HapticManager::Instance())
            haptics->Play(foundation::HapticManager::HapticTypes::MediumImpact);
    };
    if (!StartHandRedeal(engine::Deck::HandMode::PowerHands, std::move(onComplete)))
        platform::Log::Warning(std::string(kTag) + "no deck to re-deal");
}

void RootPowerHandButton::TrackPowerHands() {
    Log("📊 Sending PowerHand event to analytics");
    OfferAnalytics::TrackPlayEvent(
        "power_hands", std::string(kTag) + "❌ ERROR: Failed to send PowerHand analytics: ");
}

bool RootPowerHandButton::IsRedealing() const {
    return IsHandRedealRunning();
}

bool RootPowerHandButton::IsShown() const {
    return adsChangeButton != nullptr && adsChangeButton->gameObject()->activeSelf();
}

void RootPowerHandButton::SetButtonShown(bool shown) {
    if (adsChangeButton != nullptr) adsChangeButton->gameObject()->SetActive(shown);
}

void RootPowerHandButton::RemoveClicks() {
    clicks_.clear();
}

void RootPowerHandButton::OnDestroy() {
    RemoveClicks();
}

RootPowerHandButton* RootPowerHandButton::Create(platform::GameObject* parent, glm::vec2 pos,
                                                 glm::vec2 size) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Rect("RootPowerHandButton", parent, size, pos);
    auto* offer = root->AddComponent<RootPowerHandButton>();
    offer->adsChangeButton =
        AddAdOfferButton(root, size, "Power Hand", platform::Color32(150, 60, 170));
    return offer;
}

}  // namespace table
