/*
 * Runs one seat at the table: its name, hand, bid and the views that show them. Init ties the
 * hand's card list, the deck and the seat's logic to one shared LogicContainer, and it must run
 * before bids or tricks can be recorded. Bidding writes to that container first, then refreshes
 * the score text and nil panels from it, then animates the bubble. Views and logic may be absent,
 * and most steps then do nothing or return a neutral value. Each bubble animation holds a weak
 * reference, as the scene may go while it is awaited.
 */
#include "engine/player.h"

#include <algorithm>
#include <utility>

#include "engine/card.h"
#include "engine/card_view_settings.h"
#include "engine/deck.h"
#include "engine/hand.h"
#include "engine/i_bid_message_controller.h"
#include "engine/i_save_nil_panel_view.h"
#include "engine/logic_container.h"
#include "engine/playing_card_area_handler.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_rules.h"
#include "foundation/sound_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/weak_ref.h"

namespace engine {

namespace {

// Grows x away from zero, so (-1, 1, 1) by 0.4 gives (-1.4, 1.4, 1). Adding to the negative x
// would shrink the width instead. Depth stays as it is.
glm::vec3 GrownScale(glm::vec3 s, float by) {
    // A mirrored bubble (negative x) stays mirrored.
    return {s.x < 0.0f ? s.x - by : s.x + by, s.y + by, s.z};
}

}  // namespace

Player::Player() = default;
Player::~Player() = default;

// --- Lifecycle -------------------------------------------------------------------------

void Player::Awake() {
    ShowName(Name());
    EnablePlayPoint(false);
    if (editNameButton != nullptr && !editNameButton->IsDestroyed())
        editNameClick_ = editNameButton->onClick().Subscribe(this, &Player::OnEditNameButton);
}

void Player::Start() {
    if (playPoint != nullptr && hand != nullptr) playPoint->SetSize(hand->CardSize());
}

// Dropping the subscriptions here keeps the button and the save-nil view from calling a seat that
// is gone.
void Player::OnDestroy() {
    editNameClick_.Reset();
    onSelectedCard.Clear();
    saveNilUsed_.clear();
}

// Connects the seat to its data, for a new game or a resumed one. The container must be in place
// before the table logic is asked for the seat's logic, which is built on it.
void Player::Init(int id, Data data, Deck* deck) {
    if (hand != nullptr) hand->Init(deck != nullptr ? deck->CardSize : hand->CardSize());
    _data = std::move(data);
    // The address of the hand's own list, so cards added or removed later show in the container
    // without linking again.
    std::vector<Card*>* cards = hand != nullptr ? &hand->Cards : nullptr;
    SpadesManagerHelper* helper = SpadesManagerHelper::Existing();
    ITableLogic* tableLogic = helper != nullptr ? helper->TableLogic() : nullptr;
    if (_data.LogicContainer) {
        // A resumed game: the container keeps the id it was saved with.
        _data.LogicContainer->HandCards = cards;
        _data.LogicContainer->Deck = deck;
    } else {
        // Made without a seat table, so neighbours' bids read as 0 until LinkSeats is called.
        _data.LogicContainer = std::make_shared<LogicContainer>(id, cards, deck);
        _data.LogicContainer->IsBidMade = false;
    }
    // Without a helper or table logic this stays empty and replaces earlier logic with nothing;
    // the seat then picks no card and bids 0.
    SeatLogic logic;
    if (tableLogic != nullptr) logic = tableLogic->MakeSeatLogic(_data.LogicContainer.get());
    PlayLogic = std::move(logic.playLogic);
    _bidLogic = std::move(logic.bidLogic);
    PlayerModel = std::move(logic.playerModel);
}

// --- Identity and name -----------------------------------------------------------------

std::string Player::NameKey() const {
    return std::string(PositionName(position)) + "_name";
}

// A stored name wins over the default, even when it is empty, since only the key's presence is
// tested. The key comes from the position, so the name belongs to the place at the table.
std::string Player::Name() const {
    const std::string key = NameKey();
    return platform::PlayerPrefs::HasKey(key) ? platform::PlayerPrefs::GetString(key) : defaultName;
}

void Player::Name(const std::string& value) {
    ShowName(value);
    platform::PlayerPrefs::SetString(NameKey(), value);
}

void Player::ShowName(const std::string& value) {
    if (nameText == nullptr) return;
    // A name may have been typed by a person: it shows literally.
    nameText->SetRichText(false);
    nameText->SetText(value);
}

void Player::OnEditNameButton() {
    if (!onEditName.HasListeners()) return;
    EditNameEventArgs args;
    args.PlayerPosition = position;
    args.CurrentName = Name();
    // The name may come back long after the click, when the seat is already destroyed; the weak
    // reference turns that late answer into nothing.
    platform::WeakRef<Player> self(this);
    args.callback = [self](const std::string& name) {
        if (Player* seat = self.Get()) seat->Name(name);
    };
    onEditName.Raise(this, args);
}

std::string Player::ToString() const {
    return Name() + " | " + (hand != nullptr ? hand->ToString() : std::string());
}

// --- Hand, cards and logic -------------------------------------------------------------

void Player::AddCard(Card* c) {
    if (hand != nullptr && c != nullptr) hand->AddCard(c);
}

bool Player::RemoveCard(Card* c) {
    return hand != nullptr && c != nullptr && hand->Remove(c);
}

void Player::UpdateHandCardsPositions() {
    if (hand == nullptr) return;
    hand->Sort();
    hand->RecalculateCardsPositions();
}

void Player::UpdateHandSibling() {
    if (hand != nullptr) hand->UpdateSibling();
}

void Player::UpdateCardsData() {
    if (hand != nullptr) _data.CardsData = hand->GetCardsData();
}

void Player::EnableAllCards() {
    if (hand == nullptr) return;
    for (Card* c : hand->Cards)
        c->Enable(true);
}

void Player::EnablePlayPoint(bool enable) {
    if (playPoint == nullptr) return;
    if (enable)
        playPoint->Show();
    else
        playPoint->Hide();
}

std::string Player::GetHandInfo() const {
    std::string text;
    if (hand == nullptr) return text;
    for (const Card* c : hand->Cards)
        text += c->GetData().ToString() + ",";
    return text;
}

// Rebuilds the list of playable cards from the hand and the cards on the table. The rules work on
// plain card data and answer with indexes, which are mapped back to the card objects.
void Player::UpdateLegalCards(const std::vector<Card*>& trickCards, bool isSpadesBroken) {
    legalCards.clear();
    if (hand == nullptr) return;
    std::vector<CardData> handData;
    handData.reserve(hand->Cards.size());
    // One entry per card with none skipped, because the returned indexes are used directly on the
    // hand's list.
    for (const Card* c : hand->Cards)
        handData.push_back(c->GetData());
    std::vector<CardData> trickData;
    trickData.reserve(trickCards.size());
    for (const Card* c : trickCards) {
        // Empty places in the trick may be dropped: no index refers back to this list.
        if (c != nullptr) trickData.push_back(c->GetData());
    }
    for (int index : LegalCardIndexes(handData, trickData, isSpadesBroken))
        legalCards.push_back(hand->Cards[static_cast<std::size_t>(index)]);
}

Card* Player::FindBestPlayingCard(const Book& book, bool isSpadesBroken) {
    return PlayLogic ? PlayLogic->SelectPlayCard(book, isSpadesBroken) : nullptr;
}

// Without bid logic the answer is 0, the same number as a nil bid.
int Player::FindBestBidSize() {
    return _bidLogic ? _bidLogic->SelectBid() : 0;
}

// The seat's play logic answers first; without it, this is the front card of the hand, or null
// when there is none.
Card* Player::GetLastCard() const {
    if (PlayLogic) return PlayLogic->GetLastCard();
    return hand != nullptr && !hand->Cards.empty() ? hand->Cards.front() : nullptr;
}

void Player::ApplyBook(const Book& book) {
    if (PlayLogic) PlayLogic->ApplyBook(book);
}

void Player::OnCardSelected(const CardData& card) {
    onSelectedCard.Raise(card);
}

// --- Bidding and the bid view ------------------------------------------------------------

void Player::SetBidScores(int tricks, int bid, BidType bidType) {
    LogicContainer* container = Container();
    if (container == nullptr) return;
    container->PlayerBid = bid;
    container->Tricks = tricks;
    container->BidType = bidType;
}

void Player::UpdateViewData() {
    if (LogicContainer* container = Container())
        SetBidScores(container->Tricks, container->PlayerBid, container->BidType);
    UpdateBidView();
}

// A new bid starts with 0 tricks. IsBidMade must be set before the view is refreshed, because the
// nil panel shows only for a bid that was made.
void Player::RecordBid(int bid, BidType type) {
    SetBidScores(0, bid, type);
    if (LogicContainer* container = Container()) container->IsBidMade = true;
    UpdateBidView();
}

// Waits for the seat's choice, records it, then shows the bubble. The record is complete before
// the animation starts, so readers need not wait for the bubble. In the tutorial both sound and
// bubble are left out.
platform::Routine Player::BidInOpen() {
    int bid = 0;
    // Captures a local by reference, which holds because the local lives in this routine's frame
    // until the awaited selection ends. If no value is reported, 0 is recorded.
    BidCallback onBid = [&bid](int value) { bid = value; };
    platform::Routine select = SelectBidSize(onBid);
    co_await std::move(select);
    RecordBid(bid, BidType::SeeCards);
    if (!SpadesManagerHelper::IsTutorialGame()) {
        foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::BidMessage);
        platform::Routine show = ShowBidMessage(bid, BidType::SeeCards);
        co_await std::move(show);
    }
}

