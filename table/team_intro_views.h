#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace table {

class SpadesStartAnimHandler;

// The intro's own widgets, built by code in place of scene data, in the units of the table
// canvas: a blue and a red team panel lying behind the two score plates (same place and size),
// each with its team label and shown only while the intro runs, the middle of the table where
// they show large, and the two points the name buttons fly from. The plates themselves are the
// score displays the intro hides.
class TeamIntroViews {
public:
    // `tableCentre` is where a panel shows large; the panels go under the plates' parent. The
    // name buttons fly from `leftStart` and `rightStart` (from the middle); by default from
    // just beside the large panel.
    static void Build(SpadesStartAnimHandler* intro, platform::GameObject* tableCentre,
                      platform::RectTransform* usPlate, platform::RectTransform* themPlate,
                      std::optional<glm::vec2> leftStart = std::nullopt,
                      std::optional<glm::vec2> rightStart = std::nullopt);

    // Puts the panels and the name buttons' starts of a built intro where its plates are now
    // (the table laid out again), as Build does.
    static void FollowPlates(SpadesStartAnimHandler* intro,
                             std::optional<glm::vec2> leftStart = std::nullopt,
                             std::optional<glm::vec2> rightStart = std::nullopt);

    // Registers the panels' pictures ("teamintro/...") unless they are registered.
    static void RegisterArt();
};

}  // namespace table
