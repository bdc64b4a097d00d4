#include "table/features/tutorial_manager.h"

#include "engine/spades.h"
#include "platform/player_prefs.h"

namespace table {

bool TutorialManager::IsTutorialDealFinished() {
    return platform::PlayerPrefs::HasKey(tutorialDealFinishedPPKey) &&
           platform::PlayerPrefs::GetInt(tutorialDealFinishedPPKey, 0) == 1;
}

void TutorialManager::SetIsTutorialDealFinished(bool value) {
    platform::PlayerPrefs::SetInt(tutorialDealFinishedPPKey, value ? 1 : 0);
}

void TutorialManager::OnBecameInstance() {
    listening_ = true;
    engine::Spades::onContinueGame.AddSafe(this, &TutorialManager::OnContinueGame);
    engine::Spades::roundEndedEvent.AddSafe(this, &TutorialManager::SpadesRoundEnded);
}

void TutorialManager::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    engine::Spades::onContinueGame.Remove(this, &TutorialManager::OnContinueGame);
    engine::Spades::roundEndedEvent.Remove(this, &TutorialManager::SpadesRoundEnded);
}

void TutorialManager::SpadesRoundEnded() {
    engine::Spades::roundEndedEvent.Remove(this, &TutorialManager::SpadesRoundEnded);
    if (!IsTutorialDealFinished()) SetIsTutorialDealFinished(true);
}

void TutorialManager::OnContinueGame(bool isTutorGame) {
    engine::Spades::onContinueGame.Remove(this, &TutorialManager::OnContinueGame);
    if (!isTutorGame && !IsTutorialDealFinished()) SetIsTutorialDealFinished(true);
}

}  // namespace table
