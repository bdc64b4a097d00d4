#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/event.h"
#include "platform/weak_ref.h"

namespace platform {

class GameObject;

// An offline advertising SDK. No ad network is reached: every load is answered with a local test
// ad after a short wait of unscaled frame time (virtual, so deterministic, in headless runs), a
// shown full-screen ad is an overlay on a top-most canvas of its own (root "AdOverlay", close
// button "AdCloseButton") and a banner is a drawn strip at the bottom of the screen. Every callback
// runs on the main thread, between frames.

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const;
};

// A paid impression.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

struct AdapterResponseInfo {
    std::string adSourceName;
    std::string adapterClassName;
};

// Where a loaded ad came from.
struct ResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;
    std::optional<AdapterResponseInfo> loadedAdapterResponseInfo;
    std::string ToString() const;
};

struct AdRequest {};

// A banner size in pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    // Full-width anchored banner of the current orientation: 90 density-independent units when
    // the screen is taller than 720 units, 50 when taller than 400, else 32.
    static AdSize CurrentOrientationAnchoredAdaptive(int widthPixels);
};

enum class AdPosition { Bottom, Top };

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapterStatusMap;
};

// The handlers every ad offers.
struct AdEvents {
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
};

// A loaded interstitial or rewarded ad; shown at most once.
class FullScreenAd : public AdEvents, public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class Kind { Interstitial, Rewarded };

    FullScreenAd(Kind kind, std::string adUnitId);
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    Event<AdError> OnAdFullScreenContentFailed;

    Kind kind() const { return kind_; }
    const std::string& adUnitId() const { return adUnitId_; }
    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    const ResponseInfo& GetResponseInfo() const { return responseInfo_; }
    // The ad can no longer show. One on screen stays until closed and still reports its close.
    void Destroy();

    // Seconds before the close button works: 1 for an interstitial, the reward countdown (5)
    // for a rewarded ad.
    static constexpr float kInterstitialCloseDelay = 1.0f;
    static constexpr float kRewardedCountdown = 5.0f;

    // What the overlay's close button does; also what a person dismissing the ad early does.
    void Close();
    bool IsShowing() const { return showing_; }
    GameObject* overlay() const { return overlay_.Get(); }
    // The overlay's timer ran out (a rewarded ad earns its reward then).
    void OnCountdownEnded();

protected:
    // Answers `callback` after the SDK's load delay with a new ad of type Ad, or its error.
    template <class Ad>
    static void LoadLater(
        const std::string& adUnitId,
        std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> callback);
    void ShowOverlay();
    // Removes the overlay without any callback (SDK reset).
    void TakeDown();

private:
    friend class AdsSdk;

    Kind kind_;
    std::string adUnitId_;
    ResponseInfo responseInfo_;
    bool shown_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
    std::function<void(Reward)> rewardHandler_;
    WeakRef<GameObject> overlay_;

    friend class RewardedAd;
};

class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    explicit InterstitialAd(std::string adUnitId)
        : FullScreenAd(Kind::Interstitial, std::move(adUnitId)) {}
    // Answers later (a short wait on the game clock): an ad, or null and an error.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show();
};

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    explicit RewardedAd(std::string adUnitId) : FullScreenAd(Kind::Rewarded, std::move(adUnitId)) {}
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // `userEarnedReward` runs when the countdown ends, before the ad is closed.
    void Show(std::function<void(Reward)> userEarnedReward);
};

// The bottom banner strip.
class BannerView : public AdEvents {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;

    // Answers later; a loaded ad shows itself (even after Hide).
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    // An adaptive banner's size for the window as it is now; the strip follows it when the
    // window is resized. Unset, the size given at creation stands.
    std::function<AdSize()> adaptiveSize;

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    bool IsVisible() const;
    // Null before the first successful load.
    const ResponseInfo* GetResponseInfo() const { return loaded_ ? &responseInfo_ : nullptr; }
    GameObject* strip() const { return strip_.Get(); }

private:
    void OnLoaded();
    void BuildStrip();

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo responseInfo_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    WeakRef<GameObject> strip_;
};

class AdsSdk {
public:
    // Test unit ids (any id that is not empty is served; these name the test ones).
    static constexpr const char* kTestBannerId = "test/banner";
    static constexpr const char* kTestInterstitialId = "test/interstitial";
    static constexpr const char* kTestHighInterstitialId = "test/interstitial-high";
    static constexpr const char* kTestRewardedId = "test/rewarded";
    static constexpr const char* kTestHighRewardedId = "test/rewarded-high";
    // The revenue each test impression reports.
    static constexpr long long kTestValueMicros = 1200;
    static constexpr const char* kTestCurrency = "USD";

    // Completes after a short wait on the game clock.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static bool IsInitialized();
    static void SetRaiseAdEventsOnMainThread(bool value);
    // A mediation partner's privacy flag or consent metadata key.
    static void SetPartnerPrivacy(const std::string& partner, const std::string& key, bool value);
    static std::optional<bool> PartnerPrivacy(const std::string& partner, const std::string& key);

    // Test controls: the wait of every answer, units that get no fill, a show that fails to open.
    static void SetLoadDelay(float seconds);
    static float LoadDelay();
    static void SetNoFill(const std::string& adUnitId, bool noFill);
    static void SetFailNextShow(bool fail);
    // Load requests sent per unit since the last Reset.
    static int LoadRequests(const std::string& adUnitId);
    // The full-screen ad on screen, or null.
    static FullScreenAd* ShowingAd();
    // Back to a fresh SDK (tests): pending answers dropped, overlays removed.
    static void Reset();

private:
    friend class FullScreenAd;
    friend class InterstitialAd;
    friend class RewardedAd;
    friend class BannerView;

    static void After(float seconds, std::function<void()> action);
    static std::optional<AdError> LoadOutcome(const std::string& adUnitId);
    static ResponseInfo TestResponse(const std::string& adUnitId);
    static bool TakeShowFailure();
    static void SetShowing(FullScreenAd* ad);
};

}  // namespace platform
