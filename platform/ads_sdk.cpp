/*
 * Simulates an ads SDK offline, with full-screen ads and a banner drawn by the game's own UI. A
 * load decides its outcome at once and delivers it after a delay on real time; showing a
 * full-screen ad builds an overlay, and a timer routine later grants the reward and unlocks the
 * close button. One static state holds the switches, the counters and the single ad on screen.
 * Callbacks may drop the last owner of an ad or banner, so the code holds a shared pointer or
 * checks a weak one around them. Reset stops the waits and restores the initial state.
 */
#include "platform/ads_sdk.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/rect_transform.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_shade.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

// Above every canvas of the game: the banner strip, and over it a shown full-screen ad.
constexpr int kBannerSortingOrder = 30000;
constexpr int kOverlaySortingOrder = 31000;

// Dark enough that nothing of the game beside the ad's card reads as something to tap.
constexpr Color kOverlayShade = Color32(8, 10, 14, 240);
constexpr Color kCard = Color32(246, 247, 249);
constexpr Color kCardRim = Color32(200, 204, 212);
constexpr Color kAccent = Color32(26, 115, 232);
constexpr Color kInk = Color32(32, 33, 36);
constexpr Color kSoftInk = Color32(95, 99, 104);
// The close button's colour while it cannot be pressed; SetCloseReady swaps it together with the
// button's interactable flag.
constexpr Color kCloseIdle = Color32(190, 193, 198);
constexpr Color kCloseReady = Color32(60, 64, 67);
constexpr Color kBannerFill = Color32(24, 26, 30, 240);
constexpr Color kBannerRim = Color32(90, 96, 104);
constexpr Color kBannerText = Color32(220, 223, 228);
// The label's size on a 50-unit strip, the usual banner, in density-independent units.
constexpr float kBannerTextUnits = 21.0f;

// All that the SDK remembers between calls. The showing pointer does not own its ad: Close,
// TakeDown and the ad's destructor clear it, so it does not dangle.
struct SdkState {
    bool initialized = false;
    bool initializing = false;
    bool mainThreadEvents = false;
    float loadDelay = 0.5f;
    bool failNextShow = false;
    std::set<std::string> noFill;
    std::map<std::string, int> loadRequests;
    std::map<std::pair<std::string, std::string>, bool> privacy;
    FullScreenAd* showing = nullptr;
    // A shown ad its owner has destroyed, kept until it closes.
    std::shared_ptr<FullScreenAd> showingKeep;
    int responses = 0;
};

SdkState& State() {
    static SdkState state;
    return state;
}

// Groups the SDK's waits for Reset.
const int kHost = 0;

// Keeps an exception from a game callback inside this function, so it cannot break the routine or
// the ad code that made the call. The error is logged and the caller goes on.
void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string("[AdsSdk] callback failed: ") + e.what());
    } catch (...) {
        Log::Error("[AdsSdk] callback failed");
    }
}

// Real (unscaled) time: a paused game does not hold the SDK's answers back; headless runs
// measure it virtually.
Routine DeliverLater(float seconds, std::function<void()> action) {
    // Both parameters are taken by value because the coroutine frame has to own them across this
    // wait.
    co_await WaitForSecondsRealtime{seconds};
    RunGuarded(action);
}

// The size is added to the span of the anchors. With equal anchors it is the plain size; with
// anchors from 0 to 1, a size of 0 fills the parent.
GameObject* RectChild(const std::string& name, GameObject* parent, glm::vec2 anchorMin,
                      glm::vec2 anchorMax, glm::vec2 size, glm::vec2 pos) {
    GameObject* object = GameObject::Create(name, parent, true);
    RectTransform* rt = object->rectTransform();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return object;
}

GameObject* Centred(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos) {
    return RectChild(name, parent, glm::vec2(0.5f), glm::vec2(0.5f), size, pos);
}

