#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/routine.h"
#include "platform/time.h"
#include "services/ad_mob_config.h"

namespace platform {
class FullScreenAd;
}  // namespace platform

namespace services {

// Runs the ad services' waiting routines (the ad layer manager hosts them).
class IRoutineHost {
public:
    virtual ~IRoutineHost() = default;
    virtual platform::RoutineHandle StartRoutine(platform::Routine routine) = 0;
    virtual void StopRoutine(platform::RoutineHandle& handle) = 0;
};

// Common base of the banner, interstitial and rewarded services: the load time of the current
// ad and the test that throws it away once it has grown too old.
class BaseAdService {
public:
    using TimePoint = platform::CalendarClock::TimePoint;

    BaseAdService(std::shared_ptr<const AdMobConfig> config, IRoutineHost* host);
    virtual ~BaseAdService();
    BaseAdService(const BaseAdService&) = delete;
    BaseAdService& operator=(const BaseAdService&) = delete;

    virtual void Load() = 0;
    virtual bool IsAvailable() = 0;
    virtual void Destroy() = 0;

    // Load time now, expiry test restarted.
    void MarkAsLoaded();
    // False while nothing has been loaded.
    bool IsExpired() const;
    void StartExpirationCheck();
    void StopExpirationCheck();

    TimePoint lastLoadTime() const { return lastLoadTime_; }
    static constexpr TimePoint kNever = TimePoint::min();

protected:
    // Seconds since `time` on the local clock.
    static double SecondsSince(TimePoint time);
    // The class name used in the expiry log line.
    virtual std::string ServiceName() const = 0;
    // Runs `action` after `seconds` of game time, on the host; dropped with this service.
    void After(float seconds, std::function<void()> action);
    // Starts `routine` on the host, remembered so that it stops with this service.
    platform::RoutineHandle Run(platform::Routine routine);
    // Keeps the handlers added to `ad`'s events until the ad or this service goes: the SDK keeps
    // an ad on screen after the service let it go, and its close must not reach a dead service.
    void KeepHandlers(const std::shared_ptr<platform::FullScreenAd>& ad,
                      std::vector<platform::Subscription> handlers);

    std::shared_ptr<const AdMobConfig> config;
    IRoutineHost* host;

private:
    platform::Routine CheckExpirationRoutine();
    platform::Routine AfterRoutine(float seconds, std::function<void()> action);

    TimePoint lastLoadTime_ = kNever;
    platform::RoutineHandle expiration_;
    std::vector<platform::RoutineHandle> started_;
    struct AdHandlers {
        std::weak_ptr<const platform::FullScreenAd> ad;
        std::vector<platform::Subscription> tokens;
    };
    std::vector<AdHandlers> adHandlers_;
};

}  // namespace services
