/*
 * Builds a hidden full-screen panel with a title, a fixed text and a Close button. Create does all
 * the work and returns the component with closeButton set. Nothing here subscribes to that button
 * or switches the panel on, so both are left to the caller.
 */
#include "menus/rules_panel.h"

#include <glm/vec2.hpp>

#include "foundation/back_key_closer.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"

namespace menus {

using table::PanelKit;

namespace {

// Fixed text, not derived from the settings, so it has to be edited by hand when the scoring
// changes. By these rules a team that bids 5 scores 52 for taking 7 tricks and loses 50 for taking
// 4.
constexpr const char* kRules =
    "You and North play against West and East. Spades are always trumps.\n"
    "Each player bids the tricks they expect to take; a team's bids add up.\n"
    "Follow the led suit if you can. Spades may not be led until one has been played,\n"
    "unless you hold nothing else.\n"
    "\n"
    "A team that takes at least its bid scores 10 points per bid trick and 1 per extra\n"
    "trick (a bag); short of its bid it loses 10 points per bid trick.\n"
    "Nil: bid to take no trick at all, for 100 points won or lost.\n"
    "Blind nil, when switched on: bid nil before seeing your cards, for 200.\n"
    "With the sandbag penalty on, every 10 bags cost 100 points.\n"
    "\n"
    "The game ends when a team reaches the match score, or falls to -200.";

}  // namespace

RulesPanel* RulesPanel::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("RulesPanel", canvasRoot);
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    PanelKit::Shade(root);
    const glm::vec2 size(1500.0f, 860.0f);
    // Offsets count from the dialog's centre, so y runs from -430 to 430: the title covers 320 to
    // 400, the text -280 to 320 and the button -398 to -302.
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, size);
    PanelKit::Label("Title", body, glm::vec2(700.0f, 80.0f), glm::vec2(0.0f, 360.0f), "RULES", 52,
                    PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    PanelKit::Label("Text", body, glm::vec2(1400.0f, 600.0f), glm::vec2(0.0f, 20.0f), kRules, 32,
                    PanelKit::kText, platform::TextAnchor::MiddleLeft);
    auto* panel = root->AddComponent<RulesPanel>();
    panel->closeButton =
        PanelKit::MakeButton("CloseButton", body, glm::vec2(340.0f, 96.0f),
                             glm::vec2(0.0f, -350.0f), "Close", PanelKit::kBlue, 40);
    foundation::BackKeyCloser::Add(root, panel->closeButton.Get());
    root->SetActive(false);
    return panel;
}

}  // namespace menus
