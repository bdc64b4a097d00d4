/*
 * Runs a Player seat without a real table: SeatRig supplies the hand, labels and bubble, and
 * ScriptedSeat answers the questions a person or bot would. Init comes first, since it gives the
 * seat its LogicContainer, the record of bid and tricks that most tests set or read, and takes the
 * seat's logic from the table logic. Bids and bubble animations are routines, so they advance only
 * while a test runs engine frames. The tests then compare the record with what the labels, the nil
 * indicator and the save-nil panel show.
 */
#include "engine/player.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bots/player_model.h"
#include "engine/book.h"
#include "engine/i_save_nil_panel_view.h"
#include "engine/logic_container.h"
#include "engine/seat_test_rig.h"
#include "engine/spades_manager_helper.h"
#include "engine/testing_data_folder.h"
#include "platform/player_prefs.h"
#include "platform/routine.h"

namespace engine {
namespace {

// A seat whose bid is set by the test; it answers at once, like a bot without the pause.
class ScriptedSeat : public Player {
public:
    // The answer SelectBidSize gives; set it before starting a bidding routine.
    int bid = 0;
    // Counts the calls instead of noting one, so a bust reported twice can be told from a single
    // one.
    int nilBusted = 0;

    // The wait for a frame is what makes this body a coroutine; there is nothing else for it to
    // do.
    platform::Routine DisableNotLegalCards() override { co_await platform::NextFrame{}; }
    platform::Routine SelectPlayCard(const Book*, bool, CardCallback callback) override {
        // Answers before the wait, so the caller has its card without another frame passing. With
        // no legal card the answer is null.
        if (callback) callback(legalCards.empty() ? nullptr : legalCards.front());
        co_await platform::NextFrame{};
    }
    platform::Routine SelectBidSize(BidCallback callback) override {
        if (callback) callback(bid);
        co_await platform::NextFrame{};
    }
    platform::Routine SelectBidType(BidTypeCallback callback) override {
        if (callback) callback(BidType::SeeCards);
        co_await platform::NextFrame{};
    }
    void NilBusted() override { ++nilBusted; }
};

// Counts the offers and becomes active like a shown panel. It never decides an outcome; a test
// raises OnSaveNilUsed itself.
class FakeSaveNilPanel : public ISaveNilPanelView {
public:
    int shows = 0;
    void Show() override {
        ++shows;
        gameObject()->SetActive(true);
    }
};

class PlayerTest : public ::testing::Test {
protected:
    // The engine is one shared instance, so it is emptied on both sides of a test to keep objects
    // and routines from reaching the next one.
    void SetUp() override { platform::Engine::Instance().Reset(); }
    void TearDown() override { platform::Engine::Instance().Reset(); }

    // A seat initialised for a new game.
    std::unique_ptr<SeatRig<ScriptedSeat>> NewSeat(PlayerPosition position = PlayerPosition::West,
                                                   std::string defaultName = "Seat") {
        auto rig = std::make_unique<SeatRig<ScriptedSeat>>(position, std::move(defaultName));
        // The seat's number doubles as its id, North being 2. Empty PlayerData makes Init build a
        // new container instead of resuming one.
        rig->seat->Init(static_cast<int>(position), PlayerData{}, nullptr);
        return rig;
    }
    // Gives up after maxFrames, so a routine that never ends shows up in a later check instead of
    // hanging the test run.
    static void RunToEnd(platform::RoutineHandle& handle, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && handle.IsRunning(); ++i)
            platform::Engine::Instance().RunFrame();
    }

