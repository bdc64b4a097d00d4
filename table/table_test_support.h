#pragma once

// Shared set-up of the table panel tests: a fresh world, empty preferences, the table canvas
// at the reference resolution, and frame stepping.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/spades_data.h"
#include "engine/stats_manager.h"
#include "engine/testing_data_folder.h"
#include "foundation/haptic_manager.h"
#include "foundation/sound_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "table/table_hooks.h"

namespace table::testing {

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        platform::EventSystem::Reset();
        folder_.emplace();
        engine::StatsManager::Forget();
        hooks = std::make_shared<TableHooks>();
        foundation::SoundManager::ClearPlayed();
        platform::Canvas::SetScreenSize(glm::vec2(1920.0f, 1080.0f));
        canvasRoot = platform::GameObject::Create("Canvas", nullptr, true);
        auto* canvas = canvasRoot->AddComponent<platform::Canvas>();
        auto* scaler = canvasRoot->AddComponent<platform::CanvasScaler>();
        scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(glm::vec2(1920.0f, 1080.0f));
        canvas->Refit();
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        engine::StatsManager::Forget();
        folder_.reset();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }
    // Runs frames until `seconds` of game time have passed (rounded up to whole frames).
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.999)); }

    // A game record whose latest hand has these two records (older hands before them).
    static engine::SpadesData GameWith(std::vector<engine::Team::Stats> us,
                                       std::vector<engine::Team::Stats> them) {
        engine::SpadesData data;
        data.TeamsRoundsStatsHistory[engine::Team::SideType::Us] = std::move(us);
        data.TeamsRoundsStatsHistory[engine::Team::SideType::Them] = std::move(them);
        data.CurrendRoundIndex = 1 + data.GetTeamPlayedRoundsCount();
        return data;
    }

    // Builds panels with `create` and hands them this test's hooks before they wake.
    template <class F>
    auto WithHooks(F&& create) {
        platform::Engine::BuildScope scope;
        auto made = create();
        HandTableHooks(canvasRoot, hooks);
        return made;
    }

    platform::GameObject* canvasRoot = nullptr;
    // What the panels read from the game; each test fills what it drives.
    std::shared_ptr<TableHooks> hooks;

private:
    std::optional<engine::TestingDataFolder> folder_;
};

}  // namespace table::testing
