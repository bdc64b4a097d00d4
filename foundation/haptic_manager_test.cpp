/*
 * Checks the vibration switch for an absent, on, off and odd stored value, following each through
 * IsHaptic and Play to what the haptics library recorded.
 */
#include "foundation/haptic_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/testing_data_folder.h"
#include "platform/engine.h"
#include "platform/haptics.h"
#include "platform/player_prefs.h"

namespace foundation {
namespace {

TEST(HapticManagerTest, VibratesOnlyWhileIsHapticIsOne) {
    engine::TestingDataFolder data;
    platform::Engine::Instance().Reset();
    // One live manager, made on demand and found again.
    HapticManager* haptics = HapticManager::Instance();
    ASSERT_NE(haptics, nullptr);
    EXPECT_EQ(HapticManager::Instance(), haptics);
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    for (const Case& c :
         {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        // The absent case shows up as -1 in a failure message.
        SCOPED_TRACE(c.stored.value_or(-1));
        // Removes the previous case's value, so that an empty optional really tests a missing key.
        platform::PlayerPrefs::DeleteKey(HapticManager::kIsHapticKey);
        if (c.stored) platform::PlayerPrefs::SetInt(HapticManager::kIsHapticKey, *c.stored);
        // Clears the library's record, so the size checked below counts this case's play alone. A
        // stored 2 must leave it at 0, since only 1 means on.
        platform::Haptics::Clear();
        EXPECT_EQ(haptics->IsHaptic(), c.on);
        haptics->Play(HapticManager::HapticTypes::LightImpact);
        ASSERT_EQ(platform::Haptics::Played().size(), c.on ? 1u : 0u);
        if (c.on) {
            EXPECT_EQ(platform::Haptics::Played()[0].pattern,
                      platform::HapticPatterns::LightImpact);
        }
    }
    haptics->SetIsHaptic(false);
    // Reading with -1 as fallback tells a stored 0 from a key that was never written.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(HapticManager::kIsHapticKey, -1), 0);
    haptics->SetIsHaptic(true);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(HapticManager::kIsHapticKey, -1), 1);
    platform::Engine::Instance().Reset();
}

}  // namespace
}  // namespace foundation
