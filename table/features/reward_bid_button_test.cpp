/*
 * Tests the reward bid offer from the event that raises it to the change in the bid. The fixture
 * seats South and North as one team, joins them to a plate and stands a fake ad layer behind the
 * offer. A test calls Ready to bring in remote configuration and build the offer, then Hand to set
 * bids, tricks and cards, and then raises an event or refreshes the plate. Ready must come first,
 * because it creates the offer and starts the plate's play phase. An ad ends only when the test
 * calls FinishAd, which leaves room for events while it plays.
 */
#include "table/features/reward_bid_button.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/card.h"
#include "engine/hand.h"
#include "engine/human.h"
#include "engine/logic_container.h"
#include "engine/seat_test_rig.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/team_score.h"
#include "foundation/firebase_initializer.h"
#include "foundation/game_events_logger.h"
#include "platform/game_object.h"
#include "platform/remote_config.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "services/ads_provider.h"
#include "services/fake_ads_manager.h"
#include "table/features/reward_bid_button_ui_controller.h"
#include "table/features/reward_bid_logic.h"
#include "table/table_test_support.h"

namespace table {
namespace {

using engine::BidType;
using engine::Human;
using engine::PlayerPosition;
using engine::SeatRig;

// Team US (South and North) near the end of a hand, with the offer on the table.
class RewardBidTest : public testing::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The flag is static and could still be set from an earlier test.
        RewardBidButton::isActive = false;
        south_ = std::make_unique<SeatRig<Human>>(PlayerPosition::South);
        north_ = std::make_unique<SeatRig<Human>>(PlayerPosition::North);
        // Seats 0 and 2 are partners, matching their places in the players list below.
        south_->seat->Init(0, engine::PlayerData{}, nullptr);
        north_->seat->Init(2, engine::PlayerData{}, nullptr);
        // The controller only answers for its seats and record; it never starts a game here.
        platform::GameObject* spadesGo = platform::GameObject::Create("Spades", nullptr, false);
        spades_ = spadesGo->AddComponent<engine::Spades>();
        // The opponents' seats stay null, so the search for the human player has to step over
        // them.
        spades_->players = {south_->seat, nullptr, north_->seat, nullptr};
        engine::SpadesManagerHelper::Instance()->Init(spades_);

        platform::GameObject* plateGo = platform::GameObject::Create("Plate", nullptr, true);
        plate_ = plateGo->AddComponent<engine::TeamScore>();
        // The team bid and tricks are summed over these two seats.
        plate_->players = {south_->seat, north_->seat};
        plate_->textScore = Label(plateGo, "Score");
        plate_->textCountBid = Label(plateGo, "CountBid");
        plate_->textBid = Label(plateGo, "Bid");
        plate_->usShine = platform::GameObject::Create("Shine", plateGo, true);

        ads_.interstitialReady = false;  // no interstitial gets in the way
        ads_.Attach();
        ads_.rewardedReady = true;
        // The tap test expects exactly one logged event, so entries from earlier tests must go.
        foundation::GameEventsLogger::ClearLogged();
    }
    void TearDown() override {
        south_.reset();
        north_.reset();
        RewardBidButton::isActive = false;
        // The configuration values and the initialization event are reached through statics, so
        // both are emptied here to keep them from the next test.
        platform::RemoteConfig::Reset();
        foundation::FirebaseInitializer::OnFirebaseInitialized().Clear();
        PanelTest::TearDown();
    }

    static platform::Text* Label(platform::GameObject* parent, const char* name) {
        return platform::GameObject::Create(name, parent, true)->AddComponent<platform::Text>();
    }

    // Remote configuration has come in with the switch as given; the offer is on the table.
    void Ready(bool switchOn) {
        // The values are in place before initialization starts, since the offer reads its switch
        // once, as soon as initialization is done.
        platform::RemoteConfig::SetServerValues(std::map<std::string, std::string>{
            {"reward_bid_button_enabled", switchOn ? "true" : "false"}});
        platform::GameObject::Create("Firebase")
            ->AddComponent<foundation::FirebaseInitializer>()
            ->Init();
        offer_ = RewardBidButton::Create(canvasRoot, glm::vec2(0.0f), plate_);
        // Points the offer at the ads facade, to which SetUp attached the fake.
        offer_->ads = services::AdsProvider::Port();
        // The frame limit turns an initialization that never finishes into a failed assertion
        // further down, not an endless loop.
        for (int i = 0; i < 600 && !foundation::FirebaseInitializer::IsInitialized(); ++i)
            Frames(1);
        // Gives the offer's waiting routine time to resume and read the switch.
        Frames(2);
        ASSERT_EQ(offer_->IsAvailableSwitch(), switchOn);
        plate_->Init();  // the play phase
    }

