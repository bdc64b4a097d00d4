#pragma once

#include <array>
#include <vector>

#include "engine/animation_value.h"
#include "engine/i_spades_start_anim_handler.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui/sprite.h"

namespace engine {
class Player;
class Team;
}  // namespace engine

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace platform

namespace table {

// The intro of both teams before each hand: each team's panel pops up large in the middle,
// the name buttons of its seats fly from the panel's sides to their places, and the panel goes
// back to its place and turns into the team's score plate. The controller waits for it.
class SpadesStartAnimHandler : public platform::Component, public engine::ISpadesStartAnimHandler {
public:
    // Scene data. Durations marked as scaled in the intro are multiplied by this factor.
    float animationSpeedMultiplier = 1.0f;
    // The first team's panel (blue) and every later team's (red); each carries an Image.
    platform::RectTransform* blueTeamPanel = nullptr;
    platform::GameObject* blueObjectText = nullptr;
    platform::RectTransform* redTeamPanel = nullptr;
    platform::GameObject* redObjectText = nullptr;
    // Where the first and the other seat's name button start their flight.
    platform::Transform* playerLeftPos = nullptr;
    platform::Transform* playerRightPos = nullptr;
    // The middle of the table, where a panel shows large.
    platform::RectTransform* panelPos = nullptr;
    // The panels' pictures between intros.
    platform::SpritePtr usSprite;
    platform::SpritePtr themSprite;
    // The picture a panel takes once back at its place, by its team's side.
    platform::SpritePtr usReplacement;
    platform::SpritePtr themReplacemet;
    // Hidden during the intro and popped in after it.
    std::vector<platform::GameObject*> toEnableOnAnimEnd;
    // The score displays of side Us and side Them.
    platform::GameObject* usScoreObj = nullptr;
    platform::GameObject* themScoreObj = nullptr;

    // The whole intro; `teams` in the controller's order (the first gets the blue panel). The
    // timing is the controller's; the intro's own durations do not depend on it.
    platform::Routine AnimateTeams(engine::AnimationValue timing,
                                   std::array<engine::Player*, 4> players,
                                   std::vector<engine::Team*> teams) override;
    // Pops in the objects the intro kept hidden; started at the end of the intro.
    platform::Routine EnableObjectsAnim();

private:
    // One team's pass: pop-up with the name buttons' flight, then the way back.
    platform::Routine AnimateTeam(engine::AnimationValue timing, engine::Team* team, bool first);

    bool warnedMissingPanel_ = false;
};

}  // namespace table
