// The GPU side of the renderer: meshes and programs on the GL context, and the frame's draw calls.
#include "engine/render/Renderer.h"

#include "engine/input/Screen.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshIdentity.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererCache.h"
#include "engine/render/RendererFrame.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/SpriteBatch.h"

#include <cassert>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <stb_image_write.h>
#include <string>
#include <unordered_map>

namespace engine {
namespace {
using detail::InstanceData;
using Frame = detail::RendererFrame;

// Plain GL names with no destructor: copying is harmless, but whoever drops an entry must call
// Release first. The weak pointer does not keep the mesh alive; it tells whether the address used
// as the map key still belongs to the same mesh.
struct MeshGpu {
    std::weak_ptr<const Mesh> mesh;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// Window depth given to the held-object pass (from 0); the world and the overlays get the rest.
constexpr double heldDepthSlice = 0.002;
} // namespace

namespace {
/// Uniform locations of one program, asked of the driver once each.
struct UniformCache {
    // Set this before the first lookup: locations belong to one program and are not asked for
    // again.
    GLuint program = 0;
    std::unordered_map<std::string, GLint> locations;

    GLint operator()(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end())
            return it->second;
        GLint location = glGetUniformLocation(program, name);
        // A name the program lacks is stored as -1 like any other answer, and GL ignores uniform
        // calls to location -1.
        locations.emplace(name, location);
        return location;
    }
};
} // namespace

// Owns the GL objects of the renderer, so it must be created, used and destroyed with the context
// current. Submit drives it once a frame: dead meshes are forgotten, then DrawInstances uploads
// each mesh the first time it is drawn.
struct Renderer::Gpu {
    GLuint program = 0;
    GLuint instanceBuffer = 0;
    GLuint shadowProgram = 0;
    GLuint shadowVao = 0, shadowQuad = 0, shadowInstances = 0;
    UniformCache uniform, shadowUniform;
    std::unordered_map<const Mesh*, MeshGpu> meshes;
    SpriteBatch sprites;
    // Mesh and shadow draws only; the sprite batch counts its own and Submit adds the two.
    int frameDrawCalls = 0;

    // Names stay 0 until created, so this also cleans up after an InitializeGpu that failed
    // halfway, for example with the mesh program built but the shadow program not.
    ~Gpu() {
        for (auto& [key, m] : meshes)
            Release(m);
        if (instanceBuffer)
            glDeleteBuffers(1, &instanceBuffer);
        if (program)
            glDeleteProgram(program);
        if (shadowProgram)
            glDeleteProgram(shadowProgram);
        if (shadowVao) {
            glDeleteVertexArrays(1, &shadowVao);
            glDeleteBuffers(1, &shadowQuad);
            glDeleteBuffers(1, &shadowInstances);
        }
    }

    /// Every contact shadow in one instanced draw: blended over the opaque world, tested against its depth but
    /// writing none, pulled a little toward the camera so the floor under it never shows through.
    void DrawShadows(const detail::RendererFrame& f, int fogMode) {
        glUseProgram(shadowProgram);
        glUniformMatrix4fv(shadowUniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(f.viewProjection));
        glUniform3fv(shadowUniform("uCameraPosition"), 1, glm::value_ptr(f.cameraPosition));
        glUniform1i(shadowUniform("uFogMode"), fogMode);
        glUniform3f(shadowUniform("uFogParams"), RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                    RenderSettings::fogDensity);
        glBindBuffer(GL_ARRAY_BUFFER, shadowInstances);
        // The buffer is respecified whole each frame, so its size follows the shadow count. Submit
        // skips the call when there are no shadows.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.shadows.size() * sizeof(detail::ShadowInstance)),
                     f.shadows.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        // The alpha factors zero and one leave the target's alpha as it was; only colour is
        // darkened.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        glBindVertexArray(shadowVao);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(f.shadows.size()));
        ++frameDrawCalls;
        // Puts back the state the opaque draws use and the mesh program, since the caller carries
        // on after this call without knowing what was changed here.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        glUseProgram(program);
    }

    /// The unit square the contact shadows are drawn from, with their per-instance attributes.
    void CreateShadowQuad() {
        // Two triangles covering -1 to 1 on both axes, so an instance's centre and half size scale
        // them directly.
        const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
        glGenVertexArrays(1, &shadowVao);
        glGenBuffers(1, &shadowQuad);
        glGenBuffers(1, &shadowInstances);
        glBindVertexArray(shadowVao);
        glBindBuffer(GL_ARRAY_BUFFER, shadowQuad);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // The attribute pointer remembers the array buffer bound at this moment, so the quad's
        // buffer must be bound here and the instance buffer only for the loop below.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, shadowInstances);
        for (GLuint i = 1; i <= 2; ++i) {
            glEnableVertexAttribArray(i);
            // A divisor of 1 advances the attribute once per shadow instead of once per corner.
            // Attribute 1 reads rect at offset 0, attribute 2 reads params one Vector4 further on.
            glVertexAttribDivisor(i, 1);
            glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(detail::ShadowInstance),
                                  reinterpret_cast<void*>((i - 1) * sizeof(Vector4)));
        }
        glBindVertexArray(0);
    }

