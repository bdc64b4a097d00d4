#pragma once

namespace table {

// The save-nil feature's settings from remote configuration; off until they are first read.
class SaveNilStorage {
public:
    static inline bool IsEnabled = false;
    static inline int SaveNilDurationSeconds = 10;

    // Reads "save_nil_duration_seconds" (10) and "save_nil_enabled" (false); runs each time
    // remote values are ready.
    static void SetRemoteData();
};

}  // namespace table
