/*
 * Fills the labels of a team's stats panel and lays out the rows that such panels are built from.
 * Score changes either write the text at once or run a counting tween, with the label itself as
 * the tween's target so that a later change can find and stop it. The rows helpers share one
 * geometry, measured from the middle of the strip: a caption area at the left, then equal columns.
 */
#include "table/team_base_stats_panel_handler.h"

#include "platform/game_object.h"
#include "platform/tween_manager.h"
#include "platform/tweens.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"

namespace table {

platform::Color TeamBaseStatsPanelHandler::ToColor(const Rgb& rgb) {
    // Maps 0..255 channels to 0..1, so 51 becomes 0.2; alpha is always opaque.
    return platform::Color{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

platform::Color TeamBaseStatsPanelHandler::GetColorByValue(int value) const {
    if (value > 0) return ToColor(positiveColor);
    if (value < 0) return ToColor(negativeColor);
    return ToColor(normalColor);
}

void TeamBaseStatsPanelHandler::SetColored(platform::Text* label, int value,
                                           const std::string& text) const {
    if (label == nullptr) return;
    label->SetColor(GetColorByValue(value));
    label->SetText(text);
}

void TeamBaseStatsPanelHandler::SetPlain(platform::Text* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void TeamBaseStatsPanelHandler::SetTotalBags(int value) {
    SetPlain(TotalBags(), std::to_string(value));
}

void TeamBaseStatsPanelHandler::SetTotalScore(int value, bool animate) {
    platform::Text* label = TotalScore();
    if (label == nullptr) return;
    // A new value replaces a count still running.
    platform::TweenManager::Instance().Kill(label);
    if (animate)
        AnimateText(label, 0, value, kCountSeconds);
    else
        label->SetText(std::to_string(value));
}

void TeamBaseStatsPanelHandler::ClearAll() {
    SetTotalScore(0, false);
    SetTotalBags(0);
}

platform::TweenPtr TeamBaseStatsPanelHandler::AnimateText(platform::Text* label, int start, int end,
                                                          float duration) {
    // Callers must be ready for a null tween when there is no label.
    if (label == nullptr) return nullptr;
    // One count per label: a new one replaces the one still running.
    platform::TweenManager::Instance().Kill(label);
    // Shows the start value right away, without waiting for the tween's first step.
    label->SetText(std::to_string(start));
    // Shared by the getter and the setter below, which both outlive this call.
    auto current = std::make_shared<int>(start);
    // The label may be destroyed while the count runs; the setter then skips the text.
    platform::WeakRef<platform::Text> ref(label);
    // SetTarget at the end of this chain is what lets Kill(label) find this tween.
    return platform::DOTo([current] { return *current; },
                          [current, ref](int v) {
                              *current = v;
                              if (ref) ref->SetText(std::to_string(v));
                          },
                          end, duration)
        ->SetTarget(label);
}

namespace rows {

std::vector<float> ColumnCenters(float width, float captionWidth, int columns) {
    std::vector<float> centers;
    // Also keeps the division below away from zero.
    if (columns <= 0) return centers;
    // With width 1000, captionWidth 200 and 4 columns, cell is 200 and left is -300, so the
    // centers are -200, 0, 200 and 400 and the last column ends at the strip's right edge, 500.
    const float cell = (width - captionWidth) / static_cast<float>(columns);
    const float left = -width * 0.5f + captionWidth;
    for (int i = 0; i < columns; ++i)
        centers.push_back(left + cell * (static_cast<float>(i) + 0.5f));
    return centers;
}

platform::GameObject* MakeStrip(const std::string& name, platform::GameObject* parent,
                                engine::Team::SideType side, glm::vec2 pos, glm::vec2 size,
                                float captionWidth) {
    const bool us = side == engine::Team::SideType::Us;
    platform::GameObject* strip = PanelKit::Rect(name, parent, size, pos);
    PanelKit::AddImage(strip, us ? PanelKit::kRow : PanelKit::kRowAlt);
    // A band in the team's colour under its caption.
    PanelKit::Box("TeamBand", strip, glm::vec2(captionWidth, size.y),
                  glm::vec2(-size.x * 0.5f + captionWidth * 0.5f, 0.0f),
                  us ? PanelKit::kUs : PanelKit::kThem);
    PanelKit::Label("Team", strip, glm::vec2(captionWidth, size.y),
                    glm::vec2(-size.x * 0.5f + captionWidth * 0.5f, 0.0f), us ? "US" : "THEM",
                    static_cast<int>(size.y * 0.42f), PanelKit::kText,
                    platform::TextAnchor::MiddleCenter, true);
    return strip;
}

// x is the cell's center measured from the middle of the strip, as ColumnCenters returns it. The
// text stays "0" until a value is set.
platform::Text* Cell(const std::string& name, platform::GameObject* strip, float x, float width,
                     float height, int fontSize, bool bold) {
    return PanelKit::Label(name, strip, glm::vec2(width, height), glm::vec2(x, 0.0f), "0", fontSize,
                           PanelKit::kText, platform::TextAnchor::MiddleCenter, bold);
}

void Header(platform::GameObject* parent, const std::vector<std::string>& captions, glm::vec2 pos,
            float width, float captionWidth, float height) {
    platform::GameObject* header = PanelKit::Rect("Header", parent, glm::vec2(width, height), pos);
    // Captions line up with the cells below only if the strips use the same width, captionWidth
    // and number of columns.
    const std::vector<float> xs =
        ColumnCenters(width, captionWidth, static_cast<int>(captions.size()));
    // Same cell width as in ColumnCenters; an empty list is handled apart to avoid dividing by
    // zero.
    const float cell = captions.empty() ? 0.0f : (width - captionWidth) / captions.size();
    for (std::size_t i = 0; i < captions.size(); ++i)
        PanelKit::Label("Caption" + std::to_string(i), header, glm::vec2(cell, height),
                        glm::vec2(xs[i], 0.0f), captions[i], static_cast<int>(height * 0.45f),
                        PanelKit::kMuted);
}

}  // namespace rows

}  // namespace table
