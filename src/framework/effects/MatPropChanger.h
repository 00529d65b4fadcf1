#pragma once
// Changes shader properties on a model's materials: pointed at an object, it gives every renderer
// below it (inactive ones too) a material of its own, once, and sets later properties on those
// copies, so the asset's shared materials stay as they were.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Material;
class RenderTexture;
struct Texture2D;
class Renderer;
}  // namespace Veyrun::Engine

namespace Veyrun {

class MatPropChanger : public Engine::Behaviour {
 public:
  // Copies the materials under `obj`; pointing at the object it already holds copies nothing again.
  void SetObject(Engine::GameObject* obj);
  void SetTexture(std::string_view name, const Engine::RenderTexture* texture);
  // An imported picture rather than a render target.
  void SetPicture(std::string_view name, const Engine::Texture2D* texture);
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, float x, float y, float z, float w);
  // A colour property, kept as the material's vector of the same name (r, g, b, a).
  void SetColor(std::string_view name, const Engine::Color& value);

  // The copies being changed, in renderer order; a renderer gone since takes its copy along.
  std::vector<Engine::Material*> materials() const;

 private:
  Engine::Ref<Engine::GameObject> object_;
  std::vector<Engine::Ref<Engine::Renderer>> renderers_;
};

}  // namespace Veyrun
