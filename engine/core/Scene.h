#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: the roots that belong to it. The world owns scenes and their objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    const std::string& Name() const { return name; }
    /// -1 for the persistent scene and for scenes made in code without an index.
    int BuildIndex() const { return buildIndex; }
    /// Alive root objects in creation order.
    std::vector<GameObject*> RootObjects() const;

private:
    std::string name;
    int buildIndex;
};

} // namespace engine
