/*
 * Runs the exploration state: the maps, the current position, the task list and the self-talk
 * lines kept on the device. Message 1201 fills the maps and 1202 the tasks; progress needs both,
 * so each handler recounts it once the other has arrived. ChangeMap, FinishTask and StartNPCTask
 * go the other way: they adjust local state, send a packet and leave the map and task lists to be
 * brought up to date by the next messages. The remaining methods are lookups over those lists and
 * a cache of path-finding maps.
 */
#include "models/exploration/TanSuoModel.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/OutsideJson.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AdventurePackets.h"
#include "framework/pathfinding/Map.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/events/Active15Model.h"
#include "models/events/EverydayTaskModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "models/services/ITanSuoScreens.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

constexpr int32_t kPlatTest = 0;

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Gates the extra log lines; without a GameMain it answers false.
bool OnTestPlatform() {
  GameMain* main = GameMain::instance.Get();
  return main && main->platId == kPlatTest;
}

const StaticDataPool* StaticStore() { return StaticDataPool::instance; }

}  // namespace

bool TanSuoModel::UpdateMap(const Json& json) {
  VEYRUN_HOTFIX(&TanSuoModel::UpdateMap, this, json);
  struct Head {
    int32_t mapId = 0, x = 0, y = 0, operate = 0;
  };
  static const JsonLayout<Head> layout =
      JsonLayout<Head>().Int32("b", &Head::mapId).Int32("c", &Head::x).Int32("d", &Head::y).Int32("e", &Head::operate);
  constexpr const char* where = "TanSuoModel.UpdateMap";
  // Read into a copy of the current values, so a refused message leaves map, position and
  // operation untouched.
  Head head{nowMapId, nowPos.x, nowPos.y, operate};
  if (!Models::ReadWhole(layout, head, json, where, 1201)) return false;
  // Must be set before the merge, whose callback compares each record with it.
  nowMapId = head.mapId;
  if (const Json* list = Models::FindArray(json, "a", where, 1201)) {
    // The current map's record becomes nowMap when this message lists that map.
    bool listsNowMap = false;
    KeyedMerge::MergeEach(
        mapVos, *list, [](const TanSuoMapVo& vo) { return vo.mapId; }, KeyedMerge::IdKey<int32_t>{"a"},
        [&](TanSuoMapVo& vo, const Json& element, std::string* notes) {
          // A refused element returns before the comparison, so it cannot make its map the current
          // one.
          if (!vo.Update(element, notes)) return false;
          if (vo.mapId == nowMapId) listsNowMap = true;
          return true;
        },
        {where, 1201, "map"});
    // Looked up after the merge, when a newly added record is in mapVos too. If the message did
    // not list the map, nowMap stays on its former record.
    if (listsNowMap) nowMap = GetMapVo(nowMapId);
  }
  nowPos = {head.x, head.y};
  operate = head.operate;
  // LoadSelfTalkId appends to selfTalkId, so running it for each message would repeat the stored
  // lines.
  if (!blInitedSelfTalk) {
    blInitedSelfTalk = true;
    LoadSelfTalkId();
  }
  initMap = true;
  // Counting needs finishedTaskIds. If no 1202 has come yet, UpdateTask does this count when it
  // arrives.
  if (initTask)
    for (const auto& vo : mapVos) vo->UpdateTanSuoProgress(finishedTaskIds);
  return true;
}

