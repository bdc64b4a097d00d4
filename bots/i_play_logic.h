#pragma once

namespace engine {
class Book;
class Card;
}  // namespace engine

namespace bots {

// Gives the engine card a seat plays in the trick recorded by `book`.
class IPlayLogic {
public:
    virtual ~IPlayLogic() = default;
    virtual engine::Card* SelectPlayCard(const engine::Book& book, bool isSpadesBroken) = 0;
};

}  // namespace bots
