#pragma once

namespace engine {
class Book;
}

namespace bots {

// Receives every finished trick.
class IBookApplicable {
public:
    virtual ~IBookApplicable() = default;
    virtual void ApplyBook(const engine::Book& book) = 0;
};

}  // namespace bots
