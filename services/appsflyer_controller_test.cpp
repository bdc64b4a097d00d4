/*
 * Exercises the attribution controller against the platform's SDK, along with the rule that turns
 * a deep link value into a user type. Conversion data is delivered by running a frame, while some
 * callbacks are called directly to feed chosen answers. Results are read from the controller's
 * cache, the listeners' records, the sent messages and the global settings.
 */
#include "services/appsflyer_controller.h"

#include <gtest/gtest.h>

#include "foundation/global_settings_manager.h"
#include "platform/player_prefs.h"
#include "services/conversion_handler.h"
#include "services/services_test_support.h"

namespace services {
namespace {

class AppsflyerControllerTest : public testing::ServicesTest {
protected:
    // Creates the controller as a scene component and initializes it. The key has to be set before
    // Init, which hands it to the SDK; its 22 letters and digits satisfy the format that
    // HasValidDevKey checks.
    AppsflyerController* Start() {
        auto* controller =
            platform::GameObject::Create("Appsflyer")->AddComponent<AppsflyerController>();
        controller->devID = "abcdefghijk0123456789Z";
        controller->Init();
        return controller;
    }
    // Keeps only the cloud lines, so that the comparisons do not depend on what other channels
    // send for the same event.
    static std::vector<std::string> CloudEvents(const std::vector<std::string>& sent) {
        std::vector<std::string> cloud;
        for (const std::string& s : sent)
            if (s.rfind("cloud ", 0) == 0) cloud.push_back(s);
        return cloud;
    }
};

TEST_F(AppsflyerControllerTest, StartsTheSdkAndReceivesTheConversionDataOnALaterFrame) {
    AppsflyerController* controller = Start();
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_TRUE(platform::AttributionSdk::IsStarted());
    EXPECT_TRUE(platform::AttributionSdk::HasValidDevKey());
    int received = 0;
    // Adding the listener after Init is early enough, because the SDK answers on a later frame;
    // the cache is still empty until then.
    controller->onConversionDataSuccessEvent.Add(
        [&](const AppsflyerController::ConversionData&) { ++received; });
    EXPECT_TRUE(controller->ConversionDataDictionaryCache().empty());
    RunFrame();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(controller->ConversionDataDictionaryCache().at("af_status"), "Organic");

    controller->onConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"x"})");
    EXPECT_EQ(controller->ConversionDataDictionaryCache().at("af_status"), "Non-organic");
    // Two entries, exactly those of the second answer: the cache is replaced, not merged.
    EXPECT_EQ(controller->ConversionDataDictionaryCache().size(), 2u);
}

TEST_F(AppsflyerControllerTest, AFoundDeepLinkGoesToListenersThenIsReportedWithoutEmptyValues) {
    MakeRemoteConfigurationReady();
    AppsflyerController* controller = Start();
    std::vector<std::string> order;
    controller->OnDeepLinkEvent.AddListener([&](std::string value) {
        // Each link reaches the listeners before its event is sent.
        EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("deep_link_launch"),
                  static_cast<int>(order.size()));
        // Appending after the check makes the list size equal the number of links already handled,
        // so the count expected above is 0 for the first link and 1 for the second.
        order.push_back("listener " + value);
    });
    platform::DeepLinkResult found;
    found.status = platform::DeepLinkStatus::FOUND;
    found.deepLinkValue = "app_blck";
    found.mediaSource = "partner";
    platform::AttributionSdk::DeliverDeepLink(found);
    RunFrame();
    EXPECT_EQ(order, std::vector<std::string>{"listener app_blck"});
    EXPECT_EQ(CloudEvents(Sent()),
              std::vector<std::string>{"cloud event deep_link_launch deepLinkValue=app_blck "
                                       "mediaSource=partner"});

    // Not found, an error, and a text the SDK cannot read: only logged.
    for (platform::DeepLinkStatus status :
         {platform::DeepLinkStatus::NOT_FOUND, platform::DeepLinkStatus::ERROR}) {
        platform::DeepLinkResult other;
        other.status = status;
        // A value is filled in on purpose, so a listener called for the wrong status would leave a
        // visible entry.
        other.deepLinkValue = "ignored";
        controller->OnDeepLink({true, other});
    }
    controller->onDeepLinkReceived("not json");
    // The same path from text form, this time deferred. It has a campaign but no media source, so
    // the reported parameters differ from those of the first link.
    controller->onDeepLinkReceived(
        R"({"status":"FOUND","is_deferred":true,"deep_link":{"deep_link_value":"v","campaign":"c"}})");
    EXPECT_EQ(order, (std::vector<std::string>{"listener app_blck", "listener v"}));
    EXPECT_EQ(CloudEvents(Sent()).back(),
              "cloud event deep_link_launch deepLinkValue=v campaign=c");
    // Five links were handled after the start, but only the two found ones count.
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("deep_link_launch"), 2);
}

TEST_F(AppsflyerControllerTest, ConversionIsReadyAtStartAndTheDeepLinkRuleSetsTheUserType) {
    auto* conversion =
        platform::GameObject::Create("Conversion")->AddComponent<ConversionHandler>();
    conversion->Init();
    EXPECT_TRUE(conversion->IsInitialized());
    EXPECT_EQ(foundation::GlobalSettingsManager::GetUserType(), foundation::UserType::Organic);
    // The organic type at start is a default and must not be written to the preferences.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("user_type"));

    // Both parts of the value matter: app_other fails on the second part and web_blck on the
    // first. The bare app has no second part and gives Organic, and since it follows a non-organic
    // case, that result cannot be a leftover.
    const std::pair<const char*, foundation::UserType> cases[] = {
        {"app_blck", foundation::UserType::NonOrganicTarget},
        {"app_fgn", foundation::UserType::NonOrganicTarget},
        {"app_other", foundation::UserType::NonOrganicNonTarget},
        {"web_blck", foundation::UserType::NonOrganicNonTarget},
        {"app", foundation::UserType::Organic},
    };
    for (const auto& [value, type] : cases) {
        conversion->OnDeeplinkSuccess(value);
        EXPECT_EQ(foundation::GlobalSettingsManager::GetUserType(), type) << value;
        // The game design stays the same whatever the user type becomes.
        EXPECT_EQ(foundation::GlobalSettingsManager::GetGameDesign(),
                  foundation::GameDesign::New_4);
    }
}

}  // namespace
}  // namespace services
