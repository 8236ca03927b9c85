#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A compiled and linked GLSL ES program.
class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // Attributes are bound to locations 0, 1, 2 in the order given. False with the reason logged.
  bool build(const char* vertex, const char* fragment, const char* attr0, const char* attr1, const char* attr2);
  void use() const;
  int uniform(const char* name) const;
  uint32_t program() const { return program_; }
  // Forgets the GL name without deleting it (the context that owned it is gone).
  void abandon() { program_ = 0; }

 private:
  uint32_t program_ = 0;
};

}  // namespace engine
