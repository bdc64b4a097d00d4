#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/event.h"

namespace engine {

// What a seat needs of its save-nil offer: showing it and hearing how it ended (true: the
// nil was saved, false: the offer ran out). The save-nil feature supplies the panel and,
// when it creates it, whether the feature is switched on.
class ISaveNilPanelView : public platform::Component {
public:
    platform::Event<bool> OnSaveNilUsed;

    virtual void Show() = 0;

    // Off until the feature hands the view its switch.
    bool IsEnabled() const;
    void SetEnabledSource(std::function<bool()> source);

private:
    std::function<bool()> enabledSource_;
};

}  // namespace engine
