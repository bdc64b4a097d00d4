/*
 * Builds and fills the six-column score row of a team. Create lays out one cell per caption, binds
 * the cells to the row's weak fields and adds the shine effect; the setters then write into those
 * cells. Captions fixes the column count and order for row and header alike, so a new column needs
 * a caption, a field pointer and a name at the same index.
 */
#include "table/team_round_stats_short_controller_ui.h"

#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "table/shine_effect.h"

namespace table {

void TeamRoundStatsShortControllerUI::SetBids(int value) {
    SetPlain(bids.Get(), std::to_string(value));
}
void TeamRoundStatsShortControllerUI::SetTricks(int value) {
    SetPlain(tricks.Get(), std::to_string(value));
}
void TeamRoundStatsShortControllerUI::SetBags(int value) {
    SetPlain(bags.Get(), std::to_string(value));
}
void TeamRoundStatsShortControllerUI::SetBonusPenalties(int value) {
    SetColored(bonusPenalties.Get(), value, std::to_string(value));
}
void TeamRoundStatsShortControllerUI::SetHandScore(int value) {
    // 20 reads "+20" and 0 reads "0"; a negative number brings its own minus from std::to_string.
    SetColored(handScore.Get(), value, (value > 0 ? "+" : "") + std::to_string(value));
}

// Base first, then zeros through the setters, so the coloured cells return to normalColor.
void TeamRoundStatsShortControllerUI::ClearAll() {
    TeamBaseStatsPanelHandler::ClearAll();
    SetBids(0);
    SetTricks(0);
    SetBags(0);
    SetBonusPenalties(0);
    SetTotalBags(0);
    SetHandScore(0);
}

const std::vector<std::string>& TeamRoundStatsShortControllerUI::Captions() {
    static const std::vector<std::string> captions = {"Bid",   "Tricks", "Bags",
                                                      "Bonus", "Hand",   "Total"};
    return captions;
}

TeamRoundStatsShortControllerUI* TeamRoundStatsShortControllerUI::Create(
    platform::GameObject* parent, engine::Team::SideType side, glm::vec2 pos, float width) {
    const float height = 84.0f;
    platform::GameObject* strip =
        rows::MakeStrip(side == engine::Team::SideType::Us ? "UsRow" : "ThemRow", parent, side, pos,
                        glm::vec2(width, height), kCaptionWidth);
    const int n = static_cast<int>(Captions().size());
    const std::vector<float> xs = rows::ColumnCenters(width, kCaptionWidth, n);
    // A width of 1100 gives cells of (1100 - 200) / 6 = 150.
    const float cell = (width - kCaptionWidth) / n;
    auto* row = strip->AddComponent<TeamRoundStatsShortControllerUI>();
    // Same order as Captions, since the loop below pairs them by index.
    platform::WeakRef<platform::Text>* fields[] = {&row->bids,      &row->tricks,
                                                   &row->bags,      &row->bonusPenalties,
                                                   &row->handScore, &row->totalScore};
    const char* names[] = {"Bids", "Tricks", "Bags", "BonusPenalties", "HandScore", "TotalScore"};
    for (int i = 0; i < n; ++i)
        *fields[i] = rows::Cell(names[i], strip, xs[i], cell, height, 40, i == n - 1);
    // The field is a weak reference, so Shine() gives null once the effect is gone.
    row->shine = ShineEffect::Create(strip);
    return row;
}

void TeamRoundStatsShortControllerUI::CreateHeader(platform::GameObject* parent, glm::vec2 pos,
                                                   float width) {
    rows::Header(parent, Captions(), pos, width, kCaptionWidth, 48.0f);
}

}  // namespace table
