#pragma once

#include <cstdint>

namespace platform {

// A counter bumped by every change that can alter what is drawn (transforms, activity,
// widget properties, objects made or destroyed), so that the renderer can skip rebuilding a
// still frame by comparing one number.
class SceneRevision {
public:
    static std::uint64_t Current() { return revision_; }
    static void Bump() { ++revision_; }

private:
    static inline std::uint64_t revision_ = 1;
};

}  // namespace platform
