#include "services/fit_above_banner.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/rect_transform.h"
#include "services/ad_standarts.h"
#include "services/shift_rect.h"

namespace services {

FitAboveBanner::Fit FitAboveBanner::FitFor(glm::vec2 area, glm::vec2 size, float y, float banner,
                                           float margin) {
    Fit fit;
    if (size.x <= 0.0f || size.y <= 0.0f) return fit;
    const float width = area.x - 2.0f * margin;
    const float height = area.y - banner - 2.0f * margin;
    fit.scale = std::clamp(std::min(width / size.x, height / size.y), 0.0f, 1.0f);
    // Lifted by half the banner, then kept between the banner and the top edge.
    const float half = size.y * fit.scale * 0.5f;
    const float lowest = -area.y * 0.5f + banner + margin + half;
    const float highest = area.y * 0.5f - margin - half;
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

void FitAboveBanner::Apply() {
    platform::RectTransform* rt = gameObject()->rectTransform();
    platform::GameObject* parent = gameObject()->parent();
    platform::RectTransform* area = parent != nullptr ? parent->rectTransform() : nullptr;
    if (rt == nullptr || area == nullptr) return;
    const glm::vec2 areaSize = area->size();
    if (areaSize == fittedFor_) return;
    fittedFor_ = areaSize;
    const float banner = ShiftRect::Lift(
        AdStandarts::BannerHight(), static_cast<float>(platform::Screen::height()), areaSize.y);
    const Fit fit = FitFor(areaSize, rt->size(), baseY_, banner, margin);
    rt->SetLocalScale(glm::vec3(fit.scale, fit.scale, 1.0f));
    rt->SetAnchoredPosition({rt->anchoredPosition().x, fit.y});
}

}  // namespace services
