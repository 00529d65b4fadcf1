/*
 * Drives the live game directly from the values set on the component. Task operations walk the
 * task table backwards and finish rows through the exploration model; map operations go over the
 * cells the open exploration scene lists. Guide operations send records and update the open-system
 * model before restarting the tutorial manager, or hand it a single step. The table and model
 * lookups at the top give null while their owner is absent, and the callers test for that before
 * use.
 */
#include "exploration/ui/tools/TanSuoJumpTaskTool.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "account/sdk/QuickSDKManager.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/StaticGuideOpenVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AccountPackets.h"
#include "core/packets/AdventurePackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;

const StaticTanSuoTaskPool* Tasks() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticTanSuoTaskPool.get() : nullptr;
}

const StaticGuideOpenPool* Guides() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticGuideOpenPool.get() : nullptr;
}

TanSuoModel* Model() {
  ModelSet* models = ModelSet::Current();
  return models ? models->tanSuoModel.get() : nullptr;
}

// A missing model counts as not finished, so a walk without a model is not cut short by this test.
bool Finished(const TanSuoModel* model, int32_t taskId) {
  return model && std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), taskId) !=
                      model->finishedTaskIds.end();
}

// Compares addresses, not ids: a row counts as held only when the very same table object is in the
// list.
bool Holds(const std::vector<const StaticTanSuoTaskVo*>& list, const StaticTanSuoTaskVo* row) {
  return std::find(list.begin(), list.end(), row) != list.end();
}

bool Lists(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Without a game main the packet is dropped, not queued for later; `what` only serves the log
// line.
void Send(BasePacket& pkt, const char* what) {
  if (GameMain* main = GameMain::instance.Get())
    main->Send(pkt);
  else
    Debug::LogError(std::string("TanSuoJumpTaskTool: no game main; ") + what + " is not sent");
}

}  // namespace

// The setting is read once, at construction; later changes to the setting do not reach
// qudaoUserId.
TanSuoJumpTaskTool::TanSuoJumpTaskTool() : qudaoUserId(Settings::Current().Get(kUserIdSetting)) {}

void TanSuoJumpTaskTool::Start() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::Start, this);
  // Keeps the object through scene loads, so the tool and its field values outlive a scene change.
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

TanSuo3DScene* TanSuoJumpTaskTool::Scene() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::Scene, this);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  // The reference is replaced only when the lookup finds a scene. After a failed lookup the result
  // is whatever tanSuo3dMap still tracks, so callers must test it for null.
  if (auto* scene = scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr)
    tanSuo3dMap = scene;
  return tanSuo3dMap.Get();
}

// Works in two modes. With a nonzero `id` it finishes the chain GetTask collects before that task;
// with rows 10, 20 and 30 following one another and `id` 30, that is 10 and then 20. With `id` 0
// it finishes the tasks the model holds now, apart from `exceptId`.
void TanSuoJumpTaskTool::JumpTask() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::JumpTask, this);
  TanSuoModel* model = Model();
  if (!model) {
    Debug::LogError("TanSuoJumpTaskTool.JumpTask: no exploration model; nothing is finished");
    return;
  }
  if (id != 0) {
    const StaticTanSuoTaskPool* tasks = Tasks();
    const StaticTanSuoTaskVo* row = tasks ? tasks->GetStaticDataVo(id) : nullptr;
    if (!row) {
      Debug::LogWarning("TanSuoJumpTaskTool.JumpTask: task " + std::to_string(id) + " is not in the task table");
      if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kNoTaskTip);
      return;
    }
    std::vector<const StaticTanSuoTaskVo*> chain;
    GetTask(row, chain);
    // The list runs from earliest to latest, so a task is finished after the predecessors
    // collected for it.
    for (const StaticTanSuoTaskVo* task : chain) model->FinishTask(task->id);
  } else {
    // Copied first: a finish may change the model's list.
    std::vector<int32_t> held;
    for (const auto& task : model->tasks)
      if (task && task->id != exceptId) held.push_back(task->id);
    for (int32_t taskId : held) model->FinishTask(taskId);
  }
  // Comes last, so the scene checks its fog with all the finishes already made.
  if (TanSuo3DScene* scene = Scene()) scene->CheckFog();
}

