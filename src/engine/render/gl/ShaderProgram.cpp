#include "engine/render/gl/ShaderProgram.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::gl {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

GLuint ShaderProgram::program() {
    if (program_) return program_.get();
    const GLuint vertex = Compile(name_, GL_VERTEX_SHADER, vertexSource_);
    GLuint fragment = 0;
    try {
        fragment = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource_);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    Program linked(glCreateProgram());
    glAttachShader(linked.get(), vertex);
    glAttachShader(linked.get(), fragment);
    glLinkProgram(linked.get());
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(linked.get(), GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error(name_ + " program: " + InfoLog(linked.get(), true));
    program_ = std::move(linked);
    return program_.get();
}

}  // namespace engine::gl
