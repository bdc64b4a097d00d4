#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/random.h"
#include "platform/weak_ref.h"

namespace engine {
class Card;
}  // namespace engine

namespace platform {
class Button;
class GameObject;
class InputPump;
}  // namespace platform

namespace table {
class BidTypeSelectionPanelControllerUI;
class SetBidPanelControllerUI;
}  // namespace table

namespace app {

// The autopilot behind --autoplay: it plays South and answers every dialog as a player who
// goes on would, and it does so only by tapping what a person would tap. Once per frame it
// looks for the dialog that is up (after it has had a moment to settle) or for South's turn,
// and taps one widget: an ad's close button once it works; "not now" when asked for a rating; the
// tutorial's bid button; "See Cards" (or "Blind Nil") in the blind-nil question; the bid hint and
// then Play; continue at the end of a hand; play again after a game; "Keep Playing" on the quit
// panel; cancel in a rename; the score sheet's close; and on South's turn the card the play hint
// would choose, then the play area when the table asks to confirm. Taps go through the input pump
// like the mouse's, so a covered widget is not reached: a tap aimed at one presses nothing, and
// when its taps keep missing while a screen is open it closes that screen with Escape.
class AutoplayTapper : public platform::Component {
public:
    // Frames a dialog must have been up before it is tapped (its show animation ends first).
    static constexpr int kSettleFrames = 30;
    // Frames the result dialog is watched after its intro (the coins fly meanwhile).
    static constexpr int kResultWatchFrames = 90;
    // Frames between two taps.
    static constexpr int kTapGapFrames = 12;

    // Frames its taps may keep missing (a screen left open covers what it aims at) before it
    // closes that screen with Escape.
    static constexpr int kCoveredPatienceFrames = 120;

    // Seconds an announced tap may take to arrive before the tapper looks again.
    static constexpr double kAnnouncedTapPatience = 3.0;

    // Where taps are injected; null sends them straight to the widgets (EventSystem::Tap).
    platform::InputPump* pump = nullptr;
    // When set (with a pump on a window), the tapper makes no tap itself: it hands each one, as
    // a point in window coordinates (top-left origin), to an outside driver that clicks there
    // with the real pointer, and waits for that click before choosing the next.
    std::function<void(glm::vec2 windowPoint)> announce;

    // Answer the blind-nil question with Blind Nil (a player who takes the risk every time).
    bool bidsBlindNil = false;
    // Frames the explorer waits, at least and at most, between two of its taps.
    static constexpr int kExploreGapMin = 20;
    static constexpr int kExploreGapMax = 200;
    // Frames a screen the explorer opened may stay up before it presses Escape to go on.
    static constexpr int kExploreRecoverFrames = 240;
    // How much more often than another widget an offer on screen is drawn.
    static constexpr int kOfferWeight = 12;
    // Restarts by a rule change every run goes through (one more than its test asks, so an
    // event missed by the analytics does not tell).
    static constexpr int kSteeredRuleRestarts = 4;
    // Frames the explorer waits, on the way to something every run must reach, for its next
    // step to show (a screen opening) before it draws a random tap instead.
    static constexpr int kSteerPatienceFrames = 90;
    // An offer is up only for moments: every this many frames the explorer looks for a kind of
    // offer it has not tapped yet in the run, and taps it at once.
    static constexpr int kOfferLookFrames = 10;

    // A tapper on its own object, kept across scene loads.
    static AutoplayTapper* Install(platform::InputPump* pump);

