/*
 * Registers a builder for the splash scene and, when that builder runs, creates one game object
 * per module. Settings such as texts, keys and the load failure handler are filled in on the
 * components right after their objects are made. The last step gives the installer a table that
 * names, for each listed service, its guard service, its source object and a drop time. The
 * objects must exist before that table is written, because its entries refer to them.
 * LaunchCounter and SupportManager are created here too but have no entry in the table.
 */
#include "scenes/boot_scene.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "foundation/extension_installer.h"
#include "foundation/firebase_initializer.h"
#include "foundation/gameplay_scene_loader.h"
#include "foundation/global_settings_manager.h"
#include "foundation/launch_counter.h"
#include "platform/game_object.h"
#include "platform/scene_manager.h"
#include "services/ad_mob_manager.h"
#include "services/ads_provider_module.h"
#include "services/appsflyer_controller.h"
#include "services/conversion_handler.h"
#include "services/game_analytics_initializer.h"
#include "services/notifications_handler.h"
#include "services/push_notification_auth_request.h"
#include "services/support_manager.h"

namespace scenes {

namespace {

using foundation::ServiceInstaller;
using foundation::ServiceMask;

// A root object carrying one module component.
// The reminder texts: everyday ones, and ones for players who have been away long.
std::vector<services::NotificationArray> DailyTexts() {
    // Each entry is a short line followed by a longer one. The list is built anew on every call
    // and returned by value, so a caller can change its copy freely.
    return {
        {"Your table is ready", "Three players are waiting for you. Deal the next hand!"},
        {"Spades are trump", "A quick game of Spades? Your partner is ready."},
        {"Time for a hand?", "Bid, play and take your tricks: the table is set."},
        {"Your partner is waiting", "North has shuffled the deck. Come back and play!"},
        {"Keep your streak going", "Win another game and climb your statistics."},
        {"Bid nil, if you dare", "Try a daring bid in your next game of Spades."},
        {"Fresh cards dealt", "A new hand is waiting at your Spades table."},
        {"Ready for a rematch?", "The other team thinks they can beat you. Prove them wrong!"},
    };
}

// Same pair layout as DailyTexts, but kept as a list of its own because the handler stores the two
// sets in separate fields.
std::vector<services::NotificationArray> LongAbsenceTexts() {
    return {
        {"We miss you at the table", "It has been a while. Come back for a game of Spades!"},
        {"Your seat is still yours", "Your partner kept your seat warm. Deal yourself in."},
        {"Spades night?", "Shuffle up and play a relaxing game of Spades."},
        {"The cards are waiting", "Come back and show the table how it is done."},
    };
}

// Configuration of the build, not of the code: the attribution developer key comes from the
// environment and is never logged.
std::string AttributionDevKey() {
    // getenv gives null for an unset variable, and building a std::string from null is undefined,
    // hence the test below. Unset and set-but-empty both come out as an empty string, so a caller
    // cannot tell them apart.
    const char* key = std::getenv("SPADES_ATTRIBUTION_DEV_KEY");
    return key != nullptr ? std::string(key) : std::string();
}

constexpr const char* kSupportEmail = "support@spades.example.com";

// T appears in no parameter, so each call must name it. The result is the object, not the
// component, which is why callers that set fields look the component up again with GetComponent.
template <class T>
platform::GameObject* ModuleObject(const std::string& name,
                                   platform::GameObject* parent = nullptr) {
    platform::GameObject* object = platform::GameObject::Create(name, parent);
    object->AddComponent<T>();
    return object;
}

// Service and guard have the same type, so swapping them still compiles; keep the order. The
// Conversion row, for example, gives Service = ConversionHandler, Guard = AppsflyerController and
// DropTime = 1.0. The source is held through a WeakRef rather than as a raw pointer.
ServiceInstaller Entry(std::string key, ServiceMask service, ServiceMask guard,
                       platform::GameObject* source, float dropTime) {
    ServiceInstaller entry;
    entry.Key = std::move(key);
    entry.Service = service;
    entry.Guard = guard;
    entry.Source = platform::WeakRef<platform::GameObject>(source);
    entry.DropTime = dropTime;
    return entry;
}

}  // namespace

void BuildBootScene(const LoadFailedHandler& onLoadFailed) {
    // The launch is counted here, long before the gameplay scene's GameManager reads it.
    ModuleObject<foundation::LaunchCounter>("LaunchCounter");

    // Made before the loader and the conversion handler, since both take it as their parent.
    platform::GameObject* boot = platform::GameObject::Create("ExtensionInstaller");
    // Kept until the last statement of the function, which assigns the whole table at once.
    auto* installer = boot->AddComponent<foundation::ExtensionInstaller>();
    // The two modules that are not singletons live under the boot object, which is kept across
    // scene loads, so the loader's routine survives the load it starts.
    platform::GameObject* loader =
        ModuleObject<foundation::GameplaySceneLoader>("Scene_Loader", boot);
    // The handler arrives by const reference, so this is a copy and the caller's own stays usable
    // for another build.
    if (auto* module = loader->GetComponent<foundation::GameplaySceneLoader>())
        module->onLoadFailed = onLoadFailed;
    platform::GameObject* conversion =
        ModuleObject<services::ConversionHandler>("Conversion_Handler", boot);

    platform::GameObject* firebase = ModuleObject<foundation::FirebaseInitializer>("Firebase");
    platform::GameObject* gameAnalytics =
        ModuleObject<services::GameAnalyticsInitializer>("GameAnalytics");
    platform::GameObject* appsflyer = ModuleObject<services::AppsflyerController>("Appsflyer");
    // The key is set after AddComponent has returned, so the controller's constructor cannot see
    // it.
    if (auto* controller = appsflyer->GetComponent<services::AppsflyerController>())
        controller->devID = AttributionDevKey();
    // Two guards in a row: AdsProvider is guarded by Admob, which is itself guarded by Firebase.
    platform::GameObject* admob = ModuleObject<services::AdMobManager>("Admob");
    platform::GameObject* ads = ModuleObject<services::AdsProviderModule>("AdsProvider");
    platform::GameObject* notifications =
        ModuleObject<services::NotificationsHandler>("Notifications");
    if (auto* handler = notifications->GetComponent<services::NotificationsHandler>()) {
        handler->textNotifications = DailyTexts();
        handler->textForLongLostUser = LongAbsenceTexts();
    }
    platform::GameObject* support = ModuleObject<services::SupportManager>("SupportManager");
    if (auto* manager = support->GetComponent<services::SupportManager>())
        manager->supportEmail = kSupportEmail;
    // The end of the longest guard chain in the table: Firebase guards SceneLoader, which guards
    // Notifications, which guards this one. Changing a guard higher up therefore affects this
    // request too.
    platform::GameObject* permission =
        ModuleObject<services::PushNotificationAuthRequest>("PushNotificationAuthRequest");

    // Remote configuration guards the gameplay scene, so a first launch starts with the remote
    // defaults; its drop time keeps a slow fetch from holding the table back for long.
    installer->Installers = {
        Entry("Firebase", ServiceMask::FIrebaseHandler, ServiceMask::None, firebase, 4.0f),
        Entry("GameAnalytics", ServiceMask::GameAnalytics, ServiceMask::None, gameAnalytics, 0.0f),
        Entry("Appsflyer", ServiceMask::AppsflyerController, ServiceMask::None, appsflyer, 3.0f),
        Entry("Conversion", ServiceMask::ConversionHandler, ServiceMask::AppsflyerController,
              conversion, 1.0f),
        Entry("SceneLoader", ServiceMask::GameplaySceneLoader, ServiceMask::FIrebaseHandler, loader,
              -1.0f),
        Entry("Admob", ServiceMask::AdmobManager, ServiceMask::FIrebaseHandler, admob, 3.0f),
        Entry("AdsProvider", ServiceMask::AdsProvider, ServiceMask::AdmobManager, ads, 0.0f),
        Entry("Notifications", ServiceMask::NotificationHandler, ServiceMask::GameplaySceneLoader,
              notifications, 2.0f),
        Entry("PushNotificationAuth", ServiceMask::PushNotificationAuthRequest,
              ServiceMask::NotificationHandler, permission, 0.0f),
    };
}

// Only stores the builder; no object is created until the scene manager runs it. The handler is
// moved into the closure, which owns it from then on, so it outlives this call and serves every
// run of the builder.
void RegisterBootScene(LoadFailedHandler onLoadFailed) {
    platform::SceneManager::Register(
        foundation::GlobalSettingsManager::splashID,
        [onLoadFailed = std::move(onLoadFailed)] { BuildBootScene(onLoadFailed); });
}

}  // namespace scenes
