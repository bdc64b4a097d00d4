/*
 * Exercises the played-cards aid at three depths: the table of marks alone, the controller driven
 * by four bot seats, and the pixels of the rendered panel. The fixture hands the panel callbacks
 * that read its own fields, so a test that changes the trick, the option or the tutorial flag
 * changes what the panel reads next. Bids arrive through a static event and plays through each
 * seat's own event. Results are read back from the row labels, where a greyed rank is recognised
 * by its opening tag.
 */
#include "table/played_card_panel_controller.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bot.h"
#include "engine/logic_container.h"
#include "engine/seat_test_rig.h"
#include "engine/spades.h"
#include "platform/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "table/table_test_support.h"

namespace table {
namespace {

using engine::CardData;
using engine::Ranks;
using engine::Suits;
using Table = PlayedCardPanelController::PlayedCardsTable;

TEST(PlayedCardsTableTest, RowTextWrapsEachPlayedRankOnceAndEndsWithABlank) {
    Table table({Suits::SPADES, Suits::HEARTS}, "<g>", "</g>");
    // The two marks sit at opposite places in the row, so the expected text shows that the tags
    // enclose just the rank and leave the blank after it outside.
    table.DisableCard(Suits::HEARTS, Ranks::TWO);
    table.DisableCard(Suits::HEARTS, Ranks::KING);
    table.DisableCard(Suits::HEARTS, Ranks::KING);  // marked twice stays marked once
    EXPECT_EQ(table.GetSuit(Suits::HEARTS), "<g>2</g> 3 4 5 6 7 8 9 10 J Q <g>K</g> A ");
    EXPECT_EQ(table.GetSuit(Suits::SPADES), "2 3 4 5 6 7 8 9 10 J Q K A ");
    // A single enable undoes both earlier disables of the king, because a mark is a state and not
    // a count.
    table.EnableCard(Suits::HEARTS, Ranks::KING);
    EXPECT_EQ(table.GetSuit(Suits::HEARTS), "<g>2</g> 3 4 5 6 7 8 9 10 J Q K A ");
    // A suit the scene did not list has no row, and marking it changes nothing.
    table.DisableCard(Suits::CLUBS, Ranks::ACE);
    EXPECT_EQ(table.GetSuit(Suits::CLUBS), "");
    // Marking the ace of clubs must not have added a row, and the rows keep the order of the
    // constructor's suits: spades at 0, hearts at 1.
    ASSERT_EQ(table.playedCardDict.size(), 2u);
    EXPECT_EQ(table.playedCardDict[0].first, Suits::SPADES);
    // The two of hearts is still marked here, so a plain "2" shows that marking leaves
    // defaultValue alone.
    EXPECT_EQ(table.playedCardDict[1].second.front().second.defaultValue, "2");
    EXPECT_EQ(table.playedCardDict[1].second.back().second.defaultValue, "A");
}

// Seats four bots around a real panel. The rigs own the seats; the panel gets plain pointers to
// them through its callback and must not outlive their use.
class PlayedCardPanelTest : public testing::PanelTest {
protected:
    void SetUp() override {
        // The base has to be set up first, since Create needs its canvasRoot.
        PanelTest::SetUp();
        for (engine::PlayerPosition p :
             {engine::PlayerPosition::South, engine::PlayerPosition::West,
              engine::PlayerPosition::North, engine::PlayerPosition::East}) {
            rigs.push_back(std::make_unique<engine::SeatRig<engine::Bot>>(p));
            engine::Bot* seat = rigs.back()->seat;
            // The rig is already in the vector at this point, hence the minus one: South gets
            // index 0, West 1, North 2 and East 3, the same numbers that Seat() takes.
            seat->_data.LogicContainer = std::make_shared<engine::LogicContainer>(
                static_cast<int>(rigs.size()) - 1, nullptr, nullptr);
        }
        panel = PlayedCardPanelController::Create(canvasRoot);
        // The list is built afresh on each call, so the panel sees whatever rigs exist at that
        // moment.
        panel->seats = [this] {
            std::vector<engine::Player*> out;
            for (auto& rig : rigs)
                out.push_back(rig->seat);
            return out;
        };
        panel->trickCards = [this] { return trick; };
        panel->isTutorialGame = [this] { return tutorial; };
        panel->isOptionOn = [this] { return option; };
        panel->openTag = "<color=#5E6E86>";
        panel->closedTag = "</color>";
        // One frame passes so that test bodies start with a panel that has already been through
        // its first frame.
        Frames(1);
    }
    void TearDown() override {
        // The seats go while the base environment still stands; from then on the seats callback
        // yields an empty list instead of stale pointers.
        rigs.clear();
        PanelTest::TearDown();
    }

