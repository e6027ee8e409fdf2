// The goods that heroes hold and wish for, drawn as icons the way the hero screens show them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/list.h"

namespace foothill {

class Sprite;

// The good's picture at twice its atlas size; gear painted low in its square is raised to the middle. A picture that
// the atlas lacks is logged after `missingLog` and replaced by `missingSprite`.
void ShowGoodIcon(Sprite& sprite, int id, std::string_view missingLog, std::string missingSprite);

// A list entry, or 0 past the list's end: lists that belong together may differ in length.
int Entry(const List<int>& list, std::size_t index);

}  // namespace foothill
