/*
 * Collects the frame's text and canvas geometry on the CPU first and only then issues the draw
 * calls. World texts end up as one list of world-space vertices, canvases as meshes paired with a
 * matrix to clip space. Gpu owns the GL objects: a pipeline for each of the two vertex layouts,
 * the glyph atlas, a white texel and a cache of sprite textures. The first DrawFrame creates it,
 * and a failure there turns UI drawing off for good. DrawMesh relies on DrawFrame having bound the
 * canvas program, vertex array and buffer.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/WorldText.h"

#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <limits>
#include <map>
#include <set>
#include <string>

namespace engine::ui {

namespace {

/// The widget vertex shader: canvases come in canvas units (x, y), world texts already placed in world space.
std::string VertexSource(bool isWorldSpace) {
    // Only the position attribute differs between the two shaders; POSITION hides that from the
    // shared main below.
    const char* position = isWorldSpace ? "layout(location = 0) in vec3 aPosition;\n"
                                          "#define POSITION vec4(aPosition, 1.0)\n"
                                        : "layout(location = 0) in vec2 aPosition;\n"
                                          "#define POSITION vec4(aPosition, 0.0, 1.0)\n";
    return std::string("#version 330 core\n") + position + R"(
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uToClip * POSITION;
    vUv = aUv;
    vColor = aColor;
}
)";
}

struct WorldVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// Mode 1 reads the glyph atlas as a distance field: 0.5 is the outline, and the smoothing width
// follows the screen-space rate of change, so edges stay one pixel soft at any size.
const char* fragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        float d = texture(uTexture, vUv).r;
        float w = max(fwidth(d) * 0.75, 1e-4);
        float a = smoothstep(0.5 - w, 0.5 + w, d);
        fragColor = vec4(vColor.rgb, vColor.a * a);
    } else {
        fragColor = texture(uTexture, vUv) * vColor;
    }
}
)";

} // namespace

// The GL side of the renderer, defined here so the header needs no GL types. Creating, using and
// destroying it all need the context to be current.
struct UiRenderer::Gpu {
    GLuint white = 0, atlas = 0;
    uint64_t atlasVersion = 0;
    struct SpriteTexture {
        // Weak, so the cache does not keep a sprite alive. Once the sprite is gone, lock gives
        // null and cannot match a new sprite that happens to reuse its address.
        std::weak_ptr<const Sprite> source;
        GLuint texture = 0;
    };
    std::map<std::string, SpriteTexture, std::less<>> sprites;
    std::set<std::string> warnedSprites;

    /// A program over one vertex layout: its uniforms and its vertex array.
    struct Pipeline {
        GLuint program = 0, vao = 0, vbo = 0;
        GLint toClip = -1, mode = -1, texture = -1;

        // `positionSize` is the number of floats in the vertex position: 2 for UiVertex, 3 for
        // WorldVertex. The vertex array remembers the layout and the buffer it reads from, but not
        // the GL_ARRAY_BUFFER binding, so DrawFrame binds vbo again before it is filled.
        template <class Vertex> Result<void> Create(bool isWorldSpace, GLint positionSize) {
            // Shares the renderer's compile-and-link plumbing; only the shaders are the UI's own.
            const Result<GLuint> built =
                engine::detail::BuildProgram(VertexSource(isWorldSpace).c_str(), fragmentSource);
            if (!built)
                return Failure(built.Error());
            program = built.Value();
            toClip = glGetUniformLocation(program, "uToClip");
            mode = glGetUniformLocation(program, "uMode");
            texture = glGetUniformLocation(program, "uTexture");
            glGenVertexArrays(1, &vao);
            glGenBuffers(1, &vbo);
            glBindVertexArray(vao);
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            auto attribute = [](GLuint index, GLint size, size_t offset) {
                glEnableVertexAttribArray(index);
                glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
            };
            attribute(0, positionSize, offsetof(Vertex, position));
            attribute(1, 2, offsetof(Vertex, uv));
            attribute(2, 4, offsetof(Vertex, color));
            glBindVertexArray(0);
            return {};
        }

        // A pipeline whose build failed has program 0 and owns nothing else, because the vertex
        // array and buffer are made after the program.
        void Release() {
            if (!program)
                return;
            glDeleteBuffers(1, &vbo);
            glDeleteVertexArrays(1, &vao);
            glDeleteProgram(program);
        }
    };

    Result<void> Create() {
        if (Result<void> canvas = canvasPipeline.Create<UiVertex>(false, 2); !canvas)
            return canvas;
        if (Result<void> world = worldPipeline.Create<WorldVertex>(true, 3); !world)
            return world;
        // A white texel leaves the vertex colour unchanged in the shader's product, so plain fills
        // can take the same path as sprites.
        const uint8_t whitePixel[4] = {255, 255, 255, 255};
        white = MakeTexture(1, 1, whitePixel, GL_RGBA, false);
        return {};
    }

    static GLuint MakeTexture(int w, int h, const uint8_t* pixels, GLenum format, bool smooth) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        // Rows are tightly packed. With GL's default alignment of 4, a one-byte-per-pixel row of
        // width 5 would be read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
        glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
        // No mipmaps are uploaded, so the minifying filter must be one that needs none, or the
        // texture would be incomplete.
        GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    // Uploads the whole atlas the first time, then refreshes the same texture only when the
    // version has moved, so asking again for each glyph batch costs little.
    GLuint Atlas() {
        const GlyphAtlas& a = GlyphAtlas::Shared();
        if (!atlas)
            atlas = MakeTexture(GlyphAtlas::Size, GlyphAtlas::Size, a.Pixels().data(), GL_RED, true);
        else if (atlasVersion != a.Version()) {
            glBindTexture(GL_TEXTURE_2D, atlas);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::Size, GlyphAtlas::Size, GL_RED, GL_UNSIGNED_BYTE,
                            a.Pixels().data());
        }
        atlasVersion = a.Version();
        return atlas;
    }

    GLuint SpriteTextureFor(const std::string& name) {
        std::shared_ptr<const Sprite> sprite = Sprites::Find(name);
        if (!sprite || !sprite->IsValid()) {
            if (warnedSprites.insert(name).second)
                Log::Warning("UI image sprite '{}' is not registered; drawn as a plain colour", name);
            return white;
        }
        auto& slot = sprites[name];
        // A name can come to stand for another sprite, so a cached texture counts only while its
        // source is the very sprite found now.
        if (slot.texture && slot.source.lock() == sprite)
            return slot.texture;
        if (slot.texture)
            glDeleteTextures(1, &slot.texture);
        // Sprite rows run from the top; widget uv 0 is the bottom, so upload bottom row first.
        size_t row = static_cast<size_t>(sprite->width) * 4;
        std::vector<uint8_t> flipped(sprite->pixels.size());
        // With a height of 3, output row 0 takes source row 2 and output row 2 takes source row 0.
        for (int y = 0; y < sprite->height; ++y)
            std::copy_n(sprite->pixels.data() + static_cast<size_t>(sprite->height - 1 - y) * row, row,
                        flipped.data() + static_cast<size_t>(y) * row);
        slot.texture = MakeTexture(sprite->width, sprite->height, flipped.data(), GL_RGBA, true);
        slot.source = sprite;
        return slot.texture;
    }

    // The canvas program is the first thing built, so without it no other GL object exists and
    // there is nothing to delete.
    ~Gpu() {
        if (!canvasPipeline.program)
            return;
        for (auto& [name, s] : sprites)
            glDeleteTextures(1, &s.texture);
        if (atlas)
            glDeleteTextures(1, &atlas);
        if (white)
            glDeleteTextures(1, &white);
        canvasPipeline.Release();
        worldPipeline.Release();
    }

    /// Canvas meshes in canvas units; world texts already in world space.
    Pipeline canvasPipeline, worldPipeline;
};

// Registers the drawing but makes no GL object: that waits for the first DrawFrame, when the
// context is current.
UiRenderer::UiRenderer() {
    World::Current().System<Renderer>().AddOverlayPass([this](const RenderContext& c) { DrawFrame(c); });
}

// Defaulted here, where Gpu is a complete type, because unique_ptr needs that to delete it.
UiRenderer::~UiRenderer() = default;

// Draws the batches in list order, one call each. The order matters: DrawFrame has depth writes
// off, so later batches simply blend over earlier ones.
void UiRenderer::DrawMesh(const UiMesh& mesh, const Matrix4& toClip, bool depthTested) {
    if (mesh.batches.empty())
        return;
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glUniformMatrix4fv(gpu->canvasPipeline.toClip, 1, GL_FALSE, glm::value_ptr(toClip));
    for (const UiBatch& b : mesh.batches) {
        if (b.vertices.empty())
            continue;
        GLuint texture = b.kind == UiTextureKind::Glyphs   ? gpu->Atlas()
                         : b.kind == UiTextureKind::Sprite ? gpu->SpriteTextureFor(b.sprite)
                                                           : gpu->white;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(gpu->canvasPipeline.mode, b.kind == UiTextureKind::Glyphs ? 1 : 0);
        // Each batch gets fresh storage, so vertices of an earlier draw that the GPU has not yet
        // read stay intact.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(UiVertex)), b.vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.vertices.size()));
    }
}

void UiRenderer::DrawFrame(const RenderContext& context) {
    if (hasFailed)
        return;
    if (!gpu) {
        gpu = std::make_unique<Gpu>();
        if (const Result<void> created = gpu->Create(); !created) {
            Log::Error("UI drawing is off: {}", created.Error());
            hasFailed = true;
            return;
        }
    }
    Canvas::ForceUpdateCanvases();
    // Glyphs first, so the atlas upload below sees every character of this frame.
    std::vector<std::pair<Matrix4, UiMesh>> worldMeshes, screenMeshes;
    Matrix4 viewProjection = context.projection * context.view;
    World* world = World::CurrentOrNull();
    if (!world)
        return;
    // Texts out of view or behind the large opaque things cost nothing; the rest share one draw.
    const Frustum frustum = Frustum::FromViewProjection(viewProjection);
    std::vector<WorldVertex> worldGlyphs;
    UiMesh scratch;
    const Renderer& renderer = world->System<Renderer>();
    world->ForEachObjectOfType<WorldText>([&](WorldText& t) {
        if (!t.IsEnabled() || t.text.empty())
            return;
        scratch.batches.clear();
        scratch.AddText(t.GetTextInfo(), CanvasMapping{}, 1.0f);
        // The glyphs' own extent: a text may run past its box.
        Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (const UiBatch& batch : scratch.batches)
            for (const UiVertex& v : batch.vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
        // With no vertices, lo is still the largest float and hi the lowest, so a text that
        // produced no glyph quads stops here.
        if (lo.x > hi.x)
            return;
        const Matrix4& toWorld = t.GetTransform().LocalToWorldMatrix();
        const Bounds box = Bounds::FromMinMax(Vector3(lo, 0.0f), Vector3(hi, 0.0f)).Transformed(toWorld);
        // What the player holds may reach into a wall and is still drawn over it.
        const bool isHeld = (renderer.heldObjectLayerMask >> t.GetGameObject().Layer()) & 1u;
        // A mask of 8 and a layer of 3 make isHeld true. A held text skips the occlusion test but
        // must still be in view.
        if (!frustum.Intersects(box) || (!isHeld && renderer.IsHidden(box)))
            return;
        for (const UiBatch& batch : scratch.batches)
            for (const UiVertex& v : batch.vertices)
                worldGlyphs.push_back({MultiplyPoint(toWorld, Vector3(v.position, 0.0f)), v.uv, v.color});
    });
    float w = static_cast<float>(context.width > 0 ? context.width : Screen::width);
    float h = static_cast<float>(context.height > 0 ? context.height : Screen::height);
    // One unit is one pixel, with the origin at the bottom left. With w at 1920 and a canvas scale
    // of 2, canvas x 480 lands on pixel 960, which is clip x 0.
    Matrix4 ortho = glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        UiMesh mesh;
        canvas->BuildMesh(mesh);
        if (canvas->renderMode == RenderMode::WorldSpace) {
            // 100 pixels per unit give a k of 0.01, so a canvas 200 wide spans 2 units before the
            // object's own scale. Zero or less falls back to 1.
            float k = canvas->pixelsPerUnit > 0 ? 1.0f / canvas->pixelsPerUnit : 1.0f;
            Matrix4 toWorld =
                canvas->GetTransform().LocalToWorldMatrix() * glm::scale(Matrix4(1.0f), Vector3(k, k, 1.0f));
            worldMeshes.emplace_back(viewProjection * toWorld, std::move(mesh));
        } else {
            float s = canvas->ScaleFactor();
            screenMeshes.emplace_back(ortho * glm::scale(Matrix4(1.0f), Vector3(s, s, 1.0f)), std::move(mesh));
        }
    }

    const Gpu::Pipeline& canvasDraw = gpu->canvasPipeline;
    const Gpu::Pipeline& textDraw = gpu->worldPipeline;
    glUseProgram(canvasDraw.program);
    glBindVertexArray(canvasDraw.vao);
    glBindBuffer(GL_ARRAY_BUFFER, canvasDraw.vbo);
    glUniform1i(canvasDraw.texture, 0);
    // A canvas or text can be turned or mirrored by its transform and so show either winding.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, which keeps an opaque target opaque: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The overlays may test against the scene's depth but must not write it, or a quad's
    // transparent margin would hide what is drawn behind it later.
    glDepthMask(GL_FALSE);
    if (!worldGlyphs.empty()) {
        glUseProgram(textDraw.program);
        glBindVertexArray(textDraw.vao);
        glBindBuffer(GL_ARRAY_BUFFER, textDraw.vbo);
        glUniform1i(textDraw.texture, 0);
        glUniform1i(textDraw.mode, 1);
        glUniformMatrix4fv(textDraw.toClip, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu->Atlas());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(worldGlyphs.size() * sizeof(WorldVertex)),
                     worldGlyphs.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(worldGlyphs.size()));
        // DrawMesh sets uniforms and fills the buffer through whatever is bound, so the canvas
        // state has to be back before the meshes are drawn.
        glUseProgram(canvasDraw.program);
        glBindVertexArray(canvasDraw.vao);
        glBindBuffer(GL_ARRAY_BUFFER, canvasDraw.vbo);
    }
    for (auto& [toClip, mesh] : worldMeshes)
        DrawMesh(mesh, toClip, true);
    // Drawn last and without a depth test, so they cover the scene and the world canvases; among
    // themselves the order of the root canvases decides.
    for (auto& [toClip, mesh] : screenMeshes)
        DrawMesh(mesh, toClip, false);
    // Clearing the depth buffer obeys this mask, so leaving it off would make a later depth clear
    // do nothing.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

} // namespace engine::ui
