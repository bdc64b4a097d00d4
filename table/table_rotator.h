#pragma once

#include "platform/component.h"

namespace table {

// Turns the portrait table art a quarter turn when the screen is not portrait.
class TableRotator : public platform::Component {
public:
    void Start() override;
};

}  // namespace table
