/*
 * Builds a GL program from two sources: each stage goes through Compile, then both are linked.
 * Every failure path deletes the objects made so far, so the caller owns only a program that
 * linked.
 */
#include "engine/render/GlProgram.h"

#include <vector>

namespace engine::detail {
namespace {
// Shaders and programs keep their logs behind the same pair of calls.
template <class GetLength, class GetLog> std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the closing zero. At least one zeroed byte is kept, so an empty
    // log still reads as an empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    getLog(object, length, nullptr, log.data());
    return log.data();
}

Result<GLuint> Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader, so it must be read before the shader is deleted.
        std::string reason = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                             InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return Failure(std::move(reason));
    }
    return shader;
}
} // namespace

Result<GLuint> BuildProgram(const char* vertexSource, const char* fragmentSource) {
    const Result<GLuint> vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex)
        return vertex;
    const Result<GLuint> fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(vertex.Value());
        return fragment;
    }
    const GLuint vs = vertex.Value();
    const GLuint fs = fragment.Value();
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion and frees it with the program, so this is
    // right whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string reason = "link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return Failure(std::move(reason));
    }
    return program;
}

} // namespace engine::detail
