/*
 * Gives the ad services a shared expiry test, delayed actions and a common shutdown. MarkAsLoaded
 * stores the load time and starts a routine that polls IsExpired; once the ad is too old, that
 * routine calls the subclass's Destroy and Load. Routines go through Run, which records their
 * handles so the destructor can stop them. The host must therefore outlive the service, or be
 * null, in which case no routine is started.
 */
#include "services/base_ad_service.h"

#include <chrono>
#include <exception>

#include "platform/ads_sdk.h"
#include "platform/log.h"

namespace services {

BaseAdService::BaseAdService(std::shared_ptr<const AdMobConfig> config, IRoutineHost* host)
    : config(std::move(config)), host(host) {}

BaseAdService::~BaseAdService() {
    if (host == nullptr) return;
    for (platform::RoutineHandle& handle : started_)
        host->StopRoutine(handle);
}

double BaseAdService::SecondsSince(TimePoint time) {
    return std::chrono::duration<double>(platform::Clocks::Calendar().Now() - time).count();
}

void BaseAdService::MarkAsLoaded() {
    lastLoadTime_ = platform::Clocks::Calendar().Now();
    StartExpirationCheck();
}

bool BaseAdService::IsExpired() const {
    // Without this test the subtraction would use the smallest time point and overflow.
    if (lastLoadTime_ == kNever) return false;
    return SecondsSince(lastLoadTime_) >= config->AdvertisementExpiredDurationSeconds();
}

void BaseAdService::StartExpirationCheck() {
    StopExpirationCheck();
    expiration_ = Run(CheckExpirationRoutine());
}

void BaseAdService::StopExpirationCheck() {
    if (host != nullptr && expiration_.IsRunning()) host->StopRoutine(expiration_);
    expiration_ = platform::RoutineHandle();
}

platform::RoutineHandle BaseAdService::Run(platform::Routine routine) {
    if (host == nullptr) return {};
    // Finished handles are dropped here, so the list does not grow with every delayed action or
    // restarted check.
    std::erase_if(started_, [](const platform::RoutineHandle& h) { return !h.IsRunning(); });
    platform::RoutineHandle handle = host->StartRoutine(std::move(routine));
    started_.push_back(handle);
    return handle;
}

void BaseAdService::KeepHandlers(const std::shared_ptr<platform::FullScreenAd>& ad,
                                 std::vector<platform::Subscription> handlers) {
    // The handlers of ads that are gone have nothing left to remove.
    std::erase_if(adHandlers_, [](const AdHandlers& kept) { return kept.ad.expired(); });
    adHandlers_.push_back({ad, std::move(handlers)});
}

void BaseAdService::After(float seconds, std::function<void()> action) {
    Run(AfterRoutine(seconds, std::move(action)));
}

// Both parameters are taken by value: the coroutine's frame then owns them across the wait, when
// the caller's arguments are gone.
platform::Routine BaseAdService::AfterRoutine(float seconds, std::function<void()> action) {
    co_await platform::WaitForSeconds{seconds};
    try {
        if (action) action();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[AdMobService] delayed load failed: ") + e.what());
    }
}

platform::Routine BaseAdService::CheckExpirationRoutine() {
    while (true) {
        // Expiry is noticed only at these checks: with a limit of 100 seconds and a delay of 30,
        // it is found at about 120.
        co_await platform::WaitForSecondsRealtime{config->ExpireCheckDelay()};
        if (IsExpired()) {
            platform::Log::Info(ServiceName() + ": Ad expired, reloading...");
            // This routine is the running test: forget it rather than stop it from inside.
            expiration_ = platform::RoutineHandle();
            Destroy();
            Load();
            co_return;
        }
    }
}

}  // namespace services