// Nothing to choose here: the bid is 0, and its type alone sets it apart from a plain nil.
platform::Routine Player::BidBlindNil() {
    RecordBid(0, BidType::BlindNil);
    foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::BidMessage);
    platform::Routine show = ShowBidMessage(0, BidType::BlindNil);
    co_await std::move(show);
}

// Pops the bubble up from nothing to slightly over its size, then settles it at the size it had on
// entry. It should be at rest when this starts, since its current scale is taken as the final one.
platform::Routine Player::ShowBidMessage(int bid, BidType type) {
    if (bidMessage == nullptr) co_return;
    if (type == BidType::BlindNil)
        bidMessage->SetBlindNilText();
    else
        bidMessage->SetBidText(bid);
    foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::HideBidBubble);
    platform::Transform* t = bidMessage->transform();
    const glm::vec3 s = t->localScale();
    // Shrunk before it is activated, so it never appears at full size ahead of the animation.
    t->SetLocalScale(glm::vec3(0.0f));
    bidMessage->ActivateController();
    const AnimationValue up =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::BidBubbleShowScaleUp);
    const AnimationValue down =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::BidBubbleShowScaleDown);
    platform::WeakRef<IBidMessageController> bubble(bidMessage);
    platform::SequencePtr seq = platform::MakeSequence();
    seq->Append(platform::DOScale(t, GrownScale(s, 0.4f), up.CurrentDuration)->SetEase(up.ease));
    seq->Append(platform::DOScale(t, s, down.CurrentDuration)->SetEase(down.ease));
    co_await seq;
    // The transform belongs to the bubble, so it is touched only if the bubble outlived the
    // animation. Setting the exact scale ends the move on the true size.
    if (bubble.Get() != nullptr) t->SetLocalScale(s);
}

