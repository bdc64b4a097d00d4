#include "engine/spades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bots/bad_player.h"
#include "bots/bot_table_logic.h"
#include "bots/player_model.h"
#include "engine/human.h"
#include "engine/human_tap_player.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "engine/round.h"
#include "engine/spades_manager_helper.h"
#include "engine/testing_data_folder.h"
#include "engine/trick.h"
#include "foundation/firebase_initializer.h"
#include "foundation/save_manager.h"
#include "foundation/session_logger.h"
#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "scenes/table_scene.h"
#include "table/features/reward_bid_button.h"
#include "table/features/tutorial_manager.h"

namespace engine {
namespace {

using nlohmann::ordered_json;

// The table scene with a player who always continues: every request of the game is answered
// at once, except the end-of-hand dialog while a test holds it.
class SpadesGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        platform::Random::Seed(11);
        Spades::isReloaded = false;
        scenes::RegisterTableScene();
        Spades::cheeringEvent = [this](const std::string& text, Spades::DoneCallback done) {
            cheers.push_back(text);
            done();
        };
        subs.push_back(
            Spades::requestEndRound.Subscribe([this](Spades::Data* d, Spades::DoneCallback done) {
                ++endRoundRequests;
                // The weak-play chance took one step: up when US trails, down otherwise.
                const bots::BadPlayer::BotSettings& row = bots::BadPlayer::currentSettings();
                const int step = IsUsTrailing(*d) ? row.increaseValue : row.reduceValue;
                koefSteps.push_back({std::clamp<int>(koefAtBids + step, row.minValue, row.maxValue),
                                     bots::BadPlayer::Koef()});
                if (!holdEndRound) done();
            }));
        subs.push_back(
            Spades::gameWinEvent.Subscribe([this](Spades::Data*, Spades::DoneCallback done) {
                ++results;
                done();
            }));
        subs.push_back(
            Spades::gameLoseEvent.Subscribe([this](Spades::Data*, Spades::DoneCallback done) {
                ++results;
                done();
            }));
        subs.push_back(Spades::gameStartedEvent.Subscribe([this] { ++gamesStarted; }));
        subs.push_back(Spades::onContinueGame.Subscribe([this](bool) { ++continued; }));
        subs.push_back(Spades::BidsSetFinished.Subscribe([this] {
            const Spades::Data& d = Controller()->GetData();
            firstSeats.push_back(d.LastRoundStartingPlayerIndex);
            tutorialHands.push_back(d.IsTutorial);
            koefAtBids = bots::BadPlayer::Koef();
        }));
        subs.push_back(Spades::TrickEnd.Subscribe([this] { ++tricksEnded; }));
        subs.push_back(Trick::spadesBrokenEvent.Subscribe([this](std::function<void()> done) {
            ++spadesBrokenInHand;
            done();
        }));
        subs.push_back(Spades::roundEndedEvent.Subscribe([this] {
            int tricks = 0;
            for (Player* seat : Controller()->Players())
                tricks += seat->Container()->Tricks;
            trickSums.push_back(tricks);
            // All 13 spades are played in a hand, so spades break exactly once.
            brokenPerHand.push_back(spadesBrokenInHand);
            spadesBrokenInHand = 0;
        }));
        subs.push_back(Human::selectBidSizeEvent.Subscribe(
            [](Human*, Human::BidSizeContinuation answer) { answer(3); }));
        subs.push_back(Human::selectBidTypeEvent.Subscribe(
            [](Human*, Human::BidTypeContinuation answer) { answer(BidType::SeeCards); }));
    }

    // The engine is reset while the handlers are still subscribed, and they go afterwards. They
    // capture `this`, so none may outlive the fixture.
    void TearDown() override {
        platform::Engine::Instance().Reset();
        subs.clear();
        Spades::cheeringEvent = nullptr;
        Spades::isReloaded = false;
        foundation::SingletonBase::ResetFlags();
    }

    static void FinishTutorial() {
        platform::PlayerPrefs::SetInt(table::TutorialManager::tutorialDealFinishedPPKey, 1);
    }

    // May be called several times in one test: the tap player and the scene registration are made
    // anew because Quit resets the engine in between.
    void LoadTable() {
        // The player's card turns: the first playable card.
        HumanTapPlayer::Create();
        scenes::RegisterTableScene();
        platform::SceneManager::LoadScene(scenes::kTableSceneName);
        // The controller starts its game in its Start, on the first frame.
        platform::Engine::Instance().RunFrame();
    }

