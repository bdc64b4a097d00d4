/*
 * Chooses and shows the tips of the tutorial deal and remembers which were given. Trick ends and
 * card taps arrive as engine events; the handlers gather plain values from the table and pass them
 * to OnTrickEnd and OnCardTap, which pick a tip and show it through ShowTip and CreateMessage. The
 * finished flag in the player prefs gates these paths. OnBecameInstance must run before Start, as
 * Start does nothing until listening_ is set. Live bubbles are kept in messages and leave it
 * through OnDestroyMessage or DropLostMessages.
 */
#include "table/features/tutorial_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/book.h"
#include "engine/card.h"
#include "engine/human.h"
#include "engine/player_position.h"
#include "engine/round.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/trick.h"
#include "platform/game_object.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/transform.h"
#include "table/features/tutorial_views.h"

namespace table {

bool TutorialManager::IsTutorialDealFinished() {
    // A missing key, or a stored value other than 1, counts as not finished.
    return platform::PlayerPrefs::HasKey(tutorialDealFinishedPPKey) &&
           platform::PlayerPrefs::GetInt(tutorialDealFinishedPPKey, 0) == 1;
}

void TutorialManager::SetIsTutorialDealFinished(bool value) {
    platform::PlayerPrefs::SetInt(tutorialDealFinishedPPKey, value ? 1 : 0);
}

TutorialManager::TutorialManager() : messageTemplate(&TutorialViews::CreateMessageBubble) {}

void TutorialManager::OnBecameInstance() {
    // Marks the object that became the instance. Any other copy skips Start and OnDestroy, and so
    // cannot overwrite the saved tips with its own list.
    listening_ = true;
    LoadArchivedTips();
    continueGame_ =
        engine::Spades::onContinueGame.Subscribe(this, &TutorialManager::OnContinueGame);
}

void TutorialManager::Start() {
    // started_ keeps a second call from subscribing again.
    if (!listening_ || started_) return;
    started_ = true;
    ListenToHuman();
    trickEnd_ = engine::Spades::TrickEnd.Subscribe(this, &TutorialManager::HandleOnTrickEnd);
    roundEnded_ =
        engine::Spades::roundEndedEvent.Subscribe(this, &TutorialManager::SpadesRoundEnded);
}

void TutorialManager::ListenToHuman() {
    // The weak reference empties when the seat is destroyed. While the seat lives this returns
    // early, so repeated calls do not renew the click subscription.
    if (_human.Get() != nullptr) return;
    engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Instance();
    if (helper == nullptr) return;
    auto* human = dynamic_cast<engine::Human*>(helper->GetPlayer(engine::PlayerPosition::South));
    if (human == nullptr) return;
    _human = human;
    humanClick_ = human->clickedCard.Subscribe(this, &TutorialManager::HandleClickOnCard);
}

void TutorialManager::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    continueGame_.Reset();
    trickEnd_.Reset();
    roundEnded_.Reset();
    humanClick_.Reset();
    SaveArchivedTips();
}

void TutorialManager::SpadesRoundEnded() {
    // Listens for one round end only; the first one finishes the tutorial deal if it was still
    // open.
    roundEnded_.Reset();
    if (IsTutorialDealFinished()) return;
    SetIsTutorialDealFinished(true);
    SaveArchivedTips();
}

void TutorialManager::OnContinueGame(bool isTutorGame) {
    continueGame_.Reset();
    // Continuing an ordinary game means the tutorial deal is behind the player, so it is marked
    // finished.
    if (!isTutorGame && !IsTutorialDealFinished()) SetIsTutorialDealFinished(true);
}

void TutorialManager::HandleOnTrickEnd() {
    if (IsTutorialDealFinished()) return;
    // The manager outlives a reload of the table; the new seat is found again here.
    ListenToHuman();
    engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing();
    engine::Round* round = helper != nullptr ? helper->CurrentRound() : nullptr;
    engine::Trick* trick = round != nullptr ? round->Trick() : nullptr;
    if (trick == nullptr) return;
    OnTrickEnd(trick->GetBook(), PlayerSeat());
}

void TutorialManager::OnTrickEnd(const engine::Book& book, int playerSeat) {
    if (IsTutorialDealFinished()) return;
    const std::optional<TutorialTipType> tip = ChooseTrickEndTip(book, playerSeat, archivedTips);
    if (!tip) return;
    // Archived before it is shown, so the next choice already sees it. The list reaches the player
    // prefs later, at the round end or in OnDestroy.
    AchiveTip(*tip);
    ShowTip(*tip, 0);
}

