#pragma once

namespace table {

// The change-hand feature's limits from remote configuration; filled in with the feature.
class ChangeHandStorage {
public:
    static void SetRemoteData();
};

}  // namespace table
