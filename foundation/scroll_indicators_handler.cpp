/*
 * Hides the down indicator when the content fits at start-up, and otherwise sets it anew at every
 * scroll change. Awake caches both components, Start puts the view back to the top, and Check
 * measures at the end of the frame and subscribes only if there is something to scroll.
 */
#include "foundation/scroll_indicators_handler.h"

#include "platform/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace foundation {

bool ScrollIndicatorsHandler::IsEndOfScroll() const {
    return scroll_ != nullptr && scroll_->verticalNormalizedPosition() <= 0.0f;
}

void ScrollIndicatorsHandler::Awake() {
    scroll_ = gameObject()->GetComponent<platform::ScrollRect>();
    rect_ = gameObject()->rectTransform();
}

void ScrollIndicatorsHandler::Start() {
    if (check_.IsRunning()) StopCoroutine(check_);
    check_ = StartCoroutine(Check());
    if (scroll_ != nullptr) scroll_->SetVerticalNormalizedPosition(1.0f);
}

void ScrollIndicatorsHandler::OnDestroy() {
    scrolled_.Reset();
}

platform::Routine ScrollIndicatorsHandler::Check() {
    co_await platform::EndOfFrame{};
    if (scroll_ == nullptr || rect_ == nullptr) co_return;
    platform::RectTransform* content = scroll_->content();
    const float contentHeight = content != nullptr ? content->rect().height : 0.0f;
    // Equal heights count as fitting: a 600 high view with 600 high content hides the indicator.
    // Missing content counts as 0.
    if (rect_->rect().height >= contentHeight) {
        if (platform::GameObject* indicator = downIndicator.Get()) indicator->SetActive(false);
        co_return;
    }
    scrolled_ = scroll_->onValueChanged().Subscribe(this, &ScrollIndicatorsHandler::OnScroll);
    UpdateIndicator();
}

void ScrollIndicatorsHandler::OnScroll(glm::vec2 /*position*/) {
    UpdateIndicator();
}

void ScrollIndicatorsHandler::UpdateIndicator() {
    if (platform::GameObject* indicator = downIndicator.Get())
        indicator->SetActive(!IsEndOfScroll());
}

}  // namespace foundation