    // The UI explorer (--explore N): between its own moves it taps, `perHand` times per hand, a
    // random widget a person could tap now (or presses Escape), drawn from its own generator
    // seeded with `seed`, so a seed replays the same taps. Each is written to the session log.
    // Every run also goes, whatever its seed, through what the explorer is there to reach: it
    // steers its taps until it has closed a screen with Escape, restarted the game by a rule
    // change kSteeredRuleRestarts times and tapped the power hand (blind nil is kept off until
    // then, so South sees the bid panel) and, when South bids blind nil, save nil (blind nil
    // is switched on for it). Each kind of offer is tapped the first time it shows.
    void Explore(int perHand, std::uint64_t seed);
    int exploreTaps() const { return exploreTaps_; }
    // What the explorer draws from: every object a tap would reach now (a button, toggle, grid
    // cell, card...), on screen and on top at its centre, sorted by path (and, where paths are
    // alike, by the place in the scene), so a draw never depends on the order of a search.
    // With `only`, just the objects whose path it accepts (the raycasts are what costs).
    static std::vector<platform::GameObject*> TappableNow(
        const std::function<bool(const std::string& path)>& only = nullptr);

    void Start() override;
    void Update() override;

    int tapsSent() const { return tapsSent_; }
    int tapsReached() const { return tapsReached_; }
    // Name of the object last tapped (for logs and tests).
    const std::string& lastTarget() const { return lastTarget_; }

private:
    // The widget to tap now, or null.
    platform::GameObject* ChooseTarget();
    platform::GameObject* BidPanelTarget(table::SetBidPanelControllerUI* panel);
    platform::GameObject* BidTypeTarget(table::BidTypeSelectionPanelControllerUI* panel) const;
    platform::GameObject* CardTarget();
    // True once `panel` has been up for kSettleFrames frames in a row.
    bool Settled(const platform::Component* panel);
    // `ownMove`: a move of the autopilot's own, not one of the explorer's.
    void SendTap(platform::GameObject* target, bool ownMove = true);
    // Counts a tap that reached its widget; of its own moves, notes when a run of missed ones
    // began.
    void TapDone(bool reached, bool ownMove);

    // One explorer step; true when it tapped or pressed a key this frame.
    bool ExploreStep();
    // Whether something every run must reach has not happened yet.
    bool Steering() const;
    // The blind-nil rule the run needs now, or none when either will do.
    std::optional<bool> WantedBlindNil() const;
    bool OfferTapped(const char* kind) const;
    // The next step toward what is still to reach among `widgets` (null when none is on screen
    // now); `backKey` when the step is the back key.
    platform::GameObject* SteerStep(const std::vector<platform::GameObject*>& widgets,
                                    bool& backKey);
    static void LogExplore(const std::string& what);
    // Escape; the explorer's own presses are written to the session log.
    void PressBackKey(bool explorer);

    platform::WeakRef<platform::Component> settlingPanel_;
    int settledFrames_ = 0;
    platform::WeakRef<table::SetBidPanelControllerUI> hintedPanel_;
    bool hintTapped_ = false;
    int watchedFrames_ = 0;
    platform::WeakRef<engine::Card> turnCard_;
    bool pending_ = false;
    // An announced tap still awaited: since when (unscaled seconds) and the pointer releases
    // seen before it.
    bool announced_ = false;
    double announcedAt_ = 0.0;
    long long releasesBefore_ = 0;
    int cooldown_ = 0;
    long long missedSince_ = -1;  // frame of the first of the taps missed in a row, or -1
    int tapsSent_ = 0;
    int tapsReached_ = 0;
    std::string lastTarget_;

    int explorePerHand_ = 0;
    int exploreLeft_ = 0;
    int exploreWait_ = 0;
    int exploreTaps_ = 0;
    int sinceExplore_ = 0;
    bool ruleAsked_ = false;  // the last explorer tap was on a rule switch
    int ruleRestarts_ = 0;    // rule changes confirmed in this run
    bool escapePressed_ = false;
    int steerPatience_ = 0;  // frames left to wait for the next steered step
    int sinceOfferLook_ = 0;
    std::vector<std::string> offersTapped_;  // the kinds of offer tapped in this run
    platform::RandomGenerator exploreRandom_;
    std::vector<platform::Subscription> handEvents_;
};

}  // namespace app
