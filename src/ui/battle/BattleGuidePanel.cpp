#include "ui/battle/BattleGuidePanel.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/BattleTimelineAnim.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun {

Prefab::Node BattleGuidePanel::Describe() {
  VEYRUN_HOTFIX(&BattleGuidePanel::Describe);
  using namespace Prefab;
  return Node("BattleGuidePanel")
      .Add(Panel(0))
      .Add(Script<BattleGuidePanel>([](BattleGuidePanel& panel) {
        panel.panelIdString = "BattleGuidePanel";
        panel.intPanelId = PANEL_ID::BattleGuidePanel;
        panel.useDestroyTween = false;
      }))
      // Typed as authored, so that no exploration request is answered before the screen starts.
      .Children({Node("talkBubbleComponent")
                     .Add(Script<TalkBubbleComponent>(
                              [](TalkBubbleComponent& bubbles) { bubbles.bubbleType = TalkBubbleType::Battle; }),
                          &BattleGuidePanel::talkBubbleComponent)});
}

void BattleGuidePanel::Start() {
  VEYRUN_HOTFIX(&BattleGuidePanel::Start, this);
  BasePanel::Start();
  if (TalkBubbleComponent* bubbles = talkBubbleComponent.Get()) {
    bubbles->InitCamera(Scenes::BattleScene);
    bubbles->bubbleType = TalkBubbleType::Battle;
  }
}

void BattleGuidePanel::PreLoad(int32_t id, std::function<void()> onFinish) {
  VEYRUN_HOTFIX(&BattleGuidePanel::PreLoad, this, id, onFinish);
  const StaticDataPool* tables = StaticDataPool::instance;
  std::vector<std::string> paths;
  if (tables && tables->staticBattleGuidePool) {
    std::set<std::string> seen;
    for (const StaticBattleGuideVo* row : tables->staticBattleGuidePool->GetStaticDataVo(id)) {
      if (!row || row->timeLinePath.empty()) continue;
      std::string path = kTimelineFolder + row->timeLinePath;
      if (seen.insert(path).second) paths.push_back(std::move(path));
    }
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (paths.empty() || !assets) {
    if (!paths.empty())
      Engine::Debug::LogError("BattleGuidePanel.PreLoad: no asset manager; guide " + std::to_string(id) +
                              " starts without its cut-scenes");
    if (onFinish) onFinish();
    return;
  }
  Engine::Ref<BattleGuidePanel> self(this);
  assets->LoadAsync(
      paths, Assets::AssetKind::Prefab,
      [self, id, onFinish](const YooAssetManager::AssetMap& loaded, const std::vector<Assets::AssetHandlePtr>& handles) {
        for (const auto& [path, asset] : loaded)
          if (!asset)
            Engine::Debug::LogError("BattleGuidePanel.PreLoad: guide " + std::to_string(id) + " names \"" + path +
                                    "\", which the manifest lacks; skipped");
        BattleGuidePanel* panel = self.Get();
        for (const Assets::AssetHandlePtr& handle : handles) {
          if (!handle) continue;
          // A panel gone before the load ends keeps nothing, nor does a name that loaded nothing.
          if (panel && handle->IsValid())
            panel->assetHandles.push_back(handle);
          else
            handle->Release();
        }
        if (onFinish) onFinish();
      });
}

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