// Walks backwards from `taskVo`, which it does not add itself, and puts each row found at the
// front. If 1 leads to 2, 2 leads to 3, and 2 has condition 9, a call for 3 builds [2], then [9,
// 2], then [1, 9, 2]. The caller's list is extended, not cleared, which lets the recursion share
// it.
void TanSuoJumpTaskTool::GetTask(const StaticTanSuoTaskVo* taskVo, std::vector<const StaticTanSuoTaskVo*>& list) {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::GetTask, this, taskVo, list);
  const StaticTanSuoTaskPool* tasks = Tasks();
  const TanSuoModel* model = Model();
  if (!tasks || !taskVo || Finished(model, taskVo->id)) return;
  // Every step adds a row not yet listed, so the walk ends within the table's size.
  while (taskVo) {
    const StaticTanSuoTaskVo* earlier = nullptr;
    // Finds the predecessor by searching for a row that names this task as a next one. When
    // several do, the first in table order that is not yet listed is followed and the others are
    // left out. Skipping listed rows also keeps a loop in the table from running forever.
    for (const StaticTanSuoTaskVo& row : tasks->datapool)
      if (Lists(row.nextTaskId, taskVo->id) && !Holds(list, &row)) {
        earlier = &row;
        break;
      }
    if (!earlier) return;
    list.insert(list.begin(), earlier);
    // Conditions go in front of the row that needs them, and the recursive call then puts their
    // own predecessors in front of them. Two conditions 8 and 9 without predecessors end up as [9,
    // 8, row]. Unknown ids and rows already listed are passed over.
    for (int32_t conditionId : earlier->conditionTaskId) {
      const StaticTanSuoTaskVo* condition = tasks->GetStaticDataVo(conditionId);
      if (!condition || Holds(list, condition)) continue;
      list.insert(list.begin(), condition);
      GetTask(condition, list);
    }
    // A finished row ends the walk: nothing before it on this branch is searched.
    if (Finished(model, earlier->id)) return;
    taskVo = earlier;
  }
}

// Finishes just this id, without the predecessors JumpTask would collect. While the table is not
// loaded the id is treated as unknown.
void TanSuoJumpTaskTool::FinishOneTask(int32_t taskId) {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::FinishOneTask, this, taskId);
  const StaticTanSuoTaskPool* tasks = Tasks();
  TanSuoModel* model = Model();
  if (!tasks || !tasks->GetStaticDataVo(taskId)) {
    Debug::LogWarning("TanSuoJumpTaskTool.FinishOneTask: task " + std::to_string(taskId) +
                      " is not in the task table; nothing is finished");
    return;
  }
  if (model) model->FinishTask(taskId);
}

void TanSuoJumpTaskTool::GetAllItem() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::GetAllItem, this);
  TanSuo3DScene* scene = Scene();
  if (!scene) {
    Debug::LogWarning("TanSuoJumpTaskTool.GetAllItem: the exploration scene is not open; nothing is collected");
    return;
  }
  // Copied first: a collection may take a cell off the list.
  const std::vector<Engine::Ref<TanSuo3DResourceCell>> cells = scene->resourceList;
  // A cell destroyed since the copy was taken gives null here and is skipped.
  for (const auto& ref : cells)
    if (TanSuo3DResourceCell* cell = ref.Get()) cell->SendPacket();
}

// Runs no battle: it sends one Battle packet for each listed enemy, carrying the id of the enemy's
// table row.
void TanSuoJumpTaskTool::ChallengeAllEnemy() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::ChallengeAllEnemy, this);
  TanSuo3DScene* scene = Scene();
  if (!scene) {
    Debug::LogWarning("TanSuoJumpTaskTool.ChallengeAllEnemy: the exploration scene is not open; nothing is sent");
    return;
  }
  const std::vector<Engine::Ref<TanSuo3DEnemyCell>> cells = scene->enemyList;
  for (const auto& ref : cells) {
    const TanSuo3DEnemyCell* cell = ref.Get();
    const StaticTanSuoEnemyVo* row = cell ? cell->staticTanSuoEnemyVo.get() : nullptr;
    // Covers both a cell that is gone and one without a table row; neither has an id to report.
    if (!row) continue;
    TanSuoPacket pkt;
    pkt.operate = TanSuoPacket::Battle;
    pkt.id = row->id;
    pkt.offlineSave = true;
    Send(pkt, "an enemy report");
  }
}

