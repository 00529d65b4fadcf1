#pragma once
// The squad raid, the player's side: the squads to browse (1069), the own squad with its
// members, applicants and logs (1068), the squad tasks, maps with their heroes and the damage
// (1067). The model and its records are readable from scripts (RegisterScripts).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

namespace Lua {
class State;
}

class ZuDuiRoleVo : public ModelBase {
 public:
  // "a" to "m", then leader := (roleId == leaderId); a key that cannot be read keeps its field
  // (noted in `reason`); false (unchanged) when it is no object.
  bool Update(const Json& json, const std::string& leaderId, std::string* reason = nullptr);

  std::string roleId;
  std::string name;
  int32_t level = 0;
  int32_t zhanli = 0;
  int32_t templateId = 0;
  int32_t totalDamage = 0;
  int32_t todayDamage = 0;
  int32_t mapId = 1;
  bool online = false;
  bool leader = false;
  int32_t zhuansheng = 0;
  int64_t lastLoginTm = 0;
  int32_t lastDayTaskNum = 0;
  int32_t roleDamage = 0;
};

class ZuDuiInfoVo : public ModelBase {
 public:
  using Role = std::shared_ptr<ZuDuiRoleVo>;

  // 1068 read in place; "h" and "i" may be null (empty logs), "l" and "m" kept when absent. A
  // key that cannot be read keeps its field, noted in `reason`; false (unchanged) when it is
  // no object.
  bool Update(const Json& json, std::string* reason = nullptr);
  // The first member marked leader, else null.
  Role GetLeader() const;

  int32_t id = -1;  // -1: no squad
  std::string name;
  std::string desc;
  int32_t totalDamage = 0;
  std::string leaderId;
  std::vector<Role> roles;
  std::vector<Role> requests;
  std::vector<std::string> inoutLog;
  std::vector<std::string> damageLog;
  std::vector<std::string> guanli;  // managers
  int64_t changeLeadTime = 0;       // one day before the server's leader-change time
  int64_t forceOutTime = 0;         // one day before the server's expulsion time
  int32_t shenHeType = 0;           // how applications are approved
};

class ZuDuiTaskVo : public ModelBase {
 public:
  // "a" to "f"; a key that cannot be read keeps its field (noted in `reason`); false
  // (unchanged) when it is no object.
  bool Update(const Json& json, std::string* reason = nullptr);

  int32_t taskId = 0;
  int64_t endTime = 0;
  std::vector<int32_t> heroTypes;
  std::vector<int32_t> workHeros;  // hero indices sent
  std::vector<int32_t> workHeroTemplateIds;
  bool reward = false;
};

class ZuDuiListVo : public ModelBase {
 public:
  // "a" to "f", "g" when present; a key that cannot be read keeps its field (noted in
  // `reason`); false (unchanged) when it is no object.
  bool Update(const Json& json, std::string* reason = nullptr);

  int32_t id = 0;
  std::string name;
  int32_t totalDamage = 0;
  int32_t rolenum = 0;
  int32_t templateId = 0;  // the leader's portrait
  std::string leadName;
  int64_t lastDayDamage = 0;
};

class ZuDuiModel : public ModelBase {
 public:
  static constexpr int64_t kOneDay = 86400000;
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Task = std::shared_ptr<ZuDuiTaskVo>;

  // 1067: tasks, applications, map, hit points, the maps' heroes and the damage; "i" (the leave
  // time) when present. A key that cannot be read keeps its value (logged); the maps and their
  // heroes run in step.
  bool UpdateTask(const Json& json);
  // 1068: the own squad, read in place.
  bool UpdateJunTuanInfo(const Json& json);
  // 1069: the squad list, rebuilt.
  bool UpdateJtList(const Json& json);
  // The hero at the position of mapId's first occurrence in mapIds; 0 when it is absent or the
  // hero list is shorter.
  int32_t GetMapHero(int32_t mapId) const;
  Task GetTask(int32_t id) const;
  // The player left or lost the squad.
  void NoneJunTuan();

  // The model's and its records' classes, fields readable, for scripts.
  static void RegisterScripts(Lua::State& state);

  std::vector<std::shared_ptr<ZuDuiListVo>> jtList;
  std::shared_ptr<ZuDuiInfoVo> junTuanInfoVo = std::make_shared<ZuDuiInfoVo>();
  std::vector<Task> cells;
  std::vector<int32_t> requestGroupIds;
  int32_t mapId = 1;
  int32_t hp = 0;
  std::vector<int32_t> mapIds;
  std::vector<int32_t> heroTemplateIds;
  int64_t todayDamage = 0;
  int64_t totalDamage = 0;
  int64_t outGroupTime = 0;  // one day before the server's leave time
};

}  // namespace Veyrun
