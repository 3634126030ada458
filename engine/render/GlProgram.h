#pragma once
// Private to engine/render: shader program plumbing over the GL context that the window made current.
#include <epoxy/gl.h>
#include <string>

namespace engine::detail {

/// Compiles and links; 0 with the driver's log in `error` on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

} // namespace engine::detail
