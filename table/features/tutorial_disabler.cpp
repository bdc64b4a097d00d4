/*
 * Switches the linked objects by the stored tutorial result, on enabling and at each game start.
 * The subscription lasts from Awake to OnDestroy, so a disabled component still follows game
 * starts. Objects that no longer exist are skipped.
 */
#include "table/features/tutorial_disabler.h"

#include "engine/spades.h"
#include "platform/game_object.h"
#include "table/features/tutorial_manager.h"

namespace table {

void TutorialDisabler::Awake() {
    gameStarted_ =
        engine::Spades::gameStartedEvent.Subscribe(this, &TutorialDisabler::OnGameStarted);
}

void TutorialDisabler::OnEnable() {
    OnGameStarted();
}

void TutorialDisabler::OnDestroy() {
    gameStarted_.Reset();
}

void TutorialDisabler::OnGameStarted() {
    const bool finished = TutorialManager::IsTutorialDealFinished();
    for (const platform::WeakRef<platform::GameObject>& go : toEnable) {
        if (platform::GameObject* object = go.Get()) object->SetActive(!finished);
    }
    if (platform::GameObject* object = target.Get()) object->SetActive(finished);
}

}  // namespace table
