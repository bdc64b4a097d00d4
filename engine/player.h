#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/animation_value.h"
#include "engine/bid_type.h"
#include "engine/card_data.h"
#include "engine/player_data.h"
#include "engine/player_position.h"
#include "engine/seat_logic.h"
#include "engine/table_feedback.h"
#include "engine/team.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/sequence.h"
#include "platform/tween.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace engine {

class Book;
class Card;
class Deck;
class Hand;
class IBidMessageController;
class ISaveNilPanelView;
class LogicContainer;
class PlayingCardAreaHandler;

class Player;

// A rename request: the table answers with the dialog and calls `callback` with the new name.
struct EditNameEventArgs {
    engine::PlayerPosition PlayerPosition = engine::PlayerPosition::South;
    std::string CurrentName;
    std::function<void(const std::string&)> callback;
};

// Where the rename button lives at home; the team intro moves it away and back.
struct EditButtonOgTransform {
    platform::Transform* Parent = nullptr;
    int SiblingIndex = -1;
    glm::vec3 LocalPosition{0.0f};
};

// One seat of the table. The hand and trick routines drive it: legal cards, bids and the bid
// view, the nil indicator and save-nil offer, and the moves of its cards. South is the human
// seat, the others are bots; the subclasses give the choices.
class Player : public platform::Component {
public:
    using Data = PlayerData;
    using BidCallback = std::function<void(int bid)>;
    using BidTypeCallback = std::function<void(BidType type)>;
    using CardCallback = std::function<void(Card* card)>;

    // Scene data.
    PlayerPosition position = PlayerPosition::South;
    engine::Hand* hand = nullptr;
    platform::Transform* discardPile = nullptr;
    PlayingCardAreaHandler* playPoint = nullptr;
    platform::Text* scoresText = nullptr;
    platform::Text* nameText = nullptr;
    IBidMessageController* bidMessage = nullptr;
    platform::Button* editNameButton = nullptr;
    // Where the rename button's landing vibration goes (the table scene hands the haptics
    // manager's).
    TableFeedback::HapticSink haptics;
    platform::GameObject* panelBid = nullptr;
    platform::Image* statsPanelContainerImage = nullptr;
    std::vector<Card*> legalCards;
    std::string defaultName;
    platform::GameObject* teamNameLabel = nullptr;
    // Filled rectangle shown while the seat plays a nil.
    platform::Image* nilPanel = nullptr;
    ISaveNilPanelView* saveNilPanelView = nullptr;

    // Made by Init.
    std::unique_ptr<ISeatModel> PlayerModel;
    Data _data;
    Team::SideType TeamSide = Team::SideType::Us;

    static inline platform::Event<Player*, const EditNameEventArgs&> onEditName;
    platform::Event<CardData> onSelectedCard;
    std::unique_ptr<ISeatPlayLogic> PlayLogic;
    std::unique_ptr<IBidLogic> _bidLogic;
    EditButtonOgTransform _editButtonOgTransform;
    // After every change of the bid view; the team's plate listens.
    platform::Event<> OnUpdateBidScore;

    // The colours of the nil indicator: no trick yet, and busted.
    static constexpr glm::vec4 kNilGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kNilRed{1.0f, 0.0f, 0.0f, 1.0f};

    Player();
    ~Player() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A new or resumed game: `id` is the seat's index in the seat array, `data` its record.
    virtual void Init(int id, Data data, Deck* deck);

    // Identity and name.
    PlayerPosition Position() const { return position; }
    bool IsHuman() const { return position == PlayerPosition::South; }
    engine::Hand* Hand() const { return hand; }
    const std::vector<Card*>& LegalCards() const { return legalCards; }
    platform::Text* ScoresText() const { return scoresText; }
    platform::Button* EditNameButton() const { return editNameButton; }
    Data& Data1() { return _data; }
    Data& GetData() { return _data; }
    // The seat's knowledge record (null before Init).
    LogicContainer* Container() const { return _data.LogicContainer.get(); }
    ISeatModel* GetPlayerModel() const { return PlayerModel.get(); }

    // The stored name ("<Position>_name"), else the default name.
    std::string Name() const;
    // Shows and stores the name.
    void Name(const std::string& value);
    std::string NameKey() const;
    void OnEditNameButton();
    virtual std::string ToString() const;

    // Hand and cards.
    virtual void AddCard(Card* c);
    virtual bool RemoveCard(Card* c);
    void UpdateHandCardsPositions();
    void UpdateHandSibling();
    void UpdateCardsData();
    void EnableAllCards();
    void EnablePlayPoint(bool enable);
    // "D2,HA," for the two of diamonds and the ace of hearts.
    std::string GetHandInfo() const;
    // `trickCards` are the cards of the current trick, the leader's first.
    void UpdateLegalCards(const std::vector<Card*>& trickCards, bool isSpadesBroken);

    // The seat's logic.
    Card* FindBestPlayingCard(const Book& book, bool isSpadesBroken);
    int FindBestBidSize();
    Card* GetLastCard() const;
    void ApplyBook(const Book& book);
    void OnCardSelected(const CardData& card);

    // The choices (routines that call their callback and end).
    virtual platform::Routine DisableNotLegalCards() = 0;
    // `book` is the trick in progress (it outlives the routine).
    virtual platform::Routine SelectPlayCard(const Book* book, bool spadesBroken,
                                             CardCallback callback) = 0;
    virtual platform::Routine SelectBidSize(BidCallback callback) = 0;
    virtual platform::Routine SelectBidType(BidTypeCallback callback) = 0;

    // Bidding and the bid view.
    void SetBidScores(int tricks, int bid, BidType bidType);
    void UpdateViewData();
    platform::Routine BidInOpen();
    platform::Routine BidBlindNil();
    platform::Routine ShowBidMessage(int bid, BidType type);
    platform::Routine HideBidMessage();
    bool IsShowBidMessage() const;
    void ActivateBidPanel(bool value);
    void ShowTeamName(bool show);
    void ClearBidScoresText();
    virtual void UpdateBidView();
    void SetBidScoreText(const std::string& current, const std::string& next);
    void UpdateNilPanel();
    void ShowNilFailedPanel(bool playShowAnim);
    void SaveNilPanelViewOn_SaveNilUsed(bool isUsed);
    virtual void NilBusted();
    void ClearData();

    // Card movement.
    platform::SequencePtr PickUpCardsTween(Card* card, AnimationValue timing, bool showFace,
                                           std::function<void()> onStart);
    void PickUpCardsTween(const std::vector<Card*>& cards, bool showFace);
    platform::Routine ShowCards(AnimationValue timing);
    platform::Routine FlipShowCards();
    platform::Routine FlipHideCards();
    platform::Routine PlayCard(Card* c, AnimationValue timing);
    platform::SequencePtr MoveCardTween(Card* c, platform::Transform* target,
                                        AnimationValue timing);
    void MoveCardsToDiscardPile(const std::vector<Card*>& cards, platform::SequencePtr s,
                                std::function<void()> callback);
    void ScaleEditNameButton(platform::SequencePtr s, float duration);
    // Null when the seat has no rename button.
    platform::TweenPtr FadeInEditNameButton(glm::vec3 startPos, AnimationValue timing);

protected:
    // The shared part of the bid routines after the bid is known.
    void RecordBid(int bid, BidType type);

private:
    void FillNilPanel();
    void ShowName(const std::string& value);
    platform::Subscription editNameClick_;
    // One per offer shown: each offer's outcome is heard by the listener it added.
    std::vector<platform::Subscription> saveNilUsed_;
};

}  // namespace engine
