#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/image.h"
#include "platform/weak_ref.h"

namespace menus {

class ModificationsManager;

// Keeps the previews of the current table, card faces, card backs and music up to date.
class CustomizationPanelImagesHandler : public platform::Component {
public:
    // Scene data.
    platform::WeakRef<platform::Image> tablePreview;
    platform::WeakRef<platform::Image> frontsPreview;
    platform::WeakRef<platform::Image> backsPreview;
    platform::WeakRef<platform::Image> musicPreview;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnTableChanged(int id);
    void OnFrontsChanged(int id);
    void OnBacksChanged(int id);
    void OnMusicChanged(int id);

    platform::WeakRef<ModificationsManager> manager_;
    std::vector<platform::Subscription> changes_;
};

}  // namespace menus
