#pragma once

#include <string>
#include <string_view>

#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

// A vertex + fragment program, compiled and linked when first used, so a frame that needs none of
// a pass's programs spends no time on them. Throws std::runtime_error with the compiler's log when
// a stage does not compile or link.
class ShaderProgram {
public:
    ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource);

    void Use() { glUseProgram(program()); }
    GLint uniform(const char* name) { return glGetUniformLocation(program(), name); }

private:
    GLuint program();

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    Program program_;
};

}  // namespace engine::gl