    static Spades* Controller() { return platform::FindObjectOfType<Spades>(); }

    // Runs frames until `done` holds; false when it did not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 400000) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // it is tested once more after the last frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            platform::Engine::Instance().RunFrame();
        }
        return done();
    }

    // Gives a null value when there is no file. A missing "data" or "gamestate_data" member also
    // reads as null, since indexing a mutable JSON object adds the absent key.
    ordered_json StoredGame() const {
        const auto text = platform::Files::ReadText(folder.path() / "save.json");
        if (!text) return nullptr;
        return ordered_json::parse(*text)["data"]["gamestate_data"];
    }
    // Replaces the whole file, so whatever else save.json held is gone after this call.
    void WriteStoredGame(const ordered_json& record) {
        ordered_json file;
        file["data"]["gamestate_data"] = record;
        platform::Files::WriteAtomic(folder.path() / "save.json", file.dump());
    }
    // What a person's quit does: save on pause, then everything goes.
    void Quit() {
        // The pause has to come first: it is what writes the game, and after the reset there is no
        // controller left to save.
        platform::Engine::Instance().Pause(true);
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
    }

    TestingDataFolder folder;
    std::vector<platform::Subscription> subs;
    std::vector<std::string> cheers;
    std::vector<int> firstSeats;
    std::vector<bool> tutorialHands;
    std::vector<int> trickSums;
    std::vector<int> brokenPerHand;
    int spadesBrokenInHand = 0;
    // Per scored hand that goes on: the weak-play chance expected and the one set.
    std::vector<std::pair<int, int>> koefSteps;
    int koefAtBids = 0;
    int endRoundRequests = 0;
    int results = 0;
    int gamesStarted = 0;
    int continued = 0;
    int tricksEnded = 0;
    bool holdEndRound = false;
};

// The tutorial hand starts at West, is dealt the fixed deal and ends the tutorial game with
// "Well done" and no result; the normal game after it starts at some seat, and every later
// hand at the next one.
TEST_F(SpadesGameTest, TutorialThenNormalHandsRotateTheFirstSeat) {
    const int finishedBefore = Spades::FinishedGames();
    LoadTable();
    // Waits for the bids of four hands: index 0 is the tutorial, 1 to 3 belong to the normal game.
    // The checks below read up to index 3.
    ASSERT_TRUE(RunUntil([this] { return firstSeats.size() >= 4; }));

    EXPECT_TRUE(tutorialHands[0]);
    EXPECT_EQ(firstSeats[0], 1);  // West
    EXPECT_NE(foundation::SessionLogger::GetLog().find(
                  "PLAYER [South] HAND:[D4,D10,DJ,C9,CK,CA,H3,H8,HJ,HK,S10,SQ,SK,]"),
              std::string::npos);
    // The tutorial raises neither the win nor the lose event, yet it counts as a finished game
    // below.
    EXPECT_EQ(results, 0);
    ASSERT_FALSE(cheers.empty());
    EXPECT_EQ(cheers[0], "Well done");
    EXPECT_EQ(Spades::FinishedGames(), finishedBefore + 1);
    EXPECT_TRUE(table::TutorialManager::IsTutorialDealFinished());
    // One start for the tutorial and one for the normal game.
    EXPECT_EQ(gamesStarted, 2);

    EXPECT_FALSE(tutorialHands[1]);
    // The first seat of the normal game is not fixed, so only the step from hand to hand is
    // checked. The modulo wraps the last seat: after 3 comes 0.
    EXPECT_EQ(firstSeats[2], (firstSeats[1] + 1) % 4);
    EXPECT_EQ(firstSeats[3], (firstSeats[2] + 1) % 4);
    // Three hands have ended by the time the fourth has its bids, so this covers the tutorial hand
    // and two normal ones.
    for (int sum : trickSums)
        EXPECT_EQ(sum, 13);
}

// A normal game runs to its result, counts as finished and is followed by a new game.
TEST_F(SpadesGameTest, NormalGameReachesItsResultAndANewGameFollows) {
    FinishTutorial();
    const int finishedBefore = Spades::FinishedGames();
    LoadTable();
    ASSERT_TRUE(RunUntil([this] { return results >= 1; }));
    EXPECT_EQ(Spades::FinishedGames(), finishedBefore + 1);
    const Spades::Data& data = Controller()->GetData();
    EXPECT_TRUE(IsGameEnd(data, 500, false));
    // The result shows: a save now stores a game that resumes as a new one.
    EXPECT_EQ(data.CurrentState, GameStates::Reset);
    ASSERT_TRUE(RunUntil([this] { return gamesStarted >= 2; }));
    EXPECT_EQ(Controller()->GetData().GetTeamPlayedRoundsCount(), 0);
    for (int sum : trickSums)
        EXPECT_EQ(sum, 13);
    ASSERT_FALSE(brokenPerHand.empty());
    for (int broken : brokenPerHand)
        EXPECT_EQ(broken, 1);
    ASSERT_FALSE(koefSteps.empty());
    for (const auto& [expected, set] : koefSteps)
        EXPECT_EQ(set, expected);
}

