/*
 * Turns the human's selection status into one idle countdown: true starts the coroutine, false or
 * a hint cancels it, and timerRecorded_ keeps starts and stops paired.
 */
#include "engine/afk_manager.h"

#include "engine/human.h"

namespace engine {

void AFKManager::Start() {
    if (_human == nullptr) return;
    statusSubscription_ = _human->cardSelectionStatusChanged.Subscribe(
        this, &AFKManager::OnCardSelectionStatusChanged);
    hintSubscription_ = _human->onHint.Subscribe(this, &AFKManager::OnHint);
}

void AFKManager::OnDestroy() {
    statusSubscription_.Reset();
    hintSubscription_.Reset();
}

void AFKManager::OnCardSelectionStatusChanged(bool value) {
    if (value)
        StartAfkTimer();
    else
        StopAfkTimer();
}

void AFKManager::OnHint() {
    StopAfkTimer();
}

void AFKManager::StartAfkTimer() {
    // A repeated true leaves the first countdown running instead of restarting it.
    if (timerRecorded_) return;
    timerRecorded_ = true;
    afkTimer = StartCoroutine(AfkTimer());
}

void AFKManager::StopAfkTimer() {
    // Without a recorded timer onAfkEnd stays silent; with one it is raised even if onAfkStart
    // never was.
    if (!timerRecorded_) return;
    StopCoroutine(afkTimer);
    afkTimer = platform::RoutineHandle{};
    timerRecorded_ = false;
    onAfkEnd.Invoke();
}

void AFKManager::_spadesManager_StartFirstGame() {
    afkTimeSec = afkTimeTutorSec;
}

platform::Routine AFKManager::AfkTimer() {
    co_await platform::WaitForSeconds{afkTimeSec};
    // The timer stays recorded here, so the later stop still raises onAfkEnd.
    onAfkStart.Invoke();
}

}  // namespace engine
