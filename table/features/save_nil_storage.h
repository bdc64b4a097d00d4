#pragma once

namespace table {

// The save-nil feature's limits from remote configuration; filled in with the feature.
class SaveNilStorage {
public:
    static void SetRemoteData();
};

}  // namespace table
