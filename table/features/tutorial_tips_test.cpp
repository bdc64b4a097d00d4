/*
 * Tests the tip rules with tables of cases, then the manager with real bubbles on a test engine.
 * The fixture creates a manager and runs one frame so that Start subscribes; after that, time
 * advances by running frames. Tests call the handlers or raise the game's events and then read the
 * message list, the newest bubble's text and the stored preferences.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/book.h"
#include "engine/spades.h"
#include "engine/testing_data_folder.h"
#include "foundation/singleton_base.h"
#include "foundation/text_handler.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/transform.h"
#include "platform/ui/text.h"
#include "table/features/tutorial_manager.h"
#include "table/features/tutorial_tip_rules.h"

namespace table {
namespace {

using engine::Suits;
using T = TutorialTipType;

constexpr int kSouth = 0;

// Only the winning seat gets a card, since the rules look at no other. The rank is arbitrary
// because they do not read it.
engine::Book Trick(int winner, Suits winningSuit) {
    engine::Book book(0);
    book.PlayersCards[winner] = engine::CardData(winningSuit, engine::Ranks::ACE);
    book.Winner = winner;
    return book;
}

TEST(TutorialTipRulesTest, TrickEndChoosesTheFirstUnshownTipInOrder) {
    struct Case {
        int winner;
        Suits suit;
        std::vector<T> shown;
        std::optional<T> tip;
    };
    const Case cases[] = {
        {kSouth, Suits::SPADES, {}, T::FirstTakeTrickWithSpades},
        {2, Suits::SPADES, {}, T::FirstTakeTrickWithSpades},
        {kSouth, Suits::HEARTS, {}, T::PlayerFirstTakeTrickSimple},
        {1, Suits::HEARTS, {}, T::OthersFirstWinTrickSimple},
        // A spade win once the spade tip has shown falls through to the others.
        {kSouth, Suits::SPADES, {T::FirstTakeTrickWithSpades}, T::PlayerFirstTakeTrickSimple},
        {3, Suits::SPADES, {T::FirstTakeTrickWithSpades}, T::OthersFirstWinTrickSimple},
        // The player's second plain win shows the "others" tip when that has not shown yet.
        {kSouth, Suits::CLUBS, {T::PlayerFirstTakeTrickSimple}, T::OthersFirstWinTrickSimple},
        {kSouth,
         Suits::SPADES,
         {T::FirstTakeTrickWithSpades, T::PlayerFirstTakeTrickSimple, T::OthersFirstWinTrickSimple},
         std::nullopt},
        // Tap tips in the archive change nothing.
        {1, Suits::DIAMONDS, {T::CardNotAllowedFollow}, T::OthersFirstWinTrickSimple},
    };
    // The player sits at South in every case, so a winner other than 0 is somebody else.
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseTrickEndTip(Trick(c.winner, c.suit), kSouth, c.shown), c.tip)
            << "winner " << c.winner << " suit " << static_cast<int>(c.suit);
    }
}

TEST(TutorialTipRulesTest, TapReactions) {
    using R = TutorialTapReaction;
    struct Case {
        bool enabled;
        TutorialTrickState trick;
        R reaction;
    };
    // The second case has no trick at all: a playable card closes bubbles whatever the trick state
    // says.
    const Case cases[] = {
        {true, {true, 1, Suits::HEARTS}, R::HideBubbles},
        {true, {}, R::HideBubbles},
        {false, {true, kSouth, std::nullopt}, R::ShowLeadTip},
        {false, {true, 1, Suits::HEARTS}, R::ShowFollowTip},
        {false, {true, 3, std::nullopt}, R::Nothing},  // the leader has not played yet
        {false, {false, 1, Suits::HEARTS}, R::Nothing},
        {false, {false, kSouth, std::nullopt}, R::Nothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseTapReaction(c.enabled, c.trick, kSouth), c.reaction)
            << c.enabled << " " << c.trick.inProgress << " " << c.trick.leader;
    }
}

TEST(TutorialTipRulesTest, EveryShownTipHasTextAndTheFollowTipNamesTheSuit) {
    const TutorialViewData& table = TutorialSettings::Default().tutorialViewData;
    // PartnersTakeAllTricks is left out because neither rule function leads to it.
    for (T tip : {T::OthersFirstWinTrickSimple, T::PlayerFirstTakeTrickSimple,
                  T::FirstTakeTrickWithSpades, T::CardNotAllowedFollow, T::CardNotAllowedLead}) {
        ASSERT_TRUE(table.count(tip)) << static_cast<int>(tip);
        EXPECT_FALSE(table.at(tip).template_.empty());
        EXPECT_GT(table.at(tip).time, 0.0f);
    }
    const std::string follow = table.at(T::CardNotAllowedFollow).template_;
    // Suit 3 must give the heart and 4 the spade, which pins the numbering that the manager's cast
    // relies on.
    EXPECT_NE(FormatSuitTip(follow, 3).find("\u2665"), std::string::npos);
    EXPECT_NE(FormatSuitTip(follow, 4).find("\u2660"), std::string::npos);
    EXPECT_EQ(FormatSuitTip(follow, 3).find("{0}"), std::string::npos);
}

class TutorialTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        manager_ = platform::GameObject::Create("TutorialManager", nullptr, true)
                       ->AddComponent<TutorialManager>();
        Frames(1);  // Start
    }
    void TearDown() override {
        // Clears the objects and the singleton flags, so the next test's manager can become the
        // instance.
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            platform::Engine::Instance().RunFrame();
    }
    // Counts 60 frames to the second and adds one, so a wait never ends short: 0.5 seconds run 30
    // + 1 = 31 frames.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0) + 1); }

    // Gives an empty string when the bubble, its handler or its text is gone, so a comparison
    // fails instead of a null pointer being followed.
    std::string LastText() const {
        platform::GameObject* go = manager_->MessageGo();
        if (go == nullptr) return "";
        auto* handler = go->GetComponent<foundation::TextHandler>();
        return handler != nullptr && handler->textPro.Get() != nullptr
                   ? handler->textPro.Get()->text()
                   : "";
    }

    // Bubbles that are still shrinking are counted, because they leave the list only when the
    // shrink ends.
    int Live() const { return static_cast<int>(manager_->Messages().size()); }

    // Being a member, the folder exists before SetUp runs and outlasts TearDown, so it covers the
    // manager's whole life.
    engine::TestingDataFolder folder_;
    TutorialManager* manager_ = nullptr;
};

TEST_F(TutorialTipsTest, EachTrickTipShowsOnceAndIsStoredAtTheHandEnd) {
    const TutorialViewData& tips = manager_->setting.tutorialViewData;
    struct Step {
        int winner;
        Suits suit;
        std::optional<T> shown;
    };
    // The third step is a win by the player that shows the general tip, because the player's own
    // tip is in the archive by then. The last two find all three archived.
    const Step steps[] = {
        {2, Suits::SPADES, T::FirstTakeTrickWithSpades},
        {kSouth, Suits::HEARTS, T::PlayerFirstTakeTrickSimple},
        {kSouth, Suits::CLUBS, T::OthersFirstWinTrickSimple},
        {1, Suits::HEARTS, std::nullopt},
        {kSouth, Suits::SPADES, std::nullopt},
    };
    for (const Step& s : steps) {
        // A new bubble replaces the pointer, so comparing it before and after tells whether a tip
        // was made.
        platform::GameObject* before = manager_->MessageGo();
        manager_->OnTrickEnd(Trick(s.winner, s.suit), kSouth);
        if (s.shown) {
            ASSERT_NE(manager_->MessageGo(), before);
            EXPECT_EQ(manager_->Messages().back()->Type(), *s.shown);
            EXPECT_EQ(LastText(), tips.at(*s.shown).template_);
        } else {
            EXPECT_EQ(manager_->MessageGo(), before);
        }
        // Half a second is enough for a replaced bubble's 0.25 second shrink, while the newest,
        // which lasts over four seconds, stays up for the pointer comparisons.
        Seconds(0.5);
    }
    // Until the hand ends the archive is in memory only. It is then stored in the order shown:
    // spades 2, the player's win 1, the general tip 0.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("archived_tips"));
    engine::Spades::roundEndedEvent.Raise();
    EXPECT_EQ(platform::PlayerPrefs::GetString("archived_tips"), "[2,1,0]");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("tutor_deal_finished"), 1);

    // Finished: no tip at all any more.
    platform::GameObject* last = manager_->MessageGo();
    // All three trick tips are archived, so this call would choose nothing in any case; the tap
    // after it is what shows that the finished flag stops new bubbles.
    manager_->OnTrickEnd(Trick(1, Suits::SPADES), kSouth);
    manager_->OnCardTap(false, {true, 1, Suits::HEARTS}, kSouth);
    EXPECT_EQ(manager_->MessageGo(), last);
}

TEST_F(TutorialTipsTest, BubbleRestsItsTimeThenShrinksAndGoes) {
    manager_->CreateMessage("Hello", 1.0f, false, T::OthersFirstWinTrickSimple);
    platform::GameObject* go = manager_->MessageGo();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(LastText(), "Hello");
    // Pop-in 0.5 s, rest 1 s: still there, at its own size.
    Seconds(1.3);
    ASSERT_EQ(Live(), 1);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-3f);
    // Then the 0.25 s shrink, and it removes itself.
    Seconds(0.3);
    // At about 1.6 seconds the shrink that began at 1.5 is still running, so the message is still
    // listed. The next wait passes 1.75, where it ends.
    EXPECT_EQ(Live(), 1);
    Seconds(0.2);
    EXPECT_EQ(Live(), 0);
    // The manager keeps only a weak reference to the newest bubble, so it reads null once the
    // object is destroyed.
    EXPECT_EQ(manager_->MessageGo(), nullptr);
}

TEST_F(TutorialTipsTest, TapTipsAreNotDoubledAndANewTipHidesTheOthers) {
    const TutorialTrickState following{true, 1, Suits::HEARTS};
    manager_->OnCardTap(false, following, kSouth);
    manager_->OnCardTap(false, following, kSouth);
    // The second tap finds a bubble of the same type on screen and adds none.
    ASSERT_EQ(Live(), 1);
    EXPECT_NE(LastText().find("\u2665"), std::string::npos);
    platform::GameObject* follow = manager_->MessageGo();

    // A lead tip: the follow bubble shrinks away, the new one stays.
    manager_->OnCardTap(false, {true, kSouth, std::nullopt}, kSouth);
    EXPECT_EQ(Live(), 2);
    // Longer than the 0.25 second shrink of the follow bubble, but well inside the lead bubble's
    // 2.5 seconds of rest.
    Seconds(0.4);
    ASSERT_EQ(Live(), 1);
    EXPECT_EQ(manager_->Messages().front()->Type(), T::CardNotAllowedLead);
    EXPECT_NE(manager_->MessageGo(), follow);
    // Tap tips are never archived: they come back at the next such tap.
    EXPECT_TRUE(manager_->ArchivedTips().empty());
}

TEST_F(TutorialTipsTest, PlayableTapClosesOnlyBubblesThatCloseOnPlay) {
    const TutorialTrickState following{true, 1, Suits::CLUBS};
    manager_->OnTrickEnd(Trick(1, Suits::CLUBS), kSouth);  // closes on play: no
    // Lets the half second of pop-in finish, so the tap comes while the bubble is at rest.
    Seconds(0.6);
    manager_->OnCardTap(true, following, kSouth);
    Seconds(0.4);
    ASSERT_EQ(Live(), 1);
    EXPECT_EQ(manager_->Messages().front()->Type(), T::OthersFirstWinTrickSimple);

    // Making this bubble also closes the trick bubble, so the playable tap below has only the
    // follow bubble left to close.
    manager_->OnCardTap(false, following, kSouth);  // closes on play: yes
    Seconds(0.6);
    manager_->OnCardTap(true, following, kSouth);
    Seconds(0.4);
    EXPECT_EQ(Live(), 0);
}

TEST_F(TutorialTipsTest, StoredTipsAreReadWhenTheyAreAListOfNumbers) {
    struct Case {
        const char* stored;
        std::vector<T> tips;
    };
    const Case cases[] = {
        {"[2,1,0]",
         {T::FirstTakeTrickWithSpades, T::PlayerFirstTakeTrickSimple,
          T::OthersFirstWinTrickSimple}},
        {"[]", {}},
        {"", {}},
        {"not json", {}},
        {"{\"a\":1}", {}},
        {"[1,\"x\"]", {}},
    };
    for (const Case& c : cases) {
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
        // Written after the reset, so a save by the outgoing manager cannot replace it, and before
        // the component is added, because the archive is read when it becomes the instance. No
        // frame is needed for that.
        platform::PlayerPrefs::SetString("archived_tips", c.stored);
        auto* fresh = platform::GameObject::Create("TutorialManager", nullptr, true)
                          ->AddComponent<TutorialManager>();
        EXPECT_EQ(fresh->ArchivedTips(), c.tips) << c.stored;
    }
}

TEST_F(TutorialTipsTest, StateMovesOnceToFinished) {
    // Resuming the tutorial game keeps the tutorial.
    engine::Spades::onContinueGame.Raise(true);
    EXPECT_FALSE(TutorialManager::IsTutorialDealFinished());
    // Checks for the key itself, since a stored 0 would read as not finished too.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("tutor_deal_finished"));

    // The handler went with its first call; a fresh manager sees a stored normal game.
    platform::Engine::Instance().Reset();
    foundation::SingletonBase::ResetFlags();
    // No frame is run before the event is raised: the resume handler is added when the manager
    // becomes the instance, ahead of Start.
    platform::GameObject::Create("TutorialManager", nullptr, true)->AddComponent<TutorialManager>();
    engine::Spades::onContinueGame.Raise(false);
    EXPECT_TRUE(TutorialManager::IsTutorialDealFinished());

    // Nothing sets it back.
    engine::Spades::roundEndedEvent.Raise();
    engine::Spades::onContinueGame.Raise(true);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("tutor_deal_finished"), 1);
}

}  // namespace
}  // namespace table
