#pragma once

#include <vector>

#include "foundation/service_installer.h"
#include "foundation/service_mask.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace foundation {

// The boot component of the first scene: fixes the frame-rate target, keeps itself across scene
// loads and starts the start-up modules in list order as their guards launch.
class ExtensionInstaller : public platform::Component {
public:
    // Scene data: the start-up list, examined in this order in every pass.
    std::vector<ServiceInstaller> Installers;

    void Awake() override;
    void Start() override;

    // Bits of the modules that have launched.
    ServiceMask launched() const { return _launched; }
    // The start-up routine has seen every listed module launch.
    bool IsFinished() const { return finished_; }

private:
    platform::Routine StartupRoutine();
    // Starts one entry; a throwing Init is logged and counts as launched.
    void StartEntry(ServiceInstaller& entry);

    ServiceMask _launched = ServiceMask::None;
    // State of the start-up routine.
    std::vector<ServiceInstaller> modules_;
    ServiceMask called_ = ServiceMask::None;
    ServiceMask allModules_ = ServiceMask::None;
    bool finished_ = false;
};

}  // namespace foundation
