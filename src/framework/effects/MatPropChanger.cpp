#include "framework/effects/MatPropChanger.h"

#include "base/HotFix.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void MatPropChanger::SetObject(Engine::GameObject* obj) { VEYRUN_HOTFIX(&MatPropChanger::SetObject, this, obj); }

void MatPropChanger::SetTexture(std::string_view name, const Engine::RenderTexture* texture) {
  VEYRUN_HOTFIX(&MatPropChanger::SetTexture, this, name, texture);
}

void MatPropChanger::SetFloat(std::string_view name, float value) {
  VEYRUN_HOTFIX(&MatPropChanger::SetFloat, this, name, value);
}

void MatPropChanger::SetVector(std::string_view name, float x, float y, float z, float w) {
  VEYRUN_HOTFIX(&MatPropChanger::SetVector, this, name, x, y, z, w);
}

}  // namespace Veyrun
