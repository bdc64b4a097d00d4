#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/card_data.h"
#include "engine/player_position.h"

namespace engine {

// What the game controller, its hands and their tricks reach above the engine: the ads between
// hands, the table's high-spade effect, the tutorial's state and deal, and the settings of the
// offers. The table scene fills it and hands it to the controller when it builds the table; the
// controller lends it to each hand and trick. A port left unset answers as its comment says, so
// a test builds the engine with stand-ins of only the ports it looks at.
struct TablePorts {
    using Seed = std::vector<std::pair<PlayerPosition, std::vector<CardData>>>;

    // AdsProvider.RunInterstitial at `placement`; `onCompleted` (may be empty) runs exactly once.
    // Unset: `onCompleted` runs at once.
    std::function<void(const std::string& placement, std::function<void()> onCompleted)>
        runInterstitial;
    // AdsProvider.HideBanner. Unset: nothing.
    std::function<void()> hideBanner;
    // ParticlesSpawner.Spawn of the effect `name` at a world position: a spade played over the
    // trick's high spade. Unset: nothing.
    std::function<void(const std::string& name, glm::vec3 position)> spawnParticles;
    // TutorialManager.IsTutorialDealFinished. Unset: true (no tutorial).
    std::function<bool()> isTutorialDealFinished;
    // SeedsHandler.TutorialSeed: the tutorial hand's fixed deal. Unset: no cards.
    std::function<const Seed&()> tutorialSeed;
    // The SetRemoteData of ChangeHandStorage, PowerHandStorage and SaveNilStorage, once remote
    // configuration has arrived. Unset: nothing.
    std::function<void()> fetchConfigsIntoStorages;
    // RewardBidButton.isActive: while a reward bid runs, the last trick is played by hand too.
    // Unset: false.
    std::function<bool()> isRewardBidActive;

    // The ports' calls, each answering as stated when its port is unset.
    void RunInterstitial(const std::string& placement,
                         std::function<void()> onCompleted = {}) const;
    void HideBanner() const;
    void SpawnParticles(const std::string& name, glm::vec3 position) const;
    bool IsTutorialDealFinished() const;
    const Seed& TutorialSeed() const;
    void FetchConfigsIntoStorages() const;
    bool IsRewardBidActive() const;
};

}  // namespace engine
