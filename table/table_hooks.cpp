#include "table/table_hooks.h"

#include <exception>

#include "engine/gameplay_settings_manager.h"
#include "engine/human.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_settings.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "table/features/tutorial_manager.h"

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

engine::SpadesManagerHelper* Helper() {
    return engine::SpadesManagerHelper::Existing();
}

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

const std::shared_ptr<const TableHooks>& TableHooks::Defaults() {
    static const std::shared_ptr<const TableHooks> empty = std::make_shared<const TableHooks>();
    return empty;
}

void TableHooks::ShowBanner() const {
    if (!showBanner) return;
    Guarded([&] { return (showBanner(), 0); }, 0, "showBanner");
}

const engine::SpadesData* TableHooks::GameData() const {
    if (gameData)
        return Guarded(gameData, static_cast<const engine::SpadesData*>(nullptr), "gameData");
    engine::SpadesManagerHelper* helper = Helper();
    return helper != nullptr ? helper->Data() : nullptr;
}

int TableHooks::MatchScore() const {
    if (matchScore) return Guarded(matchScore, 500, "matchScore");
    // The running game's own options fix its match score.
    if (const engine::Spades* core = Core()) {
        const int score = core->GetSettings().matchScore;
        if (score > 0) return score;
    }
    engine::SpadesSettings* live = LiveOptions();
    return live != nullptr ? live->MatchScore() : 500;
}

bool TableHooks::IsTutorialDealFinished() const {
    if (isTutorialDealFinished)
        return Guarded(isTutorialDealFinished, true, "isTutorialDealFinished");
    return TutorialManager::IsTutorialDealFinished();
}

bool TableHooks::BidHintEnabled() const {
    if (bidHintEnabled) return Guarded(bidHintEnabled, true, "bidHintEnabled");
    if (const engine::Spades* core = Core()) return core->GetSettings().BidHint();
    engine::SpadesSettings* live = LiveOptions();
    return live != nullptr ? live->BidHint() : true;
}

std::optional<int> TableHooks::BidOf(engine::Player* seat) {
    if (seat == nullptr || !seat->GetData().LogicContainer) return std::nullopt;
    return seat->GetData().LogicContainer->PlayerBid;
}

std::optional<int> TableHooks::NorthBid() const {
    if (northBid) return Guarded(northBid, std::optional<int>{}, "northBid");
    return BidOf(Seat(engine::PlayerPosition::North));
}

bool TableHooks::RequestBidHintOf(engine::Player* south,
                                  const std::function<void(std::optional<int>)>& callback) {
    auto* human = dynamic_cast<engine::Human*>(south);
    if (human == nullptr) return false;
    std::optional<int> suggested;
    human->OnBidClickHint([&suggested](int bid) { suggested = bid; });
    if (callback) callback(suggested);
    return true;
}

bool TableHooks::RequestBidHint(std::function<void(std::optional<int>)> callback) const {
    if (requestBidHint)
        return Guarded([&] { return requestBidHint(callback); }, false, "requestBidHint");
    return RequestBidHintOf(Seat(engine::PlayerPosition::South), callback);
}

std::optional<std::string> TableHooks::SeatName(engine::PlayerPosition position) const {
    if (seatName)
        return Guarded([&] { return seatName(position); }, std::optional<std::string>{},
                       "seatName");
    engine::Player* seat = Seat(position);
    if (seat == nullptr) return std::nullopt;
    return seat->Name();
}

void TableHooks::EditSeatName(engine::PlayerPosition position) const {
    if (editSeatName) {
        Guarded([&] { return (editSeatName(position), 0); }, 0, "editSeatName");
        return;
    }
    if (engine::Player* seat = Seat(position)) seat->OnEditNameButton();
}

void HandTableHooks(platform::GameObject* root, const std::shared_ptr<const TableHooks>& hooks) {
    if (root == nullptr) return;
    for (platform::Component* component : root->GetComponentsInChildren<platform::Component>(true))
        if (auto* user = dynamic_cast<TableHooksUser*>(component)) user->hooks = hooks;
}

}  // namespace table
