/*
 * Gives each test a clean start and a ready screen. SetUp clears the global state that would
 * otherwise leak between tests and creates the canvas; Build then makes the manager and the screen
 * together and fills the grids. Tests that depend on stored choices write them between these two
 * steps.
 */
#pragma once

// The customization screen built as the table scene builds it, on a fresh world with empty
// preferences, for the screen and avatar tests.
#include <gtest/gtest.h>

#include <optional>

#include "engine/stats_manager.h"
#include "engine/testing_data_folder.h"
#include "foundation/game_events_logger.h"
#include "foundation/singleton_base.h"
#include "foundation/sound_manager.h"
#include "menus/customization_screen.h"
#include "menus/modification_art.h"
#include "menus/modifications_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace menus::testing {

class CustomizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        platform::EventSystem::Reset();
        foundation::SingletonBase::ResetFlags();
        folder_.emplace();
        engine::StatsManager::Forget();
        foundation::GameEventsLogger::ClearLogged();
        foundation::SoundManager::ClearPlayed();
        ModificationArt::Register();
        platform::Canvas::SetScreenSize(glm::vec2(1920.0f, 1080.0f));
        canvasRoot = platform::GameObject::Create("Canvas", nullptr, true);
        auto* canvas = canvasRoot->AddComponent<platform::Canvas>();
        auto* scaler = canvasRoot->AddComponent<platform::CanvasScaler>();
        scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Equal to the screen size, so the scale is 1 and one layout unit is one pixel.
        scaler->SetReferenceResolution(glm::vec2(1920.0f, 1080.0f));
        canvas->Refit();
    }
    void TearDown() override {
        // The world goes first and the data folder last, so objects being destroyed still have
        // their folder.
        platform::Engine::Instance().Reset();
        engine::StatsManager::Forget();
        folder_.reset();
    }

    // The manager with the game's items and the screen, both woken; the grids built.
    void Build() {
        {
            // Objects made in this scope wake when it closes. The inner braces therefore matter:
            // InitModifications must find the manager and panel awake.
            platform::Engine::BuildScope scope;
            manager = platform::GameObject::Create("ModificationsManager")
                          ->AddComponent<ModificationsManager>();
            manager->FillDefaults();
            screen = CustomizationScreen::Build(canvasRoot);
        }
        screen.panel->InitModifications(manager);
    }
    // Runs fixed steps of a sixtieth of a second, independent of real time.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }
    static void Coins(int n) { engine::StatsManager::PlayerLogHistory().SetCoin(n); }

    platform::GameObject* canvasRoot = nullptr;
    ModificationsManager* manager = nullptr;
    CustomizationScreen screen;

private:
    // Optional so that SetUp can create a new folder for each test and TearDown can choose when it
    // goes.
    std::optional<engine::TestingDataFolder> folder_;
};

}  // namespace menus::testing