    // Deals cards to South only. South is the first human seat, so the offer looks at that hand.
    void Hand(int southBid, int northBid, int southTricks, int northTricks, int cards) {
        spades_->GetData().IsTutorial = false;
        south_->seat->SetBidScores(southTricks, southBid, BidType::SeeCards);
        north_->seat->SetBidScores(northTricks, northBid, BidType::SeeCards);
        std::vector<engine::Card*>& held = south_->hand->Cards;
        // A test may call this several times, and cards left from the previous call would raise
        // the count.
        held.clear();
        for (int i = 0; i < cards; ++i)
            held.push_back(engine::Card::CreateTemplate(nullptr));
    }

    // Checks the flag and the view together, so a case fails if one changes without the other.
    bool Up() const { return RewardBidButton::isActive && offer_->uiController->isVisible; }
    platform::Text* Caption() const { return offer_->uiController->text; }

    services::testing::FakeAdsManager ads_;
    std::unique_ptr<SeatRig<Human>> south_;
    std::unique_ptr<SeatRig<Human>> north_;
    engine::Spades* spades_ = nullptr;
    engine::TeamScore* plate_ = nullptr;
    RewardBidButton* offer_ = nullptr;
};

TEST_F(RewardBidTest, OfferedAtTrickEndOnlyOneTrickShortOfATeamBidOfTwoOrMore) {
    Ready(true);
    struct Case {
        const char* what;
        int southBid, northBid, southTricks, northTricks, cards;
        bool ad, tutorial, expected;
    };
    // The first two cases meet every condition, and each of the others breaks just one. For
    // instance, "two tricks short" has a bid of 3 + 2 = 5 against 1 + 2 = 3 tricks, with the cards
    // and the ad in order.
    const Case cases[] = {
        {"bid 4, tricks 3, two cards", 2, 2, 1, 2, 2, true, false, true},
        {"bid 2, tricks 1, one card", 0, 2, 0, 1, 1, true, false, true},
        {"bid 1 is never offered", 0, 1, 0, 0, 1, true, false, false},
        {"two tricks short", 3, 2, 1, 2, 2, true, false, false},
        {"bid already made", 2, 2, 2, 2, 2, true, false, false},
        {"three cards left", 2, 2, 1, 2, 3, true, false, false},
        {"no card left: the hand is over", 2, 2, 1, 2, 0, true, false, false},
        {"no rewarded ad ready", 2, 2, 1, 2, 2, false, false, false},
        {"tutorial", 2, 2, 1, 2, 2, true, true, false},
    };
    for (const Case& c : cases) {
        // An offer left up by the previous case would make CheckPlayerCards return early, and a
        // case that expects no offer would then fail.
        offer_->HideRewardContent();
        ads_.rewardedReady = c.ad;
        Hand(c.southBid, c.northBid, c.southTricks, c.northTricks, c.cards);
        spades_->GetData().IsTutorial = c.tutorial;
        engine::Spades::TrickEnd.Raise();
        EXPECT_EQ(Up(), c.expected) << c.what;
    }
}

TEST_F(RewardBidTest, SwitchedOffByRemoteConfigurationNeverOffers) {
    Ready(false);
    // This hand would qualify with the switch on: bid 4, tricks 3, two cards. Both ways of raising
    // the offer are then tried.
    Hand(2, 2, 1, 2, 2);
    engine::Spades::TrickEnd.Raise();
    plate_->UpdateBidScore();
    EXPECT_FALSE(RewardBidButton::IsRewardBidActive());
}

