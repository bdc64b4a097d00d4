/*
 * Checks the wording of a bid bubble and how the bids view shows or hides the three neighbours'
 * bubbles for each place of the player in the turn order. The engine is reset before and after
 * each test, so objects made by one test don't reach the next.
 */
#include "table/bid_message_controller.h"

#include <gtest/gtest.h>

#include "engine/logic_container.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "table/players_bids_view.h"

namespace table {
namespace {

class BidMessageTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Engine::Instance().Reset(); }
    void TearDown() override { platform::Engine::Instance().Reset(); }

    // The bubble comes back inactive with an empty label, so finding it active later shows that
    // the code under test switched it on.
    static BidMessageController* Bubble(const char* name) {
        platform::GameObject* object = platform::GameObject::Create(name, nullptr, true);
        auto* bubble = object->AddComponent<BidMessageController>();
        bubble->messageText =
            platform::GameObject::Create("Text", object, true)->AddComponent<platform::Text>();
        object->SetActive(false);
        return bubble;
    }
};

TEST_F(BidMessageTest, BubbleTexts) {
    BidMessageController* bubble = Bubble("Bubble");
    bubble->SetBidText(4);
    EXPECT_EQ(bubble->messageText->text(), "I Bid 4!");
    bubble->SetBidText(0);
    EXPECT_EQ(bubble->messageText->text(), "I Bid 0!");
    bubble->SetBlindNilText();
    EXPECT_EQ(bubble->messageText->text(), "Blind Nil");
    bubble->ClearBid();
    EXPECT_EQ(bubble->messageText->text(), "");

    EXPECT_EQ(BidMessageController::FormatBid("Bid!", 3), "Bid!");
    // Two placeholders and a two-digit value cover the step past the inserted text.
    EXPECT_EQ(BidMessageController::FormatBid("{0} and {0}", 12), "12 and 12");
}

TEST_F(BidMessageTest, BidsViewShowsTheBidsMadeBeforeThePlayer) {
    PlayersBidsView* view =
        platform::GameObject::Create("View", nullptr, true)->AddComponent<PlayersBidsView>();
    view->west = Bubble("West");
    view->north = Bubble("North");
    view->east = Bubble("East");
    // No seat links: build the three neighbours by hand.
    engine::LogicContainer west(1, nullptr, nullptr);
    engine::LogicContainer north(2, nullptr, nullptr);
    engine::LogicContainer east(3, nullptr, nullptr);
    west.PlayerBid = 2;
    north.PlayerBid = 5;
    east.PlayerBid = 3;
    engine::SeatTable seats;
    // The lookup captures the local containers by reference, so they have to live through the
    // UpdateInfo calls below. Other indexes, the player's own 0 included, give null.
    seats.ContainerAt = [&](int i) -> engine::LogicContainer* {
        return i == 1 ? &west : i == 2 ? &north : i == 3 ? &east : nullptr;
    };
    engine::LogicContainer human(0, nullptr, nullptr, seats);

    struct Case {
        int place;
        const char* west;
        const char* north;
        const char* east;
    };
    // The place is the player's position in the first trick, counted from 0. At place 2 two
    // neighbours have bid, north and east, so west stays hidden.
    const Case cases[] = {
        {0, nullptr, nullptr, nullptr},
        {1, nullptr, nullptr, "I Bid 3!"},
        {2, nullptr, "I Bid 5!", "I Bid 3!"},
        {3, "I Bid 2!", "I Bid 5!", "I Bid 3!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        human.FirstTrickTurnNubmer = c.place;
        view->UpdateInfo(human);
        const std::pair<BidMessageController*, const char*> expect[] = {
            {view->west, c.west}, {view->north, c.north}, {view->east, c.east}};
        // A null text stands for a neighbour who has yet to bid: the bubble must be both inactive
        // and empty.
        for (auto [bubble, text] : expect) {
            EXPECT_EQ(bubble->IsActive(), text != nullptr);
            EXPECT_EQ(bubble->messageText->text(), text != nullptr ? text : "");
        }
    }
}

}  // namespace
}  // namespace table
