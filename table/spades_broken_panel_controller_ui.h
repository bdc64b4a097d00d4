#pragma once

#include "table/banner_panel.h"

namespace table {

// The banner shown at the first spade of a hand.
class SpadesBrokenPanelControllerUI : public BannerPanel {
public:
    void Show();
};

}  // namespace table
