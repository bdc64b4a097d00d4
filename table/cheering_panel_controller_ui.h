#pragma once

#include <functional>
#include <string>

#include "table/banner_panel.h"

namespace platform {
class Text;
}  // namespace platform

namespace table {

// The cheer banner ("Well done", "Round Ended").
class CheeringPanelControllerUI : public BannerPanel {
public:
    // Scene data.
    platform::Text* tmpText = nullptr;

    // `done` runs once, at the end of this show.
    void Show(std::string text, std::function<void()> done = {});
};

}  // namespace table
