/*
 * Translates a settings control's id into its analytics event name through a switch; ids without a
 * name leave the switch, get logged and yield nullopt.
 */
#include "foundation/constants.h"

#include "platform/log.h"

namespace foundation {

std::optional<std::string> Constants::Events::GetTitleById(EventButtonId eventId) {
    switch (eventId) {
        case EventButtonId::Table:
            return "setting_table_opened";
        case EventButtonId::Face:
            return "setting_face_opened";
        case EventButtonId::Back:
            return "setting_back_opened";
        case EventButtonId::ContactUs:
            return "setting_contact_us_opened";
        case EventButtonId::Statistics:
            return "setting_statistics_opened";
        case EventButtonId::Rules:
            return "setting_rules_opened";
        case EventButtonId::SlowCardAnimation:
            return "setting_slow_card_animation";
        case EventButtonId::ConfirmCardSelection:
            return "setting_confirm_card_selection";
        case EventButtonId::PlayedCards:
            return "setting_played_cards";
        case EventButtonId::BiddingHint:
            return "setting_bidding_hint";
        case EventButtonId::PlayingHint:
            return "setting_playing_hint";
        case EventButtonId::ConsentPrivacyPolicy:
            return "setting_consent_privacy_policy";
        // There is no default label, so compilers that check enum switches can report a new id
        // left out here. A number outside the enum, such as 4 from scene data, matches no case and
        // ends in the same error as No.
        case EventButtonId::No:
            break;
    }
    platform::Log::Error("Constants.Events.GetTitleById: no event for the settings control id " +
                         std::to_string(static_cast<int>(eventId)));
    return std::nullopt;
}

}  // namespace foundation