    static void Release(MeshGpu& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }

    // Returns the GL copy of a mesh, making it on first use. Vertex data is sent once and not
    // compared again, so changes to a living mesh's vertices after that do not reach the GPU
    // through here.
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
        // The index buffer binding is part of the vertex array, so it must be made while m.vao is
        // bound; DrawInstances then needs to bind only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                     mesh->indices.data(), GL_STATIC_DRAW);
        // Attributes 4 to 7 are the model matrix columns, 8 the colour, 9 the emission and 10 the
        // light indices. They are only switched on here; DrawInstances sets their pointers before
        // each draw.
        for (GLuint i = 4; i <= 10; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribDivisor(i, 1);
        }
        glBindVertexArray(0);
        m.indexCount = static_cast<GLsizei>(mesh->indices.size());
        return meshes.emplace(mesh.get(), m).first->second;
    }

    // Draws count instances starting at first in the instance buffer, which Submit must have
    // filled for this frame. Mesh attributes come from Upload; the mesh program must be in use.
    void DrawInstances(const std::shared_ptr<const Mesh>& mesh, size_t first, size_t count) {
        if (!count || mesh->indices.empty())
            return;
        MeshGpu& m = Upload(mesh);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // The start is applied by moving the attribute pointers, because the draw call itself
        // begins at instance 0. With first = 3 the columns are read from 3 * sizeof(InstanceData)
        // onward, so instance 0 of the draw is element 3 of the buffer.
        size_t base = first * sizeof(InstanceData);
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<void*>(base + column * sizeof(Vector4)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<void*>(base + offsetof(InstanceData, emission)));
        glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<void*>(base + offsetof(InstanceData, lights)));
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        ++frameDrawCalls;
    }

    // Frees GL copies whose mesh is gone. Without it they would pile up, as Upload drops a dead
    // entry only when a new mesh lands on the same address.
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

Renderer::Renderer()
    : frame(std::make_unique<Frame>()), meshIdentity(std::make_unique<MeshIdentity>()),
      occlusion(std::make_unique<OcclusionBuffer>()), cache(std::make_unique<RendererCache>()) {}

Renderer::~Renderer() = default;

// Ids count up from 1 and are not handed out again after removal, so an old id cannot remove a
// newer pass.
int Renderer::AddOverlayPass(OverlayPass pass) {
    int id = nextOverlayId++;
    overlays.emplace_back(id, std::move(pass));
    return id;
}

void Renderer::RemoveOverlayPass(int id) {
    std::erase_if(overlays, [id](const auto& entry) { return entry.first == id; });
}

// The new state is stored in gpu only after both programs are built, so a failure leaves
// IsGpuReady as it was and Draw still does nothing on a first attempt.
Result<void> Renderer::InitializeGpu() {
    auto created = std::make_unique<Gpu>();
    Result<GLuint> program = detail::BuildProgram(detail::meshVertexShader, detail::MeshFragmentShader().c_str());
    if (!program)
        return Failure(program.Error());
    created->program = program.Value();
    Result<GLuint> shadowProgram =
        detail::BuildProgram(detail::shadowVertexShader, detail::ShadowFragmentShader().c_str());
    if (!shadowProgram)
        return Failure(shadowProgram.Error());
    created->shadowProgram = shadowProgram.Value();
    created->uniform.program = created->program;
    created->shadowUniform.program = created->shadowProgram;
    glGenBuffers(1, &created->instanceBuffer);
    created->CreateShadowQuad();
    gpu = std::move(created);
    return {};
}

bool Renderer::IsGpuReady() const {
    return gpu != nullptr;
}

SpriteBatch& Renderer::Sprites() {
    assert(gpu && "the sprite batch needs the GL context");
    return gpu->sprites;
}

void Renderer::Draw() {
    if (!gpu)
        return;
    Collect(*frame);
    Submit(*frame);
}

