/*
 * Builds and fills a team's ten-column score row. Create makes the strip, adds the component and
 * stores one cell per caption in its weak fields; the setters then write numbers into those cells.
 * Plain counts go through SetPlain, while the score parts go through SetColored, which picks the
 * colour by sign. Captions sets the column count and order for both the row and its header, so the
 * tables in Create must stay in step with it.
 */
#include "table/team_round_stats_controller_ui.h"

#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace table {

void TeamRoundStatsControllerUI::SetBids(int value) {
    SetPlain(bids.Get(), std::to_string(value));
}
void TeamRoundStatsControllerUI::SetTricks(int value) {
    SetPlain(tricks.Get(), std::to_string(value));
}
void TeamRoundStatsControllerUI::SetBags(int value) {
    SetPlain(bags.Get(), std::to_string(value));
}
void TeamRoundStatsControllerUI::SetLastScore(int value) {
    SetPlain(lastScore.Get(), std::to_string(value));
}
// A value of 50 takes positiveColor, -50 negativeColor and 0 normalColor; the other coloured
// setters work alike.
void TeamRoundStatsControllerUI::SetBidScore(int value) {
    SetColored(bidScore.Get(), value, std::to_string(value));
}
void TeamRoundStatsControllerUI::SetNilScore(int value) {
    SetColored(nilScore.Get(), value, std::to_string(value));
}
void TeamRoundStatsControllerUI::SetBagPenalty(int value) {
    SetColored(bagPenalty.Get(), value, std::to_string(value));
}
void TeamRoundStatsControllerUI::SetHandScore(int value) {
    SetColored(handScore.Get(), value, std::to_string(value));
}

void TeamRoundStatsControllerUI::Fill(const engine::Team::Stats& s) {
    SetBids(s.Bids);
    SetTricks(s.Tricks);
    SetBags(s.Bags);
    SetBidScore(s.BidScore);
    SetNilScore(s.NilScore);
    SetBagPenalty(s.BagPenalty);
    SetTotalBags(s.TotalBags);
    SetHandScore(s.HandScore);
    SetLastScore(s.LastScore);
    SetTotalScore(s.TotalScore, false);
}

// The base part is cleared first, then zeros go through the normal setters, which also puts the
// coloured fields back to normalColor.
void TeamRoundStatsControllerUI::ClearAll() {
    TeamBaseStatsPanelHandler::ClearAll();
    SetBids(0);
    SetTricks(0);
    SetBags(0);
    SetBidScore(0);
    SetNilScore(0);
    SetBagPenalty(0);
    SetTotalBags(0);
    SetHandScore(0);
    SetLastScore(0);
}

const std::vector<std::string>& TeamRoundStatsControllerUI::Captions() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> captions = {"Bid",    "Tricks",   "Bags",       "Bid Pts",
                                                      "Nil",    "Bag Pen.", "Total Bags", "Hand",
                                                      "Before", "Total"};
    return captions;
}

TeamRoundStatsControllerUI* TeamRoundStatsControllerUI::Create(platform::GameObject* parent,
                                                               engine::Team::SideType side,
                                                               glm::vec2 pos, float width) {
    const float height = 64.0f;
    platform::GameObject* strip =
        rows::MakeStrip(side == engine::Team::SideType::Us ? "UsRow" : "ThemRow", parent, side, pos,
                        glm::vec2(width, height), kCaptionWidth);
    const int n = static_cast<int>(Captions().size());
    const std::vector<float> xs = rows::ColumnCenters(width, kCaptionWidth, n);
    // With a width of 1150 each cell is (1150 - 150) / 10 = 100 wide.
    const float cell = (width - kCaptionWidth) / n;
    auto* row = strip->AddComponent<TeamRoundStatsControllerUI>();
    // Cells are assigned by index, so this order must match Captions, or a number would stand
    // under the wrong caption. Both arrays need an entry for each caption, since n comes from
    // there.
    platform::WeakRef<platform::Text>* fields[] = {
        &row->bids,       &row->tricks,    &row->bags,      &row->bidScore,  &row->nilScore,
        &row->bagPenalty, &row->totalBags, &row->handScore, &row->lastScore, &row->totalScore};
    const char* names[] = {"Bids",       "Tricks",    "Bags",      "BidScore",  "NilScore",
                           "BagPenalty", "TotalBags", "HandScore", "LastScore", "TotalScore"};
    // Only the last column, the total, is bold.
    for (int i = 0; i < n; ++i)
        *fields[i] = rows::Cell(names[i], strip, xs[i], cell, height, 30, i == n - 1);
    return row;
}

void TeamRoundStatsControllerUI::CreateHeader(platform::GameObject* parent, glm::vec2 pos,
                                              float width) {
    // Takes the row's own caption width; passing the row's width as well keeps the captions above
    // their cells.
    rows::Header(parent, Captions(), pos, width, kCaptionWidth, 44.0f);
}

}  // namespace table
