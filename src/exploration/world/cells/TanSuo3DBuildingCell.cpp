// Beyond the plain rules: a condition without its parameter reads the parameter as 0 and a task
// condition naming a task without a row adds its text without the description, both logged with
// the building id; so a row cut short keeps the building closed rather than opening it.
#include "exploration/world/cells/TanSuo3DBuildingCell.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "exploration/world/ITanSuoBuildingEventPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using B = TanSuo3DBuildingCell;

// Init puts the art row's mapResource straight after this, so the trailing slash is needed: "a"
// gives "Model/TanSuo2/a".
constexpr const char* kModelPrefix = "Model/TanSuo2/";

// Dereferences the row, so callers test theirs for null before they log.
std::string Named(const StaticTanSuoBuildingVo& row) {
  return "TanSuo3DBuildingCell: building " + std::to_string(row.id);
}

// Without a model the task counts as unfinished, which leaves its condition unmet.
bool TaskFinished(int32_t taskId) {
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  return model && std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), taskId) !=
                      model->finishedTaskIds.end();
}

// Without a role the level reads 0, so a rank condition with a positive parameter is unmet.
int32_t RoleLevel() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->level : 0;
}

// The first description of a task row; empty (logged) without the row.
std::string TaskText(const StaticTanSuoBuildingVo& row, int32_t taskId) {
  // Each step passes null on, so missing tables, a missing pool and a missing row all end in the
  // one log below.
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoTaskPool* pool = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  const StaticTanSuoTaskVo* task = pool ? pool->GetStaticDataVo(taskId) : nullptr;
  if (!task) {
    Debug::LogError(Named(row) + " needs task " + std::to_string(taskId) + ", which has no row; its tip names none");
    return {};
  }
  // A row that exists but has no descriptions also gives an empty text, this time without a log.
  return task->desc.empty() ? std::string() : task->desc.front();
}

// What a condition still lacks, appended to `text`; whether it is met.
bool CheckCondition(const StaticTanSuoBuildingVo& row, int32_t kind, int32_t param, std::string& text) {
  // `text` grows only when a condition is unmet. A kind without a case here, such as 2, counts as
  // met and adds nothing; kConditionOpen does not get this far, since ShowClickEvent acts on it
  // before calling.
  switch (kind) {
    case B::kConditionTask:
      if (TaskFinished(param)) return true;
      text += "完成任务\"" + TaskText(row, param);
      return false;
    case B::kConditionRank:
      if (RoleLevel() >= param) return true;
      text += "位阶达到\"" + AITool::GetWeiJie(param);
      return false;
    default: return true;
  }
}

}  // namespace

// From here to GetNowNode the overrides add nothing but the hook macro, given their own method and
// arguments, and then hand over to the base.
void TanSuo3DBuildingCell::Start() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::Start, this);
  TanSuo3DBaseCell::Start();
}

void TanSuo3DBuildingCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::OnDestroy, this);
  TanSuo3DBaseCell::OnDestroy();
}

void TanSuo3DBuildingCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::BtnClick, this, btn);
  TanSuo3DBaseCell::BtnClick(btn);
}

void TanSuo3DBuildingCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                                  std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                                  TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  // The pointers are moved only after the macro line has read them; moved earlier, it would be
  // given empty ones.
  TanSuo3DBaseCell::Create(std::move(aStarPath_), std::move(staticTanSuoMapVo_), std::move(staticTanSuoItemVo_),
                           tansuoMap_);
}

void TanSuo3DBuildingCell::AddMapData() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::AddMapData, this);
  TanSuo3DBaseCell::AddMapData();
}

void TanSuo3DBuildingCell::RemoveMapData() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::RemoveMapData, this);
  TanSuo3DBaseCell::RemoveMapData();
}

bool TanSuo3DBuildingCell::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::CheckInScreen, this);
  return TanSuo3DBaseCell::CheckInScreen();
}

void TanSuo3DBuildingCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::Show, this, forceShow_);
  TanSuo3DBaseCell::Show(forceShow_);
}

void TanSuo3DBuildingCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::Hide, this);
  TanSuo3DBaseCell::Hide();
}

AStarSpace::Node TanSuo3DBuildingCell::GetNowNode() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::GetNowNode, this);
  return TanSuo3DBaseCell::GetNowNode();
}

