#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "services/other_games_loader.h"

namespace platform {
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace platform

namespace services {

class OtherGameItemView;

// The strip of promoted games: a horizontal scroll view of tiles ordered by priority, with
// arrows that show which way there is more.
class OtherGamesLoaderView : public platform::Component {
public:
    // Builds one tile under the given parent (the tile template).
    using TileFactory = std::function<OtherGameItemView*(platform::GameObject* parent)>;

    // Scene data.
    platform::WeakRef<platform::ScrollRect> scrollRect;
    platform::WeakRef<platform::RectTransform> itemsContainer;
    platform::WeakRef<platform::GameObject> loader;
    TileFactory tileTemplate;
    platform::WeakRef<platform::GameObject> leftIndicator;
    platform::WeakRef<platform::GameObject> rightIndicator;
    // Another source of games (tests); the remote configuration when none is given.
    std::unique_ptr<IOtherGamesLoaderProvider> provider;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const std::vector<platform::RectTransform*>& Tiles() const { return tiles_; }
    OtherGamesLoader* Loader() const { return loader_.get(); }

    // Starts the load unless tiles exist (what Start does).
    void Begin();

private:
    void OnLoaded();
    void BuildTiles();
    void OnScroll(glm::vec2 position);
    void ShowArrows(bool left, bool right);

    std::unique_ptr<OtherGamesLoader> loader_;
    std::vector<platform::RectTransform*> tiles_;
    platform::WeakRef<platform::HorizontalLayoutGroup> layoutGroup_;
    platform::Subscription scrolled_;
};

}  // namespace services