Image* Fill(GameObject* object, Color color, bool raycast) {
    auto* image = object->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

Text* Words(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 pos,
            const std::string& text, int fontSize, Color color, bool bold) {
    auto* label = Centred(name, parent, size, pos)->AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    if (bold) label->SetFontStyle(Text::FontStyle::Bold);
    // A label must not catch taps, or the "X" would cover the close button beneath it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

GameObject* FindIn(GameObject* root, const std::string& path) {
    return root != nullptr ? root->Find(path) : nullptr;
}

// Looks the button up by the names ShowOverlay gives its objects, so the path and those names have
// to change together. An overlay that is already gone is ignored.
void SetCloseReady(GameObject* overlay, bool ready) {
    GameObject* close = FindIn(overlay, "Card/AdCloseButton");
    if (close == nullptr) return;
    if (auto* button = close->GetComponent<Button>()) button->SetInteractable(ready);
    if (auto* face = close->GetComponent<Image>()) face->SetColor(ready ? kCloseReady : kCloseIdle);
}

// An interstitial has no "Countdown" line, and the call then does nothing.
void SetCountdownText(GameObject* overlay, const std::string& text) {
    if (GameObject* line = FindIn(overlay, "Card/Countdown"))
        if (auto* label = line->GetComponent<Text>()) label->SetText(text);
}

// Counts the overlay's close delay on real time, so a paused game does not hold the ad open.
Routine OverlayTimer(std::weak_ptr<FullScreenAd> weak, bool rewarded) {
    if (!rewarded) {
        co_await WaitForSecondsRealtime{FullScreenAd::kInterstitialCloseDelay};
    } else {
        // Counts whole seconds, writing the line before each wait: a countdown of 5 would show 5,
        // 4, 3, 2, 1 and end after five seconds.
        for (int left = static_cast<int>(FullScreenAd::kRewardedCountdown); left > 0; --left) {
            std::shared_ptr<FullScreenAd> ad = weak.lock();
            // Ends the routine when the ad was closed, taken down or freed during the last wait.
            if (!ad || !ad->IsShowing()) co_return;
            SetCountdownText(ad->overlay(), "Reward in " + std::to_string(left) + " s");
            // Lets go of the ad before suspending. Holding it through the wait would keep an ad
            // alive that its owner has already dropped.
            ad.reset();
            co_await WaitForSecondsRealtime{1.0f};
        }
    }
    std::shared_ptr<FullScreenAd> ad = weak.lock();
    if (!ad || !ad->IsShowing()) co_return;
    ad->OnCountdownEnded();
}

// An adaptive banner takes the height of the window it is in: when the window is resized the
// strip and its label follow, as a real adaptive banner is reloaded at its new size, so that
// what is lifted clear of it (by the same rule) meets it again.
class BannerStripSizer : public Component {
public:
    // Gives the banner's size for the current window. While it is empty, the strip keeps the size
    // it was built with.
    std::function<AdSize()> adaptiveSize;

    void LateUpdate() override {
        const glm::ivec2 screen(Screen::width(), Screen::height());
        // Compares the window size each frame, so the layout work below runs only after a change.
        if (screen == sizedFor_ || !adaptiveSize) return;
        sizedFor_ = screen;
        RectTransform* rt = gameObject()->rectTransform();
        if (rt == nullptr) return;
        const float height = static_cast<float>(adaptiveSize().height);
        // BuildStrip anchors a bottom strip at y = 0 and a top strip at y = 1, so the anchor alone
        // tells which edge it belongs to.
        const bool bottom = rt->anchorMin().y < 0.5f;
        rt->SetSizeDelta(glm::vec2(0.0f, height));
        // The pivot is in the middle, so half the height moves the strip fully inside the window:
        // 100 pixels high sits at +50 from the bottom or -50 from the top.
        rt->SetAnchoredPosition(glm::vec2(0.0f, bottom ? height / 2 : -height / 2));
        if (GameObject* label = gameObject()->Find("Label")) {
            if (RectTransform* box = label->rectTransform())
                box->SetSizeDelta(glm::vec2(600.0f, height));
            if (auto* words = label->GetComponent<Text>()) words->SetFontSize(LabelSize(height));
        }
    }

    // The label keeps one size on screens of one density, as an ad's own content would; only
    // a strip too low for it makes it smaller.
    static int LabelSize(float height) {
        const float density = Screen::dpi() / Screen::kDefaultDpi;
        // At a density of 1, a strip 90 high gets min(37.8, 21) = 21, one 40 high gets 16.8 cut to
        // 16, and one 20 high is held at the floor of 12.
        return std::max(12, static_cast<int>(std::min(height * 0.42f, kBannerTextUnits * density)));
    }

private:
    glm::ivec2 sizedFor_{Screen::width(), Screen::height()};  // as the strip was built
};

}  // namespace

// ---- records -------------------------------------------------------------------------------

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message;
}

