/*
 * Turns local position, rotation and scale into world values by walking up the chain of parents,
 * and back again when a world value is set. The parent is not stored here but looked up through
 * the GameObject, which owns the hierarchy; the hierarchy methods forward to it and give null, 0
 * or no effect without one. World setters convert into the parent's space and end in the local
 * setters. Those bump SceneRevision, which is what makes the cached world matrices recompute.
 */
#include "platform/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"
#include "platform/scene_revision.h"

namespace platform {

namespace {

// Brings an angle into [0, 360): 725 becomes 5, and -90 stays -90 after fmod and then becomes 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod of a tiny negative can round up to exactly 360.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    // Without the bump, localToWorldMatrix would keep returning the old matrix for this transform
    // and its descendants.
    SceneRevision::Bump();
}
void Transform::SetLocalRotation(glm::quat rotation) {
    // The matrix conversion assumes a unit quaternion; another length would leak scale into the
    // rotation.
    localRotation_ = glm::normalize(rotation);
    SceneRevision::Bump();
}
void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    SceneRevision::Bump();
}

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // A product acts on a vector from right to left, so Z turns first and Y last. QuatToEuler
    // relies on this same order.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// X comes from asin and so lies within 90 degrees of level; the angles may differ from those put
// in while meaning the same rotation. For example, (100, 0, 0) comes back as about (80, 180, 180).
glm::vec3 Transform::QuatToEuler(glm::quat rotation) {
    // The matrix is Ry * Rx * Rz; m(r, c) reads row r, column c.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int r, int c) { return m[c][r]; };
    // Element (1, 2) is -sin(x). Rounding can push it just past 1, where asin would give NaN.
    const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // Both atan2 calls below take terms multiplied by cos(x), which fades to rounding noise near
    // 90 degrees. The limit is reached at about 89.7 degrees.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so Z takes none.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

glm::mat4 Transform::localMatrix() const {
    // Builds translation * rotation * scale, so a point is scaled first and moved last. The
    // position is read through the virtual getter, so an override in a derived class counts here
    // too.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition());
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    const std::uint64_t now = SceneRevision::Current();
    if (worldRevision_ != now) {
        const Transform* p = parent();
        // The parent answers from its own cache when it is current, so siblings share one walk up
        // the chain.
        world_ = p != nullptr ? p->localToWorldMatrix() * localMatrix() : localMatrix();
        worldRevision_ = now;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // Needs a non-zero scale on each axis up the chain, as a flattened matrix has no inverse.
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    // The w of 1 makes the translation apply, so this is for points and not for directions.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(glm::vec3 position) {
    const Transform* p = parent();
    // With a parent at (10, 0, 0) scaled by 2, the world position (14, 0, 0) is stored as local
    // (2, 0, 0).
    SetLocalPosition(p != nullptr ? p->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    const Transform* p = parent();
    // Undoes the parent's rotation on the left, the side where rotation() multiplies it in: under
    // a parent turned 90 degrees about Y, a world turn of 120 is stored as 30.
    SetLocalRotation(p != nullptr ? glm::inverse(p->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies per axis: a parent of (2, 1, 1) and a local (3, 1, 1) give (6, 1, 1).
    return p != nullptr ? p->lossyScale() * localScale_ : localScale_;
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    // Null both for a transform without a GameObject and for one at the root; callers then treat
    // local values as world values.
    return go != nullptr && go->parent() != nullptr ? go->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (gameObject() == nullptr) return;
    gameObject()->SetParent(parent != nullptr ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return gameObject() != nullptr ? gameObject()->childCount() : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject() != nullptr ? gameObject()->GetChild(index) : nullptr;
    return child != nullptr ? child->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return gameObject() != nullptr ? gameObject()->GetSiblingIndex() : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (gameObject() != nullptr) gameObject()->SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    if (gameObject() != nullptr) gameObject()->SetAsFirstSibling();
}

void Transform::SetAsLastSibling() {
    if (gameObject() != nullptr) gameObject()->SetAsLastSibling();
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* found = gameObject() != nullptr ? gameObject()->Find(path) : nullptr;
    return found != nullptr ? found->transform() : nullptr;
}

}  // namespace platform
