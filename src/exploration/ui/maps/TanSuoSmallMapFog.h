#pragma once
// The fog layer of the small map: hands its material the fog image and the picture's size.

#include <memory>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class Material;
class RenderTexture;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class TanSuoSmallMapFog : public Engine::Behaviour {
 public:
  static constexpr const char* kShader = "TanSuo/SmallMapFogShow";

  // The layer's own material instance.
  std::shared_ptr<Engine::Material> material;
  const Engine::RenderTexture* img = nullptr;
  Engine::Vector4 realSize;
  Engine::Vector4 addTexSize;

  void Awake() override;
  void Start() override;
  void Create(const Engine::RenderTexture* texture, Engine::Vector4 realSize, Engine::Vector4 addTexSize);

 private:
  bool started_ = false;
};

}  // namespace Veyrun
