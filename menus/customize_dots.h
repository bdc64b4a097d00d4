#pragma once

#include "menus/base_dot.h"
#include "menus/i_modification_collection.h"

namespace menus {

// A dot that is on while its collection holds an unlocked item not seen yet. It follows the
// coin balance (items unlocking) and the stored seen states (items seen).
class BaseCustomizeDot : public BaseDot {
public:
    void UpdateState();
    void StartHook() override;
    void OnDestroyHook() override;

protected:
    // The collection to watch (null when there is none).
    virtual IModificationCollection* SetCollection() = 0;

private:
    IModificationCollection* collection_ = nullptr;
    bool setUp_ = false;
    platform::Subscription coinChanged_;
    platform::Subscription closeStateChanged_;
};

class TableDot : public BaseCustomizeDot {
protected:
    IModificationCollection* SetCollection() override;
};

class FrontsCardDot : public BaseCustomizeDot {
protected:
    IModificationCollection* SetCollection() override;
};

class CardBackDot : public BaseCustomizeDot {
protected:
    IModificationCollection* SetCollection() override;
};

class MusicDot : public BaseCustomizeDot {
protected:
    IModificationCollection* SetCollection() override;
};

}  // namespace menus
