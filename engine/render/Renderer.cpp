#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stb_image_write.h>
#include <unordered_map>

namespace engine {
namespace {
struct InstanceData {
    Matrix4 model;
    Vector4 color;
    /// rgb: emission added unlit; w: 1 when the sun lights this object's layer.
    Vector4 emission;
};

struct MeshGpu {
    std::weak_ptr<const Mesh> mesh;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// Frustum planes (inward normals) from an OpenGL view-projection matrix.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    Matrix4 t = glm::transpose(m);
    std::array<Vector4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vector4& p : planes)
        p /= glm::length(Vector3(p));
    return planes;
}

bool IsVisible(const std::array<Vector4, 6>& planes, const Bounds& b) {
    for (const Vector4& p : planes) {
        Vector3 n(p);
        float reach = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w + reach < 0.0f)
            return false;
    }
    return true;
}

Vector4 ToVector(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Window depth given to the held-object pass (from 0); the world and the overlays get the rest.
constexpr double heldDepthSlice = 0.002;
} // namespace

struct Renderer::Frame {
    bool hasCamera = false;
    int width = 0, height = 0;
    Vector4 viewport{0, 0, 0, 0};
    Matrix4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vector3 cameraPosition{0, 0, 0};
    Color clear = Color::black;
    Vector3 ambient{0, 0, 0};
    Vector3 sunDirection{0, -1, 0};
    Vector3 sunColor{0, 0, 0};
    std::vector<Vector4> pointPositionRange;
    std::vector<Vector3> pointColor;

    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        size_t first = 0, count = 0;
    };
    struct Single {
        std::shared_ptr<const Mesh> mesh;
        InstanceData data;
        float distance = 0;
        size_t index = 0;
        Color outlineColor;
        float outlineWidth = 0;
    };
    struct SpriteItem {
        std::shared_ptr<const Sprite> sprite;
        Matrix4 world;
        Vector2 size;
        Color color;
        float distance = 0;
    };
    struct Pass {
        std::vector<Batch> opaque;
        std::vector<Single> translucent;
        std::vector<Single> outlines;
        std::vector<SpriteItem> sprites;
        std::unordered_map<const Mesh*, std::pair<std::shared_ptr<const Mesh>, std::vector<InstanceData>>> groups;
        void Clear() {
            opaque.clear();
            translucent.clear();
            outlines.clear();
            sprites.clear();
            for (auto& [mesh, group] : groups)
                group.second.clear();
        }
    };
    std::array<Pass, 2> passes;
    std::vector<InstanceData> instances;
};

struct Renderer::Gpu {
    GLuint program = 0;
    GLuint instanceBuffer = 0;
    std::unordered_map<std::string, GLint> uniforms;
    std::unordered_map<const Mesh*, MeshGpu> meshes;
    SpriteBatch sprites;
    int frameDrawCalls = 0;

    GLint U(const char* name) {
        auto it = uniforms.find(name);
        if (it != uniforms.end())
            return it->second;
        GLint location = glGetUniformLocation(program, name);
        uniforms.emplace(name, location);
        return location;
    }

    ~Gpu() {
        for (auto& [key, m] : meshes)
            Release(m);
        if (instanceBuffer)
            glDeleteBuffers(1, &instanceBuffer);
        if (program)
            glDeleteProgram(program);
    }

    static void Release(MeshGpu& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }

