/*
 * Drives the rate dialog as a player would, through its buttons, and checks what is left in the
 * preferences, the mail opener and the in-app review. The fixture builds a canvas, a support
 * component and the controller before each test. Showing takes effect on the next frame, so the
 * tests run a frame between ShowRateWindow and the first press. A last test paints the star
 * pictures directly.
 */
#include "services/rate_controller.h"

#include <gtest/gtest.h>

#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/rate_star_art.h"
#include "services/services_test_support.h"
#include "services/support_manager.h"

namespace services {
namespace {

class RateControllerTest : public testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The canvas exists first because Create builds the dialog under it. The support component
        // supplies the address that the low-rating test expects in the mail link.
        platform::GameObject* canvas = platform::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<platform::Canvas>();
        auto* support = platform::GameObject::Create("Support")->AddComponent<SupportManager>();
        support->supportEmail = "help@spades.example.com";
        rate = RateController::Create(canvas, "Spades Feedback");
    }
    platform::GameObject* Panel() const { return rate->_ratePanel.Get(); }
    platform::Button* RateButton() const { return rate->_rateButton.Get(); }
    // Raises the click event directly, with no pointer input involved.
    void Press(platform::WeakRef<platform::Button>& button) { button->onClick().Invoke(); }
    // Counts lit stars by comparing each image's sprite with the active one, so it reads what the
    // dialog displays and not the saved rating.
    int ActiveStars() const {
        int active = 0;
        for (const auto& star : rate->_starImages)
            if (star->sprite() == rate->_activeStarSprite) ++active;
        return active;
    }

    RateController* rate = nullptr;
};

TEST_F(RateControllerTest, ShowsOnTheNextFrameWithNoStarAndTheRateButtonOff) {
    EXPECT_TRUE(rate->IsAbleShowRateDialog()) << "a first-time player is offered the dialog";
    EXPECT_EQ(rate->_notNowButton->gameObject()->name(), "NotNowButton");
    rate->ShowRateWindow();
    EXPECT_FALSE(rate->IsAbleShowRateDialog()) << "a show is pending";
    EXPECT_FALSE(Panel()->activeSelf());
    RunFrame();
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_TRUE(rate->IsAbleShowRateDialog());
    EXPECT_FALSE(RateButton()->enabled());
    EXPECT_EQ(ActiveStars(), 0);

    // Star indices start at 0, so button 3 stands for four stars. Pressing index 1 afterwards must
    // lower the rating to two, both on screen and in the preferences.
    Press(rate->_starButtons[3]);
    EXPECT_TRUE(RateButton()->enabled());
    EXPECT_EQ(ActiveStars(), 4);
    Press(rate->_starButtons[1]);
    EXPECT_EQ(ActiveStars(), 2);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("RatedStart"), 2);
}

TEST_F(RateControllerTest, ALowRatingOpensTheSupportMailAndMayBeOfferedAgain) {
    rate->ShowRateWindow();
    RunFrame();
    // Index 2 gives three stars, one below minimalStarsGoal, the highest rating that still leads
    // to the mail.
    Press(rate->_starButtons[2]);
    Press(rate->_rateButton);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("RatedStart"), 3);
    ASSERT_EQ(platform::UrlOpener::Opened().size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix check; the rest of
    // the mail body is left open.
    EXPECT_EQ(
        platform::UrlOpener::Opened()[0].rfind(
            "mailto:help@spades.example.com?subject=Spades%20Feedback&body=Please%20Enter", 0),
        0u);
    EXPECT_EQ(platform::InAppReview::RequestCount(), 0);
    EXPECT_TRUE(rate->IsAbleShowRateDialog());
}

TEST_F(RateControllerTest, AGoodRatingStartsTheReviewAndEndsAllOffers) {
    // The second pass starts with five stars already saved, so ShowRateWindow has to work even
    // though IsAbleShowRateDialog answers false by then.
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing review" : "review");
        platform::InAppReview::Reset();
        platform::InAppReview::SetFailure(failing ? "no store" : "");
        rate->ShowRateWindow();
        RunFrame();
        Press(rate->_starButtons[4]);
        Press(rate->_rateButton);
        RunFrame();
        EXPECT_EQ(platform::InAppReview::RequestCount(), 1);
        // A failed request must not go on to a launch, and the offers end in both cases.
        EXPECT_EQ(platform::InAppReview::LaunchCount(), failing ? 0 : 1);
        EXPECT_TRUE(platform::UrlOpener::Opened().empty()) << "never sent to the mail";
        EXPECT_FALSE(rate->IsAbleShowRateDialog());
    }
}

TEST_F(RateControllerTest, NotNowDelaysTheNextOfferUnlessTheRatingWasGood) {
    rate->ShowRateWindow();
    RunFrame();
    Press(rate->_starButtons[1]);
    Press(rate->_notNowButton);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("DateNotNowPresed"));
    EXPECT_FALSE(rate->IsAbleShowRateDialog());
    // 23 hours are still inside the 24-hour delay; one more reaches it exactly, and the exact
    // limit already counts as over.
    clock_->Advance(std::chrono::hours(23));
    EXPECT_FALSE(rate->IsAbleShowRateDialog());
    clock_->Advance(std::chrono::hours(1));
    EXPECT_TRUE(rate->IsAbleShowRateDialog());

    // Only the stored text changes here, so the answer must depend on the preferences and not just
    // on a date held in memory.
    platform::PlayerPrefs::SetString("DateNotNowPresed", "not a date");
    EXPECT_FALSE(rate->IsAbleShowRateDialog()) << "an unreadable date shows nothing";

    platform::PlayerPrefs::DeleteKey("DateNotNowPresed");
    rate->ShowRateWindow();
    RunFrame();
    Press(rate->_starButtons[4]);
    Press(rate->_notNowButton);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("RatedStart"), 5);
    // Thirty days are far beyond the delay, so the refusal can come only from the saved five
    // stars.
    clock_->Advance(std::chrono::hours(24 * 30));
    EXPECT_FALSE(rate->IsAbleShowRateDialog());
}

TEST(RateStarArtTest, PaintsBothStatesAndRefusesBadKeys) {
    const platform::Bitmap on = RateStarArt::Paint("64/on");
    ASSERT_TRUE(on);
    const platform::Rgba centre = on.PixelAt(32, 32);
    EXPECT_EQ(centre.a, 255);
    EXPECT_GT(centre.r, centre.b) << "gold";
    EXPECT_EQ(on.PixelAt(0, 0).a, 0) << "the corner is clear";
    EXPECT_TRUE(RateStarArt::Paint("64/off"));
    // The state is read as at most three characters, so this one becomes "may" and matches neither
    // state. Size 2 below is under the minimum of 4.
    EXPECT_FALSE(RateStarArt::Paint("64/maybe"));
    EXPECT_FALSE(RateStarArt::Paint("2/on"));
}

}  // namespace
}  // namespace services
