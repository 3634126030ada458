#pragma once
// Builders shared by the navigation tests: solid boxes to walk on and around, and agents that walk briskly.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"

#include <string>

namespace nav_tests {

inline engine::BoxCollider* MakeBox(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

/// 1.5 m/s, turning and reaching full pace at once, stopping 0.2 m short of its destination.
inline engine::NavMeshAgent* MakeAgent(const std::string& name, engine::Vector3 position, bool avoidance = false) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->speed = 1.5f;
    agent->acceleration = 100.0f;
    agent->angularSpeed = 3600.0f;
    agent->stoppingDistance = 0.2f;
    agent->radius = 0.3f;
    agent->SetAvoidance(avoidance);
    return agent;
}

} // namespace nav_tests