// Swells the bubble a little, shrinks it to nothing, then switches it off. The routine ends only
// after the whole animation.
platform::Routine Player::HideBidMessage() {
    if (bidMessage == nullptr) co_return;
    foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::HideBidBubble);
    platform::Transform* t = bidMessage->transform();
    const glm::vec3 s = t->localScale();
    const AnimationValue up =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::BidBubbleHideScaleUp);
    const AnimationValue down =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::BidBubbleHideScaleDown);
    platform::WeakRef<IBidMessageController> bubble(bidMessage);
    platform::SequencePtr seq = platform::MakeSequence();
    seq->Append(platform::DOScale(t, GrownScale(s, 0.25f), up.CurrentDuration)->SetEase(up.ease));
    seq->Append(platform::DOScale(t, glm::vec3(0.0f), down.CurrentDuration)->SetEase(down.ease));
    co_await seq;
    // The bubble may have gone with its scene while it shrank.
    if (bubble.Get() == nullptr) co_return;
    bidMessage->DeactivateController();
    // Restored for the next ShowBidMessage, which reads this scale as its final size and would
    // otherwise grow the bubble back to zero. It follows the deactivation so that the full size
    // doesn't flash.
    t->SetLocalScale(s);
}

bool Player::IsShowBidMessage() const {
    return bidMessage != nullptr && bidMessage->IsActive();
}

// The stats image is the panel's opposite: it is on when the bid panel is off.
void Player::ActivateBidPanel(bool value) {
    if (panelBid != nullptr) panelBid->SetActive(value);
    if (statsPanelContainerImage != nullptr) statsPanelContainerImage->SetEnabled(!value);
}

void Player::ShowTeamName(bool show) {
    if (teamNameLabel != nullptr) teamNameLabel->SetActive(show);
}

void Player::ClearBidScoresText() {
    if (scoresText != nullptr) scoresText->SetText("");
}

