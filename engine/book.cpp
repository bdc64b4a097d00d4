/*
 * Stores a trick's leader and passes it to the listener on every set.
 */
#include "engine/book.h"

#include <utility>

namespace engine {

Book::Book(int leader, LeaderListener onLeader) : onLeader_(std::move(onLeader)) {
    SetLeader(leader);
}

void Book::SetLeader(int leader) {
    leader_ = leader;
    if (onLeader_) onLeader_(leader);
}

}  // namespace engine
