/*
 * Checks the seat's card flights by letting engine frames run and then reading positions, parents,
 * faces and callbacks. Each test puts a bot or human seat in a rig, starts one movement and steps
 * the frames by hand. The engine is a shared instance, so the fixture resets it before and after
 * each test. Where a duration matters to the result, the test writes it into the shared settings
 * before it starts the movement.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/bot.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/human.h"
#include "engine/seat_test_rig.h"
#include "engine/table_feedback.h"
#include "engine/testing_data_folder.h"
#include "platform/game_object.h"
#include "platform/sequence.h"
#include "platform/transform.h"
#include "platform/ui/button.h"

namespace engine {
namespace {

class CardMovementTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Engine::Instance().Reset(); }
    void TearDown() override { platform::Engine::Instance().Reset(); }

    // Call this before the movement starts: the timing is looked up as the tweens are created, so
    // a later change doesn't reach a tween already made.
    static void SetTiming(GameplayAnimationTypes type, float seconds) {
        GameplaySettingsManager::Instance()->animationQuickCoefs[type] =
            AnimationValue{seconds, seconds, platform::Ease::Linear, 0.0f};
    }
    static bool FaceShown(const Card* c) { return c->frontImg->gameObject()->activeSelf(); }

    TestingDataFolder folder_;
};

// The hand is put at z 3 while the pile is at z 7, so the final depth shows which of them was
// used. With a burst time of 0 it must be the pile.
TEST_F(CardMovementTest, SweepWithoutScaleInGoesStraightToThePile) {
    SetTiming(GameplayAnimationTypes::ScaleInMoveToDiscardPileTime, 0.0f);
    SetTiming(GameplayAnimationTypes::MoveOutDiscardPileTime, 0.2f);
    SeatRig<Bot> rig(PlayerPosition::East);
    rig.seat->Init(3, DifficultyLevel::Easy, PlayerData{}, nullptr);
    rig.hand->transform()->SetLocalPosition({0.0f, 0.0f, 3.0f});
    std::vector<Card*> trick{rig.MakeCard(Suits::HEARTS, Ranks::TWO),
                             rig.MakeCard(Suits::HEARTS, Ranks::ACE)};
    // A counter and not a flag, so a callback that ran twice would fail the test too.
    int arrived = 0;
    platform::SequencePtr s = platform::MakeSequence();
    rig.seat->MoveCardsToDiscardPile(trick, s, [&] { ++arrived; });
    // The frames must outlast the second card, which takes at most 0.2 * 1.1 * 1.1 = 0.242 s.
    RunFrames(60);
    EXPECT_EQ(arrived, 1);
    for (Card* c : trick) {
        EXPECT_EQ(c->transform()->parent(), rig.discardPile);
        const glm::vec3 p = c->transform()->position();
        EXPECT_NEAR(p.x, 500.0f, 1e-3f);
        EXPECT_NEAR(p.y, 500.0f, 1e-3f);
        EXPECT_NEAR(p.z, 7.0f, 1e-3f);  // the pile's own z
        EXPECT_NEAR(c->transform()->localScale().x, 0.2f, 1e-4f);
    }
}

// The counterpart with a burst, where the hand's z 3 wins over the pile's 7. The burst direction
// is random, but the flight ends at an absolute position, so x can be checked exactly.
TEST_F(CardMovementTest, SweepWithScaleInLandsAtTheHandsDepth) {
    SetTiming(GameplayAnimationTypes::ScaleInMoveToDiscardPileTime, 0.1f);
    SetTiming(GameplayAnimationTypes::MoveOutDiscardPileTime, 0.2f);
    SeatRig<Bot> rig(PlayerPosition::East);
    rig.seat->Init(3, DifficultyLevel::Easy, PlayerData{}, nullptr);
    rig.hand->transform()->SetLocalPosition({0.0f, 0.0f, 3.0f});
    std::vector<Card*> trick{rig.MakeCard(Suits::CLUBS, Ranks::TEN)};
    bool arrived = false;
    platform::SequencePtr s = platform::MakeSequence();
    rig.seat->MoveCardsToDiscardPile(trick, s, [&] { arrived = true; });
    RunFrames(60);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(trick[0]->transform()->position().z, 3.0f, 1e-3f);
    EXPECT_NEAR(trick[0]->transform()->position().x, 500.0f, 1e-3f);
}

TEST_F(CardMovementTest, PlayedBotCardFliesToThePlayAreaAndShowsItsFace) {
    SeatRig<Bot> rig(PlayerPosition::West);
    rig.seat->Init(1, DifficultyLevel::Easy, PlayerData{}, nullptr);
    Card* card = rig.MakeCard(Suits::SPADES, Ranks::ACE);
    // The card starts with its face off and turned by 180 degrees, so the face can only come on by
    // the flight passing the edge-on angle.
    card->ShowFace(false);
    card->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    AnimationValue timing{0.3f, 0.6f, platform::Ease::OutQuad, 0.3f};
    platform::RoutineHandle handle = rig.seat->StartCoroutine(rig.seat->PlayCard(card, timing));
    // The frame limit turns a routine that never ends into a failed check below instead of a test
    // that hangs.
    for (int i = 0; i < 120 && handle.IsRunning(); ++i)
        RunFrames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(card->transform()->parent(), rig.playPoint->transform());
    EXPECT_NEAR(glm::length(card->transform()->position() - glm::vec3(0.0f, 300.0f, 0.0f)), 0.0f,
                1e-3f);
    EXPECT_TRUE(FaceShown(card));
}

TEST_F(CardMovementTest, FlipShowCardsStartsOneCardPerFrame) {
    SetTiming(GameplayAnimationTypes::FlipCards, 0.2f);
    SeatRig<Human> rig(PlayerPosition::South);
    rig.seat->Init(0, PlayerData{}, nullptr);
    rig.Deal({"D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10", "DJ", "DQ", "DK", "DA"});
    for (Card* c : rig.hand->Cards)
        c->ShowFace(false);
    const std::vector<Card*> cards = rig.hand->Cards;
    platform::RoutineHandle handle = rig.seat->StartCoroutine(rig.seat->FlipShowCards());
    // The routine runs up to its first wait inside StartCoroutine, so the first card is showing
    // before any frame has passed. After 11 frames 12 of the 13 cards have started, and the
    // twelfth frame brings the last.
    EXPECT_TRUE(FaceShown(cards.front()));
    RunFrames(11);
    EXPECT_FALSE(FaceShown(cards.back()));
    RunFrames(1);
    EXPECT_TRUE(FaceShown(cards.back()));
    RunFrames(30);
    EXPECT_FALSE(handle.IsRunning());
    const glm::vec3 e = cards.front()->transform()->localEulerAngles();
    // Folds a yaw reported as 360 onto 0, since both mean the same pose.
    EXPECT_NEAR(std::fmod(e.y + 360.0f, 360.0f), 0.0f, 1e-2f);
}

TEST_F(CardMovementTest, RenameButtonFadesInHomeWithOneHaptic) {
    SeatRig<Bot> rig(PlayerPosition::North);
    AnimationValue timing{};
    // The seat has no rename button yet, which is the case that returns null.
    EXPECT_EQ(rig.seat->FadeInEditNameButton({10.0f, 20.0f, 5.0f}, timing), nullptr);

    platform::GameObject* buttonObject =
        platform::GameObject::Create("Rename", rig.seat->gameObject(), true);
    // This becomes the button's home, because the method reads the position at the moment of the
    // call.
    buttonObject->transform()->SetPosition({100.0f, 50.0f, 0.0f});
    rig.seat->editNameButton = buttonObject->AddComponent<platform::Button>();
    // Hidden first, so the later check proves that the method itself makes the button visible.
    buttonObject->SetActive(false);
    int haptics = 0;
    rig.seat->haptics = [&](TableFeedback::Impact impact) {
        EXPECT_EQ(impact, TableFeedback::Impact::Medium);
        ++haptics;
    };
    platform::TweenPtr move = rig.seat->FadeInEditNameButton({-300.0f, 400.0f, 5.0f}, timing);
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(buttonObject->activeSelf());
    // Checked before any frame runs: the jump to the start point is immediate, and the given z of
    // 5 is replaced by 0.
    EXPECT_EQ(buttonObject->transform()->position(), glm::vec3(-300.0f, 400.0f, 0.0f));
    RunFrames(60);
    EXPECT_FALSE(move->IsActive());
    EXPECT_NEAR(glm::length(buttonObject->transform()->position() - glm::vec3(100.0f, 50.0f, 0.0f)),
                0.0f, 1e-3f);
    // The ease carries the button past its home and back, yet the vibration must come once.
    EXPECT_EQ(haptics, 1);
}

}  // namespace
}  // namespace engine
