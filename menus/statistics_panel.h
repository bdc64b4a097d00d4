#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace menus {

// The player's statistics: hands played, games played, won and lost, and the winning ratio,
// read from the statistics record each time the panel opens. Reset costs one rewarded ad.
class StatisticsPanel : public platform::Component {
public:
    static constexpr int kResetAdSourceId = 6;
    static constexpr const char* kResetEvent = "reset_stats";
    static constexpr int kSortingOrder = 70;

    // A rewarded ad for a source id; the callback runs only after one was watched. Set by
    // whoever builds the panel. Unset: no ad can be shown, so nothing is reset.
    using RewardedRunner = std::function<void(int sourceID, std::function<void()> onCompleted)>;
    RewardedRunner runRewarded;
    // Writes the game with the statistics now (the save file's Save). Set by whoever builds the
    // panel. Unset: the record waits in its preference for the next save of the game.
    std::function<void()> saveGame;

    platform::WeakRef<platform::Text> roundsPlayedText;
    platform::WeakRef<platform::Text> gamesPlayedText;
    platform::WeakRef<platform::Text> gamesWonText;
    platform::WeakRef<platform::Text> gamesLoseText;
    platform::WeakRef<platform::Text> winningRatioText;
    platform::WeakRef<platform::Button> resetButton;
    // Closes the panel (scene wiring).
    platform::WeakRef<platform::Button> closeButton;

    void SetRoundsPlayed(int n);
    void SetGamesPlayed(int n);
    void SetGamesWon(int n);
    void SetGamesLose(int n);
    void SetWinningRatio(float ratio);
    void ClearAllByAds();
    void ClearAll();

    // "66.7%": the ratio in percent to one decimal, halves to even, no trailing zeros.
    static std::string FormatWinningRatio(float ratio);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // The panel under `canvasRoot`, inactive.
    static StatisticsPanel* Create(platform::GameObject* canvasRoot);

private:
    void Refresh();
    platform::Subscription resetClick_;
};

}  // namespace menus