    MeshGpu& Upload(const std::shared_ptr<const Mesh>& mesh) {
        auto it = meshes.find(mesh.get());
        if (it != meshes.end()) {
            if (!it->second.mesh.expired())
                return it->second;
            Release(it->second); // the address was reused by a new mesh
            meshes.erase(it);
        }
        MeshGpu m;
        m.mesh = mesh;
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
                     mesh->vertices.data(), GL_STATIC_DRAW);
        auto attribute = [](GLuint index, GLint size, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, offsetof(MeshVertex, position));
        attribute(1, 3, offsetof(MeshVertex, normal));
        attribute(2, 2, offsetof(MeshVertex, uv));
        attribute(3, 4, offsetof(MeshVertex, color));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                     mesh->indices.data(), GL_STATIC_DRAW);
        for (GLuint i = 4; i <= 9; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribDivisor(i, 1);
        }
        glBindVertexArray(0);
        m.indexCount = static_cast<GLsizei>(mesh->indices.size());
        return meshes.emplace(mesh.get(), m).first->second;
    }

    void DrawInstances(const std::shared_ptr<const Mesh>& mesh, size_t first, size_t count) {
        if (!count || mesh->indices.empty())
            return;
        MeshGpu& m = Upload(mesh);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        size_t base = first * sizeof(InstanceData);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<void*>(base + column * sizeof(Vector4)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<void*>(base + offsetof(InstanceData, emission)));
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        ++frameDrawCalls;
    }

    void ForgetDeadMeshes() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.mesh.expired()) {
                Release(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Renderer::Renderer() : frame(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

int Renderer::AddOverlayPass(OverlayPass pass) {
    int id = nextOverlayId++;
    overlays.emplace_back(id, std::move(pass));
    return id;
}

void Renderer::RemoveOverlayPass(int id) {
    std::erase_if(overlays, [id](const auto& entry) { return entry.first == id; });
}

bool Renderer::InitializeGpu(std::string& error) {
    auto created = std::make_unique<Gpu>();
    created->program = detail::BuildProgram(detail::meshVertexShader, detail::meshFragmentShader, error);
    if (!created->program)
        return false;
    glGenBuffers(1, &created->instanceBuffer);
    gpu = std::move(created);
    return true;
}

bool Renderer::IsGpuReady() const {
    return gpu != nullptr;
}

SpriteBatch& Renderer::Sprites() {
    assert(gpu && "the sprite batch needs the GL context");
    return gpu->sprites;
}

void Renderer::Collect(Frame& f) {
    for (Frame::Pass& pass : f.passes)
        pass.Clear();
    f.instances.clear();
    f.pointPositionRange.clear();
    f.pointColor.clear();
    stats = RenderStats{};

    Camera* camera = Camera::Main();
    World* world = World::CurrentOrNull();
    f.hasCamera = camera && world;
    if (!f.hasCamera)
        return;

    f.width = Screen::width;
    f.height = Screen::height;
    f.viewport = camera->PixelRect();
    f.view = camera->GlViewMatrix();
    f.projection = camera->GlProjectionMatrix();
    f.viewProjection = f.projection * f.view;
    f.cameraPosition = camera->GetTransform().Position();
    auto planes = FrustumPlanes(f.viewProjection);

    // The sun: the registered one, else the first directional light.
    Light* sun = RenderSettings::sun.Get();
    if (sun && (!sun->IsActiveAndEnabled() || sun->type != LightType::Directional))
        sun = nullptr;
    std::vector<Light*> lights = world->FindObjectsOfType<Light>();
    if (!sun && !RenderSettings::sun)
        for (Light* light : lights)
            if (light->IsEnabled() && light->type == LightType::Directional) {
                sun = light;
                break;
            }
    uint32_t sunMask = 0;
    f.sunColor = {0, 0, 0};
    if (sun) {
        f.sunDirection = sun->GetTransform().Forward();
        f.sunColor = Vector3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
        sunMask = sun->cullingMask;
    }
    // The registered sun also stands for daylight: below the horizon the sky and ambient dim to night.
    float daylight = 1.0f;
    if (Light* registered = RenderSettings::sun.Get()) {
        float height = -registered->GetTransform().Forward().y;
        daylight = 0.25f + 0.75f * Mathf::Clamp01(height * 3.0f + 0.3f);
    }
    f.ambient =
        Vector3(RenderSettings::ambientLight.r, RenderSettings::ambientLight.g, RenderSettings::ambientLight.b) *
        daylight;
    Color bg = camera->backgroundColor;
    f.clear = {bg.r * daylight, bg.g * daylight, bg.b * daylight, 1.0f};

    std::vector<std::pair<float, Light*>> points;
    for (Light* light : lights)
        if (light->IsEnabled() && light->type == LightType::Point && light->intensity > 0 && light->range > 0)
            points.emplace_back(glm::distance(light->GetTransform().Position(), f.cameraPosition), light);
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < points.size() && i < static_cast<size_t>(detail::maxPointLights); ++i) {
        const Light& light = *points[i].second;
        f.pointPositionRange.emplace_back(light.GetTransform().Position(), light.range);
        f.pointColor.push_back(Vector3(light.color.r, light.color.g, light.color.b) * light.intensity);
    }
    stats.pointLights = static_cast<int>(f.pointColor.size());

    uint32_t worldMask = camera->cullingMask & ~heldObjectLayerMask;
    auto passOf = [&](int layer) -> int {
        uint32_t bit = 1u << layer;
        if (heldObjectLayerMask & bit)
            return 1;
        return (worldMask & bit) ? 0 : -1;
    };
    auto instanceOf = [&](const MeshRenderer& r) {
        const Material& m = *r.SharedMaterial();
        bool sunLit = (sunMask >> r.GetGameObject().Layer()) & 1u;
        Color e = m.IsEmissive() ? m.emissionColor : Color::black;
        return InstanceData{
            r.GetTransform().LocalToWorldMatrix(), ToVector(m.MainColor()), {e.r, e.g, e.b, sunLit ? 1.0f : 0.0f}};
    };

    for (MeshRenderer* r : world->FindObjectsOfType<MeshRenderer>()) {
        if (!r->IsEnabled() || !r->GetMesh())
            continue;
        int pass = passOf(r->GetGameObject().Layer());
        if (pass < 0)
            continue;
        ++stats.renderers;
        Bounds bounds = r->Bounds();
        if (!IsVisible(planes, bounds)) {
            ++stats.culled;
            continue;
        }
        Frame::Pass& p = f.passes[static_cast<size_t>(pass)];
        InstanceData data = instanceOf(*r);
        if (r->SharedMaterial()->IsTransparent()) {
            Frame::Single item;
            item.mesh = r->GetMesh();
            item.data = data;
            item.distance = glm::distance(bounds.center, f.cameraPosition);
            p.translucent.push_back(std::move(item));
        } else {
            auto& group = p.groups[r->GetMesh().get()];
            group.first = r->GetMesh();
            group.second.push_back(data);
        }
    }

    for (Outline* outline : world->FindObjectsOfType<Outline>()) {
        if (!outline->IsEnabled() || outline->width <= 0)
            continue;
        for (MeshRenderer* r : outline->GetComponentsInChildren<MeshRenderer>()) {
            if (!r->IsEnabled() || !r->GetMesh())
                continue;
            int pass = passOf(r->GetGameObject().Layer());
            if (pass < 0 || !IsVisible(planes, r->Bounds()))
                continue;
            Frame::Single item;
            item.mesh = r->GetMesh();
            item.data = instanceOf(*r);
            item.outlineColor = outline->color;
            item.outlineWidth = outline->width;
            f.passes[static_cast<size_t>(pass)].outlines.push_back(item);
        }
    }

    for (SpriteRenderer* s : world->FindObjectsOfType<SpriteRenderer>()) {
        if (!s->IsEnabled() || !s->GetSprite())
            continue;
        int pass = passOf(s->GetGameObject().Layer());
        if (pass < 0)
            continue;
        Bounds bounds = s->Bounds();
        if (!IsVisible(planes, bounds))
            continue;
        f.passes[static_cast<size_t>(pass)].sprites.push_back({s->GetSprite(), s->GetTransform().LocalToWorldMatrix(),
                                                               s->DrawSize(), s->color,
                                                               glm::distance(bounds.center, f.cameraPosition)});
    }

    // One instance array for the whole frame: batches first, then the single draws.
    for (Frame::Pass& p : f.passes) {
        for (auto& [key, group] : p.groups) {
            if (group.second.empty())
                continue;
            p.opaque.push_back({group.first, f.instances.size(), group.second.size()});
            f.instances.insert(f.instances.end(), group.second.begin(), group.second.end());
            stats.instanced += static_cast<int>(group.second.size());
        }
        std::erase_if(p.groups, [](const auto& entry) { return entry.second.second.empty(); });
        std::sort(p.translucent.begin(), p.translucent.end(),
                  [](const Frame::Single& a, const Frame::Single& b) { return a.distance > b.distance; });
        std::sort(p.sprites.begin(), p.sprites.end(),
                  [](const Frame::SpriteItem& a, const Frame::SpriteItem& b) { return a.distance > b.distance; });
        for (auto* list : {&p.translucent, &p.outlines})
            for (Frame::Single& s : *list) {
                s.index = f.instances.size();
                f.instances.push_back(s.data);
            }
        // Draw calls as Submit issues them: one per batch or translucent mesh, nine per outlined
        // mesh (the mask and eight offsets), and one per run of sprites sharing a texture.
        stats.drawCalls += static_cast<int>(p.opaque.size() + p.translucent.size() + p.outlines.size() * 9);
        const Sprite* last = nullptr;
        for (const auto& s : p.sprites) {
            if (s.sprite.get() != last)
                ++stats.drawCalls;
            last = s.sprite.get();
        }
    }
}

RenderStats Renderer::PrepareFrame() {
    Collect(*frame);
    return stats;
}

void Renderer::Draw() {
    if (!gpu)
        return;
    Collect(*frame);
    Submit(*frame);
}

void Renderer::Submit(Frame& f) {
    Gpu& g = *gpu;
    g.frameDrawCalls = 0;
    g.ForgetDeadMeshes();
    glViewport(0, 0, Screen::width, Screen::height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    RenderContext context;
    context.width = Screen::width;
    context.height = Screen::height;
    context.sprites = &g.sprites;
    if (!f.hasCamera) {
        g.sprites.BeginFrame(Screen::width, Screen::height, Matrix4(1.0f));
    } else {
        context.view = f.view;
        context.projection = f.projection;
        context.cameraPosition = f.cameraPosition;
        auto vx = static_cast<GLint>(f.viewport.x), vy = static_cast<GLint>(f.viewport.y);
        auto vw = static_cast<GLsizei>(f.viewport.z), vh = static_cast<GLsizei>(f.viewport.w);
        glViewport(vx, vy, vw, vh);
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        glClearColor(f.clear.r, f.clear.g, f.clear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        g.sprites.BeginFrame(Screen::width, Screen::height, f.viewProjection);

        glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.instances.size() * sizeof(InstanceData)),
                     f.instances.data(), GL_STREAM_DRAW);

        glUseProgram(g.program);
        glUniformMatrix4fv(g.U("uViewProjection"), 1, GL_FALSE, glm::value_ptr(f.viewProjection));
        glUniform2f(g.U("uClipOffset"), 0, 0);
        glUniform3fv(g.U("uCameraPosition"), 1, glm::value_ptr(f.cameraPosition));
        glUniform3fv(g.U("uAmbient"), 1, glm::value_ptr(f.ambient));
        glUniform3fv(g.U("uSunDirection"), 1, glm::value_ptr(f.sunDirection));
        glUniform3fv(g.U("uSunColor"), 1, glm::value_ptr(f.sunColor));
        auto pointCount = static_cast<GLsizei>(f.pointColor.size());
        glUniform1i(g.U("uPointCount"), pointCount);
        if (pointCount) {
            glUniform4fv(g.U("uPointPositionRange"), pointCount, glm::value_ptr(f.pointPositionRange[0]));
            glUniform3fv(g.U("uPointColor"), pointCount, glm::value_ptr(f.pointColor[0]));
        }
        int fogMode = !RenderSettings::fog                              ? 0
                      : RenderSettings::fogMode == FogMode::Linear      ? 1
                      : RenderSettings::fogMode == FogMode::Exponential ? 2
                                                                        : 3;
        glUniform1i(g.U("uFogMode"), fogMode);
        Color fc = RenderSettings::fogColor;
        glUniform3f(g.U("uFogColor"), fc.r, fc.g, fc.b);
        glUniform3f(g.U("uFogParams"), RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                    RenderSettings::fogDensity);
        glUniform1i(g.U("uSolid"), 0);

        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Mirroring Z for OpenGL turns outward faces clockwise on screen.
        glFrontFace(GL_CW);

        for (size_t passIndex = 0; passIndex < f.passes.size(); ++passIndex) {
            Frame::Pass& p = f.passes[passIndex];
            // The held pass owns the nearest slice of the depth range, so held things are in front of
            // every wall without clearing the depth that overlays (world-space canvases) still test against.
            if (passIndex == 0)
                glDepthRange(heldDepthSlice, 1.0);
            else
                glDepthRange(0.0, heldDepthSlice);
            glUseProgram(g.program);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
            for (const auto& batch : p.opaque)
                g.DrawInstances(batch.mesh, batch.first, batch.count);

            const Sprite* lastSprite = nullptr;
            TextureHandle texture = 0;
            for (const auto& s : p.sprites) {
                if (s.sprite.get() != lastSprite)
                    texture = g.sprites.SpriteTexture(s.sprite);
                lastSprite = s.sprite.get();
                Vector2 half = s.size * 0.5f;
                g.sprites.DrawWorldQuad(texture, s.world, -half, half, s.color);
            }
            g.sprites.Flush();

            glUseProgram(g.program);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            for (const auto& t : p.translucent)
                g.DrawInstances(t.mesh, t.index, 1);
            glDepthMask(GL_TRUE);

            if (!p.outlines.empty()) {
                glEnable(GL_STENCIL_TEST);
                glClear(GL_STENCIL_BUFFER_BIT);
                glDisable(GL_CULL_FACE);
                // Mark the objects themselves, so the band shows only around them.
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                glDepthMask(GL_FALSE);
                glDisable(GL_DEPTH_TEST);
                glStencilFunc(GL_ALWAYS, 1, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
                for (const auto& o : p.outlines)
                    g.DrawInstances(o.mesh, o.index, 1);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_LEQUAL);
                // Each band pixel is drawn once, so translucent outline colours stay even.
                glStencilFunc(GL_EQUAL, 0, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
                glUniform1i(g.U("uSolid"), 1);
                const Vector2 directions[8] = {{1, 0},
                                               {-1, 0},
                                               {0, 1},
                                               {0, -1},
                                               {0.7071f, 0.7071f},
                                               {-0.7071f, 0.7071f},
                                               {0.7071f, -0.7071f},
                                               {-0.7071f, -0.7071f}};
                for (const auto& o : p.outlines) {
                    glUniform4f(g.U("uSolidColor"), o.outlineColor.r, o.outlineColor.g, o.outlineColor.b,
                                o.outlineColor.a);
                    for (Vector2 d : directions) {
                        glUniform2f(g.U("uClipOffset"), d.x * o.outlineWidth * 2.0f / f.viewport.z,
                                    d.y * o.outlineWidth * 2.0f / f.viewport.w);
                        g.DrawInstances(o.mesh, o.index, 1);
                    }
                }
                glUniform1i(g.U("uSolid"), 0);
                glUniform2f(g.U("uClipOffset"), 0, 0);
                glDisable(GL_STENCIL_TEST);
                glDepthMask(GL_TRUE);
                glDisable(GL_BLEND);
            }
        }
        glBindVertexArray(0);
    }

    glViewport(0, 0, Screen::width, Screen::height);
    glDisable(GL_CULL_FACE);
    glDepthRange(heldDepthSlice, 1.0);
    for (auto& [id, pass] : std::vector(overlays)) {
        pass(context);
        g.sprites.Flush();
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthRange(0.0, 1.0);
    stats.drawCalls = g.frameDrawCalls + g.sprites.DrawCalls();
}

bool Renderer::WriteScreenshot(const std::string& path, std::string& error) {
    if (!gpu) {
        error = "no frame was drawn (no window)";
        return false;
    }
    int w = Screen::width, h = Screen::height;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    size_t row = static_cast<size_t>(w) * 4;
    // GL reads the bottom row first; a PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    int written = stbi_write_png(path.c_str(), w, h, 4, pixels.data(), static_cast<int>(row));
    stbi_flip_vertically_on_write(0);
    if (!written) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

} // namespace engine
