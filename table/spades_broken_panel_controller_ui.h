#pragma once

#include <functional>

#include "table/banner_panel.h"

namespace table {

// The banner shown at the first spade of a hand.
class SpadesBrokenPanelControllerUI : public BannerPanel {
public:
    // `done` runs once, at the end of this show.
    void Show(std::function<void()> done = {});
};

}  // namespace table
