/*
 * Settles the user type and table design from a deep link value, or accepts a design that is
 * already set. Init marks the module ready when the design is not None; OnDeeplinkSuccess splits
 * the value at underscores, stores both choices and then marks it ready. If that throws a
 * std::exception, the install is stored as Organic with the default design, and the module becomes
 * ready even then.
 */
#include "services/conversion_handler.h"

#include <stdexcept>
#include <vector>

#include "foundation/global_settings_manager.h"
#include "platform/log.h"
#include "services/appsflyer_controller.h"

namespace services {

namespace {

// Empty pieces are kept and the result has at least one: "app_" gives "app" and "", and an empty
// text gives a single empty piece, so at(0) in OnDeeplinkSuccess has something to read.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type at = text.find(separator, start);
        pieces.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return pieces;
}

}  // namespace

void ConversionHandler::Init() {
    Run();
}

void ConversionHandler::Run() {
    if (foundation::GlobalSettingsManager::GetGameDesign() != foundation::GameDesign::None)
        isInitialized_ = true;
}

void ConversionHandler::Unsubscribe() {
    deepLink_.Reset();
}

void ConversionHandler::OnDeeplinkSuccess(std::string data) {
    using foundation::GlobalSettingsManager;
    using foundation::UserType;
    try {
        platform::Log::Info("2|  try success");
        Unsubscribe();
        const std::vector<std::string> extractData = Split(data, '_');
        platform::Log::Info("4|   data " + data);
        platform::Log::Info("6|   extractData[0] " + extractData.at(0));
        bool decided = false;
        if (extractData.at(0) == "app") {
            // A value of just "app" has no second piece, so at(1) throws and the catch block
            // decides; pieces after the second are ignored.
            const std::string& appData = extractData.at(1);
            platform::Log::Info("7|   appdata " + appData);
            if (appData == "blck") {
                GlobalSettingsManager::SetUserType(UserType::NonOrganicTarget);
                SetCurrentDesign(foundation::GameDesign::New_4);
                decided = true;
            } else if (appData == "fgn") {
                GlobalSettingsManager::SetUserType(UserType::NonOrganicTarget);
                SetCurrentDesign(foundation::GameDesign::Org);
                decided = true;
            }
        }
        if (!decided) {
            GlobalSettingsManager::SetUserType(UserType::NonOrganicNonTarget);
            SetCurrentDesign(GlobalSettingsManager::DefaultGameDesign);
        }
        // Set last, so whoever waits for readiness finds the type and design already stored.
        isInitialized_ = true;
    } catch (const std::exception& ex) {
        platform::Log::Info("3|   catch (Exception ex)");
        Unsubscribe();
        GlobalSettingsManager::SetUserType(UserType::Organic);
        SetCurrentDesign(GlobalSettingsManager::DefaultGameDesign);
        isInitialized_ = true;
        platform::Log::Warning(std::string("Conversion error: ") + ex.what());
    }
}

void ConversionHandler::SetCurrentDesign(foundation::GameDesign design) {
    foundation::GlobalSettingsManager::SetGameDesign(design);
    platform::Log::Info("SET DESIGN:" + foundation::GlobalSettingsManager::DesignName(design));
}

}  // namespace services
