/*
 * Compiles two shaders, links them into a program with fixed attribute locations and makes it
 * current. A failed build is logged but not reported to the caller. The program belongs to the
 * context that is current during the call, so a new context needs another call.
 */
#include "engine/render/quad_program.h"

#include <GLES2/gl2.h>

#include "base/log.h"

namespace tavimor::engine {
namespace {

// With a view 800 wide the scale is 2/800, which takes pixel 0 to -1 and pixel 800 to 1.
constexpr const char* kVertexShader = R"(
    uniform vec2 viewScale;
    attribute vec2 position;
    attribute vec2 texturePosition;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * viewScale - 1.0, 0.0, 1.0);
        texel = texturePosition;
        tint = color;
    })";

// Medium precision cannot address every texel of a large sheet.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D image;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(image, texel) * tint;
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

void reportLinkFailure(GLuint program) {
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    // This text remains when the log call writes nothing.
    char reason[512] = "no OpenGL ES context";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    LogError("Cannot build the shader program: {}", reason);
}

}  // namespace

int useQuadProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Bindings take effect at the link, so they must come before it.
    glBindAttribLocation(program, kPositionAttribute, "position");
    glBindAttribLocation(program, kTextureAttribute, "texturePosition");
    glBindAttribLocation(program, kColorAttribute, "color");
    glLinkProgram(program);
    reportLinkFailure(program);
    glUseProgram(program);
    // Uniform locations are assigned by the link, so this can only be asked afterwards.
    return glGetUniformLocation(program, "viewScale");
}

}  // namespace tavimor::engine
