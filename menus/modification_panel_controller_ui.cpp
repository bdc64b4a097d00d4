/*
 * Builds a grid with one cell per collection item and keeps the cells in step with the coins and
 * the current choice. Init wires each cell to its item through closures: StatesUpdate recomputes
 * the looks, a sighting marks a new item as seen, and a tap goes to Click. A choice travels from
 * Click to the collection's SetCurrent, whose event comes back to SetCurrentItem, which moves the
 * frame. Previews are loaded later, when ActivatePreviews is called. The closures hold plain
 * pointers to the items, so the collection's list must not be refilled or resized while the grid
 * is in use.
 */
#include "menus/modification_panel_controller_ui.h"

#include <cmath>

#include "engine/stats_manager.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace menus {

// hasOwner_ separates "no owner was given" from "the owner is gone", as the weak reference is null
// in both cases. Without an owner the caller must keep the collection alive as long as the grid.
bool ModificationPanelControllerUI::CollectionAlive() const {
    return collection_ != nullptr && (!hasOwner_ || owner_.Get() != nullptr);
}

// Call it once per grid: cells and event handlers are appended, and earlier ones are not cleared.
void ModificationPanelControllerUI::Init(ModificationCollectionBase& collection,
                                         platform::Component* owner) {
    collection_ = &collection;
    owner_ = owner;
    hasOwner_ = owner != nullptr;
    // A token: the grid is built while its screen is hidden, so it may never wake, and the
    // collection outlives the table scene.
    currentChanged_ = collection.onCurrentChanged().Subscribe(
        this, &ModificationPanelControllerUI::SetCurrentItem);

    platform::GridLayoutGroup* grid = container.Get();
    platform::GameObject* parent = grid != nullptr ? grid->gameObject() : gameObject();
    std::vector<ModificationItemView*> made;
    for (std::size_t i = 0; i < collection.Count() && cellTemplate; ++i) {
        ModificationItemBase& item = collection.ItemAt(i);
        ModificationItemView* cell = cellTemplate(parent);
        // A skipped cell leaves a gap in the names, so a cell's name is its item's index and not
        // its place in cells_.
        if (cell == nullptr) continue;
        cell->gameObject()->SetName(std::to_string(i));
        cell->SetID(item.id);
        cell->SetCaption(item.Caption());
        cell->transform()->SetLocalScale(glm::vec3(1.0f));
        platform::WeakRef<ModificationItemView> weak(cell);
        ModificationCollectionBase* c = &collection;
        ModificationItemBase* it = &item;
        onStatesUpdate.Add([this, weak, c, it] {
            if (ModificationItemView* v = weak.Get(); v != nullptr && CollectionAlive())
                SetStateItem(*c, *it, *v);
        });
        // Being seen on screen is what turns NewOpen into Open. The flag is stored here, but this
        // handler does not restyle the cell; that waits for a later StatesUpdate.
        cell->onVisibleEvent.Add([this, weak, c, it] {
            ModificationItemView* v = weak.Get();
            if (v != nullptr && CollectionAlive() && v->State() == ModificationItemState::NewOpen)
                c->SetCloseState(*it, ItemCloseState::Open);
        });
        cell->clickedEvent.Add([this, c, it](int) {
            if (CollectionAlive()) Click(*c, *it);
        });
        cells_.emplace_back(cell);
        made.push_back(cell);
    }
    // Needs the finished cells_, because the row count comes from its size.
    FitContent();
    StatesUpdate();

    onActivatePreviews.Add([this] {
        if (!CollectionAlive()) return;
        for (auto& ref : cells_) {
            ModificationItemView* cell = ref.Get();
            if (cell == nullptr) continue;
            platform::Image* image = cell->previewImage.Get();
            // Pictures already present are left alone, so activating again retries just the
            // previews that were missing.
            if (image == nullptr || image->sprite() != nullptr) continue;
            if (ModificationItemBase* item = collection_->GetItemBaseByID(cell->ID()))
                cell->SetPreview(item->GetPreviewSprite());
        }
    });

    // Has to follow the building of the cells, since the selection is looked up among them, and
    // the first StatesUpdate, which knows no current cell yet.
    CheckMigrate(collection);

    // The cells start at the top of the scroll view (a short grid never scrolls, so nothing
    // else would bring it back from elsewhere).
    if (grid != nullptr && grid->gameObject()->rectTransform() != nullptr) {
        platform::RectTransform* rect = grid->gameObject()->rectTransform();
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
    }
    if (platform::GameObject* frame = selection.Get()) {
        frame->SetActive(true);
        if (grid != nullptr && frame->rectTransform() != nullptr)
            frame->rectTransform()->SetSizeDelta(grid->cellSize());
    }
    if (auto* scroll = gameObject()->GetComponentInChildren<platform::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1.0f);
    if (VisibilityItemCheckerInScroll* watch = checker.Get()) watch->SetItems(made);

    coinChanged_ =
        engine::StatsManager::PlayerLogHistory().OnChangeCoin.Subscribe([this] { StatesUpdate(); });
}