bool TanSuoModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&TanSuoModel::UpdateTask, this, json);
  constexpr const char* where = "TanSuoModel.UpdateTask";
  if (!Models::IsMessage(json, where, 1202)) return false;
  if (const Json* list = Models::FindArray(json, "a", where, 1202)) {
    // Tracking is taken as lost until a listed task below proves that it still holds. checkLevelUp
    // is likewise rebuilt from the new list alone.
    resetTracking = true;
    checkLevelUp = false;
    // The new list takes each task's record from the old one, so a record keeps its state.
    std::vector<std::shared_ptr<TanSuoTaskVo>> next;
    Models::ForEachElement(*list, where, 1202, "task", [&](const Json& element, std::string& notes) {
      int32_t id = 0;
      if (!KeyedMerge::IdKey<int32_t>{"a"}(element, id, &notes)) return false;
      std::shared_ptr<TanSuoTaskVo> vo = KeyedMerge::Find(
          tasks, [](const TanSuoTaskVo& t) { return t.id; }, id);
      if (!vo) vo = std::make_shared<TanSuoTaskVo>();
      if (!vo->Update(element, &notes)) return false;
      next.push_back(vo);
      // A tracked type 2 task survives only if the listed record is the very object held in
      // nowAssignedTrankingVo, which works because records are reused. A type 1 task survives as
      // long as it is unfinished. If the tracked id is not in the list, resetTracking stays true.
      if (nowTrackingStaticVo && nowTrackingStaticVo->id == vo->id) {
        if (nowTrackingStaticVo->taskType == 2 && vo == nowAssignedTrankingVo) resetTracking = false;
        if (nowTrackingStaticVo->taskType == 1 && !vo->finish) resetTracking = false;
      }
      // One task with a type 3 condition is enough to make UpdateRoleLevel announce level gains.
      if (const StaticTanSuoTaskVo* row = vo->staticTanSuoTaskVo())
        for (const StaticTanSuoTaskCondition& condition : row->condition)
          if (condition.type == 3) checkLevelUp = true;
      return true;
    });
    // Replaced only after the walk, because the walk searches the old list. Tasks the message no
    // longer names drop out here.
    tasks = std::move(next);
  }
  std::string notes;
  // Read before the recount below, which uses these ids. The result is not checked: a problem is
  // logged and the rest of the message still applies.
  JsonFields::ReadKey(json, "b", finishedTaskIds, &notes);
  Models::LogKept(where, 1202, notes);
  initTask = true;
  if (initMap)
    for (const auto& vo : mapVos) vo->UpdateTanSuoProgress(finishedTaskIds);
  if (OnTestPlatform()) {
    std::string line = "当前任务:";
    for (const auto& vo : tasks) line += std::to_string(vo->id) + ",";
    Engine::Debug::Log(line);
  }
  return true;
}

void TanSuoModel::UpdateRoleLevel() {
  VEYRUN_HOTFIX(&TanSuoModel::UpdateRoleLevel, this);
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->models || !pool->models->roleVo) return;
  const int32_t level = pool->models->roleVo->level;
  // Raises the task event again so that its listeners look at level conditions anew: going from 10
  // to 11 raises it, staying at 11 does not.
  if (checkLevelUp && lastLevel < level) EventCenter::instance().CallEvent(1202);  // RESPONSE_MAINTASK
  // Stored even when no event was raised, so a level gained while no task waited for one is not
  // announced later.
  lastLevel = level;
}

void TanSuoModel::CheckTaskFinish() {
  VEYRUN_HOTFIX(&TanSuoModel::CheckTaskFinish, this);
  // A tip's screen may answer at once; the list is walked as it stood.
  const std::vector<std::shared_ptr<TanSuoTaskVo>> walk = tasks;
  for (const auto& vo : walk)
    if (!vo->finish) vo->CheckFinish();
}

// Builds the path-finding map on first request and shares that object afterwards. For a map
// already held, `async` has no effect.
std::shared_ptr<AStarSpace::Map> TanSuoModel::GetMapData(const StaticTanSuoMapVo& row, bool async) {
  VEYRUN_HOTFIX(&TanSuoModel::GetMapData, this, row, async);
  auto held = loadedMapData.find(row.id);
  if (held != loadedMapData.end()) return held->second;
  std::shared_ptr<const StaticTanSuoMapDataVo> text = row.mapData();
  // A failure is not put in the cache, so a later call can succeed once the text is loaded.
  if (!text) {
    Engine::Debug::LogError("TanSuoModel.GetMapData: map " + std::to_string(row.id) + " has no map text loaded");
    return nullptr;
  }
  auto map = std::make_shared<AStarSpace::Map>(text->width, text->height, text->cellWidth, text->cellHeight,
                                               text->mapData, text->fogData, text->footPrintData, async);
  loadedMapData.emplace(row.id, map);
  return map;
}

std::shared_ptr<TanSuoMapVo> TanSuoModel::GetMapVo(int32_t id) const {
  VEYRUN_HOTFIX(&TanSuoModel::GetMapVo, this, id);
  for (const auto& vo : mapVos)
    if (vo->mapId == id) return vo;
  return nullptr;
}