// Calls StartGame in the middle of a hand and expects no new start event, no change of state and
// no change of hand.
TEST_F(SpadesGameTest, SecondStartGameIsIgnored) {
    FinishTutorial();
    LoadTable();
    // One finished trick makes sure the game is well under way before the second call.
    ASSERT_TRUE(RunUntil([this] { return tricksEnded >= 1; }));
    Spades* spades = Controller();
    const int started = gamesStarted;
    const GameStates state = spades->FsmState();
    spades->StartGame();
    EXPECT_EQ(gamesStarted, started);
    EXPECT_EQ(spades->FsmState(), state);
    // The first hand has index 1, and the game must still be in it.
    EXPECT_EQ(spades->GetData().CurrendRoundIndex, 1);
}

TEST_F(SpadesGameTest, GameStoredDuringAHandResumesThatHand) {
    FinishTutorial();
    LoadTable();
    ASSERT_TRUE(RunUntil([this] { return tricksEnded >= 3; }));
    const int first = Controller()->GetData().LastRoundStartingPlayerIndex;
    Quit();
    const ordered_json stored = StoredGame();
    ASSERT_EQ(stored["RoundData"]["TricksLeft"], 10);
    // Resuming a game that is not the tutorial marks the tutorial as done.
    platform::PlayerPrefs::DeleteKey(table::TutorialManager::tutorialDealFinishedPPKey);

    firstSeats.clear();
    LoadTable();
    EXPECT_EQ(continued, 1);
    // The stored knowledge reads its neighbours at this table.
    const std::array<Player*, 4>& seats = Controller()->Players();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seats[i]->Container()->leftPlayer, seats[(i + 1) % 4]) << i;
        EXPECT_EQ(seats[i]->Container()->OppositeContainer(), seats[(i + 2) % 4]->Container()) << i;
    }
    EXPECT_TRUE(table::TutorialManager::IsTutorialDealFinished());
    EXPECT_FALSE(Controller()->GetData().IsTutorial);
    ASSERT_TRUE(RunUntil([this] { return !firstSeats.empty(); }));
    EXPECT_EQ(firstSeats[0], first);
    // The trick numbering carries on from the stored progress.
    const std::string log = foundation::SessionLogger::GetLog();
    const std::size_t resumed = log.rfind("[ROUND]");
    ASSERT_NE(resumed, std::string::npos);
    EXPECT_NE(log.find("TRICK:[4]", resumed), std::string::npos);
    EXPECT_EQ(log.find("TRICK:[1]", resumed), std::string::npos);
    ASSERT_TRUE(RunUntil([this] { return !trickSums.empty(); }));
    EXPECT_EQ(trickSums[0], 13);
}

// Quits between two hands: the first is scored and in the history, the next is not dealt yet. The
// resume must keep that score and move the first seat on by one.
TEST_F(SpadesGameTest, GameStoredAfterAScoredHandResumesWithTheNextSeat) {
    FinishTutorial();
    // Must be set before the table loads, so that the game stops at the first end-of-hand request.
    holdEndRound = true;
    LoadTable();
    ASSERT_TRUE(RunUntil([this] { return endRoundRequests >= 1; }));
    const int first = Controller()->GetData().LastRoundStartingPlayerIndex;
    Quit();
    const ordered_json stored = StoredGame();
    // The history gets one entry per scored hand, so the size shows that the quit came after
    // scoring.
    ASSERT_EQ(stored["TeamsRoundsStatsHistory"]["Us"].size(), 1u);

    holdEndRound = false;
    firstSeats.clear();
    LoadTable();
    EXPECT_EQ(continued, 1);
    ASSERT_TRUE(RunUntil([this] { return !firstSeats.empty(); }));
    // If seat 3 led the stored hand, seat 0 leads this one.
    EXPECT_EQ(firstSeats[0], (first + 1) % 4);
    EXPECT_EQ(Controller()->GetData().GetTeamPlayedRoundsCount(), 1);
}

