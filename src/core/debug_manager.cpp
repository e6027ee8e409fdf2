/*
 * Puts marker nodes under the node that Owner() gives, in two ways. A list of positions is shown
 * as clones of one hidden cube, tracked in a shared list until it is cleared or replaced; the
 * sphere and the rectangle are not tracked and go by themselves after kMarkerSeconds. Whatever
 * creates a node is gated by isDebug, but clearing the whole list is not.
 */
#include "core/debug_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace foothill {

DebugManager& DebugManager::GetInstace() {
    if (!Instance) Instance = Scene::Get("AppMain").GetOrAdd<DebugManager>();
    return *Instance;
}

// Markers are bare nodes: they mark a place and are never drawn.
void DebugManager::ShowPostionList(const std::vector<Vec2>& positions) {
    if (!isDebug) return;
    clearPostionList();
    // The template is made with the first list and reused. It stays hidden, so each clone has to
    // be shown explicitly.
    if (!m_posObj) {
        Node& cube = Node::Create("Cube", Owner());
        cube.Hide();
        m_posObj = cube;
    }
    for (const Vec2 position : positions) {
        Node& marker = m_posObj->Clone(Owner());
        marker.Show();
        marker.SetPosition(position);
        marker.SetScale(Vec2(0.1f, 0.8f));
        m_posObjList.emplace_back(marker);
    }
}

void DebugManager::clearPostionList() {
    for (const Ref<Node>& marker : m_posObjList) {
        if (marker) marker->Destroy();
    }
    m_posObjList.clear();
}

void DebugManager::clearPostion(const std::vector<Vec2>& positions) {
    for (const Vec2 position : positions) clearPostion(position);
}

void DebugManager::clearPostion(Vec2 position) {
    if (!isDebug) return;
    // Only the first marker whose position compares equal goes, so a position shown twice needs
    // two calls.
    const auto found = std::ranges::find_if(
        m_posObjList, [position](const Ref<Node>& marker) { return marker && marker->Position() == position; });
    if (found == m_posObjList.end()) return;
    (*found)->Destroy();
    m_posObjList.erase(found);
}

void DebugManager::ShowSphere(Vec2 position, float scale) const {
    if (!isDebug) return;
    Node& sphere = Node::Create("Sphere", Owner());
    sphere.SetPosition(position);
    sphere.SetScale(Vec2(2 * scale, 0.3f));
    sphere.DestroyAfter(kMarkerSeconds);
}

void DebugManager::ShowSkillRangeRect(Vec2 position, float rotation, float h, float w) const {
    if (!isDebug) return;
    Node& plane = Node::Create("Plane", Owner());
    plane.SetPosition(position);
    plane.SetRotation(rotation);
    // w goes to x and h to y, the reverse of the parameter order, each at a tenth: h 20 and w 5
    // give a scale of (0.5, 2).
    plane.SetScale(Vec2(w * 0.1f, h * 0.1f));
    plane.DestroyAfter(kMarkerSeconds);
}

}  // namespace foothill