// Writes tricks and bid from the container, then tells the listeners. A blind nil shows as "00",
// so one trick reads "1 / 00", while a plain nil reads "1 / 0".
void Player::UpdateBidView() {
    // In the tutorial the other seats show no numbers, and their listeners are not told.
    if (SpadesManagerHelper::IsTutorialGame() && !IsHuman()) {
        SetBidScoreText("", "");
        return;
    }
    if (LogicContainer* container = Container()) {
        const std::string tricks = std::to_string(container->Tricks);
        if (container->BidType == BidType::BlindNil)
            SetBidScoreText(tricks, "00");
        else
            SetBidScoreText(tricks, std::to_string(container->PlayerBid));
    }
    OnUpdateBidScore.Raise();
}

// An empty `next` drops `current` as well. "2" and "4" give "2 / 4", or "Tricks: 2 / 4" in the
// tutorial. The nil panels are refreshed here even when there is no score text.
void Player::SetBidScoreText(const std::string& current, const std::string& next) {
    std::string text = next.empty() ? std::string() : current + " / " + next;
    if (SpadesManagerHelper::IsTutorialGame()) text = "Tricks: " + text;
    if (scoresText != nullptr) scoresText->SetText(text);
    UpdateNilPanel();
}

// Green while the nil holds, red from the first trick on. The caller must have checked that the
// panel exists.
void Player::FillNilPanel() {
    const LogicContainer* container = Container();
    const bool busted = container != nullptr && container->Tricks > 0;
    nilPanel->SetColor(busted ? kNilRed : kNilGreen);
}

// Picks between the nil panel and the save-nil offer from the container's current bid and tricks.
// Without a container both stay as they are.
void Player::UpdateNilPanel() {
    const LogicContainer* container = Container();
    if (container == nullptr) return;
    if (nilPanel != nullptr) {
        // A bid of 0 is also the value before bidding, so IsBidMade is needed to tell a real nil
        // from no bid yet.
        if (container->PlayerBid == 0 && container->IsBidMade) {
            nilPanel->gameObject()->SetActive(true);
            FillNilPanel();
        } else {
            nilPanel->gameObject()->SetActive(false);
        }
    }
    if (saveNilPanelView == nullptr) return;
    // Offered at exactly one trick, the one that breaks the nil; at two tricks the offer is hidden
    // again. The condition holds on each refresh, so a second refresh at one trick shows the offer
    // again.
    if (saveNilPanelView->IsEnabled() && container->PlayerBid == 0 && container->Tricks == 1) {
        saveNilPanelView->Show();
        if (nilPanel != nullptr) nilPanel->gameObject()->SetActive(false);
        // Each offer adds its own listener and none is dropped before the seat goes, so an
        // outcome after two offers is heard twice; the answer only sets the same bid and shows
        // the same panels again.
        saveNilUsed_.push_back(saveNilPanelView->OnSaveNilUsed.Subscribe(
            this, &Player::SaveNilPanelViewOn_SaveNilUsed));
        // Leaves early, as the last line would hide the offer just shown.
        return;
    }
    saveNilPanelView->gameObject()->SetActive(false);
}

void Player::SaveNilPanelViewOn_SaveNilUsed(bool isUsed) {
    if (isUsed) {
        if (LogicContainer* container = Container()) {
            container->IsBidMade = false;
            // With a bid of 1 the one trick taken now meets it: the score reads "1 / 1", and the
            // refresh below hides both the nil panel and the offer.
            container->PlayerBid = 1;
        }
        if (nilPanel != nullptr) nilPanel->gameObject()->SetActive(false);
        UpdateBidView();
    } else {
        // Shows the red panel directly. A full refresh would still find a bid of 0 with one trick
        // and could open the offer again.
        ShowNilFailedPanel(true);
        NilBusted();
    }
}

void Player::ShowNilFailedPanel(bool playShowAnim) {
    if (nilPanel == nullptr) return;
    nilPanel->gameObject()->SetActive(true);
    FillNilPanel();
    if (playShowAnim) {
        platform::Transform* t = nilPanel->transform();
        // Starts from zero so the panel pops in over one second, slightly past full size before it
        // settles. The animation isn't awaited.
        t->SetLocalScale(glm::vec3(0.0f));
        platform::DOScale(t, glm::vec3(1.0f), 1.0f)->SetEase(platform::Ease::OutBack);
    }
}

void Player::NilBusted() {}

// Resets the seat's data for a new hand but keeps the same container object, cleared in place. The
// seat's logic was built with a plain pointer to it, so a new container would cut that link.
void Player::ClearData() {
    Data fresh;
    fresh.LogicContainer = _data.LogicContainer;
    _data = std::move(fresh);
    if (LogicContainer* container = Container()) {
        container->Clear();
        container->IsBidMade = false;
    }
    // After the clear there is no made bid and no trick, so this hides both the nil panel and the
    // save-nil offer.
    UpdateNilPanel();
}

}  // namespace engine
