// An integer tile position.
#pragma once

namespace foothill {

struct Pos {
    constexpr Pos() = default;
    constexpr Pos(int a, int b) : x(a), y(b) {}
    bool operator==(const Pos&) const = default;

    int x = 0;
    int y = 0;
};

}  // namespace foothill
