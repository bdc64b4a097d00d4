#pragma once

#include <map>
#include <string>

#include "table/features/tutorial_tip_type.h"

namespace table {

// One tip bubble's content.
struct TutorialTip {
    // The bubble's text; the follow-suit tip holds one "{0}" that receives a suit number.
    std::string template_;
    // Seconds the bubble stays at rest before it shrinks away.
    float time = 3.0f;
    // The bubble closes as soon as the player taps a playable card.
    bool hideOnCardPlay = false;
};

using TutorialViewData = std::map<TutorialTipType, TutorialTip>;

// The tutorial's tip table.
struct TutorialSettings {
    TutorialViewData tutorialViewData;

    // The game's own tips: an entry for every tip type.
    static const TutorialSettings& Default();
};

// `tipTemplate` with every "{0}" replaced by the symbol of the suit numbered `suit` (1 diamonds
// to 4 spades, in the suit's colour); an unknown number is written as the number.
std::string FormatSuitTip(const std::string& tipTemplate, int suit);

}  // namespace table