// The grid's rect grows to hold every row, so the scroll view can reach the last one.
void ModificationPanelControllerUI::FitContent() {
    platform::GridLayoutGroup* grid = container.Get();
    if (grid == nullptr) return;
    platform::RectTransform* rect = grid->gameObject()->rectTransform();
    if (rect == nullptr) return;
    const int count = static_cast<int>(cells_.size());
    int columns = grid->constraintCount();
    if (grid->constraint() != platform::GridLayoutGroup::Constraint::FixedColumnCount) {
        const float width = rect->size().x - grid->padding().left - grid->padding().right;
        // The last column has no gap after it, so one spacing is added to the width first: 640
        // wide with cells of 200 and spacing 20 gives 660 / 220 = 3 columns.
        columns = std::max(1, static_cast<int>((width + grid->spacing().x) /
                                               (grid->cellSize().x + grid->spacing().x)));
    }
    // Rounds up: 8 cells in 3 columns give (8 + 2) / 3 = 3 rows, and no cells give 0. A fixed
    // column count must be at least 1, as it is the divisor.
    const int rows = (count + columns - 1) / columns;
    // Three rows of 100 with spacing 20 and padding 10 at both ends give 20 + 300 + 40 = 360. The
    // max keeps an empty grid from subtracting a gap.
    const float height = grid->padding().top + grid->padding().bottom + rows * grid->cellSize().y +
                         std::max(0, rows - 1) * grid->spacing().y;
    rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
    grid->Rebuild();
}

// A tap on a NewOpen item refreshes the cells without selecting it; the item can be chosen once
// its seen flag is stored.
void ModificationPanelControllerUI::Click(ModificationCollectionBase& collection,
                                          ModificationItemBase& item) {
    switch (collection.CheckCloseState(item)) {
        case ItemCloseState::Close:
            return;
        case ItemCloseState::NewOpen:
            StatesUpdate();
            return;
        case ItemCloseState::Open:
            StatesUpdate();
            collection.SetCurrent(item.id, true);
            // The collection's event has already led here through the subscription; repeating the
            // call with the same id ends in the same selection.
            SetCurrentItem(item.id);
            return;
    }
}

void ModificationPanelControllerUI::SetStateItem(ModificationCollectionBase& collection,
                                                 ModificationItemBase& item,
                                                 ModificationItemView& cell) {
    ModificationItemView* current = current_.Get();
    // The current cell stays shown as selected even when the coins no longer cover its item,
    // because this test comes before CheckCloseState.
    if (current != nullptr && current->ID() == item.id) {
        current->SetState(ModificationItemState::Selection);
        return;
    }
    switch (collection.CheckCloseState(item)) {
        case ItemCloseState::Close:
            cell.SetCountNeedWin(item.countWinForOpen);
            cell.SetState(ModificationItemState::Lock);
            break;
        case ItemCloseState::NewOpen:
            cell.SetState(ModificationItemState::NewOpen);
            break;
        case ItemCloseState::Open:
            cell.SetState(ModificationItemState::No);
            break;
    }
}

// Keeps the stored choice if its item exists and the coins still cover it. With 5 coins, a stored
// item costing 12 is replaced by id 0, without an interstitial. The fallback is the id 0, not the
// first item, so a collection needs a free item with that id.
void ModificationPanelControllerUI::CheckMigrate(ModificationCollectionBase& collection) {
    ModificationItemBase* item = collection.GetCurrentItemBase();
    if (item != nullptr &&
        !(item->IsLock() && ModificationCollectionBase::Coins() < item->countWinForOpen)) {
        SetCurrentItem(item->id);
        return;
    }
    collection.SetCurrent(0, false);
    SetCurrentItem(0);
}

ModificationItemView* ModificationPanelControllerUI::GetItemById(int id) const {
    for (const auto& ref : cells_)
        if (ModificationItemView* cell = ref.Get(); cell != nullptr && cell->ID() == id)
            return cell;
    return nullptr;
}

void ModificationPanelControllerUI::SetCurrentItem(int id) {
    ModificationItemView* found = GetItemById(id);
    if (ModificationItemView* previous = current_.Get())
        previous->SetState(ModificationItemState::No);
    // An id without a cell clears the selection and leaves the frame where it was.
    current_ = found;
    if (found == nullptr) return;
    found->SetState(ModificationItemState::Selection);
    if (platform::GameObject* frame = selection.Get()) {
        frame->SetParent(found->gameObject(), false);
        // Position and sibling index are relative to the parent, so both are set after the move:
        // centred on the cell's origin and first among its children.
        frame->transform()->SetLocalPosition(glm::vec3(0.0f));
        frame->transform()->SetSiblingIndex(0);
    }
}

// The handlers capture this grid, while the coin event and the collection can outlive it, so the
// subscriptions end here.
void ModificationPanelControllerUI::OnDestroy() {
    coinChanged_.Reset();
    currentChanged_.Reset();
    onActivatePreviews.Clear();
    onStatesUpdate.Clear();
}

}  // namespace menus
