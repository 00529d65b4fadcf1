/*
 * Answers whether a goal is complete or claimed, looks up map rows, and carries out a claim.
 * ClaimGoal builds on the other helpers: it sends the request, works out from the map's lists
 * whether this was the last goal, and then clears the tracking and tells listeners. Nothing here
 * marks the goal as claimed, since the map is passed as const.
 */
#include "exploration/ui/progress/TanSuoProgressTool.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/ui/progress/TanSuoProgressFinishPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::TanSuoProgressTool {

int32_t Needed(const TanSuoProgressVo& vo) {
  return vo.staticTanSuoProgressVo ? static_cast<int32_t>(vo.staticTanSuoProgressVo->param.size()) : 0;
}

// The row is checked first because Needed gives 0 without one, and any count from 0 up would then
// pass as complete.
bool IsComplete(const TanSuoProgressVo& vo) { return vo.staticTanSuoProgressVo && vo.progress >= Needed(vo); }

bool IsClaimed(const TanSuoMapVo& map, int32_t id) {
  return std::find(map.lingquProgressList.begin(), map.lingquProgressList.end(), id) != map.lingquProgressList.end();
}

int32_t IdOf(const TanSuoProgressVo& vo) { return vo.staticTanSuoProgressVo ? vo.staticTanSuoProgressVo->id : 0; }

void Send(int32_t id) {
  TanSuoProgressPacket packet;
  packet.id = id;
  if (GameMain* main = GameMain::instance.Get())
    main->Send(packet);
  else
    Engine::Debug::LogError("TanSuoProgress: no entry object to claim row " + std::to_string(id) + " with");
}

const StaticTanSuoMapVo* MapRow(int32_t mapId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* pool = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(mapId) : nullptr;
}

// Turns a plain row pointer into a shared one through the pool, for callers that keep it or pass
// it to a later callback. A null row gives null.
std::shared_ptr<const StaticTanSuoMapVo> HoldMapRow(const StaticTanSuoMapVo* row) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* pool = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  return row && pool ? pool->Hold(row) : nullptr;
}

TanSuoModel* Model() { return ModelOf(&ModelSet::tanSuoModel); }

void ClaimGoal(const TanSuoProgressVo& goal, const TanSuoMapVo& map, std::shared_ptr<const StaticTanSuoMapVo> mapRow) {
  const int32_t id = IdOf(goal);
  Send(id);
  // Starts at 1 for the claim just sent, which the claimed list is not expected to hold yet. With
  // 4 goals and 3 claimed, 1 + 3 equals 4 and the panel opens; with 2 claimed the count is 3 and
  // it does not.
  int32_t count = 1;
  for (const TanSuoProgressVo& vo : map.progressVoList)
    if (vo.staticTanSuoProgressVo && IsClaimed(map, vo.staticTanSuoProgressVo->id)) ++count;
  if (count == static_cast<int32_t>(map.progressVoList.size()) && mapRow) {
    int32_t panelId = 0;
    if (mapRow->nandu == 1)
      panelId = PANEL_ID::TanSuoProgressDiYuFinishPanel;
    else if (mapRow->nandu == 0)
      panelId = PANEL_ID::TanSuoProgressFinishPanel;
    // The callback captures the shared row, which keeps it alive until the panel has been created.
    if (UIManager* ui = UIManager::Instance(); ui && panelId != 0)
      ui->CreateAsync(panelId, [mapRow](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<TanSuoProgressFinishPanel>() : nullptr) panel->Create(mapRow, nullptr);
      });
  }
  if (TanSuoModel* model = Model(); model && model->nowTrackingProgressId == id) {
    model->nowTrackingProgressId = -1;
    model->progressTracking = false;
  }
  // Comes last, so listeners that run now already see the tracking fields cleared.
  EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateTanSuoTaskList);
}

}  // namespace Veyrun::TanSuoProgressTool
