/*
 * Fills the engine's table ports with small lambdas that forward to the ads facade and the table's
 * features, so the engine calls these through the ports. The lambdas capture nothing and look up
 * their target at each call, so the returned ports depend on no object made here.
 */
#include "scenes/table_ports.h"

#include "services/ads_provider.h"
#include "table/features/change_hand_storage.h"
#include "table/features/power_hand_storage.h"
#include "table/features/reward_bid_button.h"
#include "table/features/save_nil_storage.h"
#include "table/features/seeds_handler.h"
#include "table/features/tutorial_manager.h"
#include "table/particles_spawner.h"

namespace scenes {

engine::TablePorts MakeTablePorts() {
    engine::TablePorts ports;
    ports.runInterstitial = [](const std::string& placement, std::function<void()> onCompleted) {
        services::AdsProvider::RunInterstitial(placement, std::move(onCompleted));
    };
    ports.hideBanner = [] { services::AdsProvider::HideBanner(); };
    ports.spawnParticles = [](const std::string& name, glm::vec3 position) {
        table::ParticlesSpawner::Spawn(name, position);
    };
    ports.isTutorialDealFinished = [] { return table::TutorialManager::IsTutorialDealFinished(); };
    // The return type is spelled out because a lambda would otherwise deduce a plain value and
    // return a copy of the seed, not a reference.
    ports.tutorialSeed = []() -> const engine::TablePorts::Seed& {
        return table::SeedsHandler::TutorialSeed();
    };
    ports.fetchConfigsIntoStorages = [] {
        table::ChangeHandStorage::SetRemoteData();
        table::PowerHandStorage::SetRemoteData();
        table::SaveNilStorage::SetRemoteData();
    };
    ports.isRewardBidActive = [] { return table::RewardBidButton::IsRewardBidActive(); };
    return ports;
}

}  // namespace scenes
