#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "foundation/fade_in_out_panel.h"
#include "platform/event.h"
#include "platform/live_list.h"
#include "platform/sequence.h"
#include "platform/weak_ref.h"
#include "table/table_hooks.h"

namespace engine {
struct SpadesData;
}  // namespace engine

namespace platform {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace platform

namespace table {

class EndHandStatsExpandedControllerUI;
class EndHandStatsShrinkControllerUI;
class WinLosePanelControllerUI;

// The end-of-hand dialog: the number of the hand just played on a banner, then both teams'
// scores in a short view (expandable to the full rows), closed by continue. The same panel
// sits inside the end-of-game dialog, where it plays the same intro and then launches the
// game's coins.
class EndHandPanelControllerUI : public foundation::FadeInOutPanel,
                                 public TableHooksUser,
                                 public platform::LiveList<EndHandPanelControllerUI> {
public:
    // Intro timeline (seconds).
    static constexpr float kBannerFadeSeconds = 0.5f;
    static constexpr float kBackgroundFadeSeconds = 0.5f;
    static constexpr float kBannerPopSeconds = 0.16666667f;
    static constexpr float kBannerHoldSeconds = 1.0f;
    static constexpr float kBannerShrinkSeconds = 0.125f;
    static constexpr float kBannerFadeOutSeconds = 0.25f;
    static constexpr float kPanelScaleSeconds = 0.4f;

    bool isEndRoundPanel = false;
    platform::WeakRef<EndHandStatsShrinkControllerUI> shrinkStatsPanel;
    platform::WeakRef<EndHandStatsExpandedControllerUI> expandedStatsPanel;
    platform::SceneEvent<> onContinue;
    platform::WeakRef<platform::Text> currentRoundText;
    platform::WeakRef<platform::CanvasGroup> bgObject;
    platform::WeakRef<platform::GameObject> roundEndText;
    platform::WeakRef<platform::CanvasGroup> roundTextCanvasGroup;
    platform::WeakRef<platform::CanvasGroup> panelObj;
    platform::WeakRef<WinLosePanelControllerUI> winLosePanel;
    bool automaticallyUpdateInfo = false;

    // The listener runs once per subscription, however often continue is pressed: the banner
    // ad first, then `callback`.
    void SubscribeOnContinue(std::function<void()> callback);
    void UnsubscribeFromContinue();
    // Hand number (data.CurrendRoundIndex - 1) and both views; nothing for no data.
    void SetPlayersInfo(const engine::SpadesData* data);

    void Show() override;
    void ShowAnim();
    void RoundAppear();
    void RoundAppearEnd();
    void SetShrinkView();
    void SetExpandedView();
    void OnExpandButton();

    // The intro is running (banner or the score panel scaling in).
    bool IsIntroRunning() const;

    // The table's end-of-hand dialog under `canvasRoot`, inactive.
    static EndHandPanelControllerUI* Create(platform::GameObject* canvasRoot);
    // The panel built over `root` (a full-screen rect). `withButtons`: continue buttons in the
    // views and the target text in them; `dialogSize` the score panel's size. Returns the panel;
    // `scorePanelBody` receives the score panel's body for the caller's own widgets.
    static EndHandPanelControllerUI* Build(platform::GameObject* root, bool withButtons,
                                           glm::vec2 dialogSize, const std::string& bannerCaption,
                                           platform::GameObject** scorePanelBody);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::SequencePtr intro_;
    platform::TweenPtr panelScale_;
};

}  // namespace table
