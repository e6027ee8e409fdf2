// A group of widgets that draws at its own depth, fades as one and may clip what lies in it.
#pragma once

#include "engine/draw/drawable.h"

namespace foothill {

class Panel : public DrawGroup {
public:
    static void Describe(Schema& schema) { DrawGroup::Describe(schema); }

    // The node's alpha, which multiplies into everything in the panel.
    float Alpha() const { return Owner().Alpha(); }
    void SetAlpha(float alpha) { Owner().SetAlpha(alpha); }
};

}  // namespace foothill
