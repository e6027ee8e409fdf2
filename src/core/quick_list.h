// A small growable array: doubles from 8, and at least to 32, when it is full.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/checked.h"

namespace foothill {

template <class T>
class QuickList {
public:
    static constexpr int kDefaultCapacity = 8;
    static constexpr int kLeastGrowth = 32;

    QuickList() : QuickList(kDefaultCapacity) {}
    explicit QuickList(int capacity) : buffer_(static_cast<std::size_t>(std::max(capacity, 0))) {}

    int Count() const { return size_; }
    int Capacity() const { return SizeOf(buffer_); }
    bool HasBuffer() const { return !buffer_.empty(); }

    void Add(const T& item) {
        if (size_ >= Capacity()) AllocateMore();
        buffer_[static_cast<std::size_t>(size_++)] = item;
    }
    void AllocateMore() { buffer_.resize(static_cast<std::size_t>(std::max(2 * Capacity(), kLeastGrowth))); }
    // Keeps the buffer and what is in it.
    void Clear() { size_ = 0; }
    void Release() {
        buffer_.clear();
        buffer_.shrink_to_fit();
        size_ = 0;
    }
    // Only the first match.
    void Remove(const T& item) {
        const auto used = std::span(buffer_).first(static_cast<std::size_t>(size_));
        const auto found = std::ranges::find(used, item);
        if (found != used.end()) RemoveAt(static_cast<int>(found - used.begin()));
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= size_) return;
        std::shift_left(buffer_.begin() + index, buffer_.begin() + size_, 1);
        buffer_[static_cast<std::size_t>(--size_)] = T{};
    }
    // Cuts the buffer to the elements in use; an empty list keeps no buffer.
    void Trim() {
        if (size_ <= 0) {
            Release();
        } else if (size_ < Capacity()) {
            buffer_.resize(static_cast<std::size_t>(size_));
            buffer_.shrink_to_fit();
        }
    }
    std::span<const T> ToArray() {
        Trim();
        return buffer_;
    }

    // Any position of the buffer, in use or not; past the buffer it throws.
    T& operator[](int index) { return At(buffer_, index); }
    const T& operator[](int index) const { return At(buffer_, index); }

private:
    std::vector<T> buffer_;
    int size_ = 0;
};

}  // namespace foothill