// The source name appears only when an adapter answered: "{ ResponseId: test-1,
// MediationAdapterClassName: TestAdapter, AdSourceName: Test Ads }".
std::string ResponseInfo::ToString() const {
    std::string text =
        "{ ResponseId: " + responseId + ", MediationAdapterClassName: " + mediationAdapterClassName;
    if (loadedAdapterResponseInfo)
        text += ", AdSourceName: " + loadedAdapterResponseInfo->adSourceName;
    return text + " }";
}

// The height depends on the screen's height in units of 1/160 inch. A screen 1080 pixels high at
// 320 dpi has density 2 and 540 units, so the banner gets 50 units, or 100 pixels; at 160 dpi it
// has 1080 units and gets 90 pixels.
AdSize AdSize::CurrentOrientationAnchoredAdaptive(int widthPixels) {
    const float density = std::max(1.0f, Screen::dpi()) / 160.0f;
    const float heightUnits = static_cast<float>(Screen::height()) / density;
    const float units = heightUnits > 720.0f ? 90.0f : heightUnits > 400.0f ? 50.0f : 32.0f;
    AdSize size;
    size.width = widthPixels;
    size.height = static_cast<int>(std::lround(units * density));
    return size;
}

// ---- the SDK -------------------------------------------------------------------------------

void AdsSdk::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    SdkState& state = State();
    state.initializing = true;
    After(0.1f, [onComplete = std::move(onComplete)] {
        // The flags change before the callback runs, so a callback that asks IsInitialized already
        // gets true.
        State().initialized = true;
        State().initializing = false;
        InitializationStatus status;
        status.adapterStatusMap["TestAdapter"] = {AdapterStatus::State::Ready, "Offline test ads"};
        if (onComplete) onComplete(status);
    });
}

bool AdsSdk::IsInitialized() {
    return State().initialized;
}

void AdsSdk::SetRaiseAdEventsOnMainThread(bool value) {
    State().mainThreadEvents = value;
}

void AdsSdk::SetPartnerPrivacy(const std::string& partner, const std::string& key, bool value) {
    State().privacy[{partner, key}] = value;
}

// An empty result means the flag was never set, which differs from a flag set to false.
std::optional<bool> AdsSdk::PartnerPrivacy(const std::string& partner, const std::string& key) {
    const auto found = State().privacy.find({partner, key});
    if (found == State().privacy.end()) return std::nullopt;
    return found->second;
}

void AdsSdk::SetLoadDelay(float seconds) {
    // A negative delay is raised to zero.
    State().loadDelay = std::max(0.0f, seconds);
}
float AdsSdk::LoadDelay() {
    return State().loadDelay;
}

void AdsSdk::SetNoFill(const std::string& adUnitId, bool noFill) {
    if (noFill)
        State().noFill.insert(adUnitId);
    else
        State().noFill.erase(adUnitId);
}

// Holds for one show only: TakeShowFailure clears the flag as it reads it.
void AdsSdk::SetFailNextShow(bool fail) {
    State().failNextShow = fail;
}

int AdsSdk::LoadRequests(const std::string& adUnitId) {
    // Searches instead of indexing, so asking about an unknown unit does not add an entry to the
    // map.
    const auto found = State().loadRequests.find(adUnitId);
    return found == State().loadRequests.end() ? 0 : found->second;
}

