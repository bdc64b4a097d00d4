/*
 * Builds the common parts of the table's panels from a few layers. Rect and Stretch make placed
 * objects, AddImage and AddPlate give them a surface, and buttons, dialogs and the two-answer
 * question are put together from those. Plates get their picture through a PanelArt sprite name.
 * Creation order matters throughout, since later siblings are drawn over earlier ones: lip before
 * face before caption, shade before dialog.
 */
#include "table/panel_kit.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_shade.h"
#include "table/panel_art.h"

namespace table {

using platform::GameObject;

// `pos` is the offset of the object's centre from its parent's centre, and since both anchors
// coincide, `size` is its real size whatever the parent measures.
GameObject* PanelKit::Rect(const std::string& name, GameObject* parent, glm::vec2 size,
                           glm::vec2 pos) {
    GameObject* object = GameObject::Create(name, parent, true);
    platform::RectTransform* rt = object->rectTransform();
    rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return object;
}

// With the anchors in opposite corners and no size delta, the object takes its parent's size and
// follows it when that changes.
GameObject* PanelKit::Stretch(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent, true);
    platform::RectTransform* rt = object->rectTransform();
    rt->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetSizeDelta(glm::vec2(0.0f));
    rt->SetAnchoredPosition(glm::vec2(0.0f));
    return object;
}

