/*
 * Waits for one particular battle-win panel to close and then runs a short timed sequence. Create
 * stores the task row and starts listening; OnPnClose compares the closing panel's battle with
 * that row, shows the effect and schedules its removal and, for the map's final battle, the defeat
 * panel. OnDestroy undoes what Create set up and cancels calls still pending.
 */
#include "exploration/world/events/TanSuoDiYuBossDefeatEft.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/events/EventAnimSteps.h"
#include "exploration/world/events/ITanSuoDiYuBossDefeatPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/battle/result/BattleWinPanel.h"

namespace Veyrun {

namespace {

using E = TanSuoDiYuBossDefeatEft;

// Adding and removing both build the listener here, so that they name the same object and method
// and a removal finds what was added.
CallBackFunctionWithObject CloseListener(E* eft) { return CallBackFunctionWithObject::Make(eft, &E::OnPnClose); }

// Only a panel whose exact type is BattleWinPanel counts; a class derived from it gives null, as
// do a payload of another type and an empty reference.
const BattleWinPanel* WinPanelIn(const Payload& obj) {
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* panel = ref ? ref->Get() : nullptr;
  return panel && typeid(*panel) == typeid(BattleWinPanel) ? static_cast<const BattleWinPanel*>(panel) : nullptr;
}

}  // namespace

Prefab::Node TanSuoDiYuBossDefeatEft::Describe() {
  VEYRUN_HOTFIX(&E::Describe);
  using namespace Prefab;
  return Node("TanSuoDiYuBossDefeatEft").Add(Script<E>()).Children({Node("objEffect").Bind(&E::objEffect)});
}

void TanSuoDiYuBossDefeatEft::Awake() {
  VEYRUN_HOTFIX(&E::Awake, this);
  if (Engine::GameObject* effect = objEffect.Get()) effect->SetActive(false);
}

void TanSuoDiYuBossDefeatEft::OnDestroy() {
  VEYRUN_HOTFIX(&E::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, CloseListener(this));
  // The delayed destroy call captures this object, so it must not outlive it.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TanSuoDiYuBossDefeatEft::Create(TanSuo3DScene* tanSuoMap_, std::shared_ptr<const StaticTanSuoTaskVo> task,
                                     Assets::AssetHandlePtr assetHandle) {
  VEYRUN_HOTFIX(&E::Create, this, tanSuoMap_, task, assetHandle);
  tanSuoMap = tanSuoMap_;
  staticTanSuoTaskVo = std::move(task);
  if (assetHandle) assetHandles.push_back(std::move(assetHandle));
  EventCenter& bus = EventCenter::instance();
  // Removing first keeps a single registration when Create is called again; otherwise one closing
  // panel would be handled twice. The row and scene are replaced by such a call, while asset
  // handles add up until OnDestroy.
  bus.RemoveListener(GameEventTypeDefine::PnClose, CloseListener(this));
  bus.AddListener(GameEventTypeDefine::PnClose, CloseListener(this));
}

void TanSuoDiYuBossDefeatEft::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&E::OnPnClose, this, obj);
  const BattleWinPanel* win = WinPanelIn(obj);
  const StaticTanSuoTaskVo* task = staticTanSuoTaskVo.get();
  if (!win || !task || win->battleId != task->battleId) return;
  // The win is used up: a later close of the same battle shows nothing again.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, CloseListener(this));
  if (Engine::GameObject* effect = objEffect.Get()) effect->SetActive(true);
  EventAnimSteps::After(*this, "TanSuoDiYuBossDefeatEft.Destroy", destroyTime,
                        [this] { Engine::Object::Destroy(gameObject()); });
  const TanSuo3DScene* scene = tanSuoMap.Get();
  std::shared_ptr<const StaticTanSuoMapVo> map = scene ? scene->staticTanSuoMapVo : nullptr;
  if (!map || map->finalBattleId != win->battleId) return;
  // The delay has to be shorter than destroyTime, because OnDestroy drops pending calls. With the
  // defaults the panel is requested at 2 seconds and the effect object goes at 3. The map row is
  // captured by shared pointer, so it stays valid without this object.
  EventAnimSteps::After(*this, "TanSuoDiYuBossDefeatEft.ShowPanel", showPanelTime, [map] {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
      Engine::Debug::LogError("TanSuoDiYuBossDefeatEft: no panel manager; the defeat panel of map " +
                              std::to_string(map->id) + " does not open");
      return;
    }
    // The panel may be ready only after this effect is destroyed, so the callback captures the map
    // row and not this object.
    ui->CreateAsync(PANEL_ID::TanSuoDiYuBossDefeatPanel, [map](Engine::GameObject* go) {
      auto* panel = go ? dynamic_cast<ITanSuoDiYuBossDefeatPanel*>(go->GetComponent<BasePanel>()) : nullptr;
      if (panel)
        panel->Create(map);
      else
        Engine::Debug::LogError("TanSuoDiYuBossDefeatEft: panel 142 does not show a map row");
    });
  });
}

}  // namespace Veyrun
