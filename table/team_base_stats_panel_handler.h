#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/team.h"
#include "platform/component.h"
#include "platform/tween.h"
#include "platform/ui/color.h"
#include "platform/weak_ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace table {

// One team's score row: total score and carried bags, with colours by sign and a counting
// animation. The full, short and compact rows derive from it.
class TeamBaseStatsPanelHandler : public platform::Component {
public:
    using Rgb = std::array<int, 3>;

    platform::WeakRef<platform::Text> totalScore;
    platform::WeakRef<platform::Text> totalBags;
    Rgb positiveColor{11, 159, 8};
    Rgb negativeColor{255, 0, 0};
    Rgb normalColor{255, 255, 255};

    platform::Text* TotalScore() const { return totalScore.Get(); }
    platform::Text* TotalBags() const { return totalBags.Get(); }

    virtual void SetTotalBags(int value);
    virtual void ClearAll();
    // With `animate` the label counts from 0 to `value` over kCountSeconds.
    void SetTotalScore(int value, bool animate);

    // positiveColor above 0, negativeColor below, normalColor at 0.
    platform::Color GetColorByValue(int value) const;

    // Counts `label` from `start` to `end` over `duration` with the default ease, showing the
    // current integer after every step. The tween dies with the label.
    static platform::TweenPtr AnimateText(platform::Text* label, int start, int end,
                                          float duration);

    static constexpr float kCountSeconds = 0.5f;

protected:
    // Colour first, then the text.
    void SetColored(platform::Text* label, int value, const std::string& text) const;
    static void SetPlain(platform::Text* label, const std::string& text);
    static platform::Color ToColor(const Rgb& rgb);
};

// Layout helpers of the score rows: a row strip with a team caption on the left and equal
// value columns after it.
namespace rows {

// The centres of `columns` value columns after a caption column of `captionWidth`, for a row
// of `width` centred on 0.
std::vector<float> ColumnCenters(float width, float captionWidth, int columns);
// The row's strip and its team caption ("US" / "THEM").
platform::GameObject* MakeStrip(const std::string& name, platform::GameObject* parent,
                                engine::Team::SideType side, glm::vec2 pos, glm::vec2 size,
                                float captionWidth);
// A value cell.
platform::Text* Cell(const std::string& name, platform::GameObject* strip, float x, float width,
                     float height, int fontSize, bool bold = false);
// A caption row above the rows.
void Header(platform::GameObject* parent, const std::vector<std::string>& captions, glm::vec2 pos,
            float width, float captionWidth, float height);

}  // namespace rows

}  // namespace table