TEST_F(RewardBidTest, RewardLowersTheHighestBidAndTheNextRefreshHidesTheOffer) {
    Ready(true);
    Hand(3, 1, 1, 2, 2);
    plate_->UpdateBidScore();  // difference 1 on a team bid of 4
    ASSERT_TRUE(Up());
    EXPECT_EQ(Caption()->text(), "Change\n bid to 3");
    Frames(20);  // slid up and faded in
    EXPECT_FLOAT_EQ(offer_->uiController->content->alpha(), 1.0f);
    // The content is built at -15, so it has moved up by 50.
    EXPECT_FLOAT_EQ(offer_->uiController->content->transform()->localPosition().y, 35.0f);

    offer_->button->Press();
    // The fake records the placement id of each ad it is asked to show.
    EXPECT_EQ(ads_.shownSources, std::vector<int>{RewardBidButton::REWARD_AD_PLACEMENT_ID});
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("reward_bid"), 1);  // sent at the tap
    EXPECT_TRUE(Up());  // a tap alone does not hide it
    ads_.FinishAd();

    // Only South, with the higher bid, is lowered, from 3 to 2. The team bid falls from 4 to 3
    // against 3 tricks, so the difference is 0 and the refresh hides the offer.
    EXPECT_EQ(south_->seat->Container()->PlayerBid, 2);
    EXPECT_EQ(north_->seat->Container()->PlayerBid, 1);
    EXPECT_FALSE(RewardBidButton::IsRewardBidActive());  // bid 3, tricks 3
    // No frame has run since the ad finished, so hiding takes effect at once, unlike the fade when
    // the offer appears.
    EXPECT_FLOAT_EQ(offer_->uiController->content->alpha(), 0.0f);
}

TEST_F(RewardBidTest, ARewardThatArrivesAfterTheHandEndedChangesNoBid) {
    Ready(true);
    Hand(2, 2, 1, 2, 1);
    engine::Spades::TrickEnd.Raise();
    ASSERT_TRUE(Up());
    offer_->button->Press();
    // Clears the flag that ExecuteReward checks, so the late reward finds no offer and leaves the
    // bids as they were.
    engine::Spades::roundEndedEvent.Raise();  // scored while the ad played
    ads_.FinishAd();
    EXPECT_EQ(south_->seat->Container()->PlayerBid, 2);
    EXPECT_EQ(north_->seat->Container()->PlayerBid, 2);
}

TEST_F(RewardBidTest, ATeamBidOfTwoStaysOfferedUntilTheHandEnds) {
    Ready(true);
    // The team bid is 2 with one trick taken, the lowest bid that can be offered.
    Hand(1, 1, 0, 1, 1);
    plate_->UpdateBidScore();
    ASSERT_TRUE(Up());
    offer_->button->Press();
    ads_.FinishAd();
    // The two bids are equal, so the sum is checked and the test does not depend on which seat is
    // lowered.
    EXPECT_EQ(south_->seat->Container()->PlayerBid + north_->seat->Container()->PlayerBid, 1);
    EXPECT_TRUE(RewardBidButton::IsRewardBidActive());  // team bid 1: refreshes are ignored
    engine::Spades::roundEndedEvent.Raise();
    EXPECT_FALSE(RewardBidButton::IsRewardBidActive());
}

TEST_F(RewardBidTest, AnOfferThatLeavesTheTableLetsTheLastTrickPlayItself) {
    Ready(true);
    Hand(2, 2, 1, 2, 2);
    engine::Spades::TrickEnd.Raise();
    ASSERT_TRUE(RewardBidButton::IsRewardBidActive());
    // Deactivating the object runs OnDisable, which must clear the shared flag because the offer
    // no longer hears the end of the hand.
    offer_->gameObject()->SetActive(false);
    EXPECT_FALSE(RewardBidButton::IsRewardBidActive());
}

TEST(RewardBidLogicTest, SumsThePlateSeats) {
    // CheckPlayerCards passes its plate on without a null test, so a missing plate has to count as
    // no bid and no tricks.
    EXPECT_EQ(RewardBidLogic::GetTeamBidData(nullptr), std::make_pair(0, 0));
    // HandleBidDiff likewise passes on whatever HumanPlayer returns, which is null while no seat
    // is found.
    EXPECT_FALSE(RewardBidLogic::CanPlayerUseReward(nullptr));
    EXPECT_TRUE(RewardBidLogic::IsOneTrickShort(2, 1));
    // One trick is missing here too, but a team bid of 1 is below the minimum.
    EXPECT_FALSE(RewardBidLogic::IsOneTrickShort(1, 0));
    EXPECT_FALSE(RewardBidLogic::IsOneTrickShort(4, 2));
}

}  // namespace
}  // namespace table
