/*
 * Drives a score plate through bidding and play. SetState(true) opens the bidding phase, in which
 * Set shows the bid sum; Init switches to play, after which Set does nothing and UpdateBidScore
 * redraws the plate whenever a seat raises OnUpdateBidScore. The flag isInit separates the two
 * phases, and isCanTween decides whether the plate may shake. Moving the plate out of sight is
 * independent of both and is tracked as one summed distance.
 */
#include "engine/team_score.h"

#include <algorithm>
#include <string>

#include <glm/vec3.hpp>

#include "engine/card_view_settings.h"
#include "engine/hand_scoring.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/tween_manager.h"
#include "platform/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

void SetText(platform::Text* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void SetShown(platform::Text* label, bool shown) {
    if (label != nullptr) label->gameObject()->SetActive(shown);
}

}  // namespace

void TeamScore::Start() {
    _duration = CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::ScaleStatsPanelOnTrick)
                    .CurrentDuration;
}

void TeamScore::OnDestroy() {
    // The handlers capture this plate, so they must go before it does.
    seatSubscriptions_.clear();
}

// True starts a new bidding phase: clearing isInit lets Set work again and makes UpdateBidScore
// wait for the next Init. False changes only the sorting and the shaking, and for Them the
// visibility; texts and phase stay.
void TeamScore::SetState(bool state) {
    if (sideType == Team::SideType::Them)
        gameObject()->SetActive(!SpadesManagerHelper::IsTutorialGame());
    SetCanvas(!state);
    isCanTween = state;
    if (!state) return;
    SetText(textBid, "Team bids");
    SetText(textScore, "...");
    SetStateCard(true, true);
    if (usShine != nullptr) usShine->SetActive(false);
    isInit = false;
}

void TeamScore::SetCanvas(bool value) {
    if (canvas != nullptr) canvas->SetOverrideSorting(value);
}

// The two labels take turns: true shows textScore, false shows textCountBid. The shine belongs to
// Us alone and is lit together with textCountBid, but only when the caller asks for it.
void TeamScore::SetStateCard(bool state, bool isShine) {
    SetShown(textScore, state);
    SetShown(textCountBid, !state);
    if (isShine && sideType == Team::SideType::Us && usShine != nullptr) usShine->SetActive(!state);
}

void TeamScore::Set(int addScore, bool isShake) {
    if (isInit) return;
    SetStateCard(false, false);
    if (isShake) Shake();
    // With addScore 3 and seats bidding 4 and 2, of which only the first shows its bubble, the
    // plate reads 7.
    int sum = addScore;
    for (Player* seat : players) {
        if (seat == nullptr || !seat->IsShowBidMessage()) continue;
        if (const LogicContainer* c = seat->Container()) sum += c->PlayerBid;
    }
    SetText(textCountBid, std::to_string(sum));
}

void TeamScore::Init() {
    // Must be set before UpdateBidScore below, which returns at once without it.
    isInit = true;
    SetText(textBid, "Bid Met");
    SetCanvas(true);
    _logicContainers.clear();
    for (Player* seat : players)
        _logicContainers.push_back(seat != nullptr ? seat->Container() : nullptr);
    UpdateBidScore();
    for (Player* seat : players) {
        // Init runs again for later hands on the same seats; a second subscription would redraw
        // and shake the plate twice for one change.
        if (seat == nullptr || seatSubscriptions_.count(seat) != 0) continue;
        seatSubscriptions_.emplace(seat,
                                   seat->OnUpdateBidScore.Subscribe([this] { UpdateBidScore(); }));
    }
    OnInit.Raise();
}

int TeamScore::HandScore(int& nilScore) const {
    if (Spades* controller = spades.Get()) return controller->GetHandScore(sideType, nilScore);
    // No controller (a plate on its own): the preview of this hand alone.
    SeatHandResult seats[2];
    for (std::size_t i = 0; i < 2 && i < _logicContainers.size(); ++i) {
        if (_logicContainers[i] != nullptr) seats[i] = SeatHandResultOf(*_logicContainers[i]);
    }
    const HandScorePreview preview = PreviewTeamHand(seats[0], seats[1], std::nullopt, false);
    nilScore = preview.NilScore;
    return preview.HandScore;
}