// Stores a game after one scored hand and then sets its state to Reset in the file, which gives
// the record of a showing result without playing a game to its end.
TEST_F(SpadesGameTest, GameStoredWhileTheResultShowsStartsANewGame) {
    FinishTutorial();
    holdEndRound = true;
    LoadTable();
    ASSERT_TRUE(RunUntil([this] { return endRoundRequests >= 1; }));
    Quit();
    ordered_json stored = StoredGame();
    stored["CurrentState"] = static_cast<int>(GameStates::Reset);
    WriteStoredGame(stored);

    holdEndRound = false;
    // Cleared so that the count after the load covers the second run alone.
    gamesStarted = 0;
    LoadTable();
    EXPECT_EQ(gamesStarted, 1);
    EXPECT_EQ(Controller()->GetData().GetTeamPlayedRoundsCount(), 0);
    // LoadTable runs a single frame, so no hand has begun and the first seat is still -1. A
    // resumed game would carry the stored seat and one played hand.
    EXPECT_EQ(Controller()->GetData().LastRoundStartingPlayerIndex, -1);
}

// A record that fails the check, with no good copy to fall back on, is treated as absent:
// nothing is raised for it.
TEST_F(SpadesGameTest, DamagedStoredGameStartsANewGame) {
    FinishTutorial();
    for (const char* text : {R"({"CurrentState":4,"LastRoundStartingPlayerIndex":9})",
                             R"({"CurrentState":"x"})", R"([1,2])"}) {
        WriteStoredGame(ordered_json::parse(text));
        std::filesystem::remove(folder.path() / "save.json.last-good");
        gamesStarted = 0;
        continued = 0;
        LoadTable();
        EXPECT_EQ(continued, 0) << text;
        EXPECT_EQ(gamesStarted, 1) << text;
        EXPECT_EQ(Controller()->GetData().LastRoundStartingPlayerIndex, -1) << text;
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
    }
}

// After a restart the new scene starts a new game although a game is stored, the old
// controller is never called again by what outlives it, and nothing of the old table reaches
// the new one.
TEST_F(SpadesGameTest, RestartStartsANewGameAndLeavesNothingBehind) {
    FinishTutorial();
    LoadTable();
    ASSERT_TRUE(RunUntil([this] { return tricksEnded >= 2; }));
    Spades* old = Controller();
    platform::WeakRef<Spades> oldRef(old);
    const std::shared_ptr<LogicContainer> oldSouth = old->Players()[0]->GetData().LogicContainer;
    std::vector<bool> leaderMarked;
    platform::Subscription trickEnd = Spades::TrickEnd.Subscribe([&] {
        const Trick* trick = Controller()->CurrentRound()->Trick();
        const auto* logic =
            static_cast<bots::BotTableLogic*>(SpadesManagerHelper::Instance()->TableLogic());
        ASSERT_NE(logic, nullptr);
        const bots::PlayerModel* lead = logic->SpadesModel().GetLeader();
        leaderMarked.push_back(lead != nullptr && lead->SeatId == trick->Leader());
    });
    gamesStarted = 0;
    continued = 0;
    bots::BadPlayer::SetKoef(bots::BadPlayer::currentSettings().maxValue);
    old->ReloadGame();
    // A restart starts the weak play over.
    EXPECT_EQ(bots::BadPlayer::Koef(), bots::BadPlayer::currentSettings().startingValue);
    ASSERT_TRUE(
        RunUntil([&] { return !oldRef && Controller() != nullptr && gamesStarted > 0; }, 10));
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(gamesStarted, 1);
    Spades* fresh = Controller();
    EXPECT_EQ(fresh->GetData().LastRoundStartingPlayerIndex, -1);
    EXPECT_EQ(SpadesManagerHelper::Instance()->SpadesCore(), fresh);
    EXPECT_EQ(foundation::FirebaseInitializer::OnFirebaseInitialized().Count(), 1);
    foundation::FirebaseInitializer::OnFirebaseInitialized().Raise();
    ASSERT_TRUE(RunUntil([this] { return tricksEnded >= 1; }));
    EXPECT_TRUE(foundation::SaveManager::Instance()->Save());
    EXPECT_EQ(StoredGame()["CurrendRoundIndex"], 1);
    // The new table's tricks mark their leader on the chooser's view; the old seat's record
    // finds none of the new table's seats, though they have bid by now.
    leaderMarked.clear();
    ASSERT_TRUE(RunUntil([&] { return leaderMarked.size() >= 2; }));
    EXPECT_EQ(leaderMarked, std::vector<bool>(leaderMarked.size(), true));
    EXPECT_EQ(oldSouth->OppositeContainer(), nullptr);
    EXPECT_EQ(oldSouth->OppositeBid(), 0);

    // A controller that never woke, and the table's once everything goes, leave no handler on
    // the remote-configuration event.
    platform::GameObject* idle = platform::GameObject::Create("IdleController");
    idle->SetActive(false);
    idle->AddComponent<Spades>();
    platform::Engine::Instance().Reset();
    EXPECT_EQ(foundation::FirebaseInitializer::OnFirebaseInitialized().Count(), 0);
    foundation::FirebaseInitializer::OnFirebaseInitialized().Raise();
}