FullScreenAd* AdsSdk::ShowingAd() {
    return State().showing;
}

// Goes in a fixed order: the waits stop first, so no late answer reaches the new state, then the
// ad on screen is taken down without a close event.
void AdsSdk::Reset() {
    RoutineScheduler::Instance().StopAll(&kHost);
    if (FullScreenAd* ad = State().showing) ad->TakeDown();
    // The kept ad is moved out and released only after the new state is in place. Its destructor
    // reads State, which must not happen in the middle of the assignment.
    std::shared_ptr<FullScreenAd> kept = std::move(State().showingKeep);
    State() = SdkState{};
    kept.reset();
}

void AdsSdk::After(float seconds, std::function<void()> action) {
    // Starting under kHost lets Reset stop every pending delivery with one call.
    RoutineScheduler::Instance().Start(DeliverLater(seconds, std::move(action)), &kHost);
}

std::optional<AdError> AdsSdk::LoadOutcome(const std::string& adUnitId) {
    // Counted before the checks, so requests that fail, even those with an empty id, are included.
    ++State().loadRequests[adUnitId];
    // As with a real SDK, a request sent before initialisation has finished is served anyway.
    if (adUnitId.empty()) return AdError{1, "Invalid request: the ad unit id is empty."};
    if (State().noFill.count(adUnitId) > 0) return AdError{3, "No fill."};
    return std::nullopt;
}

ResponseInfo AdsSdk::TestResponse(const std::string& adUnitId) {
    ResponseInfo info;
    // The number runs across all ad units and starts again at test-1 after Reset.
    info.responseId = "test-" + std::to_string(++State().responses);
    info.mediationAdapterClassName = "TestAdapter";
    info.loadedAdapterResponseInfo = AdapterResponseInfo{"Test Ads", "TestAdapter"};
    (void)adUnitId;
    return info;
}

bool AdsSdk::TakeShowFailure() {
    const bool fail = State().failNextShow;
    State().failNextShow = false;
    return fail;
}

void AdsSdk::SetShowing(FullScreenAd* ad) {
    State().showing = ad;
}

// ---- full-screen ads -----------------------------------------------------------------------

FullScreenAd::FullScreenAd(Kind kind, std::string adUnitId)
    : kind_(kind), adUnitId_(std::move(adUnitId)), responseInfo_(AdsSdk::TestResponse(adUnitId_)) {}

// Covers an ad whose owner let go of it without calling Destroy while it was on screen: the slot
// is freed for the next ad and the overlay goes away.
FullScreenAd::~FullScreenAd() {
    if (AdsSdk::ShowingAd() == this) AdsSdk::SetShowing(nullptr);
    if (GameObject* overlay = overlay_.Get()) Object::Destroy(overlay);
}

// An ad object is good for one showing. A second show needs a new load.
bool FullScreenAd::CanShowAd() const {
    return !shown_ && !destroyed_;
}

void FullScreenAd::Destroy() {
    destroyed_ = true;
    // An ad on screen stays there until the player closes it, and still reports its close:
    // the SDK keeps it alive meanwhile.
    if (showing_) State().showingKeep = shared_from_this();
}

// Removes the ad without raising its closed event, unlike Close. Reset uses it.
void FullScreenAd::TakeDown() {
    destroyed_ = true;
    showing_ = false;
    if (AdsSdk::ShowingAd() == this) AdsSdk::SetShowing(nullptr);
    if (GameObject* overlay = overlay_.Get()) Object::Destroy(overlay);
    overlay_ = WeakRef<GameObject>();
}

void FullScreenAd::Close() {
    // Makes a second close harmless, so the closed event is raised at most once per showing.
    if (!showing_) return;
    std::shared_ptr<FullScreenAd> keep = shared_from_this();  // a handler may drop the last owner
    showing_ = false;
    // The slot is freed before the event below, so a handler can show the next ad straight away
    // without getting the "already showing" error.
    if (AdsSdk::ShowingAd() == this) AdsSdk::SetShowing(nullptr);
    if (GameObject* overlay = overlay_.Get()) Object::Destroy(overlay);
    overlay_ = WeakRef<GameObject>();
    // Drops the SDK's own reference for an ad that was destroyed while on screen; the local
    // pointer keeps the object alive until the event has been raised.
    if (State().showingKeep.get() == this) State().showingKeep.reset();
    OnAdFullScreenContentClosed.Raise();
}

