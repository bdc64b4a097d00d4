/*
 * Looks keys up by a front-to-back scan of one vector; the constructor and Set both write through
 * operator[], which keeps each key unique.
 */
#include "foundation/text_dict.h"

namespace foundation {

TextDict::TextDict(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries)
        Set(entry.first, entry.second);
}

void TextDict::Set(const std::string& key, std::string value) {
    (*this)[key] = std::move(value);
}

std::string& TextDict::operator[](const std::string& key) {
    for (value_type& entry : entries_) {
        if (entry.first == key) return entry.second;
    }
    // Growing the vector can move its entries, so references and pointers handed out earlier may
    // dangle after this.
    entries_.emplace_back(key, std::string());
    return entries_.back().second;
}

const std::string* TextDict::Find(const std::string& key) const {
    for (const value_type& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

}  // namespace foundation
