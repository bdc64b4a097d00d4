/*
 * Plays the real table scene up to the local seat's first card turn, then drives the play hint by
 * simulated pointer clicks, once with card confirmation on and once with it off. SetUp answers the
 * bid requests and end-of-round events itself, so frames can run without a player until
 * IsSelectingAllowed turns true. A test then asks for a hint, taps a card and, with confirmation
 * on, the play area. The choice reaches playedCards_ only after FinishTurn runs the frames in
 * which the seat's waiting routine takes the submitted card.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bots/player_model.h"
#include "engine/card.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/human.h"
#include "engine/playing_card_area_handler.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_settings.h"
#include "engine/testing_data_folder.h"
#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/time.h"
#include "scenes/table_scene.h"
#include "table/features/tutorial_manager.h"
#include "table/hint_handler.h"

namespace engine {
namespace {

// The play hint needs a hand in progress: the table scene plays until the player's first card
// turn, every other request answered as a player who continues would.
class HumanHintTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        platform::Random::Seed(5);
        Spades::isReloaded = false;
        platform::PlayerPrefs::SetInt(table::TutorialManager::tutorialDealFinishedPPKey, 1);
        // A plain callback slot rather than a subscription, so TearDown has to empty it by hand.
        Spades::cheeringEvent = [](const std::string&, Spades::DoneCallback done) { done(); };
        const auto carryOn = [](Spades::Data*, Spades::DoneCallback done) { done(); };
        subs_.push_back(Spades::requestEndRound.Subscribe(carryOn));
        subs_.push_back(Spades::gameWinEvent.Subscribe(carryOn));
        subs_.push_back(Spades::gameLoseEvent.Subscribe(carryOn));
        // Must be in place before the scene runs: with no listener, SelectBidSize would wait
        // forever. Answering inside the raise is fine, because the wait starts afterwards and
        // finds the request already received.
        subs_.push_back(Human::selectBidSizeEvent.Subscribe(
            [](Human*, Human::BidSizeContinuation answer) { answer(3); }));
        subs_.push_back(Human::selectBidTypeEvent.Subscribe(
            [](Human*, Human::BidTypeContinuation answer) { answer(BidType::SeeCards); }));
        scenes::RegisterTableScene();
        platform::SceneManager::LoadScene(scenes::kTableSceneName);
        human_ = platform::FindObjectOfType<Human>();
        ASSERT_NE(human_, nullptr);
        // The bound turns a stalled deal into a failed assertion instead of an endless loop.
        for (int i = 0; i < 200000 && !human_->IsSelectingAllowed; ++i)
            platform::Engine::Instance().RunFrame();
        ASSERT_TRUE(human_->IsSelectingAllowed);
        // Options as the settings screen sets them, mid-game.
        SpadesSettings* options = GameplaySettingsManager::LiveGameSettings();
        // Setting this after the turn has begun still works, because the seat reads confirmation
        // afresh on each tap.
        options->confirmCardSelection = GetParam();
        options->playHint = true;
        // Raised once the turn has taken its card, not at the tap, so it records completed plays
        // only.
        played_ = human_->onSelectedCard.Subscribe(
            [this](CardData d) { playedCards_.push_back(d.ToString()); });
        hints_ = human_->onHint.Subscribe([this] { ++hintCount_; });
    }
    void TearDown() override {
        // Puts back the real clock where a test installed a fake one.
        platform::Clocks::Reset();
        played_.Reset();
        hints_.Reset();
        platform::Engine::Instance().Reset();
        subs_.clear();
        Spades::cheeringEvent = nullptr;
        foundation::SingletonBase::ResetFlags();
    }

    void Tap(Card* c) { c->OnPointerClick(platform::PointerEventData{}); }
    void TapArea() { human_->playPoint->OnPointerClick(platform::PointerEventData{}); }
    bool AreaShown() const { return human_->playPoint->IsShown(); }
    bool HighlightShown() const {
        const auto* handler = dynamic_cast<const table::HintHandler*>(human_->_hintHandler);
        return handler != nullptr && handler->selection() != nullptr;
    }
    // Runs until the turn has taken its card.
    void FinishTurn() {
        // A submission only sets a flag; the turn ends when the waiting routine resumes on a later
        // frame.
        for (int i = 0; i < 10 && human_->IsSelectingAllowed; ++i)
            platform::Engine::Instance().RunFrame();
    }
    static std::string SouthHoldCard() {
        for (ISeatModel* seat : SpadesManagerHelper::Existing()->PlayerModels) {
            const auto* model = static_cast<bots::PlayerModel*>(seat);
            if (model != nullptr && model->SeatId == 0 && model->HoldCard)
                return model->HoldCard->ToCardData().ToString();
        }
        return "none";
    }
    // Null when the hand has a single playable card.
    Card* OtherPlayableCard(const Card* notThis) const {
        for (Card* c : human_->LegalCards()) {
            if (c != notThis) return c;
        }
        return nullptr;
    }

    // Declared first, so it is destroyed after the other members.
    TestingDataFolder folder_;
    std::vector<platform::Subscription> subs_;
    Human* human_ = nullptr;
    platform::Subscription played_;
    platform::Subscription hints_;
    std::vector<std::string> playedCards_;
    int hintCount_ = 0;
};

TEST_P(HumanHintTest, HintRaisesThePlayLogicCardAndTappingItTakesTheHint) {
    const bool confirmation = GetParam();
    Card* suggested = human_->FindHintCard();
    ASSERT_NE(suggested, nullptr);

    human_->OnHint();
    EXPECT_EQ(hintCount_, 1);
    EXPECT_EQ(human_->selectedCard, suggested);
    EXPECT_TRUE(human_->isHintClicked);
    EXPECT_TRUE(HighlightShown());
    EXPECT_FALSE(AreaShown());
    TapArea();  // the area is not offered yet
    // Two checks stop this tap: the area is hidden, and a hint is still pending.
    EXPECT_FALSE(human_->isCardSumbitted);

    // With confirmation off, this tap on the hinted card submits it at once.
    Tap(suggested);
    EXPECT_FALSE(HighlightShown());
    EXPECT_FALSE(human_->isHintClicked);
    EXPECT_EQ(human_->selectedCard, suggested);
    if (confirmation) {
        // The card dips and stays; the area now plays it.
        EXPECT_TRUE(AreaShown());
        EXPECT_FALSE(human_->isCardSumbitted);
        TapArea();
    }
    EXPECT_TRUE(human_->isCardSumbitted);
    const std::string expected = suggested->GetData().ToString();
    FinishTurn();
    EXPECT_EQ(playedCards_, std::vector<std::string>{expected});
    EXPECT_EQ(human_->selectedCard, nullptr);
}

TEST_P(HumanHintTest, TappingAnotherCardAfterTheHintLeavesTheHint) {
    // Play on to a turn with a choice: a single playable card leaves nothing else to tap. The
    // confirmation guard runs on the clock, which the next turn must clear.
    auto owned = std::make_unique<platform::FakeMonotonicClock>(100.0);
    // Ownership moves to Clocks on the next line; this pointer stays usable until TearDown resets
    // the clock.
    platform::FakeMonotonicClock* clock = owned.get();
    platform::Clocks::SetMonotonic(std::move(owned));
    for (int turn = 0; turn < 13 && human_->LegalCards().size() < 2; ++turn) {
        Tap(human_->LegalCards().front());
        if (GetParam()) TapArea();
        FinishTurn();
        // A confirmed play at 100 blocks the area until 103 (102 with slow animation); moving to
        // 105 lets the next turn's area tap through.
        clock->Advance(5.0);
        for (int i = 0; i < 200000 && !human_->IsSelectingAllowed; ++i)
            platform::Engine::Instance().RunFrame();
        ASSERT_TRUE(human_->IsSelectingAllowed);
    }
    // Drops the cards played while looking for a turn with a choice.
    playedCards_.clear();
    human_->OnHint();
    Card* suggested = human_->selectedCard;
    ASSERT_NE(suggested, nullptr);
    Card* other = OtherPlayableCard(suggested);
    ASSERT_NE(other, nullptr);
    Tap(other);
    EXPECT_FALSE(HighlightShown());
    EXPECT_EQ(human_->selectedCard, other);
    // Accepted because tapping the other card cleared the pending hint and showed the area.
    if (GetParam()) TapArea();
    const std::string expected = other->GetData().ToString();
    FinishTurn();
    EXPECT_EQ(playedCards_, std::vector<std::string>{expected});
    // The bots' view of the table holds the card played, not the one the hint suggested.
    EXPECT_EQ(SouthHoldCard(), expected);
}

// Bool() supplies false and true, so each test runs twice, with names ending in Off and On.
INSTANTIATE_TEST_SUITE_P(Confirmation, HumanHintTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("On") : std::string("Off");
                         });

}  // namespace
}  // namespace engine