// The last trick plays itself, except while the reward-bid offer is up: then the player still
// chooses the last card (the offer may yet change the bid).
// The facade outlives the table: a controller that goes takes its seats' models with it, so
// nothing reads the models of seats that are gone.
TEST_F(SpadesGameTest, AControllerThatGoesLeavesTheFacadeWithoutItsSeats) {
    FinishTutorial();
    LoadTable();
    ASSERT_TRUE(RunUntil([this] { return tricksEnded >= 1; }));
    SpadesManagerHelper* facade = SpadesManagerHelper::Instance();
    EXPECT_EQ(facade->PlayerModels.size(), 4u);
    platform::Object::DestroyImmediate(Controller()->gameObject());
    EXPECT_EQ(facade->SpadesCore(), nullptr);
    EXPECT_TRUE(facade->PlayerModels.empty());
    EXPECT_TRUE(facade->CurrentCards.empty());
}

TEST_F(SpadesGameTest, TheLastTrickWaitsForThePlayerWhileTheRewardBidOfferIsUp) {
    FinishTutorial();
    LoadTable();
    Human* human = platform::FindObjectOfType<Human>();
    ASSERT_NE(human, nullptr);
    std::vector<int> turnsPerHand;
    int turns = 0;
    subs.push_back(human->cardSelectionStatusChanged.Subscribe([&](bool waiting) {
        if (waiting) ++turns;
    }));
    subs.push_back(Spades::BidsSetFinished.Subscribe([&] {
        turns = 0;
        // Up in the second hand only.
        table::RewardBidButton::isActive = firstSeats.size() == 2;
    }));
    subs.push_back(Spades::roundEndedEvent.Subscribe([&] { turnsPerHand.push_back(turns); }));
    ASSERT_TRUE(RunUntil([&] { return turnsPerHand.size() >= 2; }));
    table::RewardBidButton::isActive = false;
    EXPECT_EQ(turnsPerHand[0], 12);
    EXPECT_EQ(turnsPerHand[1], 13);
}

// The end-of-game rule on the latest totals, and a tie is a win for US.
TEST(SpadesGameEndTest, EndsAtTheMatchScoreOrAtMinus200) {
    struct Case {
        int us;
        int them;
        bool tutorial;
        bool ends;
        bool usWins;
    };
    // Each row gives both totals, the tutorial flag and the two expected answers. With a match
    // score of 500, 499 to 480 goes on and 500 to 120 ends; -200 ends the game while -199 does
    // not. At 510 each the game ends and US wins, and the tutorial ends even at 40 to 30.
    const Case cases[] = {
        {500, 120, false, true, true},   {499, 480, false, false, true},
        {120, 500, false, true, false},  {-200, 90, false, true, false},
        {-199, 90, false, false, false}, {510, 510, false, true, true},
        {40, 30, true, true, true},
    };
    for (const Case& c : cases) {
        // Both sides need their history entry before a hand is added, and the one hand added is
        // then the latest.
        SpadesData data;
        data.InitTeamRoundsStats(Team::SideType::Us);
        data.InitTeamRoundsStats(Team::SideType::Them);
        Team::Stats us;
        us.TotalScore = c.us;
        Team::Stats them;
        them.TotalScore = c.them;
        data.TeamsRoundsStatsHistory[Team::SideType::Us].push_back(us);
        data.TeamsRoundsStatsHistory[Team::SideType::Them].push_back(them);
        EXPECT_EQ(IsGameEnd(data, 500, c.tutorial), c.ends) << c.us << " " << c.them;
        EXPECT_EQ(IsUsWinner(data), c.usWins) << c.us << " " << c.them;
    }
}

}  // namespace
}  // namespace engine
