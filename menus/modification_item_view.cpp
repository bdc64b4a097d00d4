/*
 * Turns a cell's state into the set of scene objects switched on, and reports taps with the cell's
 * id. Scene references are weak and checked at each use, so a cell without a label, picture or
 * animation still works. SetState does the switching, then calls SetStateHook, where a subclass
 * adds its own look. The played_ flag ties PlayNewOpen to OnDisable and is not reset, so hiding
 * and showing a cell does not replay its animation.
 */
#include "menus/modification_item_view.h"

#include <string>

namespace menus {

void ModificationItemView::SetPreview(platform::SpritePtr sprite) {
    platform::Image* image = previewImage.Get();
    if (image == nullptr) return;
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
}

void ModificationItemView::SetCountNeedWin(int count) {
    if (platform::Text* label = textCountNeedWin.Get()) label->SetText(std::to_string(count));
}

void ModificationItemView::SetCaption(const std::string& caption) {
    if (platform::Text* label = textCaption.Get()) label->SetText(caption);
}

void ModificationItemView::SetState(ModificationItemState state) {
    state_ = state;
    if (!tupleStates.empty()) {
        // Everything goes off before the matching tuple goes on, so an object shared by two tuples
        // ends up on.
        for (ModificationItemTuple& tuple : tupleStates) {
            if (platform::GameObject* v = tuple.value.Get()) v->SetActive(false);
            if (platform::GameObject* o = tuple.optinalValue.Get()) o->SetActive(false);
        }
        if (state != ModificationItemState::No) {
            bool matched = false;
            for (ModificationItemTuple& tuple : tupleStates) {
                if (tuple.state != state) continue;
                if (platform::GameObject* v = tuple.value.Get()) v->SetActive(true);
                if (platform::GameObject* o = tuple.optinalValue.Get()) o->SetActive(true);
                matched = true;
                break;
            }
            // A state without a tuple leaves the objects off and skips the hook; with no tuples at
            // all the hook still runs.
            if (!matched) return;
        }
    }
    SetStateHook(state);
}

void ModificationItemView::PlayNewOpen() {
    if (played_) return;
    played_ = true;
    if (foundation::AnimationClipPlayer* anim = Animation.Get()) anim->Play();
}

void ModificationItemView::OnPointerClick(const platform::PointerEventData& /*eventData*/) {
    clickedEvent.Raise(id_);
}

void ModificationItemView::OnDisable() {
    if (!played_) return;
    if (foundation::AnimationClipPlayer* anim = Animation.Get()) anim->Stop();
    // Hidden explicitly, so an animation stopped midway does not leave its objects showing when
    // the cell returns.
    for (auto& object : animationObjects)
        if (platform::GameObject* o = object.Get()) o->SetActive(false);
}

void MusicModificationItemView::SetStateHook(ModificationItemState state) {
    platform::Image* image = previewImage.Get();
    if (image == nullptr) return;
    // White in the other states takes the red off again once the selection moves on.
    image->SetColor(state == ModificationItemState::Selection ? platform::Color{1, 0, 0, 1}
                                                              : platform::Color{1, 1, 1, 1});
}

}  // namespace menus
