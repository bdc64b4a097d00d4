#include "services/win_ads_handler.h"

#include <string>

#include "engine/stats_manager.h"
#include "foundation/game_events_logger.h"
#include "foundation/save_manager.h"
#include "foundation/ui_coin_effect_initializer.h"
#include "platform/clamped_math.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads_provider.h"

namespace services {

void WinAdsHandler::OnEnable() {
    UpdateCount();
    subscriptions_.clear();
    if (platform::Button* button = adsButton.Get())
        subscriptions_.push_back(button->onClick().Subscribe(this, &WinAdsHandler::WatchAds));
    subscriptions_.push_back(engine::StatsManager::PlayerLogHistory().OnChangeCoin.Subscribe(
        this, &WinAdsHandler::UpdateCount));
}

void WinAdsHandler::OnDisable() {
    subscriptions_.clear();
}

void WinAdsHandler::WatchAds() {
    // The handler may be gone when the ad closes (its dialog destroyed under the ad); the
    // watched ad still earns its coin then, only the flight is lost.
    platform::WeakRef<WinAdsHandler> self(this);
    AdsProvider::RunRewarded(kSourceId, [self] {
        foundation::GameEventsLogger::LogEvent(kEvent);
        engine::PlayerLogHistory& history = engine::StatsManager::PlayerLogHistory();
        history.SetCoin(platform::AddClamped(history.Coin(), 1));
        // The game's own save has already been made by now, so a stop before the next one
        // would lose the coin the player watched the ad for: it is stored at once, with the
        // game, as every change of the balance.
        if (foundation::SaveManager* save = foundation::SaveManager::Existing()) save->Save();
        if (WinAdsHandler* handler = self.Get()) handler->OnWatched();
    });
}

void WinAdsHandler::OnWatched() {
    if (foundation::UICoinEffectInitializer* coins = uiCoinEffectInitializer.Get())
        coins->LaunchCount(1);
    // A handler that was disabled under the ad no longer hears OnChangeCoin, so the label is set
    // directly.
    UpdateCount();
}

void WinAdsHandler::UpdateCount() {
    if (platform::Text* text = textCount.Get())
        text->SetText(std::to_string(engine::StatsManager::PlayerLogHistory().Coin()));
}

}  // namespace services