    TestingDataFolder folder_;
};

// Card texts compare by value and read well in a failure message; that the cards are the seat's
// own objects needs a separate comparison of pointers.
std::vector<std::string> Texts(const std::vector<Card*>& cards) {
    std::vector<std::string> out;
    for (const Card* c : cards)
        out.push_back(c->GetData().ToString());
    return out;
}

TEST_F(PlayerTest, LegalCardsFollowTheRuleOfTheTable) {
    struct Case {
        const char* what;
        std::vector<std::string> hand;
        std::vector<std::string> trick;
        bool broken;
        std::vector<std::string> legal;
    };
    // A card is its suit letter and then its rank. The first card of the trick is the led one, so
    // H2 asks for hearts even with S3 on top. An empty trick means that the seat leads. A void
    // seat may play a spade before spades are broken, but may lead one only if it holds nothing
    // else.
    const std::vector<Case> cases = {
        {"follows the led suit", {"D5", "C3", "H9", "S2", "SK"}, {"H2", "S3"}, false, {"H9"}},
        {"void: the whole hand", {"D5", "C3", "S2"}, {"HA"}, false, {"D5", "C3", "S2"}},
        {"leads no spade before broken", {"D5", "C3", "S2", "SK"}, {}, false, {"D5", "C3"}},
        {"leads anything once broken", {"D5", "S2"}, {}, true, {"D5", "S2"}},
        {"only spades: all spades", {"S2", "S9", "SK"}, {}, false, {"S2", "S9", "SK"}},
        {"led spade: spades only", {"D5", "S2", "SK"}, {"S3"}, false, {"S2", "SK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an empty engine before its own seat is built.
        platform::Engine::Instance().Reset();
        auto rig = NewSeat();
        rig->Deal(c.hand);
        std::vector<Card*> trick;
        for (const std::string& t : c.trick)
            trick.push_back(rig->MakeCard(rig->ParseSuit(t[0]), rig->ParseRank(t.substr(1))));
        rig->seat->UpdateLegalCards(trick, c.broken);
        EXPECT_EQ(Texts(rig->seat->LegalCards()), c.legal);
        // The legal list holds the seat's own card objects, in hand order.
        for (Card* legal : rig->seat->LegalCards())
            EXPECT_NE(std::find(rig->hand->Cards.begin(), rig->hand->Cards.end(), legal),
                      rig->hand->Cards.end());
    }
}

TEST_F(PlayerTest, InitBuildsTheKnowledgeOverTheHandAndResumeKeepsItsId) {
    auto rig = NewSeat(PlayerPosition::North);
    LogicContainer* container = rig->seat->Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->ID, 2);
    // The same list and not a copy, so cards dealt later are seen without handing the hand over
    // again.
    EXPECT_EQ(container->HandCards, &rig->hand->Cards);
    EXPECT_FALSE(container->IsBidMade);
    EXPECT_NE(rig->seat->PlayLogic, nullptr);
    EXPECT_NE(rig->seat->_bidLogic, nullptr);
    EXPECT_NE(rig->seat->GetPlayerModel(), nullptr);

    // A resumed record keeps its stored id and gets the hand list again.
    PlayerData stored;
    // Id 3 with no hand list, the state of a record that has just been loaded.
    stored.LogicContainer = std::make_shared<LogicContainer>(3, nullptr, nullptr);
    stored.LogicContainer->PlayerBid = 5;
    stored.LogicContainer->IsBidMade = true;
    // Called with 0 while the record says 3, so the id check below shows which of the two wins.
    rig->seat->Init(0, stored, nullptr);
    // The stored container itself is taken over, not copied into a new one.
    EXPECT_EQ(rig->seat->Container(), stored.LogicContainer.get());
    EXPECT_EQ(rig->seat->Container()->ID, 3);
    EXPECT_EQ(rig->seat->Container()->HandCards, &rig->hand->Cards);
    EXPECT_TRUE(rig->seat->Container()->IsBidMade);

    // The bots read engine cards through the seat's installed reader.
    rig->Deal({"D2", "HA"});
    // Both cards were dealt after Init, so the model reads the hand when asked. The cast relies on
    // the default table logic supplying a bots::PlayerModel.
    EXPECT_EQ(static_cast<bots::PlayerModel*>(rig->seat->GetPlayerModel())->Cards().size(), 2u);
}

// The table logic the facade is handed: it records what the engine asks of it.
class StandInTableLogic : public ITableLogic {
public:
    struct Bid : IBidLogic {
        int SelectBid() override { return 7; }
    };
    // Container ids in the order in which logic was requested, one entry per request.
    std::vector<int> madeFor;
    std::vector<ISeatModel*> models;

    SeatLogic MakeSeatLogic(LogicContainer* container) override {
        madeFor.push_back(container->ID);
        // Only the bid half is filled in. The seat's play logic therefore stays null, which the
        // test below relies on.
        SeatLogic logic;
        logic.bidLogic = std::make_unique<Bid>();
        return logic;
    }
    void SetPlayerModels(const std::vector<ISeatModel*>& seatModels) override {
        models = seatModels;
    }
    // This call and the ones after it are accepted without effect; the test does not look at them.
    void SetLeader(int) override {}
    void RemoveCard(const CardData&) override {}
    void CheckBadGame() override {}
    void SetBadLevel(bool) override {}
    void ChangeDifficulty() override {}
};

TEST_F(PlayerTest, SeatsTakeTheirLogicFromTheTableLogicTheFacadeIsHanded) {
    auto standIn = std::make_unique<StandInTableLogic>();
    // Kept because ownership moves away in the next statement. It is valid only until the table
    // logic is replaced further down.
    StandInTableLogic* logic = standIn.get();
    // Has to precede NewSeat, because a seat asks for its logic during Init.
    SpadesManagerHelper::Instance()->SetTableLogic(std::move(standIn));
    auto rig = NewSeat(PlayerPosition::East);
    EXPECT_EQ(logic->madeFor, std::vector<int>{3});
    EXPECT_EQ(rig->seat->FindBestBidSize(), 7);
    EXPECT_EQ(rig->seat->PlayLogic, nullptr);
    // Without play logic the seat answers with no card instead of using the null pointer.
    EXPECT_EQ(rig->seat->FindBestPlayingCard(Book{}, false), nullptr);
    // Without a table logic a seat has none: it bids 0.
    SpadesManagerHelper::Instance()->SetTableLogic(nullptr);
    // A second Init is needed, since the seat fetches its logic only there.
    rig->seat->Init(3, PlayerData{}, nullptr);
    EXPECT_EQ(rig->seat->FindBestBidSize(), 0);
}

TEST_F(PlayerTest, OpenBidSetsTheRecordTheLabelAndPopsTheBubble) {
    auto rig = NewSeat();
    rig->seat->bid = 4;
    int plateRefreshes = 0;
    auto sub = rig->seat->OnUpdateBidScore.Subscribe([&] { ++plateRefreshes; });
    // The pop animates the scale, so the starting value is kept to check that the bubble comes
    // back to it.
    const glm::vec3 homeScale = rig->bubble->transform()->localScale();

    platform::RoutineHandle handle = rig->seat->StartCoroutine(rig->seat->BidInOpen());
    RunToEnd(handle);
    // If the routine had not finished, the checks below would look at a bid in progress.
    ASSERT_FALSE(handle.IsRunning());

    const LogicContainer* c = rig->seat->Container();
    EXPECT_EQ(c->PlayerBid, 4);
    EXPECT_EQ(c->BidType, BidType::SeeCards);
    EXPECT_EQ(c->Tricks, 0);
    EXPECT_TRUE(c->IsBidMade);
    EXPECT_EQ(rig->scores->text(), "0 / 4");
    // Exactly one refresh for a complete bid, although record, label and bubble all change.
    EXPECT_EQ(plateRefreshes, 1);
    EXPECT_TRUE(rig->seat->IsShowBidMessage());
    EXPECT_EQ(rig->bubble->messageText->text(), "I Bid 4!");
    EXPECT_EQ(rig->bubble->transform()->localScale(), homeScale);

    platform::RoutineHandle hide = rig->seat->StartCoroutine(rig->seat->HideBidMessage());
    RunToEnd(hide);
    EXPECT_FALSE(rig->seat->IsShowBidMessage());
    // Hiding animates too, and must leave the bubble at full size for the next time it is shown.
    EXPECT_EQ(rig->bubble->transform()->localScale(), homeScale);
}

// A negative x scale mirrors the bubble. The pop must multiply that scale: setting a positive size
// would flip the bubble while it animates.
TEST_F(PlayerTest, MirroredBubbleStaysMirroredWhilePopping) {
    auto rig = NewSeat();
    rig->bubble->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    platform::RoutineHandle handle =
        rig->seat->StartCoroutine(rig->seat->ShowBidMessage(2, BidType::SeeCards));
    float minX = 0.0f;
    // Steps one frame at a time instead of using RunToEnd, because the scale has to be checked
    // during the animation.
    for (int i = 0; i < 600 && handle.IsRunning(); ++i) {
        RunFrames(1);
        // The mirrored bubble grows towards negative x, so its largest size is the smallest value
        // seen.
        minX = std::min(minX, rig->bubble->transform()->localScale().x);
        EXPECT_LE(rig->bubble->transform()->localScale().x, 0.0f);
    }
    EXPECT_LT(minX, -1.2f);  // grew outwards, past its own size
    EXPECT_EQ(rig->bubble->transform()->localScale(), glm::vec3(-1.0f, 1.0f, 1.0f));
}

TEST_F(PlayerTest, BlindNilShowsItsTextAndDoubleZeroLabel) {
    auto rig = NewSeat();
    platform::RoutineHandle handle = rig->seat->StartCoroutine(rig->seat->BidBlindNil());
    RunToEnd(handle);
    const LogicContainer* c = rig->seat->Container();
    EXPECT_EQ(c->PlayerBid, 0);
    EXPECT_EQ(c->BidType, BidType::BlindNil);
    EXPECT_TRUE(c->IsBidMade);
    // The double zero tells a blind nil from an ordinary bid of 0, which shows as "0 / 0".
    EXPECT_EQ(rig->scores->text(), "0 / 00");
    EXPECT_EQ(rig->bubble->messageText->text(), "Blind Nil");
    EXPECT_TRUE(rig->nil->gameObject()->activeSelf());
    EXPECT_EQ(rig->nil->color(), Player::kNilGreen);
}

TEST_F(PlayerTest, BidViewShowsTricksOverBid) {
    struct Case {
        int tricks;
        int bid;
        BidType type;
        const char* label;
    };
    // Tricks above the bid are shown as they are, as in "5 / 3", and only the blind nil type turns
    // the 0 into "00".
    const Case cases[] = {
        {2, 4, BidType::SeeCards, "2 / 4"},
        {5, 3, BidType::SeeCards, "5 / 3"},
        {0, 0, BidType::SeeCards, "0 / 0"},
        {1, 0, BidType::BlindNil, "1 / 00"},
    };
    auto rig = NewSeat();
    for (const Case& c : cases) {
        rig->seat->SetBidScores(c.tricks, c.bid, c.type);
        rig->seat->UpdateViewData();
        EXPECT_EQ(rig->scores->text(), c.label);
    }
    // An empty bid blanks the whole label, even though a trick count is given.
    rig->seat->SetBidScoreText("3", "");
    EXPECT_EQ(rig->scores->text(), "");
}

TEST_F(PlayerTest, NameComesFromPreferencesAndRenameStoresIt) {
    {
        auto rig = NewSeat(PlayerPosition::North, "Partner");
        EXPECT_EQ(rig->seat->Name(), "Partner");
        EXPECT_EQ(rig->name->text(), "Partner");

        // Nobody listening: the tap does nothing.
        rig->seat->OnEditNameButton();

        // Starts at South, so that finding North afterwards proves that the event carried the
        // seat.
        PlayerPosition asked = PlayerPosition::South;
        std::string current;
        // onEditName is shared by all seats, so the arguments say which seat is asking. The
        // handler answers at once, and the new name is therefore in place when OnEditNameButton
        // returns.
        auto sub = Player::onEditName.Subscribe([&](Player*, const EditNameEventArgs& args) {
            asked = args.PlayerPosition;
            current = args.CurrentName;
            args.callback("<b>Zoe</b>");
        });
        rig->seat->OnEditNameButton();
        EXPECT_EQ(asked, PlayerPosition::North);
        EXPECT_EQ(current, "Partner");
        EXPECT_EQ(rig->seat->Name(), "<b>Zoe</b>");
        // The preference key is the position's name followed by "_name", so each seat stores its
        // own.
        EXPECT_EQ(platform::PlayerPrefs::GetString("North_name"), "<b>Zoe</b>");
        // A typed name shows literally.
        EXPECT_EQ(rig->name->VisibleText(), "<b>Zoe</b>");
    }
    // The first seat and the subscription ended with the block above. Saving and reloading makes
    // the next seat take its name from the file.
    platform::PlayerPrefs::Save();
    platform::PlayerPrefs::Reload();
    platform::Engine::Instance().Reset();
    auto again = NewSeat(PlayerPosition::North, "Partner");
    // The stored name wins over the default passed in.
    EXPECT_EQ(again->name->text(), "<b>Zoe</b>");
    auto west = NewSeat(PlayerPosition::West, "Lefty");
    // West has no stored name and falls back to its default; North's new name does not reach it.
    EXPECT_EQ(west->seat->Name(), "Lefty");
}

TEST_F(PlayerTest, ClearDataKeepsTheContainerAndClearsIt) {
    auto rig = NewSeat();
    rig->Deal({"D2", "HA"});
    rig->seat->UpdateCardsData();
    // Kept to check that ClearData empties this same object. A replacement would leave the logic
    // made at Init working on the old one.
    LogicContainer* before = rig->seat->Container();
    // A zero bid that is marked as made counts as a nil, so the indicator is showing before the
    // clear and its disappearance means something.
    before->PlayerBid = 0;
    before->IsBidMade = true;
    before->Tricks = 3;
    before->BidType = BidType::BlindNil;
    before->PlayedCards.push_back(CardData(Suits::CLUBS, Ranks::TEN));
    rig->seat->UpdateNilPanel();
    ASSERT_TRUE(rig->nil->gameObject()->activeSelf());

    rig->seat->ClearData();
    EXPECT_EQ(rig->seat->Container(), before);
    // The list of card data is emptied, while the container's pointer to the live hand, checked
    // below, survives.
    EXPECT_TRUE(rig->seat->GetData().CardsData.empty());
    EXPECT_EQ(before->Tricks, 0);
    EXPECT_EQ(before->BidType, BidType::SeeCards);
    EXPECT_FALSE(before->IsBidMade);
    EXPECT_TRUE(before->PlayedCards.empty());
    EXPECT_EQ(before->HandCards, &rig->hand->Cards);
    EXPECT_FALSE(rig->nil->gameObject()->activeSelf());
    // The logic made at Init still works on it.
    EXPECT_GE(rig->seat->FindBestBidSize(), 0);
}

TEST_F(PlayerTest, NilIndicatorIsGreenUntilTheFirstTrick) {
    struct Case {
        int bid;
        bool made;
        int tricks;
        bool shown;
        glm::vec4 color;
    };
    // The indicator needs both a bid of 0 and IsBidMade: a 0 without the mark is no nil yet, and 3
    // never is. Tricks only choose the colour, green at 0 and red from then on.
    const Case cases[] = {
        {0, true, 0, true, Player::kNilGreen},
        {0, true, 2, true, Player::kNilRed},
        {0, false, 0, false, {}},
        {3, true, 0, false, {}},
    };
    // One seat goes through the cases in order, so the third also checks that an indicator already
    // showing is hidden again.
    auto rig = NewSeat();
    for (const Case& c : cases) {
        LogicContainer* container = rig->seat->Container();
        container->PlayerBid = c.bid;
        container->IsBidMade = c.made;
        container->Tricks = c.tricks;
        rig->seat->UpdateNilPanel();
        EXPECT_EQ(rig->nil->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(rig->nil->color(), c.color);
        }
    }
}

TEST_F(PlayerTest, SaveNilOfferAtTheFirstTrick) {
    auto rig = NewSeat(PlayerPosition::South);
    FakeSaveNilPanel* panel =
        platform::GameObject::Create("SaveNil", nullptr, true)->AddComponent<FakeSaveNilPanel>();
    rig->seat->saveNilPanelView = panel;
    LogicContainer* c = rig->seat->Container();
    // A nil that has just taken its first trick, the state in which the offer is made.
    c->PlayerBid = 0;
    c->IsBidMade = true;
    c->Tricks = 1;

    // Feature off: the panel stays away and the red indicator shows.
    rig->seat->UpdateBidView();
    EXPECT_EQ(panel->shows, 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(rig->nil->gameObject()->activeSelf());

    // The switch is a function, so the same panel can go from disabled to enabled within the test.
    panel->SetEnabledSource([] { return true; });
    rig->seat->UpdateBidView();
    rig->seat->UpdateBidView();
    // Updating the view twice in the same state makes two offers; the second is not held back.
    EXPECT_EQ(panel->shows, 2);
    // While the offer is open, the red indicator from the update before it must be gone.
    EXPECT_FALSE(rig->nil->gameObject()->activeSelf());

    panel->OnSaveNilUsed.Raise(true);
    // Both offers left a listener, yet the bid is 1 and not 2: the outcome sets the bid and does
    // not add to it.
    EXPECT_EQ(c->PlayerBid, 1);
    EXPECT_FALSE(c->IsBidMade);
    EXPECT_EQ(rig->scores->text(), "1 / 1");
    EXPECT_FALSE(rig->nil->gameObject()->activeSelf());
    // A nil that was saved must not be reported as busted as well.
    EXPECT_EQ(rig->seat->nilBusted, 0);
}

TEST_F(PlayerTest, SaveNilOfferRunningOutBustsTheNil) {
    auto rig = NewSeat(PlayerPosition::South);
    FakeSaveNilPanel* panel =
        platform::GameObject::Create("SaveNil", nullptr, true)->AddComponent<FakeSaveNilPanel>();
    rig->seat->saveNilPanelView = panel;
    panel->SetEnabledSource([] { return true; });
    LogicContainer* c = rig->seat->Container();
    c->PlayerBid = 0;
    c->IsBidMade = true;
    c->Tricks = 1;
    rig->seat->UpdateBidView();
    rig->seat->UpdateBidView();
    ASSERT_EQ(panel->shows, 2);

    // Each offer added its own listener: the outcome is heard once per offer.
    panel->OnSaveNilUsed.Raise(false);
    // The count is 2 because the outcome false reaches both listeners, and each of them reports
    // the bust.
    EXPECT_EQ(rig->seat->nilBusted, 2);
    EXPECT_TRUE(rig->nil->gameObject()->activeSelf());
    EXPECT_EQ(rig->nil->color(), Player::kNilRed);
    RunFrames(90);  // the indicator pops back to full size
    EXPECT_NEAR(rig->nil->transform()->localScale().x, 1.0f, 1e-4f);

    // Every listener goes with the seat.
    platform::Object::Destroy(rig->seat->gameObject());
    // The frame lets the destruction take effect before the listeners are counted.
    RunFrames(1);
    EXPECT_EQ(panel->OnSaveNilUsed.Count(), 0);
    // Raised once more after the seat is gone, to show that nothing still calls into it.
    panel->OnSaveNilUsed.Raise(false);
}

TEST_F(PlayerTest, HandInfoAndTextForm) {
    auto rig = NewSeat(PlayerPosition::East, "Righty");
    // Dealt with the ace of hearts first and read back with the diamond first: the hand's own
    // order counts, not the order of dealing.
    rig->Deal({"HA", "D2"});
    // Each card is followed by a comma, the last one included.
    EXPECT_EQ(rig->seat->GetHandInfo(), "D2,HA,");
    EXPECT_EQ(rig->seat->ToString(), "Righty | " + rig->hand->ToString());
    // Copies the hand into the seat's data, in the same order as the text above.
    rig->seat->UpdateCardsData();
    ASSERT_EQ(rig->seat->GetData().CardsData.size(), 2u);
    EXPECT_EQ(rig->seat->GetData().CardsData[0].ToString(), "D2");
}

}  // namespace
}  // namespace engine