// Turns a collected frame into GL calls: clear, upload instances, world pass, held pass, overlays.
// The order matters because each stage relies on the depth left by the ones before it, and GL
// state set by one stage lasts until another changes it.
void Renderer::Submit(Frame& f) {
    Gpu& g = *gpu;
    g.frameDrawCalls = 0;
    g.ForgetDeadMeshes();
    glViewport(0, 0, Screen::width, Screen::height);
    // glClear obeys the scissor box and the depth mask, so both are reset before the whole window
    // is cleared. What lies outside the camera's viewport stays black.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    RenderContext context;
    context.width = Screen::width;
    context.height = Screen::height;
    context.sprites = &g.sprites;
    // Without a camera nothing of the world is drawn, but the sprite batch still has to begin its
    // frame because the overlays below run either way.
    if (!f.hasCamera) {
        g.sprites.BeginFrame(Screen::width, Screen::height, Matrix4(1.0f));
    } else {
        context.view = f.view;
        context.projection = f.projection;
        context.cameraPosition = f.cameraPosition;
        auto vx = static_cast<GLint>(f.viewport.x), vy = static_cast<GLint>(f.viewport.y);
        auto vw = static_cast<GLsizei>(f.viewport.z), vh = static_cast<GLsizei>(f.viewport.w);
        glViewport(vx, vy, vw, vh);
        // The viewport does not limit glClear, only the scissor does. Without it the camera's
        // background colour would fill the whole window.
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        glClearColor(f.clear.r, f.clear.g, f.clear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        g.sprites.BeginFrame(Screen::width, Screen::height, f.viewProjection);

        glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
        // One upload serves both passes: batches address it by first and count, translucent and
        // outlined objects by index. It has to come before the first DrawInstances.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.instances.size() * sizeof(InstanceData)),
                     f.instances.data(), GL_STREAM_DRAW);

        glUseProgram(g.program);
        glUniformMatrix4fv(g.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(f.viewProjection));
        glUniform2f(g.uniform("uClipOffset"), 0, 0);
        glUniform3fv(g.uniform("uCameraPosition"), 1, glm::value_ptr(f.cameraPosition));
        glUniform3fv(g.uniform("uAmbient"), 1, glm::value_ptr(f.ambient));
        glUniform3fv(g.uniform("uAmbientGround"), 1, glm::value_ptr(f.ambientGround));
        glUniform1i(g.uniform("uHemisphere"), f.hemisphere ? 1 : 0);
        glUniform3fv(g.uniform("uSunDirection"), 1, glm::value_ptr(f.sunDirection));
        glUniform3fv(g.uniform("uSunColor"), 1, glm::value_ptr(f.sunColor));
        auto pointCount = static_cast<GLsizei>(f.pointColor.size());
        // Taking element 0 of an empty vector is not allowed, so a frame without point lights
        // skips both arrays.
        if (pointCount) {
            glUniform4fv(g.uniform("uPointPositionRange"), pointCount, glm::value_ptr(f.pointPositionRange[0]));
            glUniform3fv(g.uniform("uPointColor"), pointCount, glm::value_ptr(f.pointColor[0]));
        }
        int fogMode = !RenderSettings::fog                              ? 0
                      : RenderSettings::fogMode == FogMode::Linear      ? 1
                      : RenderSettings::fogMode == FogMode::Exponential ? 2
                                                                        : 3;
        glUniform1i(g.uniform("uFogMode"), fogMode);
        Color fc = RenderSettings::fogColor;
        glUniform3f(g.uniform("uFogColor"), fc.r, fc.g, fc.b);
        glUniform3f(g.uniform("uFogParams"), RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                    RenderSettings::fogDensity);
        glUniform1i(g.uniform("uSolid"), 0);

        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Mirroring Z for OpenGL turns outward faces clockwise on screen.
        glFrontFace(GL_CW);

        // Pass 0 is the world and pass 1 the held objects; each runs the same steps.
        for (size_t passIndex = 0; passIndex < f.passes.size(); ++passIndex) {
            Frame::Pass& p = f.passes[passIndex];
            // The held pass owns the nearest slice of the depth range, so held things are in front of
            // every wall without clearing the depth that overlays (world-space canvases) still test against.
            if (passIndex == 0)
                glDepthRange(heldDepthSlice, 1.0);
            else
                glDepthRange(0.0, heldDepthSlice);
            // Set again for each pass, because sprites, translucent meshes and outlines of the
            // previous pass leave other state behind. Opaque batches go front to back so the depth
            // test can reject covered pixels early.
            glUseProgram(g.program);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
            for (const auto& batch : p.opaque)
                g.DrawInstances(batch.mesh, batch.first, batch.count);
            // Shadows need the finished opaque depth to be tested against, and must lie under the
            // sprites and translucent meshes that follow.
            if (passIndex == 0 && !f.shadows.empty())
                g.DrawShadows(f, fogMode);

            const Sprite* lastSprite = nullptr;
            TextureHandle texture = 0;
            for (const auto& s : p.sprites) {
                // Neighbouring items with the same sprite share one texture lookup.
                if (s.sprite.get() != lastSprite)
                    texture = g.sprites.SpriteTexture(s.sprite);
                lastSprite = s.sprite.get();
                // The quad is centred on the item's origin: a size of 2 by 1 runs from (-1, -0.5)
                // to (1, 0.5).
                Vector2 half = s.size * 0.5f;
                g.sprites.DrawWorldQuad(texture, s.world, -half, half, s.color);
            }
            // Flushed here so the quads land in this pass's depth range and before the translucent
            // meshes. The mesh program and blend state are then set afresh.
            g.sprites.Flush();

            glUseProgram(g.program);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            glEnable(GL_BLEND);
            // Colour blends as usual while alpha builds up coverage: 0.5 over 0.5 gives 0.5 + 0.5
            // * 0.5 = 0.75. Depth is tested but not written, so one translucent mesh does not cut
            // away another.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            for (const auto& t : p.translucent)
                g.DrawInstances(t.mesh, t.index, 1);
            glDepthMask(GL_TRUE);

            if (!p.outlines.empty()) {
                glEnable(GL_STENCIL_TEST);
                // Cleared per pass, so marks left by world outlines do not cut holes in those of
                // held objects.
                glClear(GL_STENCIL_BUFFER_BIT);
                glDisable(GL_CULL_FACE);
                // Mark the objects themselves, so the band shows only around them.
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                glDepthMask(GL_FALSE);
                // With no depth test the whole silhouette is marked with 1, even where something
                // stands in front, so the band cannot appear inside an object that is partly
                // covered.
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
                // A pixel at 0 takes the first band draw and becomes 1; the other shifted copies
                // then fail the equality test there. A pixel failing the depth test keeps 0, so a
                // nearer copy may still colour it.
                glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
                glUniform1i(g.uniform("uSolid"), 1);
                const Vector2 directions[8] = {{1, 0},
                                               {-1, 0},
                                               {0, 1},
                                               {0, -1},
                                               {0.7071f, 0.7071f},
                                               {-0.7071f, 0.7071f},
                                               {0.7071f, -0.7071f},
                                               {-0.7071f, -0.7071f}};
                for (const auto& o : p.outlines) {
                    glUniform4f(g.uniform("uSolidColor"), o.outlineColor.r, o.outlineColor.g, o.outlineColor.b,
                                o.outlineColor.a);
                    // The band is the object drawn eight times in a flat colour, shifted around a
                    // circle; 0.7071 keeps the diagonal shifts as long as the straight ones.
                    for (Vector2 d : directions) {
                        // Clip space is 2 units across the viewport, so the width is in pixels: 3
                        // on a viewport 1200 wide gives 3 * 2 / 1200 = 0.005.
                        glUniform2f(g.uniform("uClipOffset"), d.x * o.outlineWidth * 2.0f / f.viewport.z,
                                    d.y * o.outlineWidth * 2.0f / f.viewport.w);
                        g.DrawInstances(o.mesh, o.index, 1);
                    }
                }
                // The held pass uses the same program next and would otherwise be drawn flat and
                // shifted.
                glUniform1i(g.uniform("uSolid"), 0);
                glUniform2f(g.uniform("uClipOffset"), 0, 0);
                glDisable(GL_STENCIL_TEST);
                glDepthMask(GL_TRUE);
                glDisable(GL_BLEND);
            }
        }
        glBindVertexArray(0);
    }

    glViewport(0, 0, Screen::width, Screen::height);
    glDisable(GL_CULL_FACE);
    // The world's depth range again, so overlays that test depth compare with world depths on the
    // same scale and stay behind held objects.
    glDepthRange(heldDepthSlice, 1.0);
    // Loops over a copy, so a pass may add or remove overlays while it runs; such changes take
    // effect next frame. Flushing after each pass keeps its sprites beneath those of later passes.
    for (auto& [id, pass] : std::vector(overlays)) {
        pass(context);
        g.sprites.Flush();
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthRange(0.0, 1.0);
    // Read after the overlays, so the sprites they drew are counted too.
    stats.drawCalls = g.frameDrawCalls + g.sprites.DrawCalls();
}

Result<void> Renderer::WriteScreenshot(const std::string& path) {
    if (!gpu)
        return Failure("no frame was drawn (no window)");
    int w = Screen::width, h = Screen::height;
    // The cast comes first so the product is worked out in size_t and not in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending leaves varying alpha in the back buffer, which would make parts of the PNG
    // see-through.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    size_t row = static_cast<size_t>(w) * 4;
    // GL reads the bottom row first; a PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    int written = stbi_write_png(path.c_str(), w, h, 4, pixels.data(), static_cast<int>(row));
    // The flip is a global setting of stb_image_write, so it is put back for other image writers,
    // before the result is checked.
    stbi_flip_vertically_on_write(0);
    if (!written)
        return Failure("cannot write '" + path + "'");
    return {};
}

} // namespace engine
