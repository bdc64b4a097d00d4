#pragma once

#include "platform/sequence.h"
#include "table/end_hand_stats_controller_ui_base.h"
#include "table/table_hooks.h"
#include "table/team_stats_dictionaries.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// The short view of the end-of-hand dialog: one short row per team that pops in one after
// the other, an expand button and a continue button.
class EndHandStatsShrinkControllerUI : public EndHandStatsControllerUIBase, public TableHooksUser {
public:
    TeamRoundShortStatsDictionaryUI statsUIDictionary;
    platform::WeakRef<platform::Button> expandButton;

    static constexpr float kFirstRowDelay = 0.6f;
    static constexpr float kRowSeconds = 0.7f;
    static constexpr float kRowGap = 0.1f;

    void SubscribeOnExpandButton(std::function<void()> action);
    // The rows vanish, then grow back one after the other, each followed by its gleam.
    void AppearAnim();
    void UpdateStats(const engine::SpadesData* data) override;
    void ClearStats() override;

    // Builds the view over `parent` (the score panel's body); without continue or target when
    // the dialog has its own.
    static EndHandStatsShrinkControllerUI* Create(platform::GameObject* parent, bool withContinue,
                                                  bool withTarget);

    void OnDisable() override;

private:
    platform::SequencePtr appear_;
};

}  // namespace table
