#pragma once

#include "foundation/i_local_singleton.h"
#include "foundation/singleton.h"

namespace table {

// The tutorial's stored state: whether the first (tutorial) hand counts as finished. It moves
// once, from not finished to finished, at the first hand end seen, or when a stored game that
// is not the tutorial game resumes.
class TutorialManager : public foundation::Singleton<TutorialManager>,
                        public foundation::ILocalSingleton {
public:
    static constexpr const char* tutorialDealFinishedPPKey = "tutor_deal_finished";

    // True only when the preference holds 1.
    static bool IsTutorialDealFinished();
    static void SetIsTutorialDealFinished(bool value);

    void OnDestroy() override;

    // Handlers of the controller's events.
    void OnContinueGame(bool isTutorGame);
    void SpadesRoundEnded();

protected:
    void OnBecameInstance() override;

private:
    bool listening_ = false;
};

}  // namespace table
