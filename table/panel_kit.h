#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/color.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace platform

namespace table {

// Small helpers that build the table's dialogs as widget trees, in the units of the table
// canvas (1920 x 1080 reference, y up, positions from the parent's centre).
class PanelKit {
public:
    // The look shared by every dialog of the table.
    static constexpr platform::Color kShade = platform::Color32(0, 0, 0, 150);
    static constexpr platform::Color kFrame = platform::Color32(212, 170, 72);
    static constexpr platform::Color kBody = platform::Color32(18, 38, 66);
    static constexpr platform::Color kRow = platform::Color32(28, 56, 94);
    static constexpr platform::Color kRowAlt = platform::Color32(22, 47, 80);
    static constexpr platform::Color kTitle = platform::Color32(255, 214, 102);
    static constexpr platform::Color kText = platform::Color32(255, 255, 255);
    static constexpr platform::Color kMuted = platform::Color32(170, 190, 215);
    static constexpr platform::Color kGreen = platform::Color32(46, 150, 72);
    static constexpr platform::Color kBlue = platform::Color32(40, 104, 184);
    static constexpr platform::Color kRed = platform::Color32(180, 52, 52);
    static constexpr platform::Color kGrey = platform::Color32(84, 98, 118);
    static constexpr platform::Color kUs = platform::Color32(58, 120, 210);
    static constexpr platform::Color kThem = platform::Color32(200, 64, 64);

    // A rect child of `size` centred on its parent's centre plus `pos`.
    static platform::GameObject* Rect(const std::string& name, platform::GameObject* parent,
                                      glm::vec2 size, glm::vec2 pos = glm::vec2(0.0f));
    // A rect child covering its parent.
    static platform::GameObject* Stretch(const std::string& name, platform::GameObject* parent);

    static platform::Image* AddImage(platform::GameObject* object, platform::Color color,
                                     bool raycastTarget = false);
    // A rounded plate painted at `size` (see PanelArt), with an optional rim and shading.
    static platform::Image* AddPlate(platform::GameObject* object, glm::vec2 size, int radius,
                                     platform::Color fill, platform::Color rim = platform::kClear,
                                     int rimWidth = 0, bool shaded = false,
                                     bool raycastTarget = false);
    // Paints `image` as such a plate, at a new size (a table laid out again).
    static void PaintPlate(platform::Image* image, glm::vec2 size, int radius, platform::Color fill,
                           platform::Color rim = platform::kClear, int rimWidth = 0,
                           bool shaded = false);
    static platform::Image* Plate(const std::string& name, platform::GameObject* parent,
                                  glm::vec2 size, glm::vec2 pos, int radius, platform::Color fill,
                                  platform::Color rim = platform::kClear, int rimWidth = 0,
                                  bool shaded = false);

    // A plain coloured rect.
    static platform::Image* Box(const std::string& name, platform::GameObject* parent,
                                glm::vec2 size, glm::vec2 pos, platform::Color color);

    // A label that does not catch the pointer.
    static platform::Text* Label(
        const std::string& name, platform::GameObject* parent, glm::vec2 size, glm::vec2 pos,
        const std::string& text, int fontSize, platform::Color color = kText,
        platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter, bool bold = false);

    // A coloured button with a centred caption (its child "Label").
    static platform::Button* MakeButton(const std::string& name, platform::GameObject* parent,
                                        glm::vec2 size, glm::vec2 pos, const std::string& caption,
                                        platform::Color color, int fontSize = 40);
    // The caption of a button made by MakeButton.
    static platform::Text* Caption(platform::Button* button);

    // A screen-covering shade that catches every tap under it (what makes a dialog modal).
    static platform::Image* Shade(platform::GameObject* parent, platform::Color color = kShade,
                                  const std::string& name = "Shade");
    // Draws `object` in a layer over every card on the table (the table draws at 0, the
    // interface at 10): a bubble or a tip is read over the hands it overlaps.
    static constexpr int kOverTheCardsOrder = 5;
    static void OverTheCards(platform::GameObject* object);
    static constexpr int kDialogRadius = 28;
    static constexpr int kButtonRadius = 16;

    // A face of a button (and its darker lip below) under `object`, sized `size`.
    static void ButtonFace(platform::GameObject* object, glm::vec2 size, platform::Color color);

    // A framed dialog body: a gold rim with the body inside; returns the body's object.
    static platform::GameObject* Dialog(const std::string& name, platform::GameObject* parent,
                                        glm::vec2 size, glm::vec2 pos = glm::vec2(0.0f));

    // One answer of a question dialog.
    struct Answer {
        std::string name;
        std::string caption;
        platform::Color color;
    };
    // The pieces of a question dialog.
    struct Question {
        platform::GameObject* root = nullptr;  // covers the canvas, on its own sorting layer
        platform::GameObject* body = nullptr;
        platform::Button* left = nullptr;
        platform::Button* right = nullptr;
        platform::Text* message = nullptr;
    };
    // A modal question under `canvasRoot`: shade, dialog, title, message and two answers side
    // by side, `answerWidth` wide and `answerX` off the centre. The root is left active, for
    // the caller to add its component and switch it off.
    static Question QuestionDialog(const std::string& name, platform::GameObject* canvasRoot,
                                   int sortingOrder, const std::string& title,
                                   const std::string& message, const Answer& left,
                                   const Answer& right, float answerWidth = 300.0f,
                                   float answerX = 180.0f);
};

}  // namespace table
