/*
 * Drives the ad SDK through its public calls on a virtual clock: a test requests a load, runs
 * frames until the answer arrives, then shows, closes or hides the ad and checks the callbacks
 * counted so far. Nothing advances between two statements unless frames are run, so checks placed
 * straight after a call prove what happens synchronously. SDK and engine state is static, so the
 * fixture resets both around each test.
 */
#include "platform/ads_sdk.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

class AdsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        AdsSdk::Reset();
        Canvas::SetScreenSize(glm::vec2(1920.0f, 1080.0f));
    }
    // Load callbacks capture a test's locals by reference, and those are gone by now. Dropping
    // pending answers here keeps a late one from writing through a dead reference in the next
    // test.
    void TearDown() override {
        AdsSdk::Reset();
        Engine::Instance().Reset();
    }
    // Steps whole 1/60 s frames, rounding a partial frame up: 0.3 gives 18 and 0.01 gives 1.
    // Adding 0.999 rather than 1 keeps exact multiples from gaining a frame.
    static void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.999); ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }
    // A failed ASSERT returns from this helper only; the calling test carries on.
    static void StartSdk() {
        AdsSdk::Initialize({});
        Seconds(0.2);
        ASSERT_TRUE(AdsSdk::IsInitialized());
    }
    // Null when no ad is showing or the overlay has no such child, so a caller can also test for
    // absence.
    static Button* CloseButton() {
        GameObject* overlay = AdsSdk::ShowingAd() ? AdsSdk::ShowingAd()->overlay() : nullptr;
        GameObject* close = overlay ? overlay->Find("Card/AdCloseButton") : nullptr;
        return close ? close->GetComponent<Button>() : nullptr;
    }
};

TEST_F(AdsSdkTest, InitializeAnswersLaterWithReadyAdapters) {
    int answers = 0;
    AdsSdk::Initialize([&](const InitializationStatus& status) {
        ++answers;
        ASSERT_FALSE(status.adapterStatusMap.empty());
        EXPECT_EQ(status.adapterStatusMap.begin()->second.state, AdapterStatus::State::Ready);
    });
    // No frame has run yet, so an answer here would mean the callback ran inside Initialize.
    EXPECT_EQ(answers, 0);
    Seconds(0.2);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdsSdkTest, LoadsAnswerAfterTheDelayWithAnAdOrAnError) {
    StartSdk();
    AdsSdk::SetNoFill("none", true);
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    int answers = 0;
    InterstitialAd::Load("unit", {},
                         [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) {
                             ad = a;
                             ++answers;
                         });
    InterstitialAd::Load("none", {},
                         [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
                             EXPECT_EQ(a, nullptr);
                             error = e;
                             ++answers;
                         });
    // The two waits bracket the load delay: after 18 frames neither request is answered, after 36
    // both are, the refused one included.
    Seconds(0.3);
    EXPECT_EQ(answers, 0);
    Seconds(0.3);
    EXPECT_EQ(answers, 2);
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_EQ(ad->GetResponseInfo().loadedAdapterResponseInfo->adSourceName, "Test Ads");
    EXPECT_TRUE(error.has_value());
    // A request that gets no fill still counts as sent.
    EXPECT_EQ(AdsSdk::LoadRequests("none"), 1);
}

TEST_F(AdsSdkTest, InterstitialOverlayClosesOnlyAfterItsDelay) {
    StartSdk();
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("unit", {}, [&](auto a, auto) { ad = a; });
    Seconds(0.6);
    ASSERT_NE(ad, nullptr);
    int opened = 0, closed = 0;
    std::optional<AdValue> paid;
    ad->OnAdFullScreenContentOpened.Add([&] { ++opened; });
    ad->OnAdFullScreenContentClosed.Add([&] { ++closed; });
    ad->OnAdPaid.Add([&](AdValue v) { paid = v; });
    ad->Show();
    // Opening and payment are both reported inside Show, which is why the handlers are attached
    // before it.
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->valueMicros, AdsSdk::kTestValueMicros);
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_EQ(ad->overlay()->name(), "AdOverlay");
    CloseButton()->Press();
    EXPECT_EQ(closed, 0);  // not yet interactable
    // 66 frames, just past the one-second close delay.
    Seconds(1.1);
    CloseButton()->Press();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(AdsSdk::ShowingAd(), nullptr);
}

