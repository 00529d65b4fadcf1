/*
 * Builds the asset path, refuses it if it is not a valid location, and asks the asset manager for
 * the prefab. The load's callback hands the template to Place, which creates the object under the
 * parent and applies the optional settings. Each failure is logged and ends the work, so a caller
 * gets no result back.
 */
#include "framework/effects/NormalEffect.h"

#include "base/HotFix.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/effects/ChangeRenderQ.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

void Place(const Assets::Asset* asset, const std::string& path, Engine::Ref<Engine::Transform> parentRef, float x,
           float y, float scale, int32_t renderQ, int32_t depth) {
  if (!asset) {
    Engine::Debug::LogError("no res :" + path);
    return;
  }
  Engine::Transform* parent = parentRef.Get();
  if (!parent) {
    Engine::Debug::LogError("NormalEffect: the parent of " + path + " went before it arrived");
    return;
  }
  Engine::GameObject* go = Tools::CreateGameObjectByObject(asset, parent, {x, y, 0}, {scale, scale, scale});
  if (!go) {
    Engine::Debug::LogError("no res :" + path);
    return;
  }
  // Drops the template's own root rotation, so the effect takes its orientation from the parent
  // alone.
  go->transform()->SetLocalRotation(Engine::Quaternion::identity());
  // Zero or a negative queue leaves the template's render order as it is; the depth below follows
  // the same rule.
  if (renderQ > 0) {
    ChangeRenderQ* change = go->GetComponent<ChangeRenderQ>();
    if (!change) change = go->AddComponent<ChangeRenderQ>();
    // Through the property: the field alone would re-lay nothing.
    change->SetRenderQueue(renderQ);
    change->runOnlyOnce = true;
  }
  if (depth > 0) {
    if (Ui::Widget* widget = go->GetComponent<Ui::Widget>())
      widget->depth = depth;
    else
      Engine::Debug::LogWarning("NormalEffect: " + path + " has no widget for depth " + std::to_string(depth));
  }
}

}  // namespace

NormalEffect::NormalEffect(const std::string& url, Engine::Transform* parent, float x, float y, float scale,
                           int32_t renderQ, int32_t depth) {
  const std::string path = kFolder + url;
  if (!Assets::IsSafeLocation(path)) {
    Engine::Debug::LogError("no res :" + path + " (not an asset location)");
    return;
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError("no res :" + path + " (no asset manager)");
    return;
  }
  // The callback keeps this tracked reference instead of the raw pointer, so Place can tell when
  // the parent has gone.
  Engine::Ref<Engine::Transform> parentRef(parent);
  // Captures copies, because the callback may run after the constructor and its arguments are
  // gone.
  assets->LoadAsync(path, Assets::AssetKind::Prefab,
                    [=](const Assets::Asset* asset) { Place(asset, path, parentRef, x, y, scale, renderQ, depth); });
}

}  // namespace Veyrun
