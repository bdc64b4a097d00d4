#pragma once

namespace foundation {

// The start menu that GameManager shows on the first table load and hides on later ones.
// Implemented by the start menu component.
class IStartMenu {
public:
    virtual ~IStartMenu() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace foundation