void TanSuoJumpTaskTool::ClosePanel() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::ClosePanel, this);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoPanel2);
}

void TanSuoJumpTaskTool::QuitGame() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::QuitGame, this);
  if (GameMain* main = GameMain::instance.Get()) main->Quit(Payload());
}

const StaticGuideOpenVo* TanSuoJumpTaskTool::GuideRow(const char* op) const {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::GuideRow, this, op);
  const StaticGuideOpenPool* guides = Guides();
  // A guideId of 0 is never looked up, so it is reported in the same way as an unknown id.
  const StaticGuideOpenVo* row = guideId != 0 && guides ? guides->GetStaticDataVo(guideId) : nullptr;
  if (!row)
    Debug::LogWarning(std::string("TanSuoJumpTaskTool.") + op + ": guide " + std::to_string(guideId) +
                      " is not in the guide table; nothing happens");
  return row;
}

// Follows conditionId from row to row, nearest guide first. If 5 needs 4, 4 needs 3, and the
// condition of 3 has no row, the result is [4, 3], or [5, 4, 3] with `withSelf`.
std::vector<int32_t> TanSuoJumpTaskTool::GuideChain(const StaticGuideOpenVo& row, bool withSelf) const {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::GuideChain, this, row, withSelf);
  const StaticGuideOpenPool* guides = Guides();
  std::vector<int32_t> ids;
  // Starts with the row itself, so a loop back to it is caught too: with 5 needing 4 and 4 needing
  // 5, the walk gives [4] and stops.
  std::set<int32_t> seen = {row.id};
  if (withSelf) ids.push_back(row.id);
  const StaticGuideOpenVo* at = guides ? guides->GetStaticDataVo(row.conditionId) : nullptr;
  while (at) {
    if (!seen.insert(at->id).second) {
      Debug::LogWarning("TanSuoJumpTaskTool: the guide conditions from " + std::to_string(row.id) +
                        " come back to guide " + std::to_string(at->id) + "; the walk stops there");
      break;
    }
    ids.push_back(at->id);
    at = guides->GetStaticDataVo(at->conditionId);
  }
  return ids;
}

// Leaves guideId itself unmarked; only the guides it depends on are marked before the restart.
void TanSuoJumpTaskTool::JumpGuide() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::JumpGuide, this);
  if (const StaticGuideOpenVo* row = GuideRow("JumpGuide")) MarkGuidesDone(GuideChain(*row, false));
}

// Marks guideId as well as the guides before it, unlike JumpGuide.
void TanSuoJumpTaskTool::JumpGuide2() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::JumpGuide2, this);
  if (const StaticGuideOpenVo* row = GuideRow("JumpGuide2")) MarkGuidesDone(GuideChain(*row, true));
}

// Ignores the conditions and marks the whole guide table except guideId.
void TanSuoJumpTaskTool::JumpGuide3() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::JumpGuide3, this);
  if (!GuideRow("JumpGuide3")) return;
  std::vector<int32_t> ids;
  // Guides() needs no null test here, because GuideRow has just found a row in that table.
  for (const StaticGuideOpenVo& row : Guides()->datapool)
    if (row.id != guideId) ids.push_back(row.id);
  MarkGuidesDone(ids);
}

// The restart waits until the last id is marked, so it happens once per call, and also when the
// list is empty.
void TanSuoJumpTaskTool::MarkGuidesDone(const std::vector<int32_t>& ids) {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::MarkGuidesDone, this, ids);
  for (int32_t guide : ids) MarkGuideDone(guide);
  RestartGuide();
}

