/*
 * Wraps the optional port functions so that callers can call them without testing which are set. A
 * set port gets the call with its arguments; an unset one gets a neutral answer, so the table
 * plays on.
 */
#include "engine/table_ports.h"

namespace engine {

void TablePorts::RunInterstitial(const std::string& placement,
                                 std::function<void()> onCompleted) const {
    if (runInterstitial) {
        runInterstitial(placement, std::move(onCompleted));
    } else if (onCompleted) {
        onCompleted();
    }
}

void TablePorts::HideBanner() const {
    if (hideBanner) hideBanner();
}

void TablePorts::SpawnParticles(const std::string& name, glm::vec3 position) const {
    if (spawnParticles) spawnParticles(name, position);
}

bool TablePorts::IsTutorialDealFinished() const {
    return isTutorialDealFinished ? isTutorialDealFinished() : true;
}

const TablePorts::Seed& TablePorts::TutorialSeed() const {
    static const Seed kNone;
    // Static because the method returns a reference: a local empty seed would be gone before the
    // caller read it.
    return tutorialSeed ? tutorialSeed() : kNone;
}

void TablePorts::FetchConfigsIntoStorages() const {
    if (fetchConfigsIntoStorages) fetchConfigsIntoStorages();
}

bool TablePorts::IsRewardBidActive() const {
    return isRewardBidActive && isRewardBidActive();
}

}  // namespace engine
