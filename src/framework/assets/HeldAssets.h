#pragma once
// Asset handles a screen or scene keeps while it shows what it loaded.

#include "platform/assets/AssetHandle.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

namespace HeldAssets {

// Gives the handle back to the asset manager and forgets it; an empty handle is left alone.
void Release(Assets::AssetHandlePtr& handle);

// Destroys an object made from a held asset, then releases the asset.
void Drop(Engine::GameObject* made, Assets::AssetHandlePtr& handle);

}  // namespace HeldAssets
}  // namespace Veyrun
