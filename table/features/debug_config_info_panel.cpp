/*
 * Builds a hidden panel of text rows that print configuration values and live test results. Create
 * lays out the rows, two smaller views and the buttons, then hands the pointers to the components.
 * A refresh starts at the panel's UpdateView, which writes its own rows and then passes the call
 * to both views. It runs when the panel is enabled and when the Update button is pressed, so the
 * text can go stale in between.
 */
#include "table/features/debug_config_info_panel.h"
#include "foundation/back_key_closer.h"

#include <string>

#include "foundation/firebase_initializer.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "table/features/power_hand_storage.h"
#include "table/features/root_power_hand_button.h"
#include "table/features/save_nil_storage.h"
#include "table/panel_kit.h"

namespace table {

namespace {

// A null label is skipped, so a view whose rows are only partly wired can still refresh the
// others.
void SetFlag(platform::Text* label, bool value) {
    if (label != nullptr) label->SetText(value ? "True" : "False");
}

// A "name: value" row; returns the value label.
platform::Text* Row(platform::GameObject* body, float y, const std::string& name) {
    // The name label never changes after this, so its pointer is dropped.
    PanelKit::Label(name + "Name", body, glm::vec2(460.0f, 44.0f), glm::vec2(-150.0f, y), name, 30,
                    PanelKit::kMuted, platform::TextAnchor::MiddleLeft);
    // The value starts empty and stays so until the first UpdateView.
    return PanelKit::Label(name + "Value", body, glm::vec2(200.0f, 44.0f), glm::vec2(250.0f, y), "",
                           30, PanelKit::kText, platform::TextAnchor::MiddleLeft, true);
}

}  // namespace

// Opening the panel runs these tests here and again through the panel's own OnEnable, so one of
// the two runs sees the effects left by the other.
void PowerHandIsActiveDebugView::OnEnable() {
    UpdateView();
}

void PowerHandIsActiveDebugView::UpdateView() {
    // Without a button this row and "Close to win" show False. The other three tests are static
    // and give a real answer even then.
    SetFlag(isActiveText, powerHandButton != nullptr && powerHandButton->CanShow());
    SetFlag(isLeverLowerThanMinimum, RootPowerHandButton::IsLeverLowerThanMinimum());
    SetFlag(isCloseToWin, powerHandButton != nullptr && powerHandButton->IsCloseToWin());
    SetFlag(isCooldownPassed, RootPowerHandButton::IsCooldownPassed());
    SetFlag(isOutUsesLimit, RootPowerHandButton::IsOutUsesLimit());
}

// This view has no OnEnable of its own, so its row changes only when the panel refreshes it.
void HighRewardPropertyDebugView::UpdateView() {
    SetFlag(textField, Ads().IsExtraRewardedReady());
}

// The button fields are read once, here. They must be assigned before the component wakes, or the
// clicks stay unconnected.
void DebugConfigInfoPanel::Awake() {
    if (closeButton != nullptr)
        clicks_.push_back(closeButton->onClick().Subscribe(this, &DebugConfigInfoPanel::Close));
    if (updateButton != nullptr)
        clicks_.push_back(
            updateButton->onClick().Subscribe(this, &DebugConfigInfoPanel::UpdateView));
}

void DebugConfigInfoPanel::OnEnable() {
    UpdateView();
}

// Clicks are released on destruction and not on disable, so they survive each closing and work
// again at the next opening.
void DebugConfigInfoPanel::OnDestroy() {
    clicks_.clear();
}

void DebugConfigInfoPanel::UpdateView() {
    SetFlag(saveNilEnabled, SaveNilStorage::IsEnabled);
    if (powerHandInterval != nullptr)
        powerHandInterval->SetText(std::to_string(PowerHandStorage::TimerInterval));
    // The last argument is the fallback, so the row shows False when no value is known for the
    // key.
    SetFlag(changeBid, foundation::FirebaseInitializer::Get("reward_bid_button_enabled", false));
    if (powerHandIsActiveDebugView != nullptr) powerHandIsActiveDebugView->UpdateView();
    if (highRewardPropertyDebugView != nullptr) highRewardPropertyDebugView->UpdateView();
}

// The panel is only deactivated, so its rows are kept and OnEnable refreshes them at the next
// opening.
void DebugConfigInfoPanel::Close() {
    gameObject()->SetActive(false);
}

DebugConfigInfoPanel* DebugConfigInfoPanel::Create(platform::GameObject* canvasRoot,
                                                   RootPowerHandButton* powerHand) {
    // Held until the function returns, so the components wake with their fields already set.
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("DebugConfigInfoPanel", canvasRoot);
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(900);
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(900.0f, 760.0f));
    PanelKit::Label("Title", body, glm::vec2(820.0f, 70.0f), glm::vec2(0.0f, 320.0f), "CONFIG", 48,
                    PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);

    // The children are built inactive with the panel, so their OnEnable waits for the opening.
    auto* panel = root->AddComponent<DebugConfigInfoPanel>();
    panel->saveNilEnabled = Row(body, 240.0f, "Save nil enabled");
    panel->powerHandInterval = Row(body, 190.0f, "Power hand interval");
    panel->changeBid = Row(body, 140.0f, "Reward bid enabled");

    // Rows in this group are placed relative to it: with the group at -30, the row at 100 lies at
    // 70 in the dialog.
    platform::GameObject* powerGo = PanelKit::Rect(
        "PowerHandIsActive", body, glm::vec2(860.0f, 260.0f), glm::vec2(0.0f, -30.0f));
    auto* power = powerGo->AddComponent<PowerHandIsActiveDebugView>();
    power->powerHandButton = powerHand;
    power->isActiveText = Row(powerGo, 100.0f, "Power hand can show");
    power->isLeverLowerThanMinimum = Row(powerGo, 50.0f, "Below start round");
    power->isCloseToWin = Row(powerGo, 0.0f, "Close to win");
    power->isCooldownPassed = Row(powerGo, -50.0f, "Cooldown passed");
    power->isOutUsesLimit = Row(powerGo, -100.0f, "Out of uses");
    panel->powerHandIsActiveDebugView = power;

    platform::GameObject* highGo =
        PanelKit::Rect("HighReward", body, glm::vec2(860.0f, 50.0f), glm::vec2(0.0f, -200.0f));
    auto* high = highGo->AddComponent<HighRewardPropertyDebugView>();
    high->textField = Row(highGo, 0.0f, "High reward ready");
    panel->highRewardPropertyDebugView = high;

    panel->updateButton =
        PanelKit::MakeButton("UpdateButton", body, glm::vec2(300.0f, 86.0f),
                             glm::vec2(-180.0f, -300.0f), "Update", PanelKit::kBlue, 38);
    panel->closeButton =
        PanelKit::MakeButton("CloseButton", body, glm::vec2(300.0f, 86.0f),
                             glm::vec2(180.0f, -300.0f), "Close", PanelKit::kRed, 38);
    foundation::BackKeyCloser::Add(root, panel->closeButton);
    // Done while the build scope is still open, so ending the build does not open the panel.
    root->SetActive(false);
    return panel;
}

}  // namespace table
