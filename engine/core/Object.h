#pragma once
#include <cstdint>
#include <memory>

namespace engine {

/// Shared liveness of an object: outlives the object so weak handles can tell it is gone.
struct LifeFlag {
    bool alive = true;
};

/// Base of everything the scene owns (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the life of the process, never reused.
    int64_t GetInstanceID() const { return instanceId; }
    /// False from the moment the object is destroyed, although its memory lives to the end of the frame.
    bool IsAlive() const { return isAlive; }
    const std::shared_ptr<LifeFlag>& Life() const { return life; }

protected:
    void MarkDead() {
        isAlive = false;
        life->alive = false;
    }

private:
    friend class World;
    std::shared_ptr<LifeFlag> life;
    int64_t instanceId;
    /// The flag `life` shares with handles, kept here too so that asking needs no trip to another allocation.
    bool isAlive = true;
};

} // namespace engine