std::shared_ptr<TanSuoMapVo> TanSuoModel::ChangeMap(int32_t id) {
  VEYRUN_HOTFIX(&TanSuoModel::ChangeMap, this, id);
  // Raised before the checks below, so listeners also hear of a change that is then turned down.
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartChangeMap, Payload(id));
  const StaticTanSuoMapPool* pool = StaticStore() ? StaticStore()->staticTanSuoMapPool.get() : nullptr;
  const StaticTanSuoMapVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
  if (!row) return nullptr;
  // Zero means no condition. Otherwise the map needs its task among the finished ones and its boss
  // defeated, or the call returns null with nothing stored or sent.
  if (row->taskId != 0 && !Contains(finishedTaskIds, row->taskId)) return nullptr;
  if (row->bossId != 0 && !DefeatedEnemy(row->bossId)) return nullptr;
  std::shared_ptr<TanSuoMapVo> vo = GetMapVo(id);
  // A map entered for the first time gets a record with only its id, and the position moves to the
  // row's start. A later 1201 merges into that record by id. For a known map nowPos is left alone.
  if (!vo) {
    vo = std::make_shared<TanSuoMapVo>();
    vo->mapId = id;
    mapVos.push_back(vo);
    nowPos = row->startPos;
  }
  // nowMap is not moved here; it follows when a 1201 lists this map. Until then GetBuffList still
  // reads the former map.
  nowMapId = id;
  if (GameMain* main = GameMain::instance.Get()) {
    TanSuoPacket pkt;
    pkt.operate = TanSuoPacket::ChangeMap;
    pkt.id = id;
    main->Send(pkt);
  }
  chuansong = true;
  showChuanSongEft = true;
  return vo;
}

void TanSuoModel::FinishTask(int32_t id, int32_t bzId, const std::vector<int32_t>* battleParam1,
                             const std::vector<int32_t>* battleParam2, int32_t seed) {
  VEYRUN_HOTFIX(&TanSuoModel::FinishTask, this, id, bzId, battleParam1, battleParam2, seed);
  // Lets go of the assigned task before the packet goes out, so a task being finished is no longer
  // tracked as assigned.
  if (nowAssignedTrankingVo && nowAssignedTrankingVo->id == id) nowAssignedTrankingVo.reset();
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::Task;
  pkt.id = id;
  // A value of -1 here and for the seed, or a null list, means not given; the packet then keeps
  // its own default for that field.
  if (bzId != -1) pkt.bzId = bzId;
  if (battleParam1) pkt.remUseSkiFrames = *battleParam1;
  if (battleParam2) pkt.remUseSkis = *battleParam2;
  if (seed != -1) pkt.pveSeed = seed;
  pkt.offlineSave = true;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  lastFinishTaskId = id;
  if (OnTestPlatform()) Engine::Debug::Log("完成任务发包:" + std::to_string(id));
  const StaticTanSuoMapVo* row = nowMap ? nowMap->staticTanSuoMapVo() : nullptr;
  // The test for 0 keeps a map without a final task from matching an id of 0. The callback copies
  // id because the panel may be handed over after this method has returned.
  if (row && row->finalTaskId != 0 && row->finalTaskId == id)
    ModelServices::TanSuoScreensSeam::Get().OpenFinishPanel([id](ITanSuoFinishPanel* panel) {
      if (panel) panel->Create(id);
    });
}

void TanSuoModel::StartNPCTask(const StaticTanSuoNPCVo& npc) {
  VEYRUN_HOTFIX(&TanSuoModel::StartNPCTask, this, npc);
  // Guards front(), which is undefined on an empty list.
  if (npc.taskId.empty()) return;
  const int32_t first = npc.taskId.front();
  if (nowAssignedTrankingVo && nowAssignedTrankingVo->id == first) nowAssignedTrankingVo.reset();
  if (GameMain* main = GameMain::instance.Get()) {
    TanSuoPacket pkt;
    pkt.operate = TanSuoPacket::ActiveTask;
    // The packet names the NPC, while the tracking check and lastFinishTaskId use the NPC's first
    // task.
    pkt.id = npc.id;
    main->Send(pkt);
  }
  lastFinishTaskId = first;
  if (OnTestPlatform()) Engine::Debug::Log("激活新任务:" + std::to_string(first));
}

// The first task in list order wins when several belong to the same NPC; tasks without a table row
// are passed over.
const StaticTanSuoTaskVo* TanSuoModel::GetTaskByNPC(int32_t npcId) {
  VEYRUN_HOTFIX(&TanSuoModel::GetTaskByNPC, this, npcId);
  for (const auto& vo : tasks) {
    const StaticTanSuoTaskVo* row = vo->staticTanSuoTaskVo();
    if (row && row->npcId == npcId) return row;
  }
  return nullptr;
}

