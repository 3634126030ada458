/*
 * Gives each object its own life flag and a rising id, and clears the flag on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int64_t nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<LifeFlag>()), instanceId(nextInstanceId++) {}

Object::~Object() {
    isAlive = false;
    life->alive = false;
}

} // namespace engine
