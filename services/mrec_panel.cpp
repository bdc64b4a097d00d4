/*
 * Starts a routine on enable that activates the placeholder, and on disable stops it and hides the
 * placeholder, both only when automaticCheck is set.
 */
#include "services/mrec_panel.h"

#include "platform/game_object.h"
#include "services/ads_provider.h"

namespace services {

void MRECPanel::OnEnable() {
    if (automaticCheck) check_ = StartCoroutine(CheckRoutine());
}

void MRECPanel::OnDisable() {
    if (automaticCheck) {
        if (check_.IsRunning()) StopCoroutine(check_);
        if (platform::GameObject* dummy = mrecDummy.Get()) dummy->SetActive(false);
    }
    // Outside the check, so the banner is requested for panels without the automatic check too.
    AdsProvider::ShowBanner();
}

platform::Routine MRECPanel::CheckRoutine() {
    if (platform::GameObject* dummy = mrecDummy.Get()) dummy->SetActive(true);
    co_await platform::WaitForSeconds{timerForMREcCheck};
}

}  // namespace services
