#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/weak_ref.h"
#include "table/table_hooks.h"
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

// The compact score display on the table: hand number, match score, each team's total and
// carried bags, and a new-game button. Hidden until the tutorial hand is behind the player.
class ScoresButtonController : public platform::Component, public TableHooksUser {
public:
    platform::WeakRef<platform::Text> matchScore;  // may be absent
    platform::WeakRef<platform::Text> round;       // may be absent
    TeamBaseStatsDictionaryUI statsUIDictionary;
    platform::WeakRef<platform::Button> newGameButton;  // may be absent
    // The captions of the values above, gated with them: no caption shows without its value.
    std::vector<platform::WeakRef<platform::Text>> captions;
    // The display's own button (opens the score sheet; scene wiring).
    platform::WeakRef<platform::Button> button;

    void UpdateStats(const engine::SpadesData* data);
    void SetMatchScore(int value);
    void Clear();
    void UpdateViewState();
    void HideStats();

    // The display in the top-left corner of `canvasRoot`.
    static ScoresButtonController* Create(platform::GameObject* canvasRoot);

private:
    void SetLabelsActive(bool active);
};

}  // namespace table
