// How the code names rows of the Language table. Declare the constant beside its use, with a plain number:
//
//     constexpr TextId kInvalidSpot{1138};
//
// The packer finds every such declaration in the sources, and fails when the table lacks the row.
#pragma once

namespace foothill {

class TextId {
public:
    consteval explicit TextId(int id) : id_(id) {}
    constexpr operator int() const { return id_; }

private:
    int id_;
};

// A run of texts, both ends included, for ids that are computed.
class TextRange {
public:
    consteval TextRange(int first, int last) : first_(first), last_(last) {}
    constexpr int operator[](int index) const { return first_ + index; }
    constexpr int Count() const { return last_ - first_ + 1; }

private:
    int first_;
    int last_;
};

}  // namespace foothill
