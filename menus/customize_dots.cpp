/*
 * Turns a dot on or off by asking its collection for new open items. The first start looks up the
 * collection and subscribes to coin and seen-state changes, each of which repeats the question.
 */
#include "menus/customize_dots.h"

#include "engine/stats_manager.h"
#include "menus/modifications_manager.h"

namespace menus {

void BaseCustomizeDot::UpdateState() {
    SetState(collection_ != nullptr && collection_->CheckNewOpenItems());
}

void BaseCustomizeDot::StartHook() {
    // Starting again must not subscribe twice, but it still refreshes the state. The collection is
    // looked up once, so the manager must exist by then.
    if (!setUp_) {
        setUp_ = true;
        collection_ = SetCollection();
        coinChanged_ = engine::StatsManager::PlayerLogHistory().OnChangeCoin.Subscribe(
            [this] { UpdateState(); });
        if (collection_ != nullptr)
            closeStateChanged_ =
                collection_->onSetCloseState().Subscribe([this] { UpdateState(); });
    }
    UpdateState();
}

void BaseCustomizeDot::OnDestroyHook() {
    // The handlers capture this, so they must go before the dot does.
    coinChanged_.Reset();
    closeStateChanged_.Reset();
}

namespace {

ModificationsManager* Manager() {
    return ModificationsManager::Instance();
}

}  // namespace

IModificationCollection* TableDot::SetCollection() {
    ModificationsManager* m = Manager();
    return m != nullptr ? &m->TableCollection() : nullptr;
}

IModificationCollection* FrontsCardDot::SetCollection() {
    ModificationsManager* m = Manager();
    return m != nullptr ? &m->FrontsCardCollection() : nullptr;
}

IModificationCollection* CardBackDot::SetCollection() {
    ModificationsManager* m = Manager();
    return m != nullptr ? &m->CardBackCollection() : nullptr;
}

IModificationCollection* MusicDot::SetCollection() {
    ModificationsManager* m = Manager();
    return m != nullptr ? &m->MusicCollection() : nullptr;
}

}  // namespace menus
