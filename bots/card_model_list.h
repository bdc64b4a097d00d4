#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "bots/card_model.h"

namespace bots {

// A list of card models that lives on the stack. No table ever shows more than the 52 cards of
// one deck, so a choice needs no heap at all; cards beyond that are dropped.
class CardModelList {
public:
    static constexpr std::size_t kCapacity = 52;

    CardModelList() = default;
    CardModelList(std::initializer_list<CardModel> cards) {
        for (const CardModel& c : cards)
            push_back(c);
    }

    void push_back(const CardModel& card) {
        if (size_ < kCapacity) items_[size_++] = card;
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const CardModel& operator[](std::size_t i) const { return items_[i]; }
    CardModel& operator[](std::size_t i) { return items_[i]; }
    const CardModel& front() const { return items_[0]; }
    const CardModel& back() const { return items_[size_ - 1]; }

    const CardModel* begin() const { return items_.data(); }
    const CardModel* end() const { return items_.data() + size_; }
    CardModel* begin() { return items_.data(); }
    CardModel* end() { return items_.data() + size_; }

private:
    std::array<CardModel, kCapacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace bots
