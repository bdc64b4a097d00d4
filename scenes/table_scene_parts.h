#pragma once

#include <string>

#include <array>

#include "table/table_ui_builder.h"

namespace engine {
class Deck;
class Human;
class Player;
class Spades;
class TeamScore;
}  // namespace engine

namespace platform {
class Button;
class Canvas;
class GameObject;
}  // namespace platform

namespace services {
class FitAboveBanner;
}  // namespace services

namespace table {
class ICustomizationPanel;
class ISettingsPanelView;
class PlayedCardPanelController;
class SaveFailureNotice;
class TableController;
}  // namespace table

namespace scenes {

// What the table scene has built when its subsystems add their own objects. Every pointer is
// owned by the scene. The installers run in the order below, inside the scene build (Awake is
// held back until the builder returns); an installer may fill the fields marked "filled by"
// for the ones that follow it.
struct TableSceneParts {
    platform::GameObject* table = nullptr;  // the table's root rect (its own canvas)
    platform::Canvas* tableCanvas = nullptr;
    // Shows the table skin on the felt and the header.
    table::TableController* background = nullptr;
    platform::GameObject* centre = nullptr;  // the middle of the table
    engine::Deck* deck = nullptr;
    std::array<engine::Player*, 4> seats{};  // South, West, North, East
    engine::TeamScore* us = nullptr;
    engine::TeamScore* them = nullptr;
    engine::Spades* spades = nullptr;
    table::TableUi ui;  // the interface canvas and its hub

    // Filled by InstallTableExtras: the interface's parts that a landscape window places
    // apart from a portrait one.
    table::PlayedCardPanelController* playedCards = nullptr;
    table::SaveFailureNotice* saveFailure = nullptr;
    // Filled by InstallCustomization.
    table::ICustomizationPanel* customizationPanel = nullptr;
    // Filled by InstallSettings.
    table::ISettingsPanelView* settingsView = nullptr;
    platform::Button* contactButton = nullptr;        // settings screen: "Contact Us"
    platform::GameObject* settingsContent = nullptr;  // settings screen: room for more rows
};

// The subsystems' additions to the table scene, in the order the scene runs them.
void InstallAds(TableSceneParts& parts);  // banner, MREC, reward observers
// Keeps the dialog named `dialog` under `screen` clear of the bottom banner; the fit is
// returned (none when there is no such dialog) for more lines to keep clear of.
services::FitAboveBanner* KeepClearOfBanner(platform::GameObject* screen,
                                            const std::string& dialog = "Dialog");
void InstallFeatures(
    TableSceneParts& parts);  // power hand, change hand, reward bid, save nil, debug
void InstallTableExtras(TableSceneParts& parts);  // played cards, idle nudge, busted nil
// Puts South's hint button where South's name plate now is (the table laid out again).
void PlaceHintButton(engine::Human* human);
void InstallCustomization(TableSceneParts& parts);  // collections, screens, dots, avatars
// Sizes the seats' avatars to their name plates and puts them beside the plates, on the side
// facing the middle of `table` (the table laid out again).
void PlaceAvatars(const std::array<engine::Player*, 4>& seats, platform::GameObject* table);
void InstallSettings(TableSceneParts& parts);  // settings screen and logic, statistics, start menu
void InstallOutreach(TableSceneParts& parts);  // rate dialog, support mail, share, promoted games

}  // namespace scenes
