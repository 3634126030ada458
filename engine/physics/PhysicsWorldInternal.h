#pragma once
// Private to the physics module: the simulation-side records behind colliders and bodies.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

struct BodyRecord;

enum class RecordKind : int { Collider = 1, Body = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    /// The collider's transform and object, kept at hand for the per-frame sync.
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    /// Registration serial: the deterministic order of pairs and results.
    uint64_t order = 0;
    ColliderShape shape;
    Vector3 scale{1, 1, 1};
    Matrix4 matrix{1.0f};
    int layer = 0;
    bool trigger = false;
    bool isController = false;
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    /// The centre offset, scaled, in the object's unscaled frame.
    btTransform offset = btTransform::getIdentity();
    /// Set when standalone (no body); a body's colliders are children of its compound instead.
    std::unique_ptr<btCollisionObject> object;
    BodyRecord* body = nullptr;
    int childIndex = -1;
    bool inWorld = false;
};

struct BodyRecord {
    Rigidbody* body = nullptr;
    Ref<Rigidbody> ref;
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    uint64_t order = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    std::vector<ColliderRecord*> colliders;
    Matrix4 matrix{1.0f};
    float mass = 1.0f;
    int layer = 0;
    bool inWorld = false;
    bool compoundDirty = true;
    btVector3 preStepVelocity{0, 0, 0};

    bool IsDynamic() const { return body && !body->IsKinematic(); }
};

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

} // namespace engine
