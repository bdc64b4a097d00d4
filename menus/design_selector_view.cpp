/*
 * Turns clicks on the design toggles into designSelectedEvent, raised only when the clicked toggle
 * is not the one recorded as active. Init subscribes to the toggles and takes the first record;
 * later clicks and ActivateToggle renew it from the toggle group, which decides what counts as on.
 * The row holds weak references, so a lookup passes over toggles that are gone.
 */
#include "menus/design_selector_view.h"

#include <algorithm>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"

namespace menus {

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void DesignSelectorView::Init() {
    DesignToggleGroup* group = toggleGroup.Get();
    toggleClicks_.clear();  // never twice on one toggle
    for (auto& ref : designToggles) {
        DesignItemToggle* toggle = ref.Get();
        if (toggle == nullptr) continue;
        if (group != nullptr) toggle->SetGroup(group);
        toggleClicks_.push_back(
            toggle->OnClicked.Subscribe(this, &DesignSelectorView::OnToggleClicked));
    }
    RecordPreviousActive();
}

// Renews the record but does not raise designSelectedEvent itself. A design with no toggle in the
// row switches nothing on.
void DesignSelectorView::ActivateToggle(foundation::GameDesign design) {
    if (DesignItemToggle* toggle = GetToggleByGameDesign(design)) toggle->SetIsOn(true);
    RecordPreviousActive();
}

void DesignSelectorView::RemoveToggle(foundation::GameDesign design) {
    DesignItemToggle* toggle = GetToggleByGameDesign(design);
    if (toggle == nullptr) return;
    // References whose toggle is gone read as null and do not match, so they stay in the list.
    designToggles.erase(std::remove_if(designToggles.begin(), designToggles.end(),
                                       [toggle](const platform::WeakRef<DesignItemToggle>& ref) {
                                           return ref.Get() == toggle;
                                       }),
                        designToggles.end());
    toggle->gameObject()->SetActive(false);
}

DesignItemToggle* DesignSelectorView::GetToggleByGameDesign(foundation::GameDesign design) const {
    for (const auto& ref : designToggles) {
        DesignItemToggle* toggle = ref.Get();
        if (toggle != nullptr && toggle->gameDesign == design) return toggle;
    }
    return nullptr;
}

void DesignSelectorView::RecordPreviousActive() {
    DesignToggleGroup* group = toggleGroup.Get();
    previousActive_ = nullptr;
    if (group == nullptr) return;
    if (auto* first = dynamic_cast<DesignItemToggle*>(group->GetFirstActiveToggle()))
        previousActive_ = first;
}

// The on value only goes into the log. The comparison with the record decides, so a second click
// on the active design raises nothing.
void DesignSelectorView::OnToggleClicked(DesignItemToggle* toggle, bool on) {
    if (toggle == nullptr) return;
    platform::Log::Info("ckieck");
    DesignItemToggle* previous = previousActive_.Get();
    if (previous == nullptr) {
        platform::Log::Info("ckieck4444");
        RecordPreviousActive();
        designSelectedEvent.Invoke(toggle->gameDesign);
        return;
    }
    const bool differs = previous != toggle;
    platform::Log::Info(std::string("ckieck22222: ") + Bool(differs) + "   " + Bool(on));
    if (!differs) return;
    platform::Log::Info("ckieck333333");
    // Recorded before the event goes out, so a handler that asks previousActive() gets the group's
    // current toggle.
    RecordPreviousActive();
    designSelectedEvent.Invoke(toggle->gameDesign);
}

void DesignSelectorView::OnDestroy() {
    toggleClicks_.clear();
}

}  // namespace menus
