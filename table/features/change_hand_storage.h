#pragma once

namespace table {

// The change hand's limits from remote configuration. Nothing limits the number of changes by
// `UseCount`; it is read and kept.
class ChangeHandStorage {
public:
    static inline int UseCount = 5;
    // Hands played (statistics record) from which the button is offered.
    static inline int StartShowRound = 1;

    // Reads both (defaults 5 and 1); runs each time remote values are ready.
    static void SetRemoteData();
};

}  // namespace table
