/*
 * Builds the statistics dialog in code and fills it from the player's record. Opening the panel
 * activates it, which makes OnEnable copy the record into the labels. The reset button asks for a
 * rewarded ad, and the record is cleared in the callback that ad runs, never in the click itself.
 * The labels are weak references that Create fills in, and the setters skip one that is gone.
 */
#include "menus/statistics_panel.h"
#include "foundation/back_key_closer.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <string>

#include "engine/stats_manager.h"
#include "foundation/game_events_logger.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"

namespace menus {

using table::PanelKit;

namespace {

void SetNumber(platform::Text* label, int n) {
    if (label != nullptr) label->SetText(std::to_string(n));
}

}  // namespace

void StatisticsPanel::SetRoundsPlayed(int n) {
    SetNumber(roundsPlayedText.Get(), n);
}

void StatisticsPanel::SetGamesPlayed(int n) {
    SetNumber(gamesPlayedText.Get(), n);
}

void StatisticsPanel::SetGamesWon(int n) {
    SetNumber(gamesWonText.Get(), n);
}

void StatisticsPanel::SetGamesLose(int n) {
    SetNumber(gamesLoseText.Get(), n);
}

void StatisticsPanel::SetWinningRatio(float ratio) {
    if (platform::Text* label = winningRatioText.Get()) label->SetText(FormatWinningRatio(ratio));
}

std::string StatisticsPanel::FormatWinningRatio(float ratio) {
    // The percentage is formed in single precision, then rounded in double to one decimal with
    // halves to even: 1 in 16 is 6.25, shown as 6.2.
    const float percent = ratio * 100.0f;
    double value = static_cast<double>(percent);
    // Scaling by ten makes the first decimal the unit that is rounded: 2 of 3 is about 66.67,
    // becomes 666.7, rounds to 667 and ends as 66.7. nearbyint takes halves to even under the
    // default rounding mode.
    value = std::nearbyint(value * 10.0) / 10.0;
    if (value == 0.0) value = 0.0;  // no "-0"
    char buffer[64];
    // to_chars writes the shortest text that reads back as the same value, so 50.0 becomes "50"
    // with no trailing zero. It ignores the locale and writes a '.', which is why the separator is
    // exchanged afterwards.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // The decimal separator of the current locale.
    const char* separator = std::localeconv()->decimal_point;
    if (separator != nullptr && separator[0] != '\0' && std::string(separator) != ".") {
        // A whole percentage such as "50" has no dot, and nothing is replaced.
        const std::size_t dot = text.find('.');
        if (dot != std::string::npos) text.replace(dot, 1, separator);
    }
    return text + "%";
}

// Touches the labels only, not the record. The ratio reads a bare "0" here, and the next Refresh
// writes it as "0%".
void StatisticsPanel::ClearAll() {
    for (platform::Text* label : {roundsPlayedText.Get(), gamesPlayedText.Get(), gamesWonText.Get(),
                                  gamesLoseText.Get(), winningRatioText.Get()})
        if (label != nullptr) label->SetText("0");
}

void StatisticsPanel::ClearAllByAds() {
    if (!runRewarded) return;
    // The panel may be destroyed while the ad plays. The weak reference then skips the labels,
    // while the record is still reset; for the same reason the save function is captured by copy
    // and not reached through the panel.
    platform::WeakRef<StatisticsPanel> self(this);
    runRewarded(kResetAdSourceId, [self, save = saveGame] {
        if (StatisticsPanel* panel = self.Get()) panel->ClearAll();
        engine::StatsManager::Reset();
        // The player paid for the reset with an ad: it is kept even if the game ends now.
        engine::StatsManager::Store();
        // Runs after Reset and Store, so the game is written with the cleared record.
        if (save) save();
        foundation::GameEventsLogger::LogEvent(kResetEvent);
    });
}

// Games played is not a count of its own in the record: it is the sum of wins and losses, so 2 won
// and 1 lost show as 3.
void StatisticsPanel::Refresh() {
    engine::PlayerLogHistory& history = engine::StatsManager::PlayerLogHistory();
    const int won = history.WinGames;
    const int lost = history.LoseGames;
    SetRoundsPlayed(history.RoundsPlayed);
    SetGamesPlayed(won + lost);
    SetGamesWon(won);
    SetGamesLose(lost);
    const int games = won + lost;
    // Without the test for zero, an empty record would divide 0 by 0 and the label would show a
    // NaN.
    SetWinningRatio(games == 0 ? 0.0f : static_cast<float>(won) / static_cast<float>(games));
}

void StatisticsPanel::OnEnable() {
    Refresh();
}

void StatisticsPanel::Start() {
    if (platform::Button* b = resetButton.Get())
        resetClick_ = b->onClick().Subscribe(this, &StatisticsPanel::ClearAllByAds);
}

// Ends the click subscription made in Start, so the button cannot call into a destroyed panel.
void StatisticsPanel::OnDestroy() {
    resetClick_.Reset();
}

StatisticsPanel* StatisticsPanel::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("StatisticsPanel", canvasRoot);
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    PanelKit::Shade(root);
    const glm::vec2 size(900.0f, 780.0f);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, size);
    PanelKit::Label("Title", body, glm::vec2(700.0f, 80.0f), glm::vec2(0.0f, 320.0f), "STATISTICS",
                    52, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    auto* panel = root->AddComponent<StatisticsPanel>();

    // Ties a caption to the panel field that will hold its value label; the loop below writes
    // through the pointer, so a new row needs just a new entry and a field.
    struct Row {
        const char* name;
        const char* caption;
        platform::WeakRef<platform::Text>* value;
    };
    const Row rows[] = {
        {"HandsPlayed", "Hands played", &panel->roundsPlayedText},
        {"GamesPlayed", "Games played", &panel->gamesPlayedText},
        {"GamesWon", "Games won", &panel->gamesWonText},
        {"GamesLost", "Games lost", &panel->gamesLoseText},
        {"WinningRatio", "Winning ratio", &panel->winningRatioText},
    };
    float y = 200.0f;
    bool alt = false;
    for (const Row& row : rows) {
        platform::GameObject* line =
            PanelKit::Rect(row.name, body, glm::vec2(780.0f, 80.0f), glm::vec2(0.0f, y));
        PanelKit::AddPlate(line, glm::vec2(780.0f, 80.0f), 14,
                           alt ? PanelKit::kRowAlt : PanelKit::kRow);
        PanelKit::Label("Caption", line, glm::vec2(480.0f, 80.0f), glm::vec2(-120.0f, 0.0f),
                        row.caption, 36, PanelKit::kMuted, platform::TextAnchor::MiddleLeft);
        *row.value =
            PanelKit::Label("Value", line, glm::vec2(240.0f, 80.0f), glm::vec2(240.0f, 0.0f), "0",
                            40, PanelKit::kText, platform::TextAnchor::MiddleRight, true);
        // Rows are 80 high and 92 apart, which leaves a gap of 12. The five centres run 200, 108,
        // 16, -76, -168, and the last row ends at -208, above the buttons, whose top edge is at
        // -262.
        y -= 92.0f;
        alt = !alt;
    }
    panel->resetButton =
        PanelKit::MakeButton("ResetButton", body, glm::vec2(340.0f, 96.0f),
                             glm::vec2(-190.0f, -310.0f), "Reset (Watch Ad)", PanelKit::kRed, 34);
    panel->closeButton =
        PanelKit::MakeButton("CloseButton", body, glm::vec2(340.0f, 96.0f),
                             glm::vec2(190.0f, -310.0f), "Close", PanelKit::kBlue, 40);
    foundation::BackKeyCloser::Add(root, panel->closeButton.Get());
    // The panel starts inactive, so that activating it later is what runs OnEnable and reads the
    // record.
    root->SetActive(false);
    return panel;
}

}  // namespace menus