platform::Image* PanelKit::AddImage(GameObject* object, platform::Color color, bool raycastTarget) {
    auto* image = object->AddComponent<platform::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

platform::Image* PanelKit::AddPlate(GameObject* object, glm::vec2 size, int radius,
                                    platform::Color fill, platform::Color rim, int rimWidth,
                                    bool shaded, bool raycastTarget) {
    // The image is tinted white so that the painted colours come through unchanged.
    platform::Image* image = AddImage(object, platform::kWhite, raycastTarget);
    PaintPlate(image, size, radius, fill, rim, rimWidth, shaded);
    return image;
}

void PanelKit::PaintPlate(platform::Image* image, glm::vec2 size, int radius, platform::Color fill,
                          platform::Color rim, int rimWidth, bool shaded) {
    PanelArt::Plate plate;
    // The picture needs whole pixels, so its size is rounded, while the sprite keeps the exact
    // size it was given. Calling this again on the same image swaps in a new look without
    // rebuilding the object.
    plate.size =
        glm::ivec2(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    plate.radius = radius;
    plate.fill = fill;
    plate.rim = rim;
    plate.rimWidth = rimWidth;
    plate.shaded = shaded;
    image->SetSprite(platform::MakeSprite(PanelArt::SpriteName(plate), size));
}

platform::Image* PanelKit::Plate(const std::string& name, GameObject* parent, glm::vec2 size,
                                 glm::vec2 pos, int radius, platform::Color fill,
                                 platform::Color rim, int rimWidth, bool shaded) {
    return AddPlate(Rect(name, parent, size, pos), size, radius, fill, rim, rimWidth, shaded);
}

// The lip is the face's colour at 55 percent with its alpha kept: a channel of 0.8 becomes 0.44.
// It sits 6 units lower, so only its bottom edge shows. The face is the part that takes the press.
void PanelKit::ButtonFace(GameObject* object, glm::vec2 size, platform::Color color) {
    Plate("Lip", object, size, glm::vec2(0.0f, -6.0f), kButtonRadius,
          color * glm::vec4(0.55f, 0.55f, 0.55f, 1.0f));
    AddPlate(Stretch("Face", object), size, kButtonRadius, color, platform::kClear, 0, true, true);
}

platform::Image* PanelKit::Box(const std::string& name, GameObject* parent, glm::vec2 size,
                               glm::vec2 pos, platform::Color color) {
    return AddImage(Rect(name, parent, size, pos), color);
}

platform::Text* PanelKit::Label(const std::string& name, GameObject* parent, glm::vec2 size,
                                glm::vec2 pos, const std::string& text, int fontSize,
                                platform::Color color, platform::TextAnchor alignment, bool bold) {
    auto* label = Rect(name, parent, size, pos)->AddComponent<platform::Text>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    if (bold) label->SetFontStyle(platform::Text::FontStyle::Bold);
    // The text lets taps through, so a press on a caption still lands on the button's face beneath
    // it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

platform::Button* PanelKit::MakeButton(const std::string& name, GameObject* parent, glm::vec2 size,
                                       glm::vec2 pos, const std::string& caption,
                                       platform::Color color, int fontSize) {
    GameObject* object = Rect(name, parent, size, pos);
    // A darker lip under the face gives the button some depth.
    ButtonFace(object, size, color);
    // Caption finds this text by the name "Label"; the two have to stay the same.
    Label("Label", object, size, glm::vec2(0.0f), caption, fontSize, kText,
          platform::TextAnchor::MiddleCenter, true);
    return object->AddComponent<platform::Button>();
}

// Gives null for a null button or one without a "Label" child, so callers need to check the
// result.
platform::Text* PanelKit::Caption(platform::Button* button) {
    if (button == nullptr) return nullptr;
    GameObject* label = button->gameObject()->Find("Label");
    return label != nullptr ? label->GetComponent<platform::Text>() : nullptr;
}

// Add this before the content it should lie behind; whatever is added to `parent` later is drawn
// over it.
platform::Image* PanelKit::Shade(GameObject* parent, platform::Color color,
                                 const std::string& name) {
    GameObject* shade = Stretch(name, parent);
    shade->AddComponent<platform::ModalShade>();
    return AddImage(shade, color, true);
}

// Overriding the sorting gives the object an order of its own instead of its place in the parent's
// canvas.
void PanelKit::OverTheCards(GameObject* object) {
    auto* layer = object->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kOverTheCardsOrder);
}

// Returns the inner body, not the frame; contents are placed from the body's centre, which is also
// the frame's. To move or hide the whole dialog, act on the frame or on something above it.
GameObject* PanelKit::Dialog(const std::string& name, GameObject* parent, glm::vec2 size,
                             glm::vec2 pos) {
    GameObject* frame = Rect(name, parent, size, pos);
    // A soft shadow under the dialog lifts it off the table.
    Plate("Shadow", frame, size + glm::vec2(24.0f), glm::vec2(0.0f, -10.0f), kDialogRadius + 12,
          platform::Color32(0, 0, 0, 90));
    // The plate catches taps so that a press on the dialog's empty parts goes nowhere.
    AddPlate(Stretch("Plate", frame), size, kDialogRadius, kBody, kFrame, 6, true, true);
    // Taking off 12 leaves out the 6 units of rim on each side: a 900 x 520 dialog has a body of
    // 888 x 508.
    return Rect("Body", frame, size - glm::vec2(12.0f));
}

// Lays out the question on its own sorted layer and returns its pieces. No listener is attached to
// either answer; the caller does that through `left` and `right`.
PanelKit::Question PanelKit::QuestionDialog(const std::string& name, GameObject* canvasRoot,
                                            int sortingOrder, const std::string& title,
                                            const std::string& message, const Answer& left,
                                            const Answer& right, float answerWidth, float answerX) {
    Question question;
    question.root = Stretch(name, canvasRoot);
    auto* layer = question.root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(sortingOrder);
    Shade(question.root);
    question.body = Dialog("Dialog", question.root, glm::vec2(900.0f, 460.0f));
    Label("Title", question.body, glm::vec2(820.0f, 80.0f), glm::vec2(0.0f, 150.0f), title, 52,
          kTitle, platform::TextAnchor::MiddleCenter, true);
    question.message = Label("Message", question.body, glm::vec2(760.0f, 120.0f),
                             glm::vec2(0.0f, 30.0f), message, 34, kText);
    const glm::vec2 answerSize(answerWidth, 96.0f);
    // The answers sit at equal distances either side of the centre, so `answerX` must be more than
    // half of `answerWidth` to keep them apart: above 170 for a width of 340.
    question.left = MakeButton(left.name, question.body, answerSize, glm::vec2(-answerX, -140.0f),
                               left.caption, left.color, 40);
    question.right = MakeButton(right.name, question.body, answerSize, glm::vec2(answerX, -140.0f),
                                right.caption, right.color, 40);
    return question;
}

}  // namespace table
