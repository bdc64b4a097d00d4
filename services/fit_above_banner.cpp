/*
 * Scales a dialog down and moves it to keep it above the banner and between the optional lines
 * given by keepAbove and keepBelow. Start records the dialog's original y, and Apply, repeated in
 * LateUpdate, measures the room in the parent's units and hands it to FitBetween. That function
 * only computes; Apply writes the scale and position, and returns early while the area and the
 * room stay put.
 */
#include "services/fit_above_banner.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/rect_transform.h"
#include "services/ad_standarts.h"
#include "services/shift_rect.h"

namespace services {

FitAboveBanner::Fit FitAboveBanner::FitFor(glm::vec2 area, glm::vec2 size, float y, float banner,
                                           float margin) {
    return FitBetween(area, size, y, banner, banner, 0.0f, margin);
}

FitAboveBanner::Fit FitAboveBanner::FitBetween(glm::vec2 area, glm::vec2 size, float y,
                                               float banner, float bottom, float top,
                                               float margin) {
    Fit fit;
    if (size.x <= 0.0f || size.y <= 0.0f) return fit;
    bottom = std::max(bottom, banner);
    const float width = area.x - 2.0f * margin;
    const float below = area.y - bottom - 2.0f * margin;  // all the room over the bottom line
    const float between = below - top;                    // and under the top line as well
    // The height allowed never drops below half the room over the bottom line, so a low top line
    // cannot shrink the dialog away. Area height 2000, bottom 200, top 1000 and margin 20 give
    // below 1760 and between 760, so 880 is used.
    const float scale = std::min(width / size.x, std::max(between, below * 0.5f) / size.y);
    fit.scale = std::clamp(scale, 0.0f, 1.0f);
    // Lifted by half the banner, then kept between the bottom line and the top line (the top
    // edge where the dialog is taller than the room between the lines).
    const float half = size.y * fit.scale * 0.5f;
    const float lowest = -area.y * 0.5f + bottom + margin + half;
    const float underTop = area.y * 0.5f - margin - top - half;
    const float highest = std::max(underTop, std::min(area.y * 0.5f - margin - half, lowest));
    // Here y is measured from the area's centre. The inner max keeps the bounds in order, as
    // std::clamp requires, when the area is too small for the bottom line and margins.
    fit.y = std::clamp(y + banner * 0.5f, lowest, std::max(lowest, highest));
    return fit;
}

void FitAboveBanner::Start() {
    if (platform::RectTransform* rt = gameObject()->rectTransform())
        baseY_ = rt->anchoredPosition().y;
    Apply();
}

void FitAboveBanner::LateUpdate() {
    Apply();
}

// Uses the parent and its rect unchecked, so call it only after Apply's null tests.
float FitAboveBanner::FromParentBottom(float line) const {
    const platform::RectTransform* rect = gameObject()->parent()->rectTransform();
    const glm::vec3 local = rect->InverseTransformPoint(glm::vec3(0.0f, line, 0.0f));
    return local.y - rect->rect().yMin();
}

float FitAboveBanner::BottomRoom(glm::vec2 area, float banner) const {
    const std::optional<float> line = keepAbove ? keepAbove() : std::nullopt;
    if (!line) return banner;
    return std::clamp(FromParentBottom(*line), banner, area.y);
}

float FitAboveBanner::TopRoom(glm::vec2 area) const {
    const std::optional<float> line = keepBelow ? keepBelow() : std::nullopt;
    if (!line) return 0.0f;
    return std::clamp(area.y - FromParentBottom(*line), 0.0f, area.y);
}

void FitAboveBanner::Apply() {
    platform::RectTransform* rt = gameObject()->rectTransform();
    platform::GameObject* parent = gameObject()->parent();
    platform::RectTransform* area = parent != nullptr ? parent->rectTransform() : nullptr;
    if (rt == nullptr || area == nullptr) return;
    const glm::vec2 areaSize = area->size();
    const float banner = ShiftRect::Lift(
        AdStandarts::BannerHight(), static_cast<float>(platform::Screen::height()), areaSize.y);
    const glm::vec2 room(BottomRoom(areaSize, banner), TopRoom(areaSize));
    // Compared with the last fit, not the last frame, so slow drift still triggers a refit once it
    // reaches half a unit.
    if (areaSize == fittedFor_ && std::abs(room.x - fittedRoom_.x) < 0.5f &&
        std::abs(room.y - fittedRoom_.y) < 0.5f)
        return;
    fittedFor_ = areaSize;
    fittedRoom_ = room;
    const Fit fit = FitBetween(areaSize, rt->size(), baseY_, banner, room.x, room.y, margin);
    rt->SetLocalScale(glm::vec3(fit.scale, fit.scale, 1.0f));
    rt->SetAnchoredPosition({rt->anchoredPosition().x, fit.y});
}

}  // namespace services
