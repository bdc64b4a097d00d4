/*
 * Starts a table scene, switches between designs and quits, using the callbacks in services_ where
 * they are set. Becoming the instance creates the analytics listener; Start then does the
 * first-load work once per manager, with isFirstLoad telling the first call from later ones.
 * ChangeDesign stores the choice, clears the scene-local singletons and loads the new scene, in
 * that order.
 */
#include "foundation/game_manager.h"

#include <exception>
#include <utility>

#include "foundation/local_singletons_remover.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/player_prefs.h"
#include "platform/scene_manager.h"

namespace foundation {

GameManager::GameManager(GameManagerServices services) : services_(std::move(services)) {}
GameManager::~GameManager() = default;

// Creating the listener here rather than in the constructor means that a duplicate manager, which
// never becomes the instance, builds none.
void GameManager::OnBecameInstance() {
    if (!services_.createAnalyticService) return;
    analytics = services_.createAnalyticService();
    if (analytics) analytics->Active();
}

void GameManager::Start() {
    platform::Engine::Instance().SetTargetFrameRate(60);
    IStartMenu* menu = leagueMenu();
    if (!isFirstLoad) {
        if (menu) menu->Hide();
        return;
    }
    if (menu) menu->Show();
    // Cleared ahead of the launch work, so any later Start takes the hiding branch above.
    isFirstLoad = false;

    const int launchCount = services_.launchCount
                                ? services_.launchCount()
                                : platform::PlayerPrefs::GetInt("launch_count", 0);
    // Only counts 1 and 2 lead to work here. At 2 with nobody subscribed the request is dropped,
    // not kept for later.
    if (launchCount == 2) {
        if (onRequestRate.HasListeners()) onRequestRate.Raise();
    } else if (launchCount == 1) {
        // The first card back comes from remote configuration; nothing here may stop the start.
        try {
            const std::string text =
                services_.remoteGet ? services_.remoteGet("back_style", "0") : std::string("0");
            if (services_.setCurrentCardBack) {
                // Unparsable text still sets a card back: "x" becomes index 0.
                services_.setCurrentCardBack(ParseBackStyle(text), false);
            }
        } catch (...) {
        }
    }
}

void GameManager::Clear() {
    SingletonBase::Clear();
    // Drop every subscriber; a raise after quit reaches nobody.
    onRequestRate.Clear();
    onRequestRate.Add([] {});
}

void GameManager::OnDestroy() {
    analytics.reset();
}

void GameManager::ChangeDesign(GameDesign designs) {
    if (services_.storeGameDesign) {
        services_.storeGameDesign(designs);
    } else {
        platform::PlayerPrefs::SetInt("gametype", static_cast<int>(designs));
    }
    // Must come before the load: while the old manager is still the instance, the one built by the
    // new scene would be turned away, as happens on a plain reload.
    if (LocalSingletonsRemover* remover = LocalSingletonsRemover::Instance()) remover->Clear();
    const std::string scene = services_.sceneForDesign
                                  ? services_.sceneForDesign(designs)
                                  : GameManagerServices::DefaultSceneForDesign(designs);
    platform::SceneManager::LoadScene(scene);
}

void GameManager::QuitGame() {
    platform::Engine::Instance().Quit();
}

int GameManager::ParseBackStyle(const std::string& text) {
    // Text that is no integer and a real "0" both give 0, so a caller cannot tell them apart.
    return platform::ParseInt(text).value_or(0);
}

}  // namespace foundation
