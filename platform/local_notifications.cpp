/*
 * Keeps scheduled notifications in memory and mirrors them to a JSON file; scheduling one only
 * logs what would be shown. The first Initialize loads the file, and scheduling before it is
 * refused. Changes go through PostFlush, which queues one write for the main thread however many
 * changes come before it runs, and Flush then rewrites the whole file. The functions share one
 * State and take no lock.
 */
#include "platform/local_notifications.h"

#include <nlohmann/json.hpp>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/main_thread_queue.h"
#include "platform/time.h"

namespace platform {

namespace {

struct State {
    bool initialized = false;
    bool flushPosted = false;
    std::filesystem::path path;
    std::vector<NotificationChannel> channels;
    std::vector<PendingNotification> pending;
};

State& S() {
    static State state;
    return state;
}

// Local time, "yyyy-MM-ddTHH:mm:ss".
std::string FormatLocal(std::chrono::system_clock::time_point t) {
    // Fractions of a second are lost here, so a fire time read back from the file is a whole
    // second.
    std::tm local = CalendarClock::ToLocal(t);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return buffer;
}

bool ParseLocal(const std::string& text, std::chrono::system_clock::time_point& out) {
    std::tm local{};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // All six numbers must convert; text that stops short, such as a date without a time, is
    // refused and leaves `out` untouched.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return false;
    // std::tm counts years from 1900 and months from 0: year 2030 is stored as 130 and month 3 as
    // 2.
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // Negative means unknown in the C convention: the text does not record whether daylight saving
    // applied.
    local.tm_isdst = -1;
    out = CalendarClock::FromLocal(local);
    return true;
}

void Load() {
    std::optional<std::string> text = Files::ReadText(LocalNotifications::Path());
    if (!text) return;
    // Refused text becomes a null value, so it takes the same warning path as a document of the
    // wrong shape.
    nlohmann::json json = Json::Parse(*text).value_or(nlohmann::json());
    if (!json.is_object() || !json.contains("pending") || !json["pending"].is_array()) {
        Log::Warning("[Notifications] notifications.json could not be read; starting empty");
        return;
    }
    S().pending.clear();
    for (const nlohmann::json& item : json["pending"]) {
        if (!item.is_object()) continue;
        PendingNotification n;
        n.id = item.value("id", 0);
        n.badgeNumber = item.value("badgeNumber", 0);
        n.title = item.value("title", "");
        n.body = item.value("body", "");
        n.channel = item.value("channel", "");
        n.smallIcon = item.value("smallIcon", "");
        n.largeIcon = item.value("largeIcon", "");
        // An entry without a usable time is dropped alone; the others still load.
        if (!ParseLocal(item.value("fireTime", ""), n.fireTime)) continue;
        S().pending.push_back(std::move(n));
    }
}

void PostFlush() {
    if (S().flushPosted) return;
    S().flushPosted = true;
    MainThreadQueue::Post([] {
        // The flag is checked again when the task runs: a direct Flush or a Reset in the meantime
        // clears it, and the queued write is then skipped.
        if (S().flushPosted) LocalNotifications::Flush();
    });
}

}  // namespace

void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    S().channels = channels;
    // A repeated call replaces the channels but does not reread the file, which would discard
    // changes not yet written.
    if (!S().initialized) Load();
    S().initialized = true;
}

bool LocalNotifications::IsInitialized() {
    return S().initialized;
}

void LocalNotifications::CancelAllNotifications() {
    if (S().pending.empty()) return;
    S().pending.clear();
    Log::Info("[Notifications] every pending notification cancelled");
    PostFlush();
}

void LocalNotifications::ScheduleNotification(const PendingNotification& notification) {
    if (!S().initialized) {
        Log::Warning("[Notifications] scheduled before the channels were set up; dropped");
        return;
    }
    PendingNotification n = notification;
    // A notification that names no channel takes the first one given to Initialize; with no
    // channels it stays unnamed.
    if (n.channel.empty() && !S().channels.empty()) n.channel = S().channels.front().id;
    Log::Info("[Notifications] at " + FormatLocal(n.fireTime) + " would show \"" + n.title +
              "\": " + n.body);
    S().pending.push_back(std::move(n));
    PostFlush();
}

// This is the live list, not a copy: scheduling or cancelling while iterating over it can
// invalidate the iterators.
const std::vector<PendingNotification>& LocalNotifications::Pending() {
    return S().pending;
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() {
    return S().channels;
}

void LocalNotifications::Flush() {
    // Cleared first, so a change after this write queues a new one.
    S().flushPosted = false;
    nlohmann::ordered_json json;
    // Channels are written out, but Load reads back only the pending entries; channels come from
    // Initialize.
    json["channels"] = nlohmann::ordered_json::array();
    for (const NotificationChannel& c : S().channels)
        json["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}});
    json["pending"] = nlohmann::ordered_json::array();
    for (const PendingNotification& n : S().pending) {
        json["pending"].push_back({{"id", n.id},
                                   {"badgeNumber", n.badgeNumber},
                                   {"title", n.title},
                                   {"body", n.body},
                                   {"channel", n.channel},
                                   {"fireTime", FormatLocal(n.fireTime)},
                                   {"smallIcon", n.smallIcon},
                                   {"largeIcon", n.largeIcon}});
    }
    // Texts come from scene data; replace bad UTF-8 rather than fail the write.
    Files::WriteAtomic(Path(), json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalNotifications::SetPath(std::filesystem::path path) {
    S().path = std::move(path);
}

std::filesystem::path LocalNotifications::Path() {
    return S().path.empty() ? DataFolder::Path() / "notifications.json" : S().path;
}

void LocalNotifications::Reset() {
    // The path outlives the reset, so a folder chosen through SetPath stays in force; the file
    // itself is not touched.
    std::filesystem::path path = S().path;
    S() = State{};
    S().path = std::move(path);
}

}  // namespace platform
