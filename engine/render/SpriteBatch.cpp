/*
 * Collects coloured quads as triangles and draws them in submission order with as few GL calls as
 * state changes allow. Each quad goes through Switch, which flushes when the texture, space or
 * clip differs from the queued ones, and then through Push. Flush uploads the queue and draws it.
 * GL objects are made by Ready on first need, so constructing a batch makes no GL call. BeginFrame
 * supplies the size and camera matrix that later flushes use.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/core/Log.h"
#include "engine/math/Matrix.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Sprite.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <vector>

namespace engine {
namespace {
// The attribute locations must match the pointers set up in Ready.
const char* quadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// With the white texture the result is just the vertex colour. The discard skips pixels whose
// alpha is below one 8-bit step (1/255, about 0.0039).
const char* quadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// Ready describes this layout to GL as three, two and four floats with sizeof as the stride, so a
// changed field needs a changed pointer there.
struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;
};

// Selects the matrix, the depth test and whether the clip rectangle applies.
enum class Space { Screen, World };

// The caller must supply width * height * 4 readable bytes, as nothing here can check the length.
std::vector<uint8_t> FlipRows(int width, int height, const uint8_t* rgba) {
    // Images arrive top row first; GL's first row is the bottom one.
    std::vector<uint8_t> flipped(static_cast<size_t>(width) * height * 4);
    size_t row = static_cast<size_t>(width) * 4;
    // With height 3, source rows 0, 1 and 2 land in rows 2, 1 and 0.
    for (int y = 0; y < height; ++y)
        std::copy(rgba + static_cast<size_t>(y) * row, rgba + static_cast<size_t>(y + 1) * row,
                  flipped.data() + static_cast<size_t>(height - 1 - y) * row);
    return flipped;
}
} // namespace

struct SpriteBatch::Impl {
    GLuint program = 0;
    GLint matrixLocation = -1;
    GLuint vao = 0, vbo = 0;
    GLuint white = 0;
    bool isReady = false;
    // Remembers a failed build so that it is neither retried nor logged again on later calls.
    bool hasFailed = false;

    // Kept at 1 or more, since a zero extent would make the orthographic projection divide by
    // zero.
    int width = 1, height = 1;
    Matrix4 viewProjection{1.0f};

    std::vector<QuadVertex> vertices;
    // The texture, space and clip here describe the vertices already queued; change them only
    // after a flush.
    TextureHandle texture = 0;
    Space space = Space::Screen;
    std::optional<Vector4> clip;
    // The clip requested for later screen quads, adopted by Switch when one arrives.
    std::optional<Vector4> queuedClip;
    int drawCalls = 0;

    // Keyed by address, which a new sprite may reuse after the old one dies; the weak pointer
    // tells the two apart without keeping the sprite alive.
    std::map<const Sprite*, std::pair<std::weak_ptr<const Sprite>, GLuint>> spriteTextures;

    bool Ready() {
        if (isReady)
            return true;
        if (hasFailed)
            return false;
        const Result<GLuint> built = detail::BuildProgram(quadVertex, quadFragment);
        if (!built) {
            Log::Error("sprite batch: {}", built.Error());
            hasFailed = true;
            return false;
        }
        program = built.Value();
        matrixLocation = glGetUniformLocation(program, "uMatrix");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(vao);
        // Must be bound before the attribute pointers are set, because each pointer records the
        // buffer bound at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              reinterpret_cast<void*>(offsetof(QuadVertex, color)));
        glBindVertexArray(0);
        const uint8_t whitePixel[4] = {255, 255, 255, 255};
        white = Upload(1, 1, whitePixel, false);
        isReady = true;
        return true;
    }

    // Leaves the new texture bound. The minifying filter must be set because GL's default expects
    // mipmaps, and none are uploaded.
    static GLuint Upload(int w, int h, const uint8_t* rgba, bool smooth) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        auto flipped = FlipRows(w, h, rgba);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        return id;
    }

    // The queue is emptied even when the program could not be built, so it cannot grow without
    // end. Scissor and depth writes are reset afterwards, but blending, culling and the depth test
    // stay as set here.
    void Flush() {
        if (vertices.empty() || !Ready()) {
            vertices.clear();
            return;
        }
        glUseProgram(program);
        // Maps pixels to clip space: at width 800, x = 400 becomes 0.
        Matrix4 m = space == Space::Screen
                        ? glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f)
                        : viewProjection;
        glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, glm::value_ptr(m));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture ? texture : white);
        glEnable(GL_BLEND);
        // Alpha has its own source factor so an opaque target stays opaque: 0.5 over 1 gives 0.5 +
        // 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        if (space == Space::Screen) {
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        }
        if (space == Space::Screen && clip) {
            glEnable(GL_SCISSOR_TEST);
            // Negative sizes become 0, which cuts everything; GL would reject them and keep the
            // previous rectangle.
            glScissor(static_cast<GLint>(clip->x), static_cast<GLint>(clip->y),
                      static_cast<GLsizei>(std::max(clip->z, 0.0f)), static_cast<GLsizei>(std::max(clip->w, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        // Depth clears obey this mask too, so leaving it off would stop a later clear from
        // working.
        glDepthMask(GL_TRUE);
        ++drawCalls;
        vertices.clear();
    }

    // Must run before Push. The flush comes before the assignments because it draws the old
    // vertices with the old state.
    void Switch(TextureHandle t, Space s) {
        // World quads ignore the clip, so a clip change between them does not split their batch.
        bool clipChanged = s == Space::Screen && queuedClip != clip;
        if (t != texture || s != space || clipChanged)
            Flush();
        texture = t;
        space = s;
        if (s == Space::Screen)
            clip = queuedClip;
    }

    // Corners run round the quad from the minimum: a takes uvMin and c takes uvMax.
    void Push(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uvMin, Vector2 uvMax, Color color) {
        Vector4 col{color.r, color.g, color.b, color.a};
        QuadVertex va{a, {uvMin.x, uvMin.y}, col}, vb{b, {uvMax.x, uvMin.y}, col}, vc{c, {uvMax.x, uvMax.y}, col},
            vd{d, {uvMin.x, uvMax.y}, col};
        // Two triangles, a-b-c and a-c-d, share the diagonal from a to c.
        vertices.insert(vertices.end(), {va, vb, vc, va, vc, vd});
    }
};

SpriteBatch::SpriteBatch() : impl(std::make_unique<Impl>()) {}

// Without isReady no GL object was made, sprite textures included. Otherwise the context must be
// current. Textures from CreateTexture are not tracked here, so their owner must destroy them.
SpriteBatch::~SpriteBatch() {
    if (!impl->isReady)
        return;
    for (auto& [key, entry] : impl->spriteTextures)
        glDeleteTextures(1, &entry.second);
    glDeleteTextures(1, &impl->white);
    glDeleteBuffers(1, &impl->vbo);
    glDeleteVertexArrays(1, &impl->vao);
    glDeleteProgram(impl->program);
}

void SpriteBatch::BeginFrame(int width, int height, const Matrix4& viewProjectionGl) {
    impl->width = width > 0 ? width : 1;
    impl->height = height > 0 ? height : 1;
    impl->viewProjection = viewProjectionGl;
    impl->drawCalls = 0;
    impl->clip.reset();
    impl->queuedClip.reset();
    // Frees the textures of sprites that have died; erase returns the next entry, so the loop
    // advances only when it keeps one.
    for (auto it = impl->spriteTextures.begin(); it != impl->spriteTextures.end();) {
        if (it->second.first.expired()) {
            glDeleteTextures(1, &it->second.second);
            it = impl->spriteTextures.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns 0 on bad input or a failed build, which draws as plain white. The upload changes the
// texture binding, but Flush binds its own.
TextureHandle SpriteBatch::CreateTexture(int width, int height, const uint8_t* rgba, bool smooth) {
    if (width <= 0 || height <= 0 || !rgba || !impl->Ready())
        return 0;
    return Impl::Upload(width, height, rgba, smooth);
}

void SpriteBatch::UpdateTexture(TextureHandle texture, int width, int height, const uint8_t* rgba) {
    if (!texture || width <= 0 || height <= 0 || !rgba)
        return;
    // Queued quads sample the texture only when drawn, so they must go out before its pixels
    // change. Only the current texture can have quads waiting.
    if (texture == impl->texture)
        impl->Flush();
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    auto flipped = FlipRows(width, height, rgba);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
}

void SpriteBatch::DestroyTexture(TextureHandle texture) {
    // The white texture serves every quad drawn with handle 0, so it must outlive them.
    if (!texture || texture == impl->white)
        return;
    if (texture == impl->texture)
        impl->Flush();
    glDeleteTextures(1, &texture);
}

// Pixels are uploaded once per living sprite; later calls return the cached handle without looking
// at the pixels again.
TextureHandle SpriteBatch::SpriteTexture(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite || !sprite->IsValid() || !impl->Ready())
        return 0;
    auto it = impl->spriteTextures.find(sprite.get());
    if (it != impl->spriteTextures.end() && !it->second.first.expired())
        return it->second.second;
    // An expired entry at this address belonged to an earlier sprite, so its texture is replaced.
    if (it != impl->spriteTextures.end()) {
        glDeleteTextures(1, &it->second.second);
        impl->spriteTextures.erase(it);
    }
    GLuint id = Impl::Upload(sprite->width, sprite->height, sprite->pixels.data(), true);
    impl->spriteTextures[sprite.get()] = {sprite, id};
    return id;
}

void SpriteBatch::DrawScreenQuad(TextureHandle texture, Vector2 min, Vector2 max, Color color, Vector2 uvMin,
                                 Vector2 uvMax) {
    impl->Switch(texture, Space::Screen);
    impl->Push({min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}, uvMin, uvMax, color);
}

// Corners are transformed here on the CPU, so quads with different matrices can share one draw
// call.
void SpriteBatch::DrawWorldQuad(TextureHandle texture, const Matrix4& world, Vector2 min, Vector2 max, Color color,
                                Vector2 uvMin, Vector2 uvMax) {
    impl->Switch(texture, Space::World);
    impl->Push(MultiplyPoint(world, {min.x, min.y, 0}), MultiplyPoint(world, {max.x, min.y, 0}),
               MultiplyPoint(world, {max.x, max.y, 0}), MultiplyPoint(world, {min.x, max.y, 0}), uvMin, uvMax, color);
}

// Only stores the request, so setting and lifting a clip with no screen quad between costs no draw
// call.
void SpriteBatch::SetClipRect(std::optional<Vector4> pixelRect) {
    impl->queuedClip = pixelRect;
}

void SpriteBatch::Flush() {
    impl->Flush();
}

// Quads still queued are not counted until they are flushed.
int SpriteBatch::DrawCalls() const {
    return impl->drawCalls;
}

} // namespace engine
