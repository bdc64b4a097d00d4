#pragma once

#include <memory>
#include <string>

#include "foundation/game_design.h"
#include "foundation/game_manager_services.h"
#include "foundation/i_analytic_service.h"
#include "foundation/i_local_singleton.h"
#include "foundation/i_start_menu.h"
#include "foundation/singleton.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace foundation {

// The application shell of the gameplay scene: starts the game-result analytics listener, shows
// the start menu on the first table load, asks for a rating at the second launch, sets the first
// card back from remote configuration at the first launch, and switches the table design.
class GameManager : public Singleton<GameManager>, public ILocalSingleton {
public:
    // `services` comes from whoever builds the table scene; a lookup that has to create the
    // manager gives it none, and each absent service falls back as GameManagerServices says.
    explicit GameManager(GameManagerServices services = {});
    ~GameManager() override;

    // Raised to ask for the rate dialog.
    platform::Event<> onRequestRate;
    // True until the first start.
    bool isFirstLoad = true;
    // Created when this manager becomes the instance; lives and dies with it.
    std::unique_ptr<IAnalyticService> analytics;

    // Scene data: the start menu, a component that may die before this kept manager.
    template <class M>
    void SetLeagueMenu(M* menu) {
        leagueMenuOwner_ = menu;
        leagueMenu_ = menu;
    }
    IStartMenu* leagueMenu() const { return leagueMenuOwner_ ? leagueMenu_ : nullptr; }

    // After the player confirmed a design change: store it, clear the scene-local singletons
    // and load that design's scene.
    void ChangeDesign(GameDesign designs);
    // Asks the engine to quit.
    void QuitGame();

    void Start() override;
    void Clear() override;
    // The listener goes with its manager, so a replaced manager reports nothing more.
    void OnDestroy() override;

    // "back_style" as a decimal integer, 0 when it does not parse.
    static int ParseBackStyle(const std::string& text);

protected:
    void OnBecameInstance() override;

private:
    GameManagerServices services_;
    platform::WeakRef<platform::Component> leagueMenuOwner_;
    IStartMenu* leagueMenu_ = nullptr;
};

}  // namespace foundation
