/*
 * Fills a horizontal strip with tiles for the promoted games and shows arrows towards the sides
 * where more of them lie. Start calls Begin, which makes the loader on first use and runs the load
 * on this component; the load's callback leads to OnLoaded, which builds the tiles and compares
 * the content's width with the view's. Only a strip wider than its view subscribes to scrolling,
 * and OnScroll then picks the arrows.
 */
#include "services/other_games_loader_view.h"

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "services/other_game_item_view.h"
#include "services/remote_config_other_games_loader.h"
#include "services/url_helper.h"

namespace services {

void OtherGamesLoaderView::Awake() {
    if (platform::RectTransform* container = itemsContainer.Get())
        layoutGroup_ = container->gameObject()->GetComponent<platform::HorizontalLayoutGroup>();
    if (platform::GameObject* busy = loader.Get()) busy->SetActive(false);
    ShowArrows(false, false);
}

void OtherGamesLoaderView::Start() {
    Begin();
}

void OtherGamesLoaderView::Begin() {
    scrolled_.Reset();
    if (!tiles_.empty()) return;
    // The provider is moved into the loader, so it must be set before the first Begin. A later
    // Begin that finds no tiles reuses the same loader.
    if (!loader_) {
        std::unique_ptr<IOtherGamesLoaderProvider> source = std::move(provider);
        if (!source) source = std::make_unique<RemoteConfigOtherGamesLoader>();
        loader_ = std::make_unique<OtherGamesLoader>(std::move(source));
    }
    if (platform::GameObject* busy = loader.Get()) busy->SetActive(true);
    // The callback may outlive the view, so it holds a weak reference and does nothing once the
    // view is gone.
    platform::WeakRef<OtherGamesLoaderView> self(this);
    loader_->Load(this, [self] {
        if (OtherGamesLoaderView* view = self.Get()) view->OnLoaded();
    });
}

void OtherGamesLoaderView::OnDestroy() {
    scrolled_.Reset();
}

void OtherGamesLoaderView::OnLoaded() {
    if (platform::GameObject* busy = loader.Get()) busy->SetActive(false);
    BuildTiles();
    platform::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr) return;
    const bool wider = scroll->ContentBounds().width > scroll->ViewBounds().width;
    if (!wider) {
        ShowArrows(false, false);
        return;
    }
    scrolled_ = scroll->onValueChanged().Subscribe(this, &OtherGamesLoaderView::OnScroll);
    // Called once by hand so that the arrows fit the starting position before the user has
    // scrolled.
    OnScroll(scroll->normalizedPosition());
}

void OtherGamesLoaderView::BuildTiles() {
    platform::RectTransform* container = itemsContainer.Get();
    if (container == nullptr || !tileTemplate) return;
    // The reference is not const because GetImage keeps the decoded picture in the game.
    for (OtherGameData& game : loader_->Games) {
        OtherGameItemView* tile = tileTemplate(container->gameObject());
        if (tile == nullptr) continue;
        tile->SetImage(game.GetImage());
        tile->SetName(game.Name);
        // The tap handler owns copies, since a reference into Games would dangle after the loader
        // clears the list.
        const std::string name = game.Name;
        const std::string link = game.Link;
        tile->SubscribeOnButtonClick([name, link] {
            if (link.empty()) return;
            OtherGamesLoader::LogLinkOpened(name);
            URLHelper::OpenURL(link);
        });
        if (auto* rect = tile->gameObject()->GetComponent<platform::RectTransform>())
            tiles_.push_back(rect);
    }
    // The container is as wide as its row of tiles, so the scroll view knows how far it goes.
    float width = 0.0f;
    float spacing = 0.0f;
    if (platform::HorizontalLayoutGroup* group = layoutGroup_.Get()) {
        spacing = group->spacing();
        width += group->padding().left + group->padding().right;
    }
    // The gap is added before each tile but the first: four tiles of 120 with spacing 10 and no
    // padding come to 480 + 30 = 510.
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        width += tiles_[i]->rect().width + (i > 0 ? spacing : 0.0f);
    container->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, width);
    if (platform::HorizontalLayoutGroup* group = layoutGroup_.Get()) group->Rebuild();
    // Start at the first tile.
    if (platform::ScrollRect* scroll = scrollRect.Get())
        scroll->SetHorizontalNormalizedPosition(0.0f);
}

void OtherGamesLoaderView::OnScroll(glm::vec2 position) {
    const float x = position.x;
    // The comparisons take in positions beyond 0 and 1, so a strip dragged past its end shows the
    // same arrow as one resting there.
    if (x <= 0.0f)
        ShowArrows(false, true);
    else if (x >= 1.0f)
        ShowArrows(true, false);
    else
        ShowArrows(true, true);
}

void OtherGamesLoaderView::ShowArrows(bool left, bool right) {
    if (platform::GameObject* arrow = leftIndicator.Get()) arrow->SetActive(left);
    if (platform::GameObject* arrow = rightIndicator.Get()) arrow->SetActive(right);
}

}  // namespace services
