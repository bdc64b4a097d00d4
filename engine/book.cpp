/*
 * Passes each leader that is set to one hook shared by all books; the constructor taking a leader
 * calls it too, the default one does not.
 */
#include "engine/book.h"

#include <utility>

namespace engine {

namespace {

std::function<void(int)>& LeaderHook() {
    static std::function<void(int)> hook;
    return hook;
}

}  // namespace

void Book::SetLeaderHook(std::function<void(int leader)> hook) {
    LeaderHook() = std::move(hook);
}

Book::Book(int leader) {
    SetLeader(leader);
}

void Book::SetLeader(int leader) {
    leader_ = leader;
    if (const auto& hook = LeaderHook()) hook(leader);
}

}  // namespace engine
