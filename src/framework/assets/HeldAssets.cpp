#include "framework/assets/HeldAssets.h"

#include "platform/engine/objects/GameObject.h"

namespace Veyrun::HeldAssets {

void Release(Assets::AssetHandlePtr& handle) {
  if (handle) handle->Release();
  handle.reset();
}

void Drop(Engine::GameObject* made, Assets::AssetHandlePtr& handle) {
  if (made) Engine::Object::Destroy(made);
  Release(handle);
}

}  // namespace Veyrun::HeldAssets
