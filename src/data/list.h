// Sequences that take an int for an index and throw on a bad one.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace foothill {

template <class Sequence>
struct Indexed : Sequence {
    using Sequence::Sequence;

    decltype(auto) operator[](std::ptrdiff_t index) { return this->at(static_cast<std::size_t>(index)); }
    decltype(auto) operator[](std::ptrdiff_t index) const { return this->at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(this->size()); }
};

template <class T>
using List = Indexed<std::vector<T>>;

// The rows of a table in file order. They are held by address, so they stay where they are when more are added.
template <class T>
using RowList = Indexed<std::deque<T>>;

}  // namespace foothill
