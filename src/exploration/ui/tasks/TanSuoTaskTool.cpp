/*
 * Static helpers through which the task screens read the exploration model and the task rows,
 * switch the tracked task and open panels. The only state held here is the set of logged keys;
 * model, tables, settings and scene are looked up again on each call. A missing object gives null
 * or a default, or ends the call early. StaticRow reports bad data through LogOnce, and OpenGuide
 * builds on Open.
 */
#include "exploration/ui/tasks/TanSuoTaskTool.h"

#include <set>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ModelBase.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun {
namespace {

// Function-local, so the set is built at first use and shared by LogOnce and ForgetLogged.
std::set<std::string>& Logged() {
  static std::set<std::string> keys;
  return keys;
}

}  // namespace

TanSuoModel* TanSuoTaskTool::Model() {
  VEYRUN_HOTFIX(&TanSuoTaskTool::Model);
  return ModelOf(&ModelSet::tanSuoModel);
}

std::shared_ptr<const StaticTanSuoTaskVo> TanSuoTaskTool::StaticRow(TanSuoTaskVo& task) {
  VEYRUN_HOTFIX(&TanSuoTaskTool::StaticRow, task);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoTaskPool* pool = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  std::shared_ptr<const StaticTanSuoTaskVo> row = pool ? pool->Hold(task.staticTanSuoTaskVo()) : nullptr;
  // A missing table pool ends up here just like a missing row. For task 17 the key is "row 17", so
  // listing that task again adds no second line.
  if (!row)
    LogOnce("row " + std::to_string(task.id),
            "TanSuoTaskList: task " + std::to_string(task.id) + " has no task row; it is not listed");
  return row;
}

void TanSuoTaskTool::TrackTask(const std::shared_ptr<TanSuoTaskVo>& task,
                               const std::shared_ptr<const StaticTanSuoTaskVo>& row) {
  VEYRUN_HOTFIX(&TanSuoTaskTool::TrackTask, task, row);
  TanSuoModel* model = Model();
  // If one of the three is missing, the previous tracking stays untouched and no event goes out.
  if (!model || !task || !row) return;
  model->nowTrackingStaticVo = row;
  model->mubiaoTracking = false;
  model->progressTracking = false;
  model->nowTrackingVo = task;
  model->nowAssignedTrankingVo = task;
  // Raised last, so a listener that reads the model finds the new task and row in place and both
  // flags cleared. The payload carries the row, not the task.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTrackingTask, Payload::Of(row));
}

void TanSuoTaskTool::Open(int32_t panelId, std::function<void(Engine::GameObject*)> onOpened) {
  VEYRUN_HOTFIX(&TanSuoTaskTool::Open, panelId, onOpened);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("TanSuoTaskList: no panel manager; panel " + std::to_string(panelId) + " does not open");
    return;
  }
  ui->CreateAsync(
      panelId,
      [onOpened = std::move(onOpened)](Engine::GameObject* go) {
        if (onOpened) onOpened(go);
      },
      false, kLayerOfId);
}

bool TanSuoTaskTool::LeftHand() {
  VEYRUN_HOTFIX(&TanSuoTaskTool::LeftHand);
  const DataPool* pool = DataPool::instance;
  const ConfigVo* config = pool ? dynamic_cast<const ConfigVo*>(pool->configVo.get()) : nullptr;
  // Only a loaded config with leftHand off gives false; no pool, or a configVo of another type,
  // counts as left.
  return !config || config->leftHand;
}

TanSuo3DScene* TanSuoTaskTool::OpenScene() {
  VEYRUN_HOTFIX(&TanSuoTaskTool::OpenScene);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  return scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr;
}

void TanSuoTaskTool::OpenGuide(int32_t guideId, int32_t param1, int32_t param2) {
  VEYRUN_HOTFIX(&TanSuoTaskTool::OpenGuide, guideId, param1, param2);
  // The numbers are captured by value because the callback can run after this call has returned.
  Open(PANEL_ID::MuBiaoGuidePanel, [guideId, param1, param2](Engine::GameObject* go) {
    MuBiaoGuidePanel* guide = go ? go->GetComponent<MuBiaoGuidePanel>() : nullptr;
    if (!guide) {
      Engine::Debug::LogError("TanSuoTaskList: the goal guide did not open; guide " + std::to_string(guideId) +
                              " is not shown");
      return;
    }
    guide->Create(guideId, param1, param2);
  });
}

void TanSuoTaskTool::LogOnce(const std::string& key, const std::string& line) {
  VEYRUN_HOTFIX(&TanSuoTaskTool::LogOnce, key, line);
  // insert().second is true only for a key not yet in the set. The key alone decides: a different
  // line under a known key is dropped.
  if (Logged().insert(key).second) Engine::Debug::LogError(line);
}

void TanSuoTaskTool::ForgetLogged() {
  VEYRUN_HOTFIX(&TanSuoTaskTool::ForgetLogged);
  Logged().clear();
}

}  // namespace Veyrun