void FullScreenAd::OnCountdownEnded() {
    GameObject* overlay = overlay_.Get();
    if (kind_ == Kind::Rewarded) {
        SetCountdownText(overlay, "Reward earned");
        if (rewardHandler_) {
            // Taking the handler out before calling it means the reward cannot be granted twice,
            // even if the handler calls back into the ad. RunGuarded lets the close button unlock
            // even when the handler throws.
            std::function<void(Reward)> handler = std::move(rewardHandler_);
            rewardHandler_ = nullptr;
            RunGuarded([&handler] { handler(Reward{"coins", 1.0}); });
        }
    }
    // The overlay is looked up again because the reward handler may have closed the ad, which
    // leaves nothing to unlock.
    SetCloseReady(overlay_.Get(), true);
}

// Refusals come first and raise the failed event without building anything. After them the ad is
// marked as shown, the overlay is built, the timer starts and the opening events follow.
void FullScreenAd::ShowOverlay() {
    std::shared_ptr<FullScreenAd> keep = shared_from_this();
    const auto fail = [this](AdError error) { OnAdFullScreenContentFailed.Raise(error); };
    if (!CanShowAd()) {
        fail(AdError{4, shown_ ? "The ad has already been shown." : "The ad has been destroyed."});
        return;
    }
    // This refusal leaves shown_ false, so the ad can be shown later, once the other one has
    // closed.
    if (AdsSdk::ShowingAd() != nullptr) {
        fail(AdError{5, "Another full-screen ad is already showing."});
        return;
    }
    // Asked last, so a show refused for another reason does not use up the requested failure. The
    // ad itself is spent, as if it had been presented.
    if (AdsSdk::TakeShowFailure()) {
        shown_ = true;
        fail(AdError{6, "The ad failed to present."});
        return;
    }
    shown_ = true;
    showing_ = true;
    AdsSdk::SetShowing(this);
    const bool rewarded = kind_ == Kind::Rewarded;

    GameObject* root = GameObject::Create("AdOverlay", nullptr, true);
    Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(kOverlaySortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(glm::vec2(1920.0f, 1080.0f));
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    canvas->Refit();
    // The shade takes every tap, so the game under the ad cannot be played.
    GameObject* shade = RectChild("Shade", root, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f),
                                  glm::vec2(0.0f));
    Fill(shade, kOverlayShade, true);
    shade->AddComponent<ModalShade>();

    const glm::vec2 card(960.0f, 560.0f);
    // Six units larger than the card and centred behind it, which leaves a rim of 3 units on each
    // side.
    Fill(Centred("CardRim", root, card + glm::vec2(6.0f), glm::vec2(0.0f)), kCardRim, false);
    GameObject* body = Centred("Card", root, card, glm::vec2(0.0f));
    Fill(body, kCard, true);
    // The card's top edge is at y = 280; a band 14 high centred at 273 lies flush with it.
    Fill(Centred("Band", body, glm::vec2(card.x, 14.0f), glm::vec2(0.0f, card.y / 2 - 7.0f)),
         kAccent, false);
    Words("Title", body, glm::vec2(800.0f, 110.0f), glm::vec2(0.0f, 90.0f),
          rewarded ? "Rewarded Test Ad" : "Test Ad", 76, kInk, true);
    Words("Subtitle", body, glm::vec2(800.0f, 60.0f), glm::vec2(0.0f, -10.0f),
          "This is a test ad. No network is used.", 32, kSoftInk, false);
    if (rewarded)
        Words("Countdown", body, glm::vec2(800.0f, 70.0f), glm::vec2(0.0f, -120.0f),
              "Reward in " + std::to_string(static_cast<int>(kRewardedCountdown)) + " s", 40,
              kAccent, true);

    // The centre lands at (418, 218), so the button, 84 wide, ends 20 units from the card's right
    // and top edges and stays clear of the coloured band.
    GameObject* close = Centred("AdCloseButton", body, glm::vec2(84.0f, 84.0f),
                                glm::vec2(card.x / 2 - 62.0f, card.y / 2 - 62.0f));
    Fill(close, kCloseIdle, true);
    Words("Label", close, glm::vec2(84.0f, 84.0f), glm::vec2(0.0f), "X", 46, kCard, true);
    auto* button = close->AddComponent<Button>();
    // Locked until OnCountdownEnded, so the player cannot leave before the delay or the reward.
    button->SetInteractable(false);
    // The listener and the timer hold weak pointers. A strong one in the button would tie the ad's
    // life to its own overlay.
    std::weak_ptr<FullScreenAd> weak = keep;
    button->onClick().AddListener([weak] {
        if (std::shared_ptr<FullScreenAd> ad = weak.lock()) ad->Close();
    });
    // Stored before the timer starts, since the routine's first step writes the countdown through
    // overlay().
    overlay_ = WeakRef<GameObject>(root);

    RoutineScheduler::Instance().Start(OverlayTimer(weak, rewarded), &kHost);

    // Raised last, when the overlay is complete and the ad is registered, so a handler finds it in
    // its shown state.
    OnAdFullScreenContentOpened.Raise();
    OnAdImpressionRecorded.Raise();
    OnAdPaid.Raise(AdValue{AdsSdk::kTestValueMicros, AdsSdk::kTestCurrency});
}

