#include "table/save_failure_notice.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/save_status.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"

namespace table {

namespace {

// A landscape table has no room in its header: the team plates fill its middle. The strip hangs
// just under the header there, in the felt above North's cards. A portrait header is taller
// and holds it above the plates.
constexpr glm::vec2 kSize(900.0f, 48.0f);
constexpr glm::vec2 kLandscapeSize(900.0f, 38.0f);
constexpr float kTopGap = 8.0f;
constexpr float kLandscapeTopGap = 136.0f;
// Small enough that the whole message keeps to one line of the strip in either shape.
constexpr int kFontSize = 20;

}  // namespace

SaveFailureNotice* SaveFailureNotice::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Rect("SaveFailureNotice", canvasRoot, kSize);
    platform::RectTransform* place = root->rectTransform();
    place->SetAnchorMin(glm::vec2(0.5f, 1.0f));
    place->SetAnchorMax(glm::vec2(0.5f, 1.0f));
    place->SetPivot(glm::vec2(0.5f, 1.0f));
    platform::GameObject* stripObject = PanelKit::Rect("Strip", root, kSize);
    PanelKit::AddImage(stripObject, platform::kWhite);
    platform::Text* label =
        PanelKit::Label("Text", stripObject, kSize, glm::vec2(0.0f), kText, kFontSize);
    label->SetRichText(false);
    stripObject->SetActive(false);
    auto* notice = root->AddComponent<SaveFailureNotice>();
    notice->strip = stripObject;
    notice->label = label;
    const glm::vec2 screen = platform::Canvas::ScreenSize();
    notice->LayOut(screen.x >= screen.y);
    return notice;
}

void SaveFailureNotice::LayOut(bool landscape) {
    platform::GameObject* stripObject = strip.Get();
    platform::Text* line = label.Get();
    if (stripObject == nullptr || line == nullptr) return;
    const glm::vec2 size = landscape ? kLandscapeSize : kSize;
    platform::RectTransform* place = gameObject()->rectTransform();
    place->SetSizeDelta(size);
    place->SetAnchoredPosition(glm::vec2(0.0f, landscape ? -kLandscapeTopGap : -kTopGap));
    stripObject->rectTransform()->SetSizeDelta(size);
    PanelKit::PaintPlate(stripObject->GetComponent<platform::Image>(), size, 14, PanelKit::kRed,
                         PanelKit::kFrame, 2);
    line->rectTransform()->SetSizeDelta(size - glm::vec2(32.0f, 0.0f));
}

const char* SaveFailureNotice::TextFor(platform::SaveStatus::Cause cause) {
    switch (cause) {
        case platform::SaveStatus::Cause::kWrite:
            return kText;
        case platform::SaveStatus::Cause::kUnreadable:
            return kUnreadableText;
        case platform::SaveStatus::Cause::kNotAlone:
            return kNotAloneText;
    }
    return kText;
}

void SaveFailureNotice::Start() {
    failure_ = platform::SaveStatus::OnFirstFailure().Subscribe([this] { Show(); });
    // A failure before this table existed (at start, or before a reload) is told now.
    if (platform::SaveStatus::NoticePending()) Show();
}

void SaveFailureNotice::OnDestroy() {
    failure_.Reset();
}

void SaveFailureNotice::Show() {
    if (!platform::SaveStatus::NoticePending()) return;
    platform::GameObject* shown = strip.Get();
    if (shown == nullptr) return;
    platform::SaveStatus::MarkNoticeShown();
    if (platform::Text* line = label.Get())
        line->SetText(TextFor(platform::SaveStatus::FirstCause()));
    shown->SetActive(true);
    StartCoroutine(HideLater());
}

platform::Routine SaveFailureNotice::HideLater() {
    co_await platform::WaitForSecondsRealtime{kShowSeconds};
    if (platform::GameObject* shown = strip.Get()) shown->SetActive(false);
}

}  // namespace table