    engine::Bot* Seat(int i) { return rigs[static_cast<std::size_t>(i)]->seat; }
    std::string Row(Suits suit) {
        for (auto& [s, label] : panel->tableDictUI)
            if (s == suit) return label->text();
        // No real row text equals "?", so an equality check against a suit without a label fails.
        return "?";
    }
    // How many ranks are greyed across the four rows.
    int MarkedCount() {
        // Counts opening tags, which equals the number of greyed ranks only because each rank is
        // wrapped on its own, even when its neighbours are greyed too.
        int count = 0;
        for (auto& [s, label] : panel->tableDictUI) {
            const std::string& text = label->text();
            for (std::size_t at = text.find(panel->openTag); at != std::string::npos;
                 at = text.find(panel->openTag, at + 1))
                ++count;
        }
        return count;
    }

    std::vector<std::unique_ptr<engine::SeatRig<engine::Bot>>> rigs;
    PlayedCardPanelController* panel = nullptr;
    std::vector<CardData> trick;
    bool tutorial = false;
    bool option = true;
};

TEST_F(PlayedCardPanelTest, ButtonShowsOnceBidsAreInOnlyWithTheOptionAndOutsideTheTutorial) {
    // The first case meets all three conditions and the others each break exactly one, so a
    // failure points at the condition that was ignored.
    const struct {
        bool bidsIn, option, tutorial, shown;
    } cases[] = {
        {true, true, false, true},
        {false, true, false, false},
        {true, false, false, false},
        {true, true, true, false},
    };
    for (const auto& c : cases) {
        // The inputs are printed without separators: the first case reads truetruefalse.
        SCOPED_TRACE(::testing::Message() << c.bidsIn << c.option << c.tutorial);
        // The second case relies on Reload forgetting the bids as well as hiding the button: the
        // first case has raised the event, and the later request to show must still be refused.
        panel->Reload();
        EXPECT_FALSE(panel->IsButtonShown());
        option = c.option;
        tutorial = c.tutorial;
        if (c.bidsIn) engine::Spades::BidsSetFinished.Raise();
        // The settings screen switching the option on asks again.
        panel->TryShowPlayedCardsButton(true);
        EXPECT_EQ(panel->IsButtonShown(), c.shown);
    }
}

TEST_F(PlayedCardPanelTest, HidingTheButtonClosesThePanelAndTheOptionBringsItBack) {
    engine::Spades::BidsSetFinished.Raise();
    ASSERT_TRUE(panel->IsButtonShown());
    // Tapping goes through the event system, so this also covers the button's wiring, which the
    // direct call to ToggleShowPanel further down bypasses.
    platform::EventSystem::Tap(panel->playedCardsButton.Get());
    EXPECT_TRUE(panel->IsPanelOpen());
    platform::EventSystem::Tap(panel->playedCardsButton.Get());
    EXPECT_FALSE(panel->IsPanelOpen());
    // Opened again so that switching the option off has an open panel to close.
    panel->ToggleShowPanel();
    ASSERT_TRUE(panel->IsPanelOpen());

    panel->TryShowPlayedCardsButton(false);  // the option switched off
    EXPECT_FALSE(panel->IsButtonShown());
    EXPECT_FALSE(panel->IsPanelOpen());
    panel->TryShowPlayedCardsButton(true);
    EXPECT_TRUE(panel->IsButtonShown());
    // Only the button returns; the panel does not remember that it was open.
    EXPECT_FALSE(panel->IsPanelOpen());
}

TEST_F(PlayedCardPanelTest, OpeningMarksTheHandsPlaysAndFollowsOnlyWhileOpen) {
    // Three finished tricks are in every seat's record (each seat saw the same twelve cards,
    // in its own order); two cards of the fourth lie on the table.
    const std::vector<CardData> tricks = {
        {Suits::HEARTS, Ranks::TWO},    {Suits::HEARTS, Ranks::KING},
        {Suits::HEARTS, Ranks::FIVE},   {Suits::HEARTS, Ranks::ACE},
        {Suits::CLUBS, Ranks::TEN},     {Suits::CLUBS, Ranks::JACK},
        {Suits::CLUBS, Ranks::THREE},   {Suits::SPADES, Ranks::FOUR},
        {Suits::DIAMONDS, Ranks::ACE},  {Suits::DIAMONDS, Ranks::TWO},
        {Suits::DIAMONDS, Ranks::NINE}, {Suits::DIAMONDS, Ranks::QUEEN},
    };
    // Each seat's record is rotated by three cards: seat 1 starts at the ace of hearts, seat 3 at
    // the two of diamonds. The marks therefore cannot depend on the order of a record.
    for (int i = 0; i < 4; ++i) {
        auto& played = Seat(i)->Container()->PlayedCards;
        for (std::size_t k = 0; k < tricks.size(); ++k)
            played.push_back(tricks[(k + static_cast<std::size_t>(i) * 3) % tricks.size()]);
    }
    trick = {{Suits::SPADES, Ranks::QUEEN}, {Suits::SPADES, Ranks::TWO}};

    panel->ShowPanel(true);
    // Twelve recorded cards plus two on the table make 14, although the four records hold 48
    // entries between them.
    EXPECT_EQ(MarkedCount(), 14);
    EXPECT_EQ(Row(Suits::HEARTS),
              "<color=#5E6E86>2</color> 3 4 <color=#5E6E86>5</color> 6 7 8 9 10 J Q "
              "<color=#5E6E86>K</color> <color=#5E6E86>A</color> ");
    // This row mixes both sources: the four comes from the records, the queen and the two from the
    // trick on the table.
    EXPECT_EQ(Row(Suits::SPADES),
              "<color=#5E6E86>2</color> 3 <color=#5E6E86>4</color> 5 6 7 8 9 10 J "
              "<color=#5E6E86>Q</color> K A ");

    // A card played while open shows at once in its row.
    Seat(3)->onSelectedCard.Raise(CardData(Suits::SPADES, Ranks::ACE));
    EXPECT_EQ(MarkedCount(), 15);
    EXPECT_NE(Row(Suits::SPADES).find("<color=#5E6E86>A</color> "), std::string::npos);

    // Closed, nothing is followed; the next opening is rebuilt from the records alone.
    panel->ShowPanel(false);
    // Only the event is raised; the king of clubs enters no record, so neither the closed panel
    // nor the next opening may show it.
    Seat(1)->onSelectedCard.Raise(CardData(Suits::CLUBS, Ranks::KING));
    EXPECT_EQ(Row(Suits::CLUBS).find("K</color>"), std::string::npos);
    panel->ShowPanel(true);
    // Back to 14 from 15: the ace of spades was marked by its event alone and is in neither the
    // records nor the trick, so the rebuild drops it.
    EXPECT_EQ(MarkedCount(), 14);
    // Reopening does not double the seats' handlers.
    panel->ShowPanel(true);
    Seat(0)->onSelectedCard.Raise(CardData(Suits::HEARTS, Ranks::SEVEN));
    EXPECT_EQ(MarkedCount(), 15);

    // A new hand: the records are empty again, and so is the panel.
    for (int i = 0; i < 4; ++i)
        Seat(i)->Container()->Clear();
    // The trick is a second source of marks, so clearing the records alone would leave the spade
    // queen and two greyed.
    trick.clear();
    panel->ShowPanel(false);
    panel->ShowPanel(true);
    EXPECT_EQ(MarkedCount(), 0);
    EXPECT_EQ(Row(Suits::DIAMONDS), "2 3 4 5 6 7 8 9 10 J Q K A ");
}

// The open panel as the player sees it: the gold rim, the row plates, the red heart and the
// plain and greyed ranks.
TEST_F(PlayedCardPanelTest, OpenPanelScreenshot) {
    auto renderer = platform::Renderer::CreateHeadless(1920, 1080);
    ASSERT_NE(renderer, nullptr);
    // Ranks run from 2 to 14, the ace being 14. Only West's record is filled, so the marks have to
    // be found without the other seats holding them.
    for (int r = 2; r <= 14; ++r)
        Seat(1)->Container()->PlayedCards.emplace_back(Suits::SPADES, static_cast<Ranks>(r));
    engine::Spades::BidsSetFinished.Raise();
    panel->ToggleShowPanel();
    ASSERT_TRUE(panel->IsPanelOpen());
    Frames(1);

    renderer->Invalidate();
    // Drawing happens inside the engine's frame through this hook, so the capture has to wait
    // until a frame has run.
    platform::Engine::Instance().SetRenderHook([&] { renderer->Draw(); });
    Frames(1);
    // The hook refers to this test's local renderer and must be gone before that is destroyed.
    platform::Engine::Instance().SetRenderHook(nullptr);
    const platform::Bitmap frame = renderer->CaptureFrame();
    ASSERT_TRUE(frame);
    struct Rgb {
        int r, g, b;
    };
    auto at = [&](platform::GameObject* object, glm::vec2 offset) {
        glm::vec2 centre(0.0f);
        EXPECT_TRUE(platform::EventSystem::ScreenCenter(object, centre));
        const int x = static_cast<int>(centre.x + offset.x);
        // Screen positions count upwards while bitmap rows count downwards from the top, so in a
        // frame 1080 high the position y = 0 is row 1079.
        const int y = frame.Height() - 1 - static_cast<int>(centre.y + offset.y);
        const platform::Rgba px = frame.PixelAt(x, y);
        return Rgb{px.r, px.g, px.b};
    };
    // The brightest pixel of a label's row of text (its glyphs, not the plate behind).
    auto brightest = [&](platform::GameObject* object, float from, float to) {
        // Scans a band of 25 pixels in height, each column and every second row, and keeps the
        // largest channel sum. No exact glyph position is needed, only bright text on a darker
        // plate.
        Rgb best{0, 0, 0};
        for (float dx = from; dx < to; dx += 1.0f)
            for (float dy = -12.0f; dy <= 12.0f; dy += 2.0f) {
                const Rgb c = at(object, glm::vec2(dx, dy));
                if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
            }
        return best;
    };
    platform::GameObject* body = panel->playedCardsPanel.Get();
    const glm::vec2 bodySize = body->rectTransform()->rect().size();
    // Two pixels inside the left edge at mid-height lands on the rim; gold means strong red and
    // green with less blue.
    const Rgb rim = at(body, glm::vec2(-bodySize.x * 0.5f + 2.0f, 0.0f));
    EXPECT_GT(rim.r, 180);
    EXPECT_GT(rim.g, 140);
    EXPECT_LT(rim.b, 140);
    // Eight pixels below the top edge is past the rim and on the dark, bluish plate.
    const Rgb plate = at(body, glm::vec2(0.0f, bodySize.y * 0.5f - 8.0f));
    EXPECT_LT(plate.r, 60);
    EXPECT_GT(plate.b, plate.r);

    platform::GameObject* heartsRow = nullptr;
    platform::GameObject* spadesRanks = nullptr;
    platform::GameObject* heartsRanks = nullptr;
    for (auto& [suit, label] : panel->tableDictUI) {
        if (suit == Suits::HEARTS) {
            heartsRanks = label->gameObject();
            heartsRow = heartsRanks->parent();
        }
        if (suit == Suits::SPADES) spadesRanks = label->gameObject();
    }
    ASSERT_NE(heartsRow, nullptr);
    const Rgb heart = brightest(heartsRow->Find("Suit"), -14.0f, 14.0f);
    EXPECT_GT(heart.r, heart.g + 80);
    // Hearts are all still out: bright white ranks. Every spade went: greyed.
    const float left = -heartsRanks->rectTransform()->rect().size().x * 0.5f;
    const Rgb plain = brightest(heartsRanks, left, left + 120.0f);
    const Rgb greyed = brightest(spadesRanks, left, left + 120.0f);
    EXPECT_GT(plain.r, 220);
    EXPECT_GT(plain.g, 220);
    // The tag's red channel is 0x5E, or 94, which lies between the bounds. The lower bound tells
    // dimmed glyphs from the plate itself, whose red is under 60.
    EXPECT_LT(greyed.r, 140);
    EXPECT_GT(greyed.r, 60);
    // The button that opened it, blue.
    const Rgb button = at(panel->playedCardsButton.Get(), glm::vec2(-102.0f, 4.0f));
    EXPECT_GT(button.b, button.r + 60);
}

}  // namespace
}  // namespace table
