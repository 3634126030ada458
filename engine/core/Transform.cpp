/*
 * Stores each pose relative to its parent and works out world values only when they are read. The
 * local setters end in MarkDirty, which flags the subtree and queues followed transforms; the
 * first world read afterwards runs UpdateWorld, which climbs to the parent first and caches the
 * result. World-space setters convert into the parent's frame and then go through the local ones.
 * The move queues and version counters are static, so all transforms share them.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Transform::~Transform() {
    // Its place is left empty rather than erased, so freeing a large scene stays linear.
    for (size_t k = 0; k < FollowerKinds; ++k)
        if (isMoveQueued[k])
            movedFollowed[k][queueIndex[k]] = nullptr;
}

// Queues at once, so a new follower receives the current pose even if the transform never moves
// again.
void Transform::AddFollower(TransformFollower kind) {
    ++followers[Channel(kind)];
    RequeueMove(kind);
}

// An entry already queued stays there, so the next take may still return a transform that is no
// longer followed.
void Transform::RemoveFollower(TransformFollower kind) {
    followers[Channel(kind)] = std::max(0, followers[Channel(kind)] - 1);
}

std::vector<Transform*> Transform::TakeMovedFollowed(TransformFollower kind) {
    const size_t k = Channel(kind);
    std::vector<Transform*> taken;
    taken.swap(movedFollowed[k]);
    // Slots blanked by the destructor must go before the loop below dereferences the entries.
    std::erase(taken, nullptr);
    // A flag left set would block later queueing and make the destructor write through an index
    // into a queue that has since been emptied.
    for (Transform* t : taken)
        t->isMoveQueued[k] = false;
    return taken;
}

void Transform::RequeueMove(TransformFollower kind) {
    const size_t k = Channel(kind);
    if (isMoveQueued[k])
        return;
    isMoveQueued[k] = true;
    // Read before the push, so it is this entry's own slot: with three entries queued it is 3. It
    // stays valid because the queue only grows until it is taken whole.
    queueIndex[k] = movedFollowed[k].size();
    movedFollowed[k].push_back(this);
}

void Transform::MarkDirty() {
    // Bumped before the early return below, so a change to an already dirty transform still
    // counts.
    ++globalVersion;
    // A followed transform that is dirty is always queued: once its follower has read it, it is clean again.
    for (size_t k = 0; k < FollowerKinds; ++k)
        if (followers[k] > 0)
            RequeueMove(static_cast<TransformFollower>(k));
    // A dirty transform always has dirty descendants, so the walk stops at the first dirty one.
    if (worldDirty)
        return;
    worldDirty = true;
    for (Transform* child : children)
        child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!worldDirty)
        return;
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4(1.0f), localScale);
    if (parent) {
        // Reading the parent cleans the whole chain above first, which keeps clean transforms from
        // sitting under dirty ones; MarkDirty's early stop depends on that.
        worldMatrix = parent->LocalToWorldMatrix() * local;
        // Carried as its own quaternion chain rather than taken from the matrix, so scale cannot
        // distort it; normalizing stops rounding errors from growing with depth.
        worldRotation = glm::normalize(parent->Rotation() * localRotation);
    } else {
        worldMatrix = local;
        worldRotation = localRotation;
    }
    worldPosition = Vector3(worldMatrix[3]);
    worldVersion = nextWorldVersion++;
    worldDirty = false;
}

void Transform::SetLocalPosition(Vector3 value) {
    localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion value) {
    localRotation = glm::normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 value) {
    localScale = value;
    MarkDirty();
}

// Writes both values before a single MarkDirty, so the subtree is walked once.
void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    localPosition = position;
    localRotation = glm::normalize(rotation);
    MarkDirty();
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return worldPosition;
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation;
}

Vector3 Transform::LossyScale() const {
    const Matrix4& m = LocalToWorldMatrix();
    // Taking the rotation off the left leaves the scale on the diagonal, with its sign;
    // translation only touches the fourth column. Under skew the off-diagonal terms are dropped.
    Matrix4 unrotated = glm::mat4_cast(glm::inverse(Rotation())) * m;
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

// With a parent at (10, 0, 0) and scale 2, a world x of 14 is stored as local x (14 - 10) / 2 = 2.
void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

// World rotation is parent * local, so the parent's inverse goes on the left.
void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (parent)
        SetLocalPositionAndRotation(parent->InverseTransformPoint(position),
                                    glm::inverse(parent->Rotation()) * rotation);
    else
        SetLocalPositionAndRotation(position, rotation);
}

Vector3 Transform::LocalEulerAngles() const {
    return engine::EulerAngles(localRotation);
}
Vector3 Transform::EulerAngles() const {
    return engine::EulerAngles(Rotation());
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(engine::Euler(degrees));
}
void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(engine::Euler(degrees));
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::Right() const {
    return Rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3(0, 1, 0);
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return worldMatrix;
}

Matrix4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Undo translation, rotation and scale step by step: cheaper and steadier than a 4x4 inverse.
    Vector3 local = glm::inverse(Rotation()) * (p - Position());
    Vector3 scale = LossyScale();
    // An axis with zero scale has no inverse and yields 0 instead of a division by zero.
    return {scale.x != 0 ? local.x / scale.x : 0.0f, scale.y != 0 ? local.y / scale.y : 0.0f,
            scale.z != 0 ? local.z / scale.z : 0.0f};
}

Vector3 Transform::TransformDirection(Vector3 d) const {
    return Rotation() * d;
}
Vector3 Transform::InverseTransformDirection(Vector3 d) const {
    return glm::inverse(Rotation()) * d;
}
Vector3 Transform::TransformVector(Vector3 v) const {
    return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 local = glm::inverse(Rotation()) * v;
    Vector3 scale = LossyScale();
    return {scale.x != 0 ? local.x / scale.x : 0.0f, scale.y != 0 ? local.y / scale.y : 0.0f,
            scale.z != 0 ? local.z / scale.z : 0.0f};
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    // A Self delta is rotated but not scaled, so its length is in world units whatever the
    // object's scale.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion q = engine::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; on the left, as in the other
    // branch, about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion q = AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 forward = worldTarget - Position();
    // Compares the squared length, so a target closer than about 1e-6 units gives no usable
    // direction and leaves the rotation unchanged.
    if (glm::dot(forward, forward) < 1e-12f)
        return;
    SetRotation(LookRotation(forward, worldUp));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return *t;
}

// Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
// parenting to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent)
        return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent)
        return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: '{}' cannot become a child of its own descendant '{}'", GetGameObject().Name(),
                   newParent->GetGameObject().Name());
        return;
    }
    // The world pose must be read before the links change, because the local values only have
    // meaning under the old parent.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    bool wasActive = GetGameObject().IsActiveInHierarchy();

    GameObject& self = GetGameObject();
    self.OnParentChanging();
    DetachFromParent();
    if (newParent) {
        parent = newParent;
        newParent->children.push_back(this);
    }
    self.OnParentChanged();
    World::NoteHierarchyChange();
    // The new parent may be dirty while this subtree is clean: force the walk.
    worldDirty = false;
    MarkDirty();

    if (keepWorldPose) {
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1, 1, 1);
        // A world scale of 6 under a parent scale of 2 becomes 3; a zero parent axis keeps the
        // world value. The field is written directly since the call below marks the transform
        // dirty.
        localScale = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                      parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                      parentScale.z != 0 ? scale.z / parentScale.z : scale.z};
        SetPositionAndRotation(position, rotation);
    }

    // Tells the object only when its effective state flipped, for instance after moving under an
    // inactive parent.
    bool isActive = self.IsActiveInHierarchy();
    if (wasActive != isActive)
        self.OnHierarchyActiveChanged(isActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!parent)
        return 0;
    auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent)
        return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts positions after removal: index 2 on A in A, B, C gives B, C, A.
    // Out-of-range values go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // Sibling order does not affect any matrix, so a version bump is enough and MarkDirty is not
    // called.
    ++globalVersion;
    World::NoteHierarchyChange();
}

void Transform::SetAsLastSibling() {
    if (parent)
        SetSiblingIndex(static_cast<int>(parent->children.size()));
}

// Each name takes the first alive match in sibling order and never backtracks, so a later sibling
// of the same name is not tried when the rest of the path fails. An empty path returns this
// transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children) {
            if (child->IsAlive() && child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

} // namespace engine
