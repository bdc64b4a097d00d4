#pragma once

#include "foundation/fade_in_out_panel.h"
#include "platform/live_list.h"
#include "platform/weak_ref.h"
#include "table/team_stats_dictionaries.h"

namespace engine {
struct SpadesData;
}  // namespace engine

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace table {

// The score sheet: one scored hand at a time in full rows for both teams, with previous and
// next arrows and a "{0}/{1}" counter.
class ScoresPanelControllerUI : public foundation::FadeInOutPanel,
                                public platform::LiveList<ScoresPanelControllerUI> {
public:
    TeamRoundStatsDictionaryUI statsUIDictionary;
    platform::WeakRef<platform::Text> roundsCounter;
    platform::WeakRef<platform::Button> prevButton;
    platform::WeakRef<platform::Button> nextButton;
    // Closes the sheet (the hub binds it to its HideScoresPanel).
    platform::WeakRef<platform::Button> closeButton;

    int CurrentRoundIndex() const { return currentRoundIndex; }
    void SetCurrentRoundIndex(int index);
    int MaxRound() const { return maxRound; }

    // Keeps `data` (observed: the running game's record) and shows its latest hand.
    void UpdateStats(const engine::SpadesData* data);
    void UpdateView(int index);
    void Clear();
    void UpdateButtons();
    void UpdateRoundsCounterText();
    void MoveForward();
    void MoveBack();

    // The sheet under `canvasRoot`, inactive.
    static ScoresPanelControllerUI* Create(platform::GameObject* canvasRoot);

    void Awake() override;

private:
    void MoveTo(int index);

    int currentRoundIndex = 0;
    int maxRound = 0;
    const engine::SpadesData* data = nullptr;
};

}  // namespace table
