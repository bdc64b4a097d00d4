#pragma once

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

    void Show(std::string text);
};

}  // namespace table
