#pragma once
// The exploration tasks with their conditions and targets, and the self-talk, map progress and
// task review tables around them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One condition of a task ("type|id|num" or "type|id|num|desc") or of an unlock row.
struct StaticTanSuoTaskCondition {
  int32_t type = 0;
  int32_t id = 0;
  int64_t num = 0;
  std::string desc;

  StaticTanSuoTaskCondition() = default;
  // A malformed text is logged and leaves the defaults.
  explicit StaticTanSuoTaskCondition(std::string_view text);

  static bool TryParse(std::string_view text, StaticTanSuoTaskCondition& out, std::string* reason);
  // The conditions of a "#"-joined text, empty entries skipped; a malformed entry is logged and left out.
  static std::vector<StaticTanSuoTaskCondition> GetList(std::string_view text);
  // False with the reason at the first malformed entry.
  static bool TryGetList(std::string_view text, std::vector<StaticTanSuoTaskCondition>& out, std::string* reason);
};

// One secondary target of a task, "type|id": 1 NPC, 2 enemy, 3 resource.
struct StaticTanSuoItemType {
  int32_t type = 0;
  int32_t id = 0;

  static bool TryParse(std::string_view text, StaticTanSuoItemType& out, std::string* reason);
  bool operator==(const StaticTanSuoItemType&) const = default;
};

// "Config/TanSuoTask".
struct StaticTanSuoTaskVo {
  int32_t id = 0;
  int32_t npcId = 0;
  std::vector<StaticTanSuoTaskCondition> condition;
  std::vector<std::string> desc;  // the first is the task's name in messages
  int32_t type = 0;
  int32_t talksType = 0;
  std::string talks;
  std::string talks2;
  int32_t battleId = 0;
  std::vector<int32_t> nextTaskId;
  std::vector<DropVo> drops;
  int32_t tili = 0;
  std::string extra;
  int32_t taskState = 0;    // step within the chain
  int32_t taskChainId = 0;  // the chain
  int32_t finishType = 0;
  std::string finishParam;
  std::string finishedTalks;
  std::vector<std::vector<StaticTanSuoItemType>> secondTarget;
  int32_t taskType = 1;
  std::vector<int32_t> conditionTaskId;  // to finish first
  std::vector<int32_t> npcId2;           // npcId, then the further NPCs
  std::vector<int32_t> stateIcon;        // one per npcId2 entry
  std::vector<int32_t> infoTaskId;       // one per npcId2 entry
  int32_t mapId = 0;
  bool showInList = true;
  int32_t againestId = 0;
  int32_t miaoshaZhanLi = 0;

  // The entry of `stateIcon` (`infoTaskId`) at the NPC's first position in npcId2; -1 when the
  // NPC is not listed or the list is shorter.
  int32_t GetStateIcon(int32_t npc) const;
  int32_t GetInfoTaskVoId(int32_t npc) const;

  static const Tables::TableLayout<StaticTanSuoTaskVo>& Layout();
};

class StaticTanSuoTaskPool;
extern template class Tables::ListPool<StaticTanSuoTaskVo, StaticTanSuoTaskPool>;
class StaticTanSuoTaskPool final : public Tables::ListPool<StaticTanSuoTaskVo, StaticTanSuoTaskPool> {
 public:
  const StaticTanSuoTaskVo* GetStaticDataVo(int32_t id) const;
  const StaticTanSuoTaskVo* GetStaticDataVoByChain(int32_t chainId, int32_t state) const;
  std::vector<const StaticTanSuoTaskVo*> GetStaticDataVoByMap(int32_t mapId) const;
};

// "Config/TanSuoSelfTalk".
struct StaticTanSuoSelfTalkVo {
  static constexpr int32_t kOnFinish = 3;

  int32_t id = 0;
  int32_t taskId = 0;
  int32_t heroId = 0;
  std::string talk;
  int32_t resourceId = 0;
  std::string audioPath;
  int32_t type = 0;  // 3: spoken when the task finishes
  std::string param;
  bool finishTask = false;

  static const Tables::TableLayout<StaticTanSuoSelfTalkVo>& Layout();
};

class StaticTanSuoSelfTalkPool;
extern template class Tables::ListPool<StaticTanSuoSelfTalkVo, StaticTanSuoSelfTalkPool>;
class StaticTanSuoSelfTalkPool final : public Tables::ListPool<StaticTanSuoSelfTalkVo, StaticTanSuoSelfTalkPool> {
 public:
  std::vector<const StaticTanSuoSelfTalkVo*> GetStaticDataVos(int32_t taskId) const;
  std::vector<const StaticTanSuoSelfTalkVo*> GetStaticDataVosFinishTask(int32_t taskId) const;
};

// "Config/TanSuoProgress".
struct StaticTanSuoProgressVo {
  static constexpr int32_t kBox = 99;

  int32_t id = 0;
  int32_t mapId = 0;
  int32_t type = 0;            // 1 tasks, 2 enemies, 3 boxes, 99 a progress box
  std::vector<int32_t> param;  // zeros dropped
  std::vector<DropVo> reward;
  int32_t jifen = 0;
  std::string desc;
  std::string icon;
  int32_t groupId = 0;
  std::string groupName;
  std::vector<int32_t> fogIds;

  static const Tables::TableLayout<StaticTanSuoProgressVo>& Layout();
};

class StaticTanSuoProgressPool;
extern template class Tables::ListPool<StaticTanSuoProgressVo, StaticTanSuoProgressPool>;
class StaticTanSuoProgressPool final : public Tables::ListPool<StaticTanSuoProgressVo, StaticTanSuoProgressPool> {
 public:
  const StaticTanSuoProgressVo* GetStaticDataVo(int32_t id) const;
  std::vector<const StaticTanSuoProgressVo*> GetStaticDataVoList(int32_t mapId) const;
  // The map's rows but its progress boxes.
  std::vector<const StaticTanSuoProgressVo*> GetTaskDataList(int32_t mapId) const;
  std::vector<const StaticTanSuoProgressVo*> GetBoxDataList(int32_t mapId, int32_t type) const;
};

// "Config/TanSuoHuiGu": one chapter of the task review.
struct StaticTanSuoTaskHuiGuVo {
  int32_t id = 0;
  int32_t mapId = 0;
  std::string title;
  std::string desc;
  std::vector<int32_t> taskId;

  static const Tables::TableLayout<StaticTanSuoTaskHuiGuVo>& Layout();
};

class StaticTanSuoTaskHuiGuPool;
extern template class Tables::ListPool<StaticTanSuoTaskHuiGuVo, StaticTanSuoTaskHuiGuPool>;
class StaticTanSuoTaskHuiGuPool final : public Tables::ListPool<StaticTanSuoTaskHuiGuVo, StaticTanSuoTaskHuiGuPool> {
 public:
  std::vector<const StaticTanSuoTaskHuiGuVo*> GetStaticDataVoList(int32_t mapId) const;
};

}  // namespace Veyrun