bool TanSuoModel::DefeatedEnemy(int32_t id) const {
  VEYRUN_HOTFIX(&TanSuoModel::DefeatedEnemy, this, id);
  // Looks through all held maps, so in ChangeMap a boss beaten on one map can open another.
  for (const auto& vo : mapVos)
    if (Contains(vo->killEnemys, id)) return true;
  return false;
}

std::vector<const StaticBattleBuffVo*> TanSuoModel::GetBuffList() const {
  VEYRUN_HOTFIX(&TanSuoModel::GetBuffList, this);
  std::vector<const StaticBattleBuffVo*> list;
  if (!nowMap) {
    Engine::Debug::LogError("TanSuoModel.GetBuffList: no current exploration map yet; no exploration buffs");
    return list;
  }
  const StaticBattleBuffPool* pool = StaticStore() ? StaticStore()->staticBattleBuffPool.get() : nullptr;
  // Keeps the order and any repeats of buffIds. An id without a row is logged and left out, so the
  // result can be shorter than buffIds.
  for (int32_t id : nowMap->buffIds) {
    const StaticBattleBuffVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
    if (row)
      list.push_back(row);
    else
      Engine::Debug::LogError("TanSuoModel.GetBuffList: exploration buff " + std::to_string(id) +
                              " has no battle buff row; skipped");
  }
  return list;
}

// Loading and saving both take the key from here, which keeps them on the same entry.
std::string TanSuoModel::SelfTalkKey() {
  VEYRUN_HOTFIX(&TanSuoModel::SelfTalkKey);
  return "TanSuoSelfTalkIndex_" + GameMain::AccountServerKey();
}

void TanSuoModel::LoadSelfTalkId() {
  VEYRUN_HOTFIX(&TanSuoModel::LoadSelfTalkId, this);
  const std::string key = SelfTalkKey();
  std::string text = Store::PlayerPrefs::GetString(key, "{}");
  if (text == "null") text = "{}";
  std::string refusal;
  const Json value = ParseOutsideJson(text, &refusal);
  // An empty object is the default for a missing entry, and a stored "null" was turned into one
  // above, so both end here without an error in the log.
  if (value.is_object() && value.empty()) return;
  // A stored text that is no array reads as none; the key stays for the next save to mend.
  if (!value.is_array()) {
    Engine::Debug::LogError("TanSuoModel.LoadSelfTalkId: stored \"" + key + "\" is " +
                            RefusalOr(refusal, "not a JSON array") + "; no lines read");
    return;
  }
  for (const Json& element : value) {
    // Each element stands on its own: [3, "x", 7] yields 3 and 7 and one log line. The range test
    // comes before get, which would otherwise narrow a number such as 3000000000.
    if (element.is_number_integer() && element >= INT32_MIN && element <= INT32_MAX)
      selfTalkId.push_back(element.get<int32_t>());
    else
      Engine::Debug::LogError("TanSuoModel.LoadSelfTalkId: stored \"" + key + "\" element " + element.dump() +
                              " is not a line id; skipped");
  }
}

void TanSuoModel::SaveSelfTalkId() const {
  VEYRUN_HOTFIX(&TanSuoModel::SaveSelfTalkId, this);
  // Rewrites the whole entry as a JSON array. An empty list is stored as "[]", which loads back as
  // no lines.
  Store::PlayerPrefs::SetString(SelfTalkKey(), Json(selfTalkId).dump());
}

// Order matters for 1202: UpdateTask replaces the list first, and CheckTaskFinish walks the new
// one last, after the other models have refreshed.
const std::vector<ResponseTable::Row> TanSuoModel::responseRows{
    {1201, {MSG(tanSuoModel, TanSuoModel, UpdateMap)}},  // RESPONSE_WORLD
    {1202,
     {MSG(tanSuoModel, TanSuoModel, UpdateTask), REFRESH(everydayTaskModel, EverydayTaskModel, CheckOpen),
      REFRESH(active15Model, Active15Model, CheckOpen), REFRESH(systemOpenModel, SystemOpenModel, Update),
      REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_MAINTASK
};

}  // namespace Veyrun
