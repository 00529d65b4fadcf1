#include "ui/battle/BattleGuidePanel.h"

#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/BattleTimelineAnim.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun {

void BattleGuidePanel::PlayTimeLine(const StaticBattleGuideVo& staticBattleGuideVo) {
  VEYRUN_HOTFIX(&BattleGuidePanel::PlayTimeLine, this, staticBattleGuideVo);
  const std::string path = kTimelineFolder + staticBattleGuideVo.timeLinePath;
  BattleControl* control = battleControl.Get();
  if (!control && BattleFxCenter::instance) control = BattleFxCenter::instance->battleControl.Get();
  if (!control) {
    Engine::Debug::LogError("BattleGuidePanel: no running battle for \"" + path + "\"");
    return;
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  const Assets::Asset* asset = assets ? assets->Load(path, Assets::AssetKind::Prefab) : nullptr;
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  Engine::GameObject* copy = prefab ? prefab->Instantiate(control->transform()) : nullptr;
  if (!copy) {
    Engine::Debug::LogError("BattleGuidePanel: the cut-scene \"" + path + "\" is not loaded");
    return;
  }
  copy->transform()->SetLocalPosition(Engine::Vector3::zero());
  copy->transform()->SetLocalScale(Engine::Vector3::one());
  BattleTimelineAnim* anim = copy->GetComponent<BattleTimelineAnim>();
  if (!anim) {
    Engine::Debug::LogError("BattleGuidePanel: \"" + path + "\" has no cut-scene player");
    Engine::Object::Destroy(copy);
    return;
  }
  anim->Create(control, staticBattleGuideVo, nullptr);
  if (staticBattleGuideVo.triggerType == kTriggerHoldsResult)
    if (Engine::PlayableDirector* director = anim->director.Get())
      control->delayEndTime = static_cast<float>(director->duration);
}

}  // namespace Veyrun
