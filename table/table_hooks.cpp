/*
 * Wraps optional table callbacks so that callers need not check whether they are set. Each wrapper
 * gives a default for an unset hook and runs a set one through Guarded, which logs an exception
 * and returns a fallback. BidOf and RequestBidHintOf use no hook and work on the engine's players
 * directly. HandTableHooks passes one set of hooks to the components under a root that take them.
 */
#include "table/table_hooks.h"

#include <exception>

#include "engine/human.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace table {

namespace {

// A hook that throws must not take the panel's frame down with it.
template <class F, class R>
R Guarded(const F& hook, R fallback, const char* what) {
    try {
        return hook();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Table] ") + what + " failed: " + e.what());
    } catch (...) {
        platform::Log::Error(std::string("[Table] ") + what + " failed");
    }
    return fallback;
}

}  // namespace

const std::shared_ptr<const TableHooks>& TableHooks::Defaults() {
    static const std::shared_ptr<const TableHooks> empty = std::make_shared<const TableHooks>();
    return empty;
}

void TableHooks::ShowBanner() const {
    if (!showBanner) return;
    // Guarded has to return a value, so the comma expression turns the call into a 0 that is
    // thrown away.
    Guarded([&] { return (showBanner(), 0); }, 0, "showBanner");
}

const engine::SpadesData* TableHooks::GameData() const {
    if (!gameData) return nullptr;
    // The cast gives Guarded a pointer type for R; a bare nullptr would not match what the hook
    // returns.
    return Guarded(gameData, static_cast<const engine::SpadesData*>(nullptr), "gameData");
}

bool TableHooks::IsIntroRunning() const {
    return isIntroRunning ? Guarded(isIntroRunning, false, "isIntroRunning") : false;
}

int TableHooks::MatchScore() const {
    // An unset hook and a failing one both give 500; only the log tells them apart.
    return matchScore ? Guarded(matchScore, 500, "matchScore") : 500;
}

bool TableHooks::IsTutorialDealFinished() const {
    if (!isTutorialDealFinished) return true;
    return Guarded(isTutorialDealFinished, true, "isTutorialDealFinished");
}

bool TableHooks::BidHintEnabled() const {
    return bidHintEnabled ? Guarded(bidHintEnabled, true, "bidHintEnabled") : true;
}

std::optional<int> TableHooks::BidOf(engine::Player* seat) {
    // An empty result means there is no seat or no LogicContainer to read, which is not the same
    // as a bid of 0.
    if (seat == nullptr || !seat->GetData().LogicContainer) return std::nullopt;
    return seat->GetData().LogicContainer->PlayerBid;
}

std::optional<int> TableHooks::NorthBid() const {
    if (!northBid) return std::nullopt;
    return Guarded(northBid, std::optional<int>{}, "northBid");
}

bool TableHooks::RequestBidHintOf(engine::Player* south,
                                  const std::function<void(std::optional<int>)>& callback) {
    // A null south or a player that is not a Human fails the cast; the result is then false and
    // callback is not called.
    auto* human = dynamic_cast<engine::Human*>(south);
    if (human == nullptr) return false;
    std::optional<int> suggested;
    human->OnBidClickHint([&suggested](int bid) { suggested = bid; });
    // callback runs before this method returns, with an empty optional when no bid was suggested;
    // the result is true either way.
    if (callback) callback(suggested);
    return true;
}

bool TableHooks::RequestBidHint(std::function<void(std::optional<int>)> callback) const {
    if (!requestBidHint) return false;
    return Guarded([&] { return requestBidHint(callback); }, false, "requestBidHint");
}

std::optional<std::string> TableHooks::SeatName(engine::PlayerPosition position) const {
    if (!seatName) return std::nullopt;
    return Guarded([&] { return seatName(position); }, std::optional<std::string>{}, "seatName");
}

void TableHooks::EditSeatName(engine::PlayerPosition position) const {
    if (!editSeatName) return;
    Guarded([&] { return (editSeatName(position), 0); }, 0, "editSeatName");
}

void HandTableHooks(platform::GameObject* root, const std::shared_ptr<const TableHooks>& hooks) {
    if (root == nullptr) return;
    // The cast goes sideways from Component to TableHooksUser, so components that do not also
    // derive from it are passed over.
    for (platform::Component* component : root->GetComponentsInChildren<platform::Component>(true))
        if (auto* user = dynamic_cast<TableHooksUser*>(component)) user->hooks = hooks;
}

}  // namespace table
