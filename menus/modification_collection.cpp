/*
 * Keeps a collection's choice and unlock flags in PlayerPrefs and works out from the coin balance
 * which items are open. The list is reached through Count and ItemAt, so the typed subclass
 * supplies the storage. An item's threshold decides whether it is locked, then a stored flag tells
 * a freshly reached item from one already seen. Init has to follow the filling of the list, since
 * items added later would lack their folders.
 */
#include "menus/modification_collection.h"

#include "engine/stats_manager.h"
#include "foundation/analytic_params.h"
#include "foundation/game_events_logger.h"
#include "platform/game_analytics_sdk.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace menus {

int ModificationCollectionBase::Coins() {
    return engine::StatsManager::PlayerLogHistory().Coin();
}

ModificationItemBase* ModificationCollectionBase::GetItemBaseByID(std::int32_t id) {
    for (std::size_t i = 0; i < Count(); ++i) {
        ModificationItemBase& item = ItemAt(i);
        if (item.id == id) return &item;
    }
    return nullptr;
}

// A stored id that matches no item gives null instead of falling back to the first item, so
// callers must expect null even from a filled list.
ModificationItemBase* ModificationCollectionBase::GetCurrentItemBase() {
    const std::string key = CurrentKey();
    if (platform::PlayerPrefs::HasKey(key))
        return GetItemBaseByID(platform::PlayerPrefs::GetInt(key, 0));
    if (Count() == 0) return nullptr;
    return GetItemBaseByID(SetFirst());
}

// Unlike SetCurrent, this raises no event and logs nothing.
std::int32_t ModificationCollectionBase::SetFirst() {
    const std::int32_t id = ItemAt(0).id;
    platform::PlayerPrefs::SetInt(CurrentKey(), id);
    return id;
}

void ModificationCollectionBase::SetCurrent(std::int32_t id, bool withAds) {
    // Stored before the event goes out, so a listener that asks for the current item already gets
    // the new one.
    platform::PlayerPrefs::SetInt(CurrentKey(), id);
    onCurrentChanged_.Invoke(id);
    if (withAds && IsAds()) Ads().RunInterstitial("customization");
    const std::string text = std::to_string(id);
    foundation::GameEventsLogger::LogEvent(
        "select_customization", foundation::AnalyticParams::New(_ppItemPrefix, text), false);
    try {
        platform::GameAnalyticsSdk::AddDesignEvent("select_customization:" + _ppItemPrefix + ":" +
                                                   text);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("select_customization design event failed: ") + e.what());
    }
}

int ModificationCollectionBase::GetCloseState(const ModificationItemBase& item) const {
    return platform::PlayerPrefs::GetInt(CloseStateKey(item.id), 0);
}

void ModificationCollectionBase::SetCloseState(const ModificationItemBase& item,
                                               ItemCloseState state) {
    platform::PlayerPrefs::SetInt(CloseStateKey(item.id), static_cast<int>(state));
    onSetCloseState_.Raise();
}

// With a threshold of 12, 11 coins give Close; 12 coins give NewOpen while the stored flag is 0
// and Open once it is nonzero. The balance is tested before the flag, so a seen item locks again
// if the coins drop below 12.
ItemCloseState ModificationCollectionBase::CheckCloseState(const ModificationItemBase& item) const {
    if (item.countWinForOpen <= 0) return ItemCloseState::Open;
    if (Coins() < item.countWinForOpen) return ItemCloseState::Close;
    if (GetCloseState(item) != 0) return ItemCloseState::Open;
    return ItemCloseState::NewOpen;
}

bool ModificationCollectionBase::CheckNewOpenItems() {
    for (std::size_t i = 0; i < Count(); ++i)
        if (CheckCloseState(ItemAt(i)) == ItemCloseState::NewOpen) return true;
    return false;
}

void ModificationCollectionBase::Init() {
    for (std::size_t i = 0; i < Count(); ++i)
        ItemAt(i).Init(_resourcesFolder, _previewsFolder);
}

}  // namespace menus