// Shared by both kinds of full-screen ad. The callback gets either an ad or an error, never both,
// and runs after the load delay even for a request that fails.
template <class Ad>
void FullScreenAd::LoadLater(
    const std::string& adUnitId,
    std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> callback) {
    // Decided at the time of the request: a later SetNoFill does not change a load that is already
    // waiting.
    std::optional<AdError> error = AdsSdk::LoadOutcome(adUnitId);
    AdsSdk::After(AdsSdk::LoadDelay(), [adUnitId, error, callback = std::move(callback)] {
        if (!callback) return;
        if (error) {
            callback(nullptr, error);
            return;
        }
        // The callback receives the only reference to the new ad, so the ad is freed at once
        // unless the callback keeps it.
        callback(std::make_shared<Ad>(adUnitId), std::nullopt);
    });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& /*request*/,
                          LoadCallback callback) {
    LoadLater<InterstitialAd>(adUnitId, std::move(callback));
}

void InterstitialAd::Show() {
    ShowOverlay();
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& /*request*/,
                      LoadCallback callback) {
    LoadLater<RewardedAd>(adUnitId, std::move(callback));
}

void RewardedAd::Show(std::function<void(Reward)> userEarnedReward) {
    // While this ad is on screen CanShowAd is false, so a repeated Show is refused without
    // replacing the handler that is waiting for its reward.
    if (CanShowAd()) rewardHandler_ = std::move(userEarnedReward);
    ShowOverlay();
}

// ---- banner --------------------------------------------------------------------------------

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

// Clears the shared flag first, so waiting loads and the tap listener see that the view is gone,
// then removes the strip.
BannerView::~BannerView() {
    *alive_ = false;
    if (GameObject* strip = strip_.Get()) Object::Destroy(strip);
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    // A destroyed view sends no request and is not counted in LoadRequests.
    if (destroyed_) return;
    std::optional<AdError> error = AdsSdk::LoadOutcome(adUnitId_);
    std::weak_ptr<bool> alive = alive_;
    AdsSdk::After(AdsSdk::LoadDelay(), [this, alive, error] {
        const std::shared_ptr<bool> live = alive.lock();
        // The flag is tested before destroyed_ because that member may be read only while the view
        // still exists.
        if (!live || !*live || destroyed_) return;
        if (error) {
            OnBannerAdLoadFailed.Raise(*error);
            return;
        }
        OnLoaded();
    });
}

