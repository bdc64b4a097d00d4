#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/component.h"

namespace platform {

// Position, rotation and scale of a GameObject, relative to its parent's Transform. World
// values are computed from the chain of parents. Units are y-up; Euler angles are in degrees,
// applied Z, then X, then Y.
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    virtual glm::vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(glm::vec3 position);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // World scale, ignoring any skew from rotated, non-uniformly scaled parents.
    glm::vec3 lossyScale() const;

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // Hierarchy, mirroring the GameObject's.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    Transform* Find(const std::string& path) const;

    // Quaternion from Euler degrees in this engine's order (Z, then X, then Y).
    static glm::quat EulerToQuat(glm::vec3 degrees);
    // Euler degrees, each in [0, 360), of a rotation.
    static glm::vec3 QuatToEuler(glm::quat rotation);

protected:
    glm::vec3 localPosition_{0.0f};

private:
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The world matrix as of a scene revision: every change to a transform, a rect or a parent
    // bumps the revision, so a cached matrix never outlives what it was made from, and the
    // cards, raycasts and layouts that ask many times a frame walk each chain of parents once.
    mutable glm::mat4 world_{1.0f};
    mutable std::uint64_t worldRevision_ = 0;
};

}  // namespace platform
