/*
 * Runs the whole team intro on a table built by hand and checks what it leaves behind. The fixture
 * places two panels, four seats with name buttons, the score displays and two extra objects, and
 * remembers where each button belongs. The tests then play the intro frame by frame and compare
 * its length, its vibrations, the pictures and the buttons' places. They cover two speeds, swapped
 * teams, the tutorial hand and the views made by TeamIntroViews.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/player.h"
#include "engine/table_feedback.h"
#include "engine/team.h"
#include "engine/testing_data_folder.h"
#include "foundation/haptic_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "table/features/tutorial_manager.h"
#include "table/spades_start_anim_handler.h"
#include "table/team_intro_views.h"

namespace table {
namespace {

using platform::Engine;
using platform::GameObject;

// A seat that is never asked to choose.
class StillSeat : public engine::Player {
public:
    // The intro only moves a seat's widgets, so the choices can end at once without calling back.
    platform::Routine DisableNotLegalCards() override { co_return; }
    platform::Routine SelectPlayCard(const engine::Book*, bool, CardCallback) override {
        co_return;
    }
    platform::Routine SelectBidSize(BidCallback) override { co_return; }
    platform::Routine SelectBidType(BidTypeCallback) override { co_return; }
};

// Places and scales come out of tweens and changes of parent, so they are compared with a small
// tolerance.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, b) < 1e-3f;
}

// Builds a complete scene for the intro, so that a test only picks the teams, the speed and the
// tutorial state.
class TeamIntroTest : public ::testing::Test {
protected:
    // A seat with its button's parent, local place and order as they were before any intro ran.
    struct Seat {
        StillSeat* seat = nullptr;
        GameObject* home = nullptr;
        glm::vec3 buttonLocal{0.0f};
        int sibling = 0;
    };

    void SetUp() override {
        // Leftover objects of an earlier test must go before the table is built.
        Engine::Instance().Reset();
        // Only the panels' own vibrations are counted here: the seats built here hand their
        // rename buttons' fly-ins to no sink.
        foundation::HapticManager::ClearPlayed();
        table_ = GameObject::Create("Table", nullptr, true);
        auto* host = GameObject::Create("Intro", table_, true);
        intro_ = host->AddComponent<SpadesStartAnimHandler>();

        // The two panels stand on opposite sides, away from the middle, so a panel that did not
        // return would be noticed.
        intro_->blueTeamPanel =
            Panel("BluePanel", {-400.0f, 300.0f, 0.0f}, &intro_->blueObjectText);
        intro_->redTeamPanel = Panel("RedPanel", {400.0f, 300.0f, 0.0f}, &intro_->redObjectText);
        intro_->panelPos = Point("PanelPos", {0.0f, 40.0f, 0.0f})->rectTransform();
        intro_->playerLeftPos = Point("LeftPos", {-150.0f, 40.0f, 0.0f})->transform();
        intro_->playerRightPos = Point("RightPos", {150.0f, 40.0f, 0.0f})->transform();
        // Four different pictures, so that a mix-up of side, panel or moment shows in the sprite
        // checks.
        intro_->usSprite = platform::MakeSprite("us");
        intro_->themSprite = platform::MakeSprite("them");
        intro_->usReplacement = platform::MakeSprite("us_plate");
        intro_->themReplacemet = platform::MakeSprite("them_plate");
        intro_->usScoreObj = Point("UsScore", {-400.0f, 300.0f, 0.0f});
        intro_->themScoreObj = Point("ThemScore", {400.0f, 300.0f, 0.0f});
        for (int i = 0; i < 2; ++i)
            intro_->toEnableOnAnimEnd.push_back(Point("Extra", {0.0f, -200.0f + 50.0f * i, 0.0f}));

        // One place per seat, in the order of the position numbers given below.
        const glm::vec3 seatPlaces[] = {{0.0f, -300.0f, 0.0f},
                                        {-500.0f, 0.0f, 0.0f},
                                        {0.0f, 300.0f, 0.0f},
                                        {500.0f, 0.0f, 0.0f}};
        for (int i = 0; i < 4; ++i) {
            Seat& s = seats_[i];
            s.home = Point("SeatUi", seatPlaces[i]);
            GameObject::Create("Avatar", s.home, true);  // the button is not the first child
            auto* buttonGo = GameObject::Create("NameButton", s.home, true);
            // The x offset differs by seat (0, 10, 20, 30), so a button given another seat's place
            // fails the check.
            buttonGo->rectTransform()->SetLocalPosition({10.0f * i, 20.0f, 0.0f});
            auto* seatGo = GameObject::Create("Seat", table_, true);
            s.seat = seatGo->AddComponent<StillSeat>();
            s.seat->position = static_cast<engine::PlayerPosition>(i);
            s.seat->editNameButton = buttonGo->AddComponent<platform::Button>();
            s.seat->teamNameLabel = GameObject::Create("TeamName", s.home, true);
            // Recorded once the button is fully placed; ExpectButtonsHome compares against these
            // values.
            s.buttonLocal = buttonGo->transform()->localPosition();
            s.sibling = buttonGo->transform()->GetSiblingIndex();
            players_[i] = s.seat;
        }
        // Partners sit opposite each other: seats 0 and 2 against 1 and 3.
        us_.Players() = {seats_[0].seat, seats_[2].seat};
        them_.Players() = {seats_[1].seat, seats_[3].seat};
    }

    void TearDown() override { Engine::Instance().Reset(); }

    // Makes a panel as the handler expects it, with an Image of its own and a label below it,
    // which is handed out through `label`.
    platform::RectTransform* Panel(const char* name, glm::vec3 at, GameObject** label) {
        GameObject* go = Point(name, at);
        go->AddComponent<platform::Image>();
        *label = GameObject::Create("Label", go, true);
        return go->rectTransform();
    }

    GameObject* Point(const char* name, glm::vec3 at) {
        GameObject* go = GameObject::Create(name, table_, true);
        // Set as a world position, the same space in which the intro moves its panels.
        go->transform()->SetPosition(at);
        return go;
    }

    // Runs the intro to its end; the seconds of game time it took.
    double RunIntro(std::vector<engine::Team*> teams) {
        // Measured in game time, so the result does not depend on how fast the test machine is.
        const double start = platform::Time::Now();
        platform::RoutineHandle run =
            intro_->StartCoroutine(intro_->AnimateTeams(engine::AnimationValue{}, players_, teams));
        // At most 1800 frames, so an intro that never ends fails the check below instead of
        // hanging the test.
        for (int frame = 0; frame < 60 * 30 && run.IsRunning(); ++frame)
            Engine::Instance().RunFrame();
        EXPECT_FALSE(run.IsRunning()) << "the intro never ended";
        return platform::Time::Now() - start;
    }

    void RunSeconds(double seconds) {
        // One frame more than the time needs, so a tween of exactly this length is over: 0.5 s
        // runs 31 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) + 1; ++frame)
            Engine::Instance().RunFrame();
    }

    platform::Image* ImageOf(platform::RectTransform* panel) {
        return panel->gameObject()->GetComponent<platform::Image>();
    }

    // Each button must be back under its own parent, in its old order, place and size, and be
    // visible. The scale matters because the intro divides it by the panel's large scale on the
    // way out and relies on the return to undo that.
    void ExpectButtonsHome() {
        for (const Seat& s : seats_) {
            platform::Transform* button = s.seat->editNameButton->transform();
            EXPECT_EQ(button->parent(), s.home->transform());
            EXPECT_EQ(button->GetSiblingIndex(), s.sibling);
            EXPECT_TRUE(Near(button->localPosition(), s.buttonLocal));
            EXPECT_TRUE(Near(button->localScale(), glm::vec3(1.0f)));
            EXPECT_TRUE(s.seat->editNameButton->gameObject()->activeSelf());
            // The team name is switched off at the end of a pass.
            EXPECT_FALSE(s.seat->teamNameLabel->activeSelf());
        }
    }

    engine::TestingDataFolder folder_;
    GameObject* table_ = nullptr;
    SpadesStartAnimHandler* intro_ = nullptr;
    std::array<Seat, 4> seats_;
    std::array<engine::Player*, 4> players_{};
    engine::Team us_{"US", engine::Team::SideType::Us};
    engine::Team them_{"THEM", engine::Team::SideType::Them};
};

TEST_F(TeamIntroTest, EndsWithEverythingBackHomeAndOneVibrationPerTeam) {
    // This flag is kept outside the fixture and chooses the panels' way back, so each test sets it
    // first.
    TutorialManager::SetIsTutorialDealFinished(true);
    // The second round also starts from what the first one left: panels switched off and score
    // displays on.
    for (const float m : {1.0f, 2.0f}) {
        foundation::HapticManager::ClearPlayed();
        intro_->animationSpeedMultiplier = m;
        const double seconds = RunIntro({&us_, &them_});
        // Per team: pop-in 0.45 m, the longer of the 0.5 s pause and the 0.65 s flights, then
        // 0.5 m back and 0.2 m of wobble.
        const double perTeam = 0.45 * m + 0.65 + 0.7 * m;
        EXPECT_NEAR(seconds, 2.0 * perTeam, 0.1) << m;
        // One for each panel's arrival, however many frames it spends at its place.
        EXPECT_EQ(foundation::HapticManager::PlayedCount(), 2) << m;

        ExpectButtonsHome();
        EXPECT_TRUE(Near(intro_->blueTeamPanel->position(), {-400.0f, 300.0f, 0.0f}));
        EXPECT_TRUE(Near(intro_->redTeamPanel->position(), {400.0f, 300.0f, 0.0f}));
        EXPECT_TRUE(Near(intro_->blueTeamPanel->localScale(), glm::vec3(1.0f)));
        EXPECT_TRUE(Near(intro_->redTeamPanel->localScale(), glm::vec3(1.0f)));
        // Checked right after the intro, before EnableObjectsAnim has had its 0.2 s times the
        // multiplier to put the usual pictures back.
        EXPECT_EQ(ImageOf(intro_->blueTeamPanel)->sprite(), intro_->usReplacement);
        EXPECT_EQ(ImageOf(intro_->redTeamPanel)->sprite(), intro_->themReplacemet);
        EXPECT_TRUE(intro_->usScoreObj->activeSelf());
        EXPECT_TRUE(intro_->themScoreObj->activeSelf());
        EXPECT_FALSE(intro_->blueObjectText->activeSelf());
        EXPECT_FALSE(intro_->redObjectText->activeSelf());
        // Each panel has turned into its plate: none is left under it, to show empty.
        EXPECT_FALSE(intro_->blueTeamPanel->gameObject()->activeSelf());
        EXPECT_FALSE(intro_->redTeamPanel->gameObject()->activeSelf());

        // The hidden objects pop back in, and the panels take their pictures between hands.
        RunSeconds(0.2 * m + 0.3 + 0.1);
        for (GameObject* go : intro_->toEnableOnAnimEnd) {
            EXPECT_TRUE(go->activeSelf());
            EXPECT_TRUE(Near(go->transform()->localScale(), glm::vec3(1.0f)));
        }
        EXPECT_EQ(ImageOf(intro_->blueTeamPanel)->sprite(), intro_->usSprite);
        EXPECT_EQ(ImageOf(intro_->redTeamPanel)->sprite(), intro_->themSprite);
    }
}

TEST_F(TeamIntroTest, FirstTeamTakesTheBluePanelAndPlatesFollowTheSide) {
    TutorialManager::SetIsTutorialDealFinished(true);
    // With the teams swapped, side Them comes first and gets the blue panel, but must still end
    // with its own plate picture.
    RunIntro({&them_, &us_});
    EXPECT_EQ(ImageOf(intro_->blueTeamPanel)->sprite(), intro_->themReplacemet);
    EXPECT_EQ(ImageOf(intro_->redTeamPanel)->sprite(), intro_->usReplacement);
    ExpectButtonsHome();
}

TEST_F(TeamIntroTest, TutorialPanelsShrinkAwayAndSnapHome) {
    TutorialManager::SetIsTutorialDealFinished(false);
    const double seconds = RunIntro({&us_, &them_});
    // The same 3.6 s as a normal intro: the shrink takes as long as the flight home, and the jump
    // adds nothing.
    EXPECT_NEAR(seconds, 2.0 * (0.45 + 0.65 + 0.7), 0.1);
    // The jump home must still give its vibration, although the panel is not visible then.
    EXPECT_EQ(foundation::HapticManager::PlayedCount(), 2);
    ExpectButtonsHome();
    for (platform::RectTransform* panel : {intro_->blueTeamPanel, intro_->redTeamPanel}) {
        // The panels stay at scale 0 after this hand; the next pass sets them to full size itself.
        EXPECT_TRUE(Near(panel->localScale(), glm::vec3(0.0f)));
    }
    EXPECT_TRUE(Near(intro_->blueTeamPanel->position(), {-400.0f, 300.0f, 0.0f}));
    EXPECT_TRUE(Near(intro_->redTeamPanel->position(), {400.0f, 300.0f, 0.0f}));
    EXPECT_TRUE(intro_->usScoreObj->activeSelf());
    EXPECT_TRUE(intro_->themScoreObj->activeSelf());
}

// Here the panels come from TeamIntroViews instead of the fixture, placed by two score plates
// under a common header.
TEST_F(TeamIntroTest, BuiltViewsPopUpInTheMiddleAndEndBehindThePlates) {
    TutorialManager::SetIsTutorialDealFinished(true);
    GameObject* header = Point("Plates", {0.0f, 480.0f, 0.0f});
    GameObject* usPlate = GameObject::Create("TeamScoreUs", header, true);
    usPlate->rectTransform()->SetSizeDelta({300.0f, 90.0f});
    usPlate->rectTransform()->SetAnchoredPosition({-500.0f, 0.0f});
    GameObject* themPlate = GameObject::Create("TeamScoreThem", header, true);
    themPlate->rectTransform()->SetSizeDelta({300.0f, 90.0f});
    themPlate->rectTransform()->SetAnchoredPosition({500.0f, 0.0f});
    GameObject* centre = Point("Centre", {0.0f, 0.0f, 0.0f});
    TeamIntroViews::Build(intro_, centre, usPlate->rectTransform(), themPlate->rectTransform());
    // The lines below use the panel, so the test stops here if none was built.
    ASSERT_NE(intro_->blueTeamPanel, nullptr);
    EXPECT_EQ(intro_->blueTeamPanel->parent(), header->transform());
    // Until an intro shows them (a resumed hand has none) only the plates show.
    EXPECT_FALSE(intro_->blueTeamPanel->gameObject()->activeSelf());
    EXPECT_FALSE(intro_->redTeamPanel->gameObject()->activeSelf());
    // Drawn just behind its plate.
    EXPECT_EQ(intro_->blueTeamPanel->GetSiblingIndex() + 1,
              usPlate->transform()->GetSiblingIndex());

    // Taken before the intro, as the place the panel has to come back to.
    const glm::vec3 usHome = usPlate->transform()->position();
    platform::RoutineHandle run = intro_->StartCoroutine(
        intro_->AnimateTeams(engine::AnimationValue{}, players_, {&us_, &them_}));
    // Shortly into the first pass the blue panel stands large in the middle with its label.
    RunSeconds(0.5);
    EXPECT_TRUE(Near(intro_->blueTeamPanel->position(), centre->transform()->position()));
    EXPECT_GT(intro_->blueTeamPanel->localScale().x, 1.5f);
    EXPECT_TRUE(intro_->blueObjectText->activeInHierarchy());
    // The score displays are hidden when the intro begins, and the plate returns only once its
    // panel is home.
    EXPECT_FALSE(usPlate->activeSelf());
    for (int frame = 0; frame < 600 && run.IsRunning(); ++frame)
        Engine::Instance().RunFrame();
    // The checks after this describe the end state and would mean nothing in the middle of an
    // intro.
    ASSERT_FALSE(run.IsRunning());
    EXPECT_TRUE(Near(intro_->blueTeamPanel->position(), usHome));
    EXPECT_TRUE(usPlate->activeSelf());
    EXPECT_TRUE(themPlate->activeSelf());
    ExpectButtonsHome();
}

}  // namespace
}  // namespace table
