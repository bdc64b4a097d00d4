/*
 * Keeps a list of the cells in the NewOpen state and tests it against the scroll viewport on each
 * late update. The list is rebuilt from the full set of items on enabling, on new items and on
 * coin changes. A cell seen for the first time leaves the list, is told so, plays its animation
 * and later gets the plain state.
 */
#include "menus/visibility_item_checker_in_scroll.h"

#include <algorithm>

#include "engine/stats_manager.h"
#include "platform/tweens.h"

namespace menus {

void VisibilityItemCheckerInScroll::SetItems(std::vector<ModificationItemView*> items) {
    items_.clear();
    for (ModificationItemView* item : items)
        items_.emplace_back(item);
    // While disabled the items are only stored; OnEnable builds the list from them.
    if (isActiveAndEnabled()) Rebuild();
}

void VisibilityItemCheckerInScroll::Rebuild() {
    watch_.clear();
    for (auto& ref : items_) {
        ModificationItemView* item = ref.Get();
        if (item != nullptr && item->State() == ModificationItemState::NewOpen)
            watch_.emplace_back(item);
    }
}

void VisibilityItemCheckerInScroll::OnEnable() {
    // The share is copied here, so a later change to visibleCoefficient counts from the next
    // enabling.
    share_ = visibleCoefficient;
    Rebuild();
    coinChanged_ =
        engine::StatsManager::PlayerLogHistory().OnChangeCoin.Subscribe([this] { Rebuild(); });
}

void VisibilityItemCheckerInScroll::OnDisable() {
    coinChanged_.Reset();
}

bool VisibilityItemCheckerInScroll::IsVisible(const platform::RectTransform& cell,
                                              const platform::RectTransform& viewport,
                                              float share) {
    const auto c = cell.GetWorldCorners();
    const auto v = viewport.GetWorldCorners();
    const auto top = [](const std::array<glm::vec3, 4>& k) {
        return std::max({k[0].y, k[1].y, k[2].y, k[3].y});
    };
    const auto bottom = [](const std::array<glm::vec3, 4>& k) {
        return std::min({k[0].y, k[1].y, k[2].y, k[3].y});
    };
    // Negative when the two lie apart. For a cell from 150 to 250 and a share of 0.6, a viewport
    // from 0 to 220 overlaps by 70 and passes; one ending at 200 overlaps by 50 and fails.
    const float overlap = std::min(top(c), top(v)) - std::max(bottom(c), bottom(v));
    return overlap >= (top(c) - bottom(c)) * share;
}

void VisibilityItemCheckerInScroll::LateUpdate() {
    if (watch_.empty()) return;
    platform::ScrollRect* scroll = scrollRect.Get();
    platform::RectTransform* viewport = scroll != nullptr ? scroll->viewport() : nullptr;
    if (viewport == nullptr) return;
    // The loop walks a copy because entries are erased from watch_ along the way, which would
    // invalidate its iterators.
    const std::vector<platform::WeakRef<ModificationItemView>> watched = watch_;
    for (const auto& ref : watched) {
        ModificationItemView* cell = ref.Get();
        if (cell == nullptr) {
            std::erase_if(watch_, [](const auto& w) { return w.Get() == nullptr; });
            continue;
        }
        platform::RectTransform* rect = cell->rectTransform.Get();
        if (rect == nullptr) rect = cell->gameObject()->rectTransform();
        if (rect == nullptr || !cell->gameObject()->activeInHierarchy() ||
            !IsVisible(*rect, *viewport, share_))
            continue;
        // Taken off before the calls below, so the next frame does not trigger the same entry
        // again.
        std::erase_if(watch_, [cell](const auto& w) { return w.Get() == cell; });
        cell->VisibleEvent();
        cell->PlayNewOpen();
        // The cell may be destroyed during the delay, so the callback checks that it still exists.
        platform::WeakRef<ModificationItemView> weak(cell);
        platform::DelayedCall(
            animationNewOpenDuration,
            [weak] {
                if (ModificationItemView* c = weak.Get()) c->SetState(ModificationItemState::No);
            },
            true);
    }
}

}  // namespace menus
