#pragma once

#include <string>
#include <vector>

namespace platform {

// Local stand-in for the share sheet. The desktop has none, so a share is logged and recorded;
// its file stays where it was saved.
class ShareSheet {
public:
    struct Request {
        std::string title;
        std::string text;
        std::string file;
    };
    static void Share(const Request& request);
    static const std::vector<Request>& Shared();
    static void Reset();
};

}  // namespace platform
