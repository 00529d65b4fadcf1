#include "framework/effects/MatPropChanger.h"

#include "base/HotFix.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void MatPropChanger::SetObject(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&MatPropChanger::SetObject, this, obj);
  if (object_.Get() == obj && obj) return;
  object_ = obj;
  renderers_.clear();
  if (!obj) return;
  for (Engine::Renderer* renderer : obj->GetComponentsInChildren<Engine::Renderer>(true)) {
    // The renderer's own copy, made now once and kept by the renderer.
    renderer->material();
    renderers_.emplace_back(renderer);
  }
}

void MatPropChanger::SetTexture(std::string_view name, const Engine::RenderTexture* texture) {
  VEYRUN_HOTFIX(&MatPropChanger::SetTexture, this, name, texture);
  for (Engine::Material* material : materials()) material->SetTexture(name, texture);
}

void MatPropChanger::SetPicture(std::string_view name, const Engine::Texture2D* texture) {
  VEYRUN_HOTFIX(&MatPropChanger::SetPicture, this, name, texture);
  for (Engine::Material* material : materials()) material->SetPicture(name, texture);
}

void MatPropChanger::SetFloat(std::string_view name, float value) {
  VEYRUN_HOTFIX(&MatPropChanger::SetFloat, this, name, value);
  for (Engine::Material* material : materials()) material->SetFloat(name, value);
}

void MatPropChanger::SetVector(std::string_view name, float x, float y, float z, float w) {
  VEYRUN_HOTFIX(&MatPropChanger::SetVector, this, name, x, y, z, w);
  for (Engine::Material* material : materials()) material->SetVector(name, {x, y, z, w});
}

void MatPropChanger::SetColor(std::string_view name, const Engine::Color& value) {
  VEYRUN_HOTFIX(&MatPropChanger::SetColor, this, name, value);
  for (Engine::Material* material : materials()) material->SetVector(name, {value.r, value.g, value.b, value.a});
}

std::vector<Engine::Material*> MatPropChanger::materials() const {
  VEYRUN_HOTFIX(&MatPropChanger::materials, this);
  std::vector<Engine::Material*> found;
  for (const Engine::Ref<Engine::Renderer>& renderer : renderers_)
    if (Engine::Renderer* each = renderer.Get())
      if (Engine::Material* own = each->material()) found.push_back(own);
  return found;
}

}  // namespace Veyrun
