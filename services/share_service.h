#pragma once

#include <string>

#include "platform/component.h"
#include "table/ui_manager_interfaces.h"

namespace services {

// Screenshots and the share sheet for the table's result dialog; lives on a scene object.
class ShareService : public platform::Component, public table::IShareService {
public:
    // Scene data: the game's page, appended to the share texts.
    std::string storeLink;

    platform::Routine CaptureScreenshot(std::function<void(std::string)> onPath) override;
    void Share(const std::string& title, const std::string& text,
               const std::string& filePath) override;
    std::string StoreLink() override { return storeLink; }
};

}  // namespace services