void TutorialManager::HandleClickOnCard(engine::Card* card) {
    if (card == nullptr || IsTutorialDealFinished()) return;
    OnCardTap(card->Enable(), CurrentTrickState(), PlayerSeat());
}

void TutorialManager::OnCardTap(bool cardEnabled, const TutorialTrickState& trick, int playerSeat) {
    if (IsTutorialDealFinished()) return;
    switch (ChooseTapReaction(cardEnabled, trick, playerSeat)) {
        case TutorialTapReaction::HideBubbles: {
            DropLostMessages();
            // A copy: a bubble may go while the others are told.
            const std::vector<std::shared_ptr<TutorialMessage>> live = messages;
            for (const std::shared_ptr<TutorialMessage>& message : live) {
                // Bubbles created with hideOnClick false stay up until their time or the next tip
                // removes them.
                if (message->HideOnClick()) message->Hide();
            }
            break;
        }
        case TutorialTapReaction::ShowLeadTip:
            // Repeated taps on a blocked card leave the bubble alone instead of hiding and
            // recreating it.
            if (!IsMessageExistOnScreen(TutorialTipType::CardNotAllowedLead))
                ShowTip(TutorialTipType::CardNotAllowedLead, 0);
            break;
        case TutorialTapReaction::ShowFollowTip:
            if (!IsMessageExistOnScreen(TutorialTipType::CardNotAllowedFollow))
                ShowTip(TutorialTipType::CardNotAllowedFollow,
                        static_cast<int>(trick.leaderSuit.value_or(engine::Suits::DIAMONDS)));
            break;
        case TutorialTapReaction::Nothing:
            break;
    }
}

void TutorialManager::ShowTip(TutorialTipType tip, int suit) {
    const TutorialTip* entry = GetTipTemplate(tip);
    if (entry == nullptr) return;
    // Only the follow-suit text has a suit to fill in; for the other tips the suit argument is
    // ignored.
    const std::string text = tip == TutorialTipType::CardNotAllowedFollow
                                 ? FormatSuitTip(entry->template_, suit)
                                 : entry->template_;
    CreateMessage(text, entry->time, entry->hideOnCardPlay, tip);
}

void TutorialManager::CreateMessage(const std::string& messageText, float time, bool hideOnClick,
                                    TutorialTipType type) {
    DropLostMessages();
    // Hide can raise onHide, and OnDestroyMessage then erases from messages. Looping over a copy
    // keeps the iterators valid and the messages alive.
    const std::vector<std::shared_ptr<TutorialMessage>> live = messages;
    for (const std::shared_ptr<TutorialMessage>& message : live)
        message->Hide();

    // Under the seat's tip anchor; without one, at the seat itself.
    platform::GameObject* parent = gameObject();
    if (engine::Human* human = _human.Get()) {
        platform::Transform* anchor = human->TipTransform();
        parent = anchor != nullptr ? anchor->gameObject() : human->gameObject();
    }
    if (!messageTemplate) {
        platform::Log::Error("[TutorialManager] no tip bubble template");
        return;
    }
    platform::GameObject* bubble = messageTemplate(parent);
    if (bubble == nullptr) return;
    bubble->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    messageGo = bubble;

    auto message = std::make_shared<TutorialMessage>(bubble, hideOnClick, type);
    // Both the handler and the list entry must be in place before Show, so that a hide at any
    // later point finds the message and destroys its bubble.
    message->onHide.Add(this, &TutorialManager::OnDestroyMessage);
    messages.push_back(message);
    message->Show(messageText, time);
}

bool TutorialManager::IsTipActived(TutorialTipType tip) const {
    return std::find(archivedTips.begin(), archivedTips.end(), tip) != archivedTips.end();
}

void TutorialManager::AchiveTip(TutorialTipType tip) {
    if (!IsTipActived(tip)) archivedTips.push_back(tip);
}

const TutorialTip* TutorialManager::GetTipTemplate(TutorialTipType step) const {
    const auto found = setting.tutorialViewData.find(step);
    // Uses find, because operator[] would add an empty entry for an unknown tip. The returned
    // pointer refers into setting and is not owned by the caller.
    if (found == setting.tutorialViewData.end()) {
        platform::Log::Error("[TutorialManager] no text for tip " +
                             std::to_string(static_cast<int>(step)));
        return nullptr;
    }
    return &found->second;
}

