#pragma once
// The materials of the custom render passes, made from their shaders. A missing shader is an
// error line and leaves its material empty, so the pass that needs it draws nothing.

#include <memory>

namespace Veyrun::Engine {
class Material;
class Shader;
}  // namespace Veyrun::Engine

namespace Veyrun {

class MaterialLibrary {
 public:
  // The blur material from the renderer resources' shader; null: the reference is missing.
  explicit MaterialLibrary(const Engine::Shader* blurShader);

  // Empty when the shader was missing.
  std::shared_ptr<Engine::Material> mat_GuassianBlur;

  // A material for the shader; null (logged) for a missing one.
  static std::shared_ptr<Engine::Material> Load(const Engine::Shader* shader);
  // Destroys the blur material.
  void Cleanup();
};

}  // namespace Veyrun
