#include "platform/ui/modal_shade.h"

#include <algorithm>

namespace platform {

std::vector<const ModalShade*>& ModalShade::Shown() {
    static std::vector<const ModalShade*> shown;
    return shown;
}

Event<>& ModalShade::Changed() {
    static Event<> changed;
    return changed;
}

bool ModalShade::AnyShown() {
    return !Shown().empty();
}

ModalShade::~ModalShade() {
    // A shade freed without going out of sight first (a world torn down at once) is gone all
    // the same.
    Leave();
}

void ModalShade::OnEnable() {
    Shown().push_back(this);
    Changed().Raise();
}

void ModalShade::OnDisable() {
    Leave();
    Changed().Raise();
}

void ModalShade::Leave() {
    std::vector<const ModalShade*>& shown = Shown();
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
}

}  // namespace platform