TEST_F(AdsSdkTest, RewardedCountdownEarnsTheRewardBeforeClose) {
    StartSdk();
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit", {}, [&](auto a, auto) { ad = a; });
    Seconds(0.6);
    ASSERT_NE(ad, nullptr);
    int rewards = 0;
    ad->Show([&](Reward) { ++rewards; });
    // 4.0 s stays short of the 5 s countdown; the further 1.2 s makes 5.2 and crosses it. The
    // reward is checked before the press, so it can't come from closing.
    Seconds(4.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(CloseButton()->interactable());
    Seconds(1.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(CloseButton()->interactable());
    CloseButton()->Press();
    EXPECT_FALSE(ad->IsShowing());
}

TEST_F(AdsSdkTest, SecondShowAndForcedFailureFailToOpen) {
    StartSdk();
    std::shared_ptr<InterstitialAd> a, b;
    InterstitialAd::Load("unit", {}, [&](auto ad, auto) { a = ad; });
    InterstitialAd::Load("unit", {}, [&](auto ad, auto) { b = ad; });
    Seconds(0.6);
    int failures = 0;
    a->OnAdFullScreenContentFailed.Add([&](AdError) { ++failures; });
    b->OnAdFullScreenContentFailed.Add([&](AdError) { ++failures; });
    // The forced failure is spent by one Show, yet it also uses up that ad: a fails again on its
    // second try, while b opens normally.
    AdsSdk::SetFailNextShow(true);
    a->Show();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(AdsSdk::ShowingAd(), nullptr);
    a->Show();  // already used
    EXPECT_EQ(failures, 2);
    b->Show();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(AdsSdk::ShowingAd(), b.get());
}

TEST_F(AdsSdkTest, BannerStripSitsAtTheBottomAndHides) {
    StartSdk();
    Screen::SetSize(1920, 1080);
    BannerView banner("unit", AdSize{1920, 90}, AdPosition::Bottom);
    int loaded = 0;
    banner.OnBannerAdLoaded.Add([&] { ++loaded; });
    banner.LoadAd({});
    // LoadAd only starts the request, so there is no response until frames have run.
    EXPECT_EQ(banner.GetResponseInfo(), nullptr);
    Seconds(0.6);
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(banner.strip(), nullptr);
    EXPECT_TRUE(banner.IsVisible());
    GameObject* strip = banner.strip()->Find("TestBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Find("Label")->GetComponent<Text>()->text(), "Test Banner");
    banner.Hide();
    EXPECT_FALSE(banner.IsVisible());
    banner.Destroy();
    EXPECT_EQ(banner.strip(), nullptr);
}

// A taller strip (90 pixels on a tablet) keeps the label at the size it has on a 50-pixel one.
TEST_F(AdsSdkTest, BannerLabelKeepsItsSizeOnATallerStrip) {
    StartSdk();
    Screen::SetDpi(160.0f);
    // Builds, measures and destroys one banner per height, giving 0 when the label is missing.
    const auto labelSize = [](int height) {
        BannerView banner("unit", AdSize{1024, height}, AdPosition::Bottom);
        banner.LoadAd({});
        Seconds(0.6);
        GameObject* label = banner.strip() ? banner.strip()->Find("TestBanner/Label") : nullptr;
        const int size = label ? label->GetComponent<Text>()->fontSize() : 0;
        banner.Destroy();
        return size;
    };
    const int usual = labelSize(50);
    // Also rules out the 0 of a missing label, which would let the equality below pass with
    // nothing measured.
    EXPECT_GT(usual, 12);
    EXPECT_EQ(labelSize(90), usual);
    EXPECT_LE(labelSize(32), 32 / 2);
}

TEST_F(AdsSdkTest, AdaptiveHeightFollowsTheScreen) {
    Screen::SetDpi(160.0f);
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(AdSize::CurrentOrientationAnchoredAdaptive(1920).height, 90);
    Screen::SetSize(800, 600);
    EXPECT_EQ(AdSize::CurrentOrientationAnchoredAdaptive(800).height, 50);
    // At 480 dpi a unit is 3 pixels: 2400 pixels make 800 units, above 720, so the height is 90
    // units, or 270 pixels.
    Screen::SetDpi(480.0f);
    Screen::SetSize(1080, 2400);
    EXPECT_EQ(AdSize::CurrentOrientationAnchoredAdaptive(1080).height, 270);
    // The fixture does not set screen size or density itself, so the test puts back the values it
    // began with.
    Screen::SetSize(1920, 1080);
    Screen::SetDpi(160.0f);
}

}  // namespace
}  // namespace platform
