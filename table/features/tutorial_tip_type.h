#pragma once

#include <cstdint>

namespace table {

// The tutorial's tips, numbered as stored in "archived_tips".
enum class TutorialTipType : std::int32_t {
    OthersFirstWinTrickSimple = 0,
    PlayerFirstTakeTrickSimple = 1,
    FirstTakeTrickWithSpades = 2,
    PartnersTakeAllTricks = 3,  // has a text but nothing shows it
    CardNotAllowedFollow = 4,
    CardNotAllowedLead = 5,
};

}  // namespace table
