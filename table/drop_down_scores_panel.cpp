/*
 * Shows or hides a score panel according to a stored flag, which is honoured only once the
 * tutorial deal is finished.
 */
#include "table/drop_down_scores_panel.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/rect_transform.h"
#include "table/panel_kit.h"
#include "table/table_hooks.h"

namespace table {

void DropDownScoresPanel::Awake() {
    FadeInOutPanel::Awake();
    UpdateView();
}

void DropDownScoresPanel::UpdateView() {
    // With nothing stored, the current state is the default, so an open panel stays open after the
    // tutorial and a closed one stays closed.
    const int state = platform::PlayerPrefs::GetInt(kStateKey, isActive ? 1 : 0);
    if (state == 1 && Hooks().IsTutorialDealFinished())
        Show();
    else if (isActive)
        Hide();
}

void DropDownScoresPanel::SaveState() {
    // Writing nothing during the tutorial keeps a stored 1 intact when UpdateView hides the panel.
    if (!Hooks().IsTutorialDealFinished()) return;
    platform::PlayerPrefs::SetInt(kStateKey, isActive ? 1 : 0);
}

DropDownScoresPanel* DropDownScoresPanel::Create(platform::GameObject* parent, glm::vec2 size) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Rect("DropDownScoresPanel", parent, size);
    platform::RectTransform* rt = root->rectTransform();
    // The panel's top centre is pinned to the parent's bottom centre, so its whole height lies
    // below the parent.
    rt->SetAnchors(glm::vec2(0.5f, 0.0f), glm::vec2(0.5f, 0.0f));
    rt->SetPivot(glm::vec2(0.5f, 1.0f));
    rt->SetAnchoredPosition(glm::vec2(0.0f));
    PanelKit::AddPlate(root, size, 18, PanelKit::kBody, PanelKit::kFrame, 4, true, true);
    return root->AddComponent<DropDownScoresPanel>();
}

}  // namespace table
