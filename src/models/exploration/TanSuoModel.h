#pragma once
// The player's exploration state: the maps entered and what was done on each, the current map
// and the avatar's place on it, the active tasks with their client-side evaluation, the finished
// task ids, and what the exploration scene and its screens share while the player walks (the
// tracked task, the teleport flags, the self-talk lines already shown).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

namespace AStarSpace {
class Map;
}
struct StaticBattleBuffVo;
struct StaticTanSuoMapVo;
struct StaticTanSuoNPCVo;

class TanSuoModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1201: The exploration maps, the current map and the avatar's cell.
  bool UpdateMap(const Json& json);
  // 1202: The exploration task list, keeping the tracked task when still present.
  bool UpdateTask(const Json& json);
  // Tells the task screens once the role rose past the level a task waits for.
  void UpdateRoleLevel();
  // Re-checks every unfinished exploration task.
  void CheckTaskFinish();
  // The walk, fog and footprint grids of a map, built once per map id and kept; null while the
  // row's map text is not loaded.
  std::shared_ptr<AStarSpace::Map> GetMapData(const StaticTanSuoMapVo& row, bool async);
  std::shared_ptr<TanSuoMapVo> GetMapVo(int32_t id) const;
  // Enters another map; null when it has no row or its task or boss is still open.
  std::shared_ptr<TanSuoMapVo> ChangeMap(int32_t id);
  // Reports a finished task; bzId and seed -1 and null lists mean none. Kept in the offline
  // queue while disconnected.
  void FinishTask(int32_t id, int32_t bzId = -1, const std::vector<int32_t>* battleParam1 = nullptr,
                  const std::vector<int32_t>* battleParam2 = nullptr, int32_t seed = -1);
  // Activates the first task of an NPC.
  void StartNPCTask(const StaticTanSuoNPCVo& npc);
  // The row of the first active task given by that NPC, or null.
  const StaticTanSuoTaskVo* GetTaskByNPC(int32_t npcId);
  bool DefeatedEnemy(int32_t id) const;
  // The battle buffs in force on the current map, in order; empty (logged) without a current map.
  std::vector<const StaticBattleBuffVo*> GetBuffList() const;
  // The self-talk ids on the device, under the account's key.
  void LoadSelfTalkId();
  void SaveSelfTalkId() const;
  // "TanSuoSelfTalkIndex_" + login name + "_" + server id.
  static std::string SelfTalkKey();

  std::map<int32_t, std::shared_ptr<AStarSpace::Map>> loadedMapData;
  std::vector<std::shared_ptr<TanSuoMapVo>> mapVos;
  int32_t nowMapId = 0;
  std::shared_ptr<TanSuoMapVo> nowMap;
  Tables::IntPair nowPos;
  std::vector<std::shared_ptr<TanSuoTaskVo>> tasks;
  std::vector<int32_t> finishedTaskIds;
  std::vector<int32_t> selfTalkId;
  int32_t operate = 0;  // the request code the last 1201 answered
  std::shared_ptr<const StaticTanSuoTaskVo> nowTrackingStaticVo;
  std::shared_ptr<TanSuoTaskVo> nowTrackingVo;
  bool mubiaoTracking = false;
  bool progressTracking = false;
  int32_t nowTrackingProgressId = -1;
  std::shared_ptr<TanSuoTaskVo> nowAssignedTrankingVo;
  bool resetTracking = true;
  bool chuansong = false;
  bool checkLevelUp = false;
  int32_t lastLevel = 1;
  bool blInitedSelfTalk = false;
  bool initMap = false;
  bool initTask = false;
  bool loadFinish = false;
  int32_t lastFinishTaskId = 0;
  bool showChuanSongEft = false;
};

}  // namespace Veyrun