// Runs for a first load and for a reload. The strip is built once and reused, while the response
// info is new each time.
void BannerView::OnLoaded() {
    // As with a real banner view, a freshly loaded ad shows itself.
    loaded_ = true;
    // Overrides a Hide made before or during the load.
    hidden_ = false;
    responseInfo_ = AdsSdk::TestResponse(adUnitId_);
    if (strip_.Get() == nullptr) BuildStrip();
    if (GameObject* strip = strip_.Get()) strip->SetActive(!hidden_);
    std::weak_ptr<bool> alive = alive_;
    // Each handler may destroy the view. The check uses a local weak pointer, as the member it was
    // copied from would be gone with the view.
    const auto gone = [&alive] {
        const std::shared_ptr<bool> live = alive.lock();
        return !live || !*live;
    };
    OnBannerAdLoaded.Raise();
    if (gone()) return;
    OnAdImpressionRecorded.Raise();
    if (gone()) return;
    OnAdPaid.Raise(AdValue{AdsSdk::kTestValueMicros, AdsSdk::kTestCurrency});
}

void BannerView::BuildStrip() {
    GameObject* root = GameObject::Create("AdBanner", nullptr, true);
    Object::DontDestroyOnLoad(root);
    // No scaler: the banner is sized in screen pixels.
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(kBannerSortingOrder);
    canvas->Refit();
    const bool bottom = position_ == AdPosition::Bottom;
    // The rectangle hangs from the window's bottom edge (y = 0) or top edge (y = 1), and its pivot
    // is moved inward by half the height.
    const glm::vec2 anchor(0.5f, bottom ? 0.0f : 1.0f);
    const float height = static_cast<float>(size_.height);
    GameObject* strip =
        RectChild("TestBanner", root, glm::vec2(0.0f, anchor.y), glm::vec2(1.0f, anchor.y),
                  glm::vec2(0.0f, height), glm::vec2(0.0f, bottom ? height / 2 : -height / 2));
    Fill(strip, kBannerFill, true);
    Fill(RectChild("Rim", strip, glm::vec2(0.0f, bottom ? 1.0f : 0.0f),
                   glm::vec2(1.0f, bottom ? 1.0f : 0.0f), glm::vec2(0.0f, 2.0f), glm::vec2(0.0f)),
         kBannerRim, false);
    auto* tap = strip->AddComponent<Button>();
    // Captures the life flag next to the view, so a tap that comes after the view is gone raises
    // nothing.
    tap->onClick().AddListener([this, alive = std::weak_ptr<bool>(alive_)] {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) OnAdClicked.Raise();
    });
    Words("Label", strip, glm::vec2(600.0f, height), glm::vec2(0.0f), "Test Banner",
          BannerStripSizer::LabelSize(height), kBannerText, true);
    strip->AddComponent<BannerStripSizer>()->adaptiveSize = adaptiveSize;
    // Refers to the canvas root, not the strip inside it, so Show, Hide and Destroy act on the
    // whole banner.
    strip_ = WeakRef<GameObject>(root);
}

// Before the first load there is no strip, and the call only clears the flag.
void BannerView::Show() {
    hidden_ = false;
    if (GameObject* strip = strip_.Get()) strip->SetActive(true);
}

void BannerView::Hide() {
    hidden_ = true;
    if (GameObject* strip = strip_.Get()) strip->SetActive(false);
}

// False before the first load and after Destroy, when there is no strip to ask.
bool BannerView::IsVisible() const {
    GameObject* strip = strip_.Get();
    return strip != nullptr && strip->activeSelf();
}

// Final for this view: a waiting load is dropped when it arrives, and later calls to LoadAd return
// at once.
void BannerView::Destroy() {
    destroyed_ = true;
    *alive_ = false;
    if (GameObject* strip = strip_.Get()) Object::Destroy(strip);
    // Cleared here so that IsVisible and Show do not reach the strip that is being destroyed.
    strip_ = WeakRef<GameObject>();
}

}  // namespace platform
