#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace foundation {

// Texts by key, in the order the keys were first added; replacing a value keeps its place.
// Analytics parameters travel in this order.
class TextDict {
public:
    using value_type = std::pair<std::string, std::string>;
    using const_iterator = std::vector<value_type>::const_iterator;

    TextDict() = default;
    // A repeated key keeps its first place and takes the later value.
    TextDict(std::initializer_list<value_type> entries);

    void Set(const std::string& key, std::string value);
    // Adds the key (with an empty text) when missing.
    std::string& operator[](const std::string& key);
    // Null when absent.
    const std::string* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool operator==(const TextDict& other) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace foundation
