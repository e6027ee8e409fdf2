/*
 * Answers whether a point lies within a range, a sector or a rectangle on the ground. The two
 * rectangle tests build their corners differently, and both end in checkPointInRect. Angles are in
 * degrees.
 */
#include <cmath>

#include "core/battle_funcion.h"
#include "core/global_function.h"

namespace foothill {
namespace {

// Turns about the vertical axis, clockwise seen from above for positive degrees.
Vec3 TurnedAboutY(Vec3 v, float degrees) {
    const float s = std::sin(degrees * kRadiansPerDegree);
    const float c = std::cos(degrees * kRadiansPerDegree);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Euler angles applied about z, then x, then y.
Vec3 Rotated(Vec3 v, Vec3 euler) {
    const float sz = std::sin(euler.z * kRadiansPerDegree), cz = std::cos(euler.z * kRadiansPerDegree);
    const float sx = std::sin(euler.x * kRadiansPerDegree), cx = std::cos(euler.x * kRadiansPerDegree);
    v = {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
    v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
    return TurnedAboutY(v, euler.y);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

}  // namespace

bool BattleFuncion::CheckInRange(Vec3 vSrcPos, Vec3 vTargetPos, float fRange) {
    const float dx = vSrcPos.x - vTargetPos.x;
    const float dz = vSrcPos.z - vTargetPos.z;
    // Comparing squares avoids a root. Offsets 3 and 4 with range 5 give 25 <= 25, so the edge
    // counts as inside.
    return dx * dx + dz * dz <= fRange * fRange;
}

bool BattleFuncion::chenkInSector(Vec3 startPos, Vec3 dirPos, float angel, float r, Vec3 checkpos) {
    if (r < GlobalFunction::XZSqrMagnitude(startPos, checkpos)) return false;
    // The full opening is angel, so 90 accepts less than 45 degrees to either side of dirPos,
    // which is a direction.
    return AngleBetween(checkpos - startPos, dirPos) < angel / 2;
}

bool BattleFuncion::checkPointInRect(const std::vector<Vec3>& points, Vec3 Checkpoint) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec3& pi = points[i];
        const Vec3& pj = points[j];
        // Each edge crossed on the way toward larger z flips the result. The first test also keeps
        // the divisor from being 0.
        if ((Checkpoint.x < pj.x) != (Checkpoint.x < pi.x) &&
            Checkpoint.z < (pj.z - pi.z) * (Checkpoint.x - pi.x) / (pj.x - pi.x) + pi.z) {
            inside = !inside;
        }
    }
    return inside;
}

bool BattleFuncion::checkInRectange(Vec3 check, Vec3 rcStartPos, Vec3 dir, float rcLength, float width) {
    const Vec3 left = glm::normalize(TurnedAboutY(dir, -90));
    const Vec3 right = glm::normalize(TurnedAboutY(dir, 90));
    const Vec3 half_left = left * (width / 2);
    const Vec3 half_right = right * (width / 2);
    // The corners must follow the outline in order. From the origin with dir (0, 0, 1), length 10
    // and width 4 they span x -2 to 2 and z 0 to 10.
    return checkPointInRect({rcStartPos + half_left, rcStartPos + half_left + dir * rcLength,
                             rcStartPos + half_right + dir * rcLength, rcStartPos + half_right},
                            check);
}

bool BattleFuncion::checkInRectange_Center(Vec3 check, Vec3 rcStartPos, Vec3 dir, float rcLength, float width) {
    const float x = rcLength / 2;
    const float z = width / 2;
    std::vector<Vec3> corners = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    // Here dir holds Euler angles, and the length lies along x before turning: a y of 90 takes (5,
    // 0, 2) to (2, 0, -5).
    for (Vec3& corner : corners) corner = rcStartPos + (dir == Vec3(0) ? corner : Rotated(corner, dir));
    return checkPointInRect(corners, check);
}

}  // namespace foothill
