// Access that throws where plain C++ would be undefined.
#pragma once

#include <string_view>
#include <vector>

namespace foothill::inline engine {

[[noreturn]] void ThrowNone(std::string_view what);
[[noreturn]] void ThrowBadIndex(long long index, long long size);

// The target of a raw, shared or optional pointer; `what` names it when there is none.
template <class Pointer>
auto& Require(Pointer&& pointer, std::string_view what) {
    if (!pointer) ThrowNone(what);
    return *pointer;
}

// Element `index` of a list, for the signed indices that the rules work with.
template <class List>
decltype(auto) At(List& list, int index) {
    const auto size = static_cast<long long>(std::size(list));
    if (index < 0 || index >= size) ThrowBadIndex(index, size);
    return list[static_cast<std::size_t>(index)];
}

template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}

// A two-dimensional array, indexed [row, column].
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int rows, int columns, const T& value = {}) : rows_(rows), columns_(columns) {
        if (rows < 0 || columns < 0) ThrowBadIndex(rows < 0 ? rows : columns, 0);
        cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), value);
    }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool IsEmpty() const { return cells_.empty(); }
    bool Contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }

    decltype(auto) operator()(int row, int column) { return cells_[Offset(row, column)]; }
    decltype(auto) operator()(int row, int column) const { return cells_[Offset(row, column)]; }

    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }
    bool operator==(const Array2D&) const = default;

private:
    std::size_t Offset(int row, int column) const {
        if (row < 0 || row >= rows_) ThrowBadIndex(row, rows_);
        if (column < 0 || column >= columns_) ThrowBadIndex(column, columns_);
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

}  // namespace foothill::inline engine
