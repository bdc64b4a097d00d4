#pragma once

#include <algorithm>
#include <vector>

namespace platform {

// Every live object of one class, oldest first, found without a walk of the whole world (a
// walk over every component with a dynamic_cast each costs more than the rest of a frame). A
// class joins by deriving from LiveList<itself>; its objects are listed from their construction
// to their destruction, so the list is kept right by their own lifetime alone. Objects destroyed
// but not yet freed are still listed: callers skip them as a search of the world does.
template <class T>
class LiveList {
public:
    static std::vector<T*> All() {
        std::vector<T*> all;
        all.reserve(Members().size());
        for (LiveList* member : Members())
            all.push_back(static_cast<T*>(member));
        return all;
    }

    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

protected:
    // Listed as the base is made; cast to T only when read, once T is whole.
    LiveList() { Members().push_back(this); }
    ~LiveList() { std::erase(Members(), this); }

private:
    // Never destroyed, so an object that outlives the statics at exit still leaves cleanly.
    static std::vector<LiveList*>& Members() {
        static auto* members = new std::vector<LiveList*>();
        return *members;
    }
};

}  // namespace platform