// Makes two records for a guide, one for its button and one for its opening, each as a packet and
// as an entry in the local model. The local entries do not wait for an answer, so code run
// straight afterwards, such as the restart, already finds them. Without the model only the packets
// go out.
void TanSuoJumpTaskTool::MarkGuideDone(int32_t guide) {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::MarkGuideDone, this, guide);
  ModelSet* models = ModelSet::Current();
  OpenSystemModel* open = models ? models->openSystemModel.get() : nullptr;
  BtnTipsPacket tips;
  tips.id = guide;
  Send(tips, "a guide's button record");
  if (open) open->openBtns.push_back(guide);
  OpenSystemPacket system;
  system.id = guide;
  Send(system, "a guide's open record");
  if (open) open->openIds.push_back(guide);
}

// The order matters: the manager is torn down before it is set up again, and the tutorial starts
// only after that.
void TanSuoJumpTaskTool::RestartGuide() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::RestartGuide, this);
  GuideCommonManagerBase& guide = GuideSeam::Get();
  guide.Destroy();
  guide.Init();
  guide.StartGuide();
}

void TanSuoJumpTaskTool::ForceGuide() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::ForceGuide, this);
  const StaticGuideOpenVo* row = GuideRow("ForceGuide");
  if (!row) return;
  GuideCommonManagerBase& guide = GuideSeam::Get();
  // The step gets its own shared copy of the row, so its lifetime is not tied to the table's
  // object.
  std::shared_ptr<GuideStep> step = guide.MakeGuideStep(std::make_shared<const StaticGuideOpenVo>(*row));
  step->StartGuide();
  guide.ListenGuideStart(step, true);
}

void TanSuoJumpTaskTool::ListenGuide() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::ListenGuide, this);
  // Checked before the manager is touched, so a wrong guideId does not initialise it; ForceGuide
  // then looks the row up again.
  if (!GuideRow("ListenGuide")) return;
  GuideCommonManagerBase& guide = GuideSeam::Get();
  guide.Init();
  // Set after Init, so nothing Init does to the flag can undo it.
  guide.startGuide = true;
  ForceGuide();
}

// Prepares the step as ForceGuide does but passes it to DoGuide instead of ListenGuideStart.
void TanSuoJumpTaskTool::PlayGuide() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::PlayGuide, this);
  const StaticGuideOpenVo* row = GuideRow("PlayGuide");
  if (!row) return;
  GuideCommonManagerBase& guide = GuideSeam::Get();
  std::shared_ptr<GuideStep> step = guide.MakeGuideStep(std::make_shared<const StaticGuideOpenVo>(*row));
  step->StartGuide();
  guide.DoGuide(step);
}

void TanSuoJumpTaskTool::OpenCeShiBattle() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::OpenCeShiBattle, this);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::CeShiPVPPanel);
}

void TanSuoJumpTaskTool::OpenGMCode() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::OpenGMCode, this);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::CeShiGMCodePanel);
}

// Raises the login event without calling the SDK. The payload is JSON text, not an object: a
// `status` of "success" and a `uid` holding qudaoUserId as it stands at the call.
void TanSuoJumpTaskTool::QuDaoLogin() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::QuDaoLogin, this);
  Json result = Json::object();
  result["status"] = "success";
  result["uid"] = qudaoUserId;
  EventCenter::instance().CallEvent(GameEventTypeDefine::QuDaoLogin, Payload(result.dump()));
}

void TanSuoJumpTaskTool::QuDaoSwitchAccount() {
  VEYRUN_HOTFIX(&TanSuoJumpTaskTool::QuDaoSwitchAccount, this);
  // The flag and the new user id are set before the logout event, so its listeners already see the
  // new account.
  LoginManager::ReLogin = true;
  QuickSDKManager::Instance().nowUserId = qudaoUserId;
  // As the SDK's own switch callback logs it: the account id stays out of the log.
  Debug::Log("QuickSDKManager:切换账号成功 userId：" + std::string(kHiddenText));
  EventCenter::instance().CallEvent(GameEventTypeDefine::SDKLogout);
}

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
