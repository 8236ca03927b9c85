/*
 * Turns a pair of GLSL sources into a linked program and owns its GL name. build() compiles both
 * stages, fixes the attribute locations and links; a failure at either step is logged and leaves
 * no GL objects behind from that call.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include "engine/base/EventLog.h"

namespace engine {
namespace {

// Returns 0 on failure, a name GL does not give to a shader.
GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    logf("shader does not compile: %s", info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Shader::~Shader() {
  if (program_) glDeleteProgram(program_);
}

bool Shader::build(const char* vertex, const char* fragment, const char* attr0, const char* attr1, const char* attr2) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
  // Both stages are compiled before this test, so one call logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Locations take effect at the next link, so they must be bound before glLinkProgram.
  glBindAttribLocation(program_, 0, attr0);
  glBindAttribLocation(program_, 1, attr1);
  glBindAttribLocation(program_, 2, attr2);
  glLinkProgram(program_);
  // GL keeps an attached shader until its program is deleted, so letting go here is enough.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[512] = {};
    glGetProgramInfoLog(program_, sizeof info, nullptr, info);
    logf("shader does not link: %s", info);
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

void Shader::use() const { glUseProgram(program_); }

int Shader::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine
