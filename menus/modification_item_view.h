#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/animation_clip_player.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"
#include "platform/weak_ref.h"

namespace menus {

enum class ModificationItemState : std::int32_t { No = 0, Selection = 1, Lock = 3, NewOpen = 4 };

// What a cell shows in one state: an object, and optionally a second one with it.
struct ModificationItemTuple {
    ModificationItemState state = ModificationItemState::No;
    platform::WeakRef<platform::GameObject> value;
    platform::WeakRef<platform::GameObject> optinalValue;
};

// One cell of a customization grid: the item's preview and its state (selected, locked with
// the coins it needs, newly unlocked, or plain).
class ModificationItemView : public platform::Component, public platform::IPointerClickHandler {
public:
    // Scene data.
    platform::WeakRef<foundation::AnimationClipPlayer> Animation;  // played once when first seen
    platform::WeakRef<platform::RectTransform> rectTransform;
    platform::WeakRef<platform::Image> previewImage;
    platform::WeakRef<platform::Text> textCountNeedWin;
    platform::WeakRef<platform::Text> textCaption;  // optional: the item's name
    std::vector<platform::WeakRef<platform::GameObject>> animationObjects;
    std::vector<ModificationItemTuple> tupleStates;

    // Raised when the cell has been seen on screen.
    platform::Event<> onVisibleEvent;
    // Raised with the cell's id when it is tapped.
    platform::Event<int> clickedEvent;

    ModificationItemState State() const { return state_; }
    std::int32_t ID() const { return id_; }
    void SetID(std::int32_t id) { id_ = id; }
    bool HasPlayedNewOpen() const { return played_; }

    // The preview (drawn at its own proportions).
    void SetPreview(platform::SpritePtr sprite);
    void SetCountNeedWin(int count);
    void SetCaption(const std::string& caption);
    void SetState(ModificationItemState state);
    // Plays the "new" animation, the first time only.
    void PlayNewOpen();
    void VisibleEvent() { onVisibleEvent.Raise(); }

    void OnPointerClick(const platform::PointerEventData& eventData) override;
    void OnDisable() override;

protected:
    virtual void SetStateHook(ModificationItemState /*state*/) {}

private:
    ModificationItemState state_ = ModificationItemState::No;
    std::int32_t id_ = 0;
    bool played_ = false;
};

// A music cell: its preview is tinted red while selected.
class MusicModificationItemView : public ModificationItemView {
protected:
    void SetStateHook(ModificationItemState state) override;
};

}  // namespace menus
