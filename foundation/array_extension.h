#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace foundation {

// Safe access to lists with a caller-given default. A null pointer stands for an absent list.
class ArrayExtension {
public:
    template <class M>
    static M First(const std::vector<M>& list, M defaultValue) {
        return list.empty() ? std::move(defaultValue) : list.front();
    }
    template <class M>
    static M First(const std::vector<M>* list, M defaultValue) {
        return list == nullptr ? std::move(defaultValue) : First(*list, std::move(defaultValue));
    }

    template <class M>
    static M Last(const std::vector<M>& list, M defaultValue) {
        return list.empty() ? std::move(defaultValue) : list.back();
    }
    template <class M>
    static M Last(const std::vector<M>* list, M defaultValue) {
        return list == nullptr ? std::move(defaultValue) : Last(*list, std::move(defaultValue));
    }

    // A uniformly drawn element, from the shared random source.
    template <class M>
    static M Random(const std::vector<M>& list, M defaultValue) {
        if (list.empty()) return defaultValue;
        return list[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(list.size())))];
    }
    template <class M>
    static M Random(const std::vector<M>* list, M defaultValue) {
        return list == nullptr ? std::move(defaultValue) : Random(*list, std::move(defaultValue));
    }

    // In place, from the shared random source (which this does not seed).
    template <class M>
    static void Shuffle(std::vector<M>& list) {
        platform::Random::Shuffle(list);
    }
    template <class M>
    static void Shuffle(std::vector<M>* list) {
        if (list != nullptr) Shuffle(*list);
    }

    // True when the sequence is present and holds at least one element (a text: one character).
    template <class S>
    static bool IsExists(const S& sequence) {
        if constexpr (std::is_pointer_v<S>) {
            if (sequence == nullptr) return false;
            if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<S>>, char>) {
                return sequence[0] != '\0';
            } else {
                return IsExists(*sequence);
            }
        } else if constexpr (std::is_array_v<S> &&
                             std::is_same_v<std::remove_cv_t<std::remove_extent_t<S>>, char>) {
            return sequence[0] != '\0';  // a text literal: its terminator is no character
        } else {
            return std::begin(sequence) != std::end(sequence);
        }
    }
};

}  // namespace foundation
