#pragma once
// Private to engine/render: shader program plumbing over the GL context that the window made current.
#include "engine/base/Result.h"
#include <epoxy/gl.h>
#include <string>

namespace engine::detail {

/// Compiles and links; a failure's reason is the driver's log.
Result<GLuint> BuildProgram(const char* vertexSource, const char* fragmentSource);

} // namespace engine::detail
