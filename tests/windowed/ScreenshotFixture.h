#pragma once
// Shared by the windowed tests: scene pieces, and the screenshot read back as colours by screen point.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <memory>
#include <stb_image.h>
#include <string>
#include <vector>

namespace screenshot_fixture {

using namespace engine;

inline GameObject* AddMesh(const char* name, std::shared_ptr<const Mesh> mesh, Vector3 position, Color color) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetColor(color);
    return go;
}

/// A screenshot; `At` takes screen points (pixels, origin bottom-left) as the camera gives them.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    Color At(Vector3 screen) const {
        int x = std::clamp(static_cast<int>(screen.x), 0, w - 1);
        int y = std::clamp(h - 1 - static_cast<int>(screen.y), 0, h - 1);
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
        return Color::FromBytes(p[0], p[1], p[2]);
    }
};

/// Empty when the file cannot be read.
inline Picture Load(const std::string& path) {
    Picture picture;
    int channels = 0;
    if (unsigned char* data = stbi_load(path.c_str(), &picture.w, &picture.h, &channels, 3)) {
        picture.rgb.assign(data, data + static_cast<size_t>(picture.w) * picture.h * 3);
        stbi_image_free(data);
    }
    return picture;
}

} // namespace screenshot_fixture
