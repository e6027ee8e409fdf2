// Markers for looking at positions while debugging; with debugging off, which it always is, it draws nothing.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace foothill {

class DebugManager : public Component {
public:
    static constexpr float kMarkerSeconds = 2;

    // On "AppMain", added there when missing.
    static DebugManager& GetInstace();

    void ShowPostionList(const std::vector<Vec2>& positions);
    void clearPostionList();
    void clearPostion(const std::vector<Vec2>& positions);
    void clearPostion(Vec2 position);
    void ShowSphere(Vec2 position, float scale) const;
    void ShowSkillRangeRect(Vec2 position, float rotation, float h, float w) const;
    void ShowSector() const {}

    static inline Ref<DebugManager> Instance;
    bool isDebug = false;
    std::vector<Ref<Node>> m_posObjList;
    Ref<Node> m_posObj;
};

}  // namespace foothill
