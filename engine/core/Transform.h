#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { Self, World };

/// The systems that mirror transforms and follow the moves of the ones they hold, each on its own queue.
enum class TransformFollower : uint8_t { Physics = 0, Render = 1 };

/// Position, rotation and scale of a game object within its parent's frame. World values are
/// derived from the parent chain and cached until something above them changes.
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Scale of the world matrix along the local axes (exact only without skew).
    Vector3 LossyScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    /// Degrees, applied Z then X then Y; read back in [0, 360).
    Vector3 LocalEulerAngles() const;
    Vector3 EulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    void SetEulerAngles(Vector3 degrees);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// Rotation only.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3(0, 1, 0));

    Transform* Parent() const { return parent; }
    Transform& Root();
    /// Re-parents, keeping the world pose when asked (else the local values stay as they are).
    /// Refused with an error when the new parent is this transform or one of its descendants.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    bool IsChildOf(const Transform& ancestor) const;

    /// Children in sibling order, destroyed ones included until the frame ends.
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A child by name, or a path of names separated by '/'; alive objects only.
    Transform* Find(std::string_view path) const;

    /// Bumped whenever any transform anywhere changes: lets other systems skip work when nothing moved.
    static uint64_t GlobalVersion() { return globalVersion; }
    /// Changes each time this transform's world matrix is worked out anew (after it or an ancestor moved);
    /// never 0, and never the same for two different matrices, so it can key caches of world-space values.
    uint64_t WorldVersion() const {
        UpdateWorld();
        return worldVersion;
    }

    /// Systems that mirror transforms (the physics world, the renderer) follow the ones they hold, so their sync visits
    /// only what moved: a followed transform is queued once when it or an ancestor changes, until the queue is taken.
    /// Whoever takes an entry reads its world matrix before the frame code runs again.
    void AddFollower(TransformFollower kind);
    void RemoveFollower(TransformFollower kind);
    bool IsFollowed(TransformFollower kind) const { return followers[Channel(kind)] > 0; }
    /// The followed transforms changed since the last take, in the order they changed; the queue is left empty.
    static std::vector<Transform*> TakeMovedFollowed(TransformFollower kind);
    /// Puts a taken transform back for another follower of that kind (a second world's).
    void RequeueMove(TransformFollower kind);

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable bool worldDirty = true;
    mutable Matrix4 worldMatrix{1.0f};
    mutable Vector3 worldPosition{0, 0, 0};
    mutable Quaternion worldRotation{1, 0, 0, 0};
    mutable uint64_t worldVersion = 0;
    static constexpr size_t FollowerKinds = 2;
    static size_t Channel(TransformFollower kind) { return static_cast<size_t>(kind); }
    std::array<int, FollowerKinds> followers{};
    std::array<bool, FollowerKinds> isMoveQueued{};
    std::array<size_t, FollowerKinds> queueIndex{};

    static inline std::array<std::vector<Transform*>, FollowerKinds> movedFollowed;

    static inline uint64_t globalVersion = 0;
    static inline uint64_t nextWorldVersion = 1;
};

} // namespace engine