bool TutorialManager::IsMessageExistOnScreen(TutorialTipType type) const {
    return std::any_of(messages.begin(), messages.end(),
                       [type](const std::shared_ptr<TutorialMessage>& m) {
                           // A message whose bubble object has been destroyed no longer counts,
                           // even if it is still listed.
                           return m->Type() == type && m->MessageGo() != nullptr;
                       });
}

void TutorialManager::OnDestroyMessage(TutorialMessage* message) {
    if (message == nullptr) return;
    message->onHide.Remove(this, &TutorialManager::OnDestroyMessage);
    // Read before the entry is erased, while the message is certain to exist.
    platform::GameObject* go = message->MessageGo();
    // Drops the list's hold last: the message raising this stays alive until its raise ends.
    const auto found = std::find_if(
        messages.begin(), messages.end(),
        [message](const std::shared_ptr<TutorialMessage>& m) { return m.get() == message; });
    std::shared_ptr<TutorialMessage> keep;
    if (found != messages.end()) {
        keep = *found;
        messages.erase(found);
    }
    if (go != nullptr) platform::Object::Destroy(go);
}

void TutorialManager::DropLostMessages() {
    // Bubbles can be destroyed along with their parent without raising onHide, so dead entries are
    // swept out here.
    std::erase_if(messages, [](const std::shared_ptr<TutorialMessage>& m) {
        return m->MessageGo() == nullptr;
    });
}

void TutorialManager::LoadArchivedTips() {
    if (!platform::PlayerPrefs::HasKey(archivedTipsPPKey)) return;
    const std::string text = platform::PlayerPrefs::GetString(archivedTipsPPKey, "");
    if (text.empty()) return;
    const std::optional<nlohmann::json> parsed = platform::Json::Parse(text);
    if (!parsed || !parsed->is_array()) return;
    // Collected aside first: one entry that is not an integer rejects the whole text. For [1,"x"]
    // the 1 is dropped too, and archivedTips stays as it was.
    std::vector<TutorialTipType> tips;
    for (const nlohmann::json& value : *parsed) {
        if (!value.is_number_integer()) return;
        tips.push_back(static_cast<TutorialTipType>(value.get<int>()));
    }
    archivedTips = std::move(tips);
}

void TutorialManager::SaveArchivedTips() {
    nlohmann::json list = nlohmann::json::array();
    for (TutorialTipType tip : archivedTips)
        list.push_back(static_cast<int>(tip));
    // Stored as a JSON array of the enum's numbers, for example [0,2], so renumbering
    // TutorialTipType would change the meaning of saved lists.
    platform::PlayerPrefs::SetString(archivedTipsPPKey, list.dump());
}

// The seat is the human's index in Players(); without a helper, a human or a match it falls back
// to South.
int TutorialManager::PlayerSeat() const {
    engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing();
    const engine::Human* human = _human.Get();
    if (helper != nullptr && human != nullptr) {
        const std::array<engine::Player*, 4> seats = helper->Players();
        for (std::size_t i = 0; i < seats.size(); ++i) {
            if (seats[i] == human) return static_cast<int>(i);
        }
    }
    return static_cast<int>(engine::PlayerPosition::South);
}

TutorialTrickState TutorialManager::CurrentTrickState() const {
    TutorialTrickState state;
    engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing();
    engine::Round* round = helper != nullptr ? helper->CurrentRound() : nullptr;
    const engine::Trick* trick = round != nullptr ? round->Trick() : nullptr;
    // Without a trick the default state is returned, with no leader suit set here.
    if (trick == nullptr) return state;
    const std::array<engine::Card*, 4>& played = trick->CardsPlayed();
    const auto down = std::count_if(played.begin(), played.end(),
                                    [](const engine::Card* c) { return c != nullptr; });
    // With 0 to 3 cards down the trick is in progress; with all 4 it is complete.
    state.inProgress = down < static_cast<long>(played.size());
    state.leader = trick->Leader();
    // The range check guards the index, as the leader may not be a valid seat. The suit is set
    // only once the leader's own card is down.
    if (state.leader >= 0 && state.leader < static_cast<int>(played.size()) &&
        played[state.leader] != nullptr) {
        state.leaderSuit = played[state.leader]->GetSuit();
    }
    return state;
}

}  // namespace table
