/*
 * Loads the real table scene once and checks that the advertising parts were added and connected:
 * the banner component, the shift on South's place, and the coin group with its button, label and
 * shared effect. ASSERT is used wherever a later line dereferences the pointer, so a missing part
 * ends the test instead of crashing it.
 */
#include <gtest/gtest.h>

#include "engine/player.h"
#include "engine/spades.h"
#include "engine/testing_data_folder.h"
#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/scene_manager.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "scenes/table_scene.h"
#include "services/observer_admob_reward_available.h"
#include "services/shift_rect.h"
#include "services/show_banner_startup.h"
#include "services/win_ads_handler.h"
#include "table/win_lose_panel_controller_ui.h"

namespace scenes {
namespace {

TEST(TableAdsTest, InstallsTheBannerStartupTheLiftAndTheCoinButton) {
    engine::TestingDataFolder folder;
    // Singleton flags are static, so they are cleared before the scene creates its objects.
    foundation::SingletonBase::ResetFlags();
    platform::Engine::Instance().Reset();
    platform::Canvas::SetScreenSize(glm::vec2(1920.0f, 1080.0f));
    RegisterTableScene();
    platform::SceneManager::LoadScene(kTableSceneName);

    EXPECT_NE(platform::FindObjectOfType<services::ShowBannerStartup>(), nullptr);
    engine::Spades* spades = platform::FindObjectOfType<engine::Spades>();
    ASSERT_NE(spades, nullptr);
    // Player 0 is South, and the component is expected on the parent of the player's transform,
    // where InstallAds puts it.
    platform::Transform* southPlace = spades->players[0]->transform()->parent();
    ASSERT_NE(southPlace, nullptr);
    EXPECT_NE(southPlace->gameObject()->GetComponent<services::ShiftRect>(), nullptr);

    auto* dialog = platform::FindObjectOfType<table::WinLosePanelControllerUI>(true);
    ASSERT_NE(dialog, nullptr);
    // Follows the same path as BuildWinAdsButton: from the Play Again button to its parent, then
    // down by name. Renaming the group breaks this lookup.
    platform::GameObject* group =
        dialog->playAgainButton->transform()->parent()->gameObject()->Find("WinAdsHandler");
    ASSERT_NE(group, nullptr);
    auto* handler = group->GetComponent<services::WinAdsHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->adsButton.Get(), nullptr);
    EXPECT_NE(
        handler->adsButton->gameObject()->GetComponent<services::ObserverAdmobRewardAvailable>(),
        nullptr);
    EXPECT_NE(handler->textCount.Get(), nullptr);
    // Both must refer to the same object, not merely both be set.
    EXPECT_EQ(handler->uiCoinEffectInitializer.Get(), dialog->coinEffectInitializer.Get());
    // A failed ASSERT skips this line, which is one reason the test also resets the engine at its
    // start.
    platform::Engine::Instance().Reset();
}

}  // namespace
}  // namespace scenes
