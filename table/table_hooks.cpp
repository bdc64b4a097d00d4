/*
 * Answers the panels' questions about the running game through one shared set of replaceable
 * hooks. A call first tries its hook, run inside Guarded so that an exception becomes a log line
 * and a fallback value. With no hook set, most calls go to the running game through the helper,
 * and the two option queries then try the live settings before a fixed default. A hook that is set
 * always wins: its failure gives the fallback value and does not move on to the running game.
 */
#include "table/table_hooks.h"

#include <exception>

#include "engine/gameplay_settings_manager.h"
#include "engine/human.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_settings.h"
#include "platform/log.h"
#include "table/features/tutorial_manager.h"

namespace table {

namespace {

// A hook that throws must not take the panel's frame down with it.
template <class F, class R>
R Guarded(const F& hook, R fallback, const char* what) {
    // R is deduced from the fallback, so a hook with no result has to be wrapped to return a dummy
    // value. The second catch covers thrown objects that do not derive from std::exception.
    try {
        return hook();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Table] ") + what + " failed: " + e.what());
    } catch (...) {
        platform::Log::Error(std::string("[Table] ") + what + " failed");
    }
    return fallback;
}

engine::SpadesManagerHelper* Helper() {
    return engine::SpadesManagerHelper::Existing();
}

// Null covers both a missing helper and whatever GetPlayer gives for an empty seat, so callers
// need one check.
engine::Player* Seat(engine::PlayerPosition position) {
    engine::SpadesManagerHelper* helper = Helper();
    return helper != nullptr ? helper->GetPlayer(position) : nullptr;
}

// The live options, without creating the settings container where none exists yet.
engine::SpadesSettings* LiveOptions() {
    engine::GameplaySettingsManager* manager = engine::GameplaySettingsManager::Existing();
    return manager != nullptr ? manager->GetSettings().gameSettings.get() : nullptr;
}

const engine::Spades* Core() {
    engine::SpadesManagerHelper* helper = Helper();
    return helper != nullptr ? helper->SpadesCore() : nullptr;
}

}  // namespace

TableHooks& TableHooks::Instance() {
    static TableHooks hooks;
    return hooks;
}

void TableHooks::Reset() {
    // Assigns over the one shared object, so references from Instance() stay valid while every
    // hook becomes empty.
    Instance() = TableHooks{};
}

void TableHooks::ShowBanner() {
    const auto& hook = Instance().showBanner;
    if (!hook) return;
    // The comma expression turns the void call into an int, which Guarded needs for its return
    // type.
    Guarded([&] { return (hook(), 0); }, 0, "showBanner");
}

const engine::SpadesData* TableHooks::GameData() {
    const auto& hook = Instance().gameData;
    // The cast gives Guarded the real pointer type; a bare nullptr would make R std::nullptr_t.
    if (hook) return Guarded(hook, static_cast<const engine::SpadesData*>(nullptr), "gameData");
    engine::SpadesManagerHelper* helper = Helper();
    return helper != nullptr ? helper->Data() : nullptr;
}

int TableHooks::MatchScore() {
    const auto& hook = Instance().matchScore;
    if (hook) return Guarded(hook, 500, "matchScore");
    // The running game's own options fix its match score.
    if (const engine::Spades* core = Core()) {
        const int score = core->GetSettings().matchScore;
        // A score of zero or less counts as not set and falls through to the live options. A core
        // score of 250 is returned as it is, while 0 gives the live score, or 500 without live
        // options.
        if (score > 0) return score;
    }
    engine::SpadesSettings* live = LiveOptions();
    return live != nullptr ? live->MatchScore() : 500;
}

bool TableHooks::IsTutorialDealFinished() {
    const auto& hook = Instance().isTutorialDealFinished;
    if (hook) return Guarded(hook, true, "isTutorialDealFinished");
    return TutorialManager::IsTutorialDealFinished();
}

bool TableHooks::BidHintEnabled() {
    const auto& hook = Instance().bidHintEnabled;
    if (hook) return Guarded(hook, true, "bidHintEnabled");
    // Unlike the match score, the running game's answer is final here, even when it is false.
    if (const engine::Spades* core = Core()) return core->GetSettings().BidHint();
    engine::SpadesSettings* live = LiveOptions();
    return live != nullptr ? live->BidHint() : true;
}

std::optional<int> TableHooks::NorthBid() {
    const auto& hook = Instance().northBid;
    if (hook) return Guarded(hook, std::optional<int>{}, "northBid");
    engine::Player* north = Seat(engine::PlayerPosition::North);
    if (north == nullptr || !north->GetData().LogicContainer) return std::nullopt;
    return north->GetData().LogicContainer->PlayerBid;
}

bool TableHooks::RequestBidHint(std::function<void(std::optional<int>)> callback) {
    const auto& hook = Instance().requestBidHint;
    if (hook) return Guarded([&] { return hook(callback); }, false, "requestBidHint");
    // dynamic_cast of a null pointer gives null, so a missing game, an empty seat and a seat that
    // is not human all end in the same false.
    auto* human = dynamic_cast<engine::Human*>(Seat(engine::PlayerPosition::South));
    if (human == nullptr) return false;
    std::optional<int> suggested;
    // The lambda holds a reference to a local, so it must run before this method returns. If it is
    // not called, the callback receives an empty optional and the result is still true.
    human->OnBidClickHint([&suggested](int bid) { suggested = bid; });
    if (callback) callback(suggested);
    return true;
}

std::optional<std::string> TableHooks::SeatName(engine::PlayerPosition position) {
    const auto& hook = Instance().seatName;
    if (hook)
        return Guarded([&] { return hook(position); }, std::optional<std::string>{}, "seatName");
    engine::Player* seat = Seat(position);
    if (seat == nullptr) return std::nullopt;
    return seat->Name();
}

void TableHooks::EditSeatName(engine::PlayerPosition position) {
    const auto& hook = Instance().editSeatName;
    if (hook) {
        Guarded([&] { return (hook(position), 0); }, 0, "editSeatName");
        // Returns even when the hook threw, so a rename is not requested a second time from the
        // seat itself.
        return;
    }
    if (engine::Player* seat = Seat(position)) seat->OnEditNameButton();
}

const char* DefaultSeatName(engine::PlayerPosition position) {
    switch (position) {
        case engine::PlayerPosition::South:
            return "You";
        case engine::PlayerPosition::North:
            return "Partner";
        case engine::PlayerPosition::West:
            return "Oliver";
        case engine::PlayerPosition::East:
            return "Sophia";
    }
    // Reached only by a value outside the four seats. All results are string literals, so callers
    // may keep the pointer.
    return "";
}

}  // namespace table