void TanSuo3DBuildingCell::Init(std::shared_ptr<const StaticTanSuoBuildingVo> staticTanSuoBuildingVo_) {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::Init, this, staticTanSuoBuildingVo_);
  // The row is replaced even by null, and then ShowClickEvent and OpenBuilding do nothing.
  staticTanSuoBuildingVo = std::move(staticTanSuoBuildingVo_);
  const StaticTanSuoBuildingVo* row = staticTanSuoBuildingVo.get();
  if (!row) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoArtResourcePool* art = tables ? tables->staticTanSuoArtResourcePool.get() : nullptr;
  // modelPath is assigned only when the art row is found; otherwise it keeps the value it had
  // before the call.
  if (const StaticTanSuoArtResourceVo* resource = art ? art->GetStaticDataVo(row->resourceId) : nullptr)
    modelPath = kModelPrefix + resource->mapResource;
  else
    Debug::LogError(Named(*row) + " names art resource " + std::to_string(row->resourceId) +
                    ", which has no row; it shows no model");
}

void TanSuo3DBuildingCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::ShowClickEvent, this);
  const StaticTanSuoBuildingVo* row = staticTanSuoBuildingVo.get();
  if (!row) return;
  std::string text = "需要";
  bool allMet = true;
  const size_t count = row->condition.size();
  // The loop does not stop at the first unmet condition, so the tip can name all that is missing.
  // With an empty condition list allMet stays true and the building opens.
  for (size_t i = 0; i < count; ++i) {
    const int32_t kind = row->condition[i];
    // An open condition wins over those before it: with kinds {1, 0} the building opens even while
    // the task of the first is unfinished. The text gathered so far is dropped.
    if (kind == kConditionOpen) {
      OpenBuilding();
      return;
    }
    // Parameters pair with conditions by index, and the two lists may differ in length. With kinds
    // {3, 1} and parameters {5}, the first asks for level 5; the second finds no entry, is logged
    // and asks for task 0.
    int32_t param = 0;
    if (i < row->conditionParam.size())
      param = row->conditionParam[i];
    else
      Debug::LogError(Named(*row) + " gives no parameter for condition " + std::to_string(i) + "; it reads 0");
    if (!CheckCondition(*row, kind, param, text)) allMet = false;
    // The separator follows every entry but the last, also one that added nothing.
    if (i + 1 < count) text += "、";
  }
  // The finished text is used only on the unmet path; when all conditions are met it is thrown
  // away.
  text += "后开放";
  if (allMet) {
    OpenBuilding();
    return;
  }
  if (UIManager* ui = UIManager::Instance())
    ui->CreateTipsPanel(text);
  else
    Debug::LogError(Named(*row) + ": no panel manager for the tip " + text);
}

void TanSuo3DBuildingCell::OpenBuilding() {
  VEYRUN_HOTFIX(&TanSuo3DBuildingCell::OpenBuilding, this);
  // A shared copy rather than a raw pointer, because the callback below needs the row after this
  // method has returned.
  const std::shared_ptr<const StaticTanSuoBuildingVo> row = staticTanSuoBuildingVo;
  if (!row) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError(Named(*row) + ": no panel manager; its screen is not opened");
    return;
  }
  // The map list is opened without a callback, as it takes nothing from the row.
  if (row->type == kTypeMapList) {
    ui->CreateAsync(PANEL_ID::TanSuoMapListPanel, nullptr, false, kLayerOfId);
    return;
  }
  ui->CreateAsync(
      PANEL_ID::TanSuoBuildingEventPanel,
      [row](Engine::GameObject* go) {
        // A null object, an object without a BasePanel and a panel that lacks the interface all
        // give null here, since dynamic_cast passes null through. The lambda holds the row and not
        // the cell, so it still works if the cell is destroyed while the panel is being created.
        auto* panel = go ? dynamic_cast<ITanSuoBuildingEventPanel*>(go->GetComponent<BasePanel>()) : nullptr;
        if (panel)
          panel->Create(row);
        else
          Debug::LogError(Named(*row) + ": the building event screen takes no row");
      },
      false, kLayerOfId);
}

}  // namespace Veyrun
