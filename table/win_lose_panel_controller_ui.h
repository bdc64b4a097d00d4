#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/fade_in_out_panel.h"
#include "platform/live_list.h"
#include "platform/weak_ref.h"
#include "table/table_hooks.h"
#include "table/team_stats_dictionaries.h"

namespace engine {
struct SpadesData;
}  // namespace engine

namespace foundation {
class UICoinEffectInitializer;
}  // namespace foundation

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace table {

class EndHandPanelControllerUI;

// The end-of-game dialog: win or lose decorations, both teams' final totals counting up, the
// target, the game's coins with their flight, and play again (and share).
class WinLosePanelControllerUI : public foundation::FadeInOutPanel,
                                 public TableHooksUser,
                                 public platform::LiveList<WinLosePanelControllerUI> {
public:
    static constexpr int kWinCoins = 3;
    static constexpr int kLoseCoins = 1;
    // The losing total of the game.
    static constexpr int kMinimumGameScore = -200;
    static constexpr float kTotalsCountSeconds = 0.5f;

    TeamGameStatsDictionaryUI statsUIDictionary;
    platform::WeakRef<platform::Button> playAgainButton;  // may be absent
    platform::WeakRef<platform::Button> shareButton;      // may be absent
    std::vector<platform::WeakRef<platform::GameObject>> loseItems;
    std::vector<platform::WeakRef<platform::GameObject>> winItems;
    platform::WeakRef<foundation::UICoinEffectInitializer> coinEffectInitializer;
    platform::WeakRef<platform::Text> earnText;
    platform::WeakRef<EndHandPanelControllerUI> endHandPanelControllerUI;
    platform::WeakRef<platform::Text> targetScore;  // may be absent
    bool isWin = false;

    void SetWinText();
    void SetLoseText();
    void EnableWin(bool enable);
    void EnableLose(bool enable);

    // Each listener answers once per subscription, however often its button is pressed.
    void SubscribeOnPlayAgainButton(std::function<void()> callback);
    void SubscribeOnShareButton(std::function<void()> callback);
    void UnsubscribeFromPlayAgainButton();
    void UnsubscribeFromShareButton();

    // Totals count up from 0 (when there is data); the target text in every case.
    void SetInfo(const engine::SpadesData* data);
    // An authored label is a template ({0}: value, {1}: the losing total); an empty one becomes
    // "Reach {0} to Win\n or\n {1} to Lose!".
    void SetTargetScoreText(int value);

    // Shows the dialog itself and plays the intro of its inner panel. The game's coins are
    // credited here, at once, so that leaving the dialog early never loses them.
    void Show() override;
    // Hides the dialog; always ends in hidingFinished, also when it was not showing.
    void Hide();

    // Shows the coins earned and their flight; credits them unless this game's coins were
    // credited already. Coins credited by a dialog that goes before this fly as it goes.
    void LaunchCoin(int count);
    void HanndleLaunchCoin();
    void OnDisable() override;

    // Coins credited since the dialog last opened (0 when none).
    int creditedCoins() const { return creditedCoins_; }

    // The dialog under `canvasRoot`, inactive. The coin flight ends at `coinTarget` when given
    // (the coin counter), else at the top right of the screen.
    static WinLosePanelControllerUI* Create(platform::GameObject* canvasRoot,
                                            platform::GameObject* coinTarget = nullptr);

private:
    void Credit(int count);
    void Fly(int count);

    bool credited_ = false;
    int creditedCoins_ = 0;
    bool flown_ = false;  // the coins of this opening have flown
};

// {0} and {1} of `pattern` replaced by the numbers (plain placeholders, whole numbers).
std::string FormatScoreTemplate(const std::string& pattern, int first, int second);

}  // namespace table