void TeamScore::UpdateBidScore() {
    if (!isInit) return;
    // A new game gives the seats new knowledge records; never read the ones of the last game.
    for (std::size_t i = 0; i < _logicContainers.size() && i < players.size(); ++i)
        _logicContainers[i] = players[i] != nullptr ? players[i]->Container() : nullptr;
    const bool tutorial = SpadesManagerHelper::IsTutorialGame();
    int tricks = 0;
    int bid = 0;
    int humanBid = 0;
    for (std::size_t i = 0; i < _logicContainers.size(); ++i) {
        const LogicContainer* c = _logicContainers[i];
        if (c == nullptr) continue;
        // In the tutorial only the first seat counts towards the plate.
        if (!tutorial || i == 0) {
            tricks += c->Tricks;
            bid += c->PlayerBid;
        }
        if (i < players.size() && players[i] != nullptr && players[i]->IsHuman())
            humanBid = c->PlayerBid;
    }
    // Raised before _lastDiff is overwritten, so a listener can still compare with the previous
    // difference, which is INT_MAX before the first refresh.
    if (OnBidDiffUpdated.HasListeners()) OnBidDiffUpdated.Raise(bid - tricks, humanBid, bid);
    _lastDiff = bid - tricks;
    // The bid counts as met on equality: 4 tricks on a bid of 5 show "4/5", the fifth switches to
    // the score. A bid of 0 is met from the start. The tutorial stays with the tricks over bid.
    if (tricks < bid || tutorial) {
        SetStateCard(true, true);
        SetText(textScore, std::to_string(tricks) + "/" + std::to_string(bid));
    } else {
        SetStateCard(false, true);
        int nil = 0;
        int score = HandScore(nil);
        // The score includes the nil loss, so subtracting the negative value takes it out again: a
        // score of -60 with nil -100 shows "+40" beside "-100 Penalty".
        if (nil < 0) {
            // The busted nil shows in the caption, not in the number.
            score -= nil;
            SetText(textBid, std::to_string(nil) + " Penalty");
        } else {
            SetText(textBid, "Bid Met");
        }
        SetText(textCountBid, (score > 0 ? "+" : "") + std::to_string(score));
    }
    Shake();
}

// Lowers the higher of the team's bids by one and tells that seat's listeners, which redraws this
// plate once Init has subscribed it. Nothing happens when no seat has a bid above 0.
void TeamScore::DecreaseBid() {
    Player* highest = nullptr;
    int best = 0;
    for (Player* seat : players) {
        const LogicContainer* c = seat != nullptr ? seat->Container() : nullptr;
        if (c == nullptr) continue;
        // The strict comparison leaves a tie with the earlier seat: bids of 3 and 3 become 2 and
        // 3.
        if (highest == nullptr || c->PlayerBid > best) {
            highest = seat;
            best = c->PlayerBid;
        }
    }
    if (highest == nullptr || best <= 0) return;
    highest->Container()->PlayerBid = best - 1;
    highest->OnUpdateBidScore.Raise();
}

void TeamScore::Shake() {
    if (!isCanTween) return;
    platform::Transform* t = transform();
    // The previous tween goes first, so that quick changes in a row do not punch the same
    // transform at once.
    platform::TweenManager::Instance().Kill(t, true);
    platform::DOPunchScale(t, glm::vec3(0.1f, 0.1f, 0.0f), _duration, 1, 0.0f)->SetLoops(2);
}

namespace {

// How far a plate moves aside at least (world units).
constexpr float kPlateShift = 100.0f;

}  // namespace

// Measured on the plate's own rect, unscaled: it may be growing in as it is shown.
void TeamScore::MoveAside() {
    const platform::Transform* parent = transform()->parent();
    const platform::RectTransform* rect = gameObject()->rectTransform();
    const float scale = parent != nullptr ? parent->lossyScale().y : 1.0f;
    // World units become the parent's: at a scale of 2 the shift is 50. A scale of zero or less
    // cannot be divided by, so the plain 100 is used.
    float shift = scale > 0.0f ? kPlateShift / scale : kPlateShift;
    if (parent != nullptr && rect != nullptr) {
        const float bottom = rect->localPosition().y + rect->rect().yMin();
        const float top = parent
                              ->InverseTransformPoint(glm::vec3(
                                  0.0f, static_cast<float>(platform::Screen::height()), 0.0f))
                              .y;
        // The plate's bottom edge must end one unit above the window's top: with the bottom at 300
        // and the top at 450 the shift is 151, not 100.
        shift = std::max(shift, top - bottom + 1.0f);
    }
    glm::vec3 p = transform()->localPosition();
    p.y += shift;
    transform()->SetLocalPosition(p);
    // Summed, so that one MoveBack undoes several moves.
    aside_ += shift;
}

void TeamScore::MoveBack() {
    glm::vec3 p = transform()->localPosition();
    p.y -= aside_;
    transform()->SetLocalPosition(p);
    aside_ = 0.0f;
}

void TeamScore::Rest(glm::vec2 anchoredPosition) {
    if (platform::RectTransform* rect = gameObject()->rectTransform())
        rect->SetAnchoredPosition(anchoredPosition);
    if (aside_ == 0.0f) return;
    // Zeroed first because MoveAside adds to it. The distance is measured again from the new
    // place, since the old one may not fit the new layout.
    aside_ = 0.0f;
    MoveAside();
}

}  // namespace engine
