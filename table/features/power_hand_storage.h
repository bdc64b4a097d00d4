#pragma once

namespace table {

// The power-hand feature's limits from remote configuration; filled in with the feature.
class PowerHandStorage {
public:
    static void SetRemoteData();
};

}  // namespace table
