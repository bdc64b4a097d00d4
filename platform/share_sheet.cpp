/*
 * Appends each share request to one process-wide list and logs its title, text and file; Shared
 * returns that same list by reference, so a later Share or Reset changes what the caller sees.
 */
#include "platform/share_sheet.h"

#include "platform/log.h"

namespace platform {

namespace {
std::vector<ShareSheet::Request>& SharedList() {
    static std::vector<ShareSheet::Request> shared;
    return shared;
}
}  // namespace

void ShareSheet::Share(const Request& request) {
    SharedList().push_back(request);
    Log::Info("[ShareSheet] share \"" + request.title + "\" \"" + request.text + "\" " +
              request.file);
}

const std::vector<ShareSheet::Request>& ShareSheet::Shared() {
    return SharedList();
}

void ShareSheet::Reset() {
    SharedList().clear();
}

}  // namespace platform
