/*
 * Holds the player's group, its daily tasks and the list of other groups, and exposes most of it
 * to Lua scripts. Three messages feed it: 1067 fills tasks, map state and damage totals, 1068
 * updates the player's own group in place, and 1069 replaces the list of groups. Reading is mostly
 * tolerant: problems are collected as notes and logged once at the end, while the fields that
 * could be read are stored. Two server times in the group and one in the task message are moved
 * back by a day before they are stored. Script lookups go through the same getters as native code.
 */
#include "models/bosses/ZuDuiModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "platform/lua/LuaState.h"

namespace Veyrun {

namespace {

// One day earlier; a time within a day of the range's start stays at the start (long past).
int64_t DayBefore(int64_t ms) { return IntMath::SaturatingSub(ms, ZuDuiModel::kOneDay); }

// A list of texts, or null for an empty one; kept (noted) when it cannot be read.
void ReadLog(const Json& json, const char* key, std::vector<std::string>& out, std::string* reason) {
  // An explicit null means an empty log and clears the list. A key that is absent is no null: it
  // goes on to ReadKey, which leaves a note.
  const Json* value = JsonFields::Find(json, key);
  if (value && JsonFields::IsNull(*value)) {
    out.clear();
    return;
  }
  JsonFields::ReadKey(json, key, out, reason);
}

// These two wrappers give the Update methods the plain function shape (object, JSON, reason) that
// the list readers take as an argument.
bool ReadTaskVo(ZuDuiTaskVo& vo, const Json& json, std::string* reason) { return vo.Update(json, reason); }
bool ReadListVo(ZuDuiListVo& vo, const Json& json, std::string* reason) { return vo.Update(json, reason); }

}  // namespace

// The leader's id comes from the enclosing group, because the member object carries no leader mark
// of its own.
bool ZuDuiRoleVo::Update(const Json& json, const std::string& leaderId, std::string* reason) {
  VEYRUN_HOTFIX(&ZuDuiRoleVo::Update, this, json, leaderId, reason);
  using V = ZuDuiRoleVo;
  // Built on the first call and shared by every later one, so it must describe the type only and
  // hold nothing of a single message.
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Text("a", &V::roleId)
                                          .Text("b", &V::name)
                                          .Int32("c", &V::level)
                                          .Int32("d", &V::zhanli)
                                          .Int32("e", &V::templateId)
                                          .Int32("f", &V::totalDamage)
                                          .Int32("g", &V::todayDamage)
                                          .Int32("h", &V::mapId)
                                          .Bool("i", &V::online)
                                          .Int32("j", &V::zhuansheng)
                                          .Int64("k", &V::lastLoginTm)
                                          .Int32("l", &V::lastDayTaskNum)
                                          .Int32("m", &V::roleDamage);
  if (!layout.Read(*this, json, reason)) return false;
  // Computed after the read, since roleId has to be the new one. If the read fails, the flag keeps
  // its earlier value.
  leader = roleId == leaderId;
  return true;
}

// The order matters: leaderId is read with the scalar keys before the member lists, because each
// member is compared with it while being read. Reading the lists first would mark the leader of
// the previous message.
bool ZuDuiInfoVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ZuDuiInfoVo::Update, this, json, reason);
  using V = ZuDuiInfoVo;
  // The officer list and the approval type are optional, so a group message without them is still
  // accepted.
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::id)
                                          .Text("b", &V::name)
                                          .Text("c", &V::desc)
                                          .Int32("d", &V::totalDamage)
                                          .Text("e", &V::leaderId)
                                          .TextList("l", &V::guanli, JsonPresence::Optional)
                                          .Int32("m", &V::shenHeType, JsonPresence::Optional);
  // Only a failure here rejects the group. Trouble in the times, logs or lists below is added to
  // the reason and the method still returns true.
  if (!layout.Read(*this, json, reason)) return false;
  // The server's times are a day late for the client; one that cannot be read stays as it was.
  for (auto [key, out] : {std::pair{"j", &changeLeadTime}, std::pair{"k", &forceOutTime}}) {
    int64_t time = 0;
    // The time goes into a local first, so the day is taken off exactly once and only from a value
    // just read; the stored time is never shifted again.
    if (JsonFields::ReadKey(json, key, time, reason)) *out = DayBefore(time);
  }
  ReadLog(json, "h", inoutLog, reason);
  ReadLog(json, "i", damageLog, reason);
  // Members and applicants have the same JSON shape, so one loop serves both lists.
  for (auto [key, into] : {std::pair{"f", &roles}, std::pair{"g", &requests}}) {
    Models::ReadList(json, key, *into, JsonPresence::Required, reason,
                     [this](ZuDuiRoleVo& role, const Json& element, std::string* why) {
                       return role.Update(element, leaderId, why);
                     });
  }
  return true;
}

// Relies on the flag set while the members were read, not on leaderId directly. Changing leaderId
// alone does not move the leader; the members have to be read again. Null when the list is empty
// or no member has the leader's id.
ZuDuiInfoVo::Role ZuDuiInfoVo::GetLeader() const {
  VEYRUN_HOTFIX(&ZuDuiInfoVo::GetLeader, this);
  for (const Role& role : roles)
    if (role->leader) return role;
  return nullptr;
}

bool ZuDuiTaskVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ZuDuiTaskVo::Update, this, json, reason);
  using V = ZuDuiTaskVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::taskId)
                                          .Int64("b", &V::endTime)
                                          .Int32List("c", &V::heroTypes)
                                          .Int32List("d", &V::workHeros)
                                          .Int32List("e", &V::workHeroTemplateIds)
                                          .Bool("f", &V::reward);
  // Unlike the group, a task has no parts read separately, so the layout's result is the result of
  // the whole task.
  return layout.Read(*this, json, reason);
}

bool ZuDuiListVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ZuDuiListVo::Update, this, json, reason);
  using V = ZuDuiListVo;
  // lastDayDamage is optional; a group entry without it still loads.
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::id)
                                          .Text("b", &V::name)
                                          .Int32("c", &V::totalDamage)
                                          .Int32("d", &V::rolenum)
                                          .Int32("e", &V::templateId)
                                          .Text("f", &V::leadName)
                                          .Int64("g", &V::lastDayDamage, JsonPresence::Optional);
  return layout.Read(*this, json, reason);
}

bool ZuDuiModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateTask, this, json);
  using M = ZuDuiModel;
  // "e" and "f" are declared as in step because GetMapHero pairs mapIds and heroTemplateIds by
  // position; a new list beside an old one would match maps with the wrong heroes.
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32List("b", &M::requestGroupIds)
                                          .Int32("c", &M::mapId)
                                          .Int32("d", &M::hp)
                                          .Int32List("e", &M::mapIds)
                                          .Int32List("f", &M::heroTemplateIds)
                                          .Int64("g", &M::todayDamage)
                                          .Int64("h", &M::totalDamage)
                                          .InStep({"e", "f"});
  constexpr const char* kWhere = "ZuDuiModel.UpdateTask";
  // This is the only check that rejects the message. From here on each part is read independently,
  // and a problem in one does not stop the others.
  if (!Models::IsMessage(json, kWhere, 1067)) return false;
  std::string notes;
  Models::ReadList(json, "a", cells, JsonPresence::Required, &notes, ReadTaskVo);
  // The result is deliberately left untested here: anything that went wrong is in the notes, which
  // are logged together below.
  layout.Read(*this, json, &notes);
  // "i", when sent, is a day late for the client.
  int64_t outTime = 0;
  if (JsonFields::ReadKey(json, "i", outTime, &notes, JsonPresence::Optional)) outGroupTime = DayBefore(outTime);
  Models::LogKept(kWhere, 1067, notes);

  return true;
}

bool ZuDuiModel::UpdateJunTuanInfo(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateJunTuanInfo, this, json);
  constexpr const char* kWhere = "ZuDuiModel.UpdateJunTuanInfo";
  std::string notes;
  // Updates the existing object instead of making a new one, so code that holds junTuanInfoVo sees
  // the new values. The pointer must not be null.
  if (!junTuanInfoVo->Update(json, &notes)) return Models::Refuse(kWhere, 1068, notes);
  Models::LogKept(kWhere, 1068, notes);
  return true;
}

bool ZuDuiModel::UpdateJtList(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateJtList, this, json);
  constexpr const char* kWhere = "ZuDuiModel.UpdateJtList";
  if (!Models::IsMessage(json, kWhere, 1069)) return false;
  // Without a "groupList" array the previous list stays. With one, the whole list is replaced, so
  // groups no longer sent disappear.
  if (const Json* list = Models::FindArray(json, "groupList", kWhere, 1069))
    jtList = KeyedMerge::ReadAll<ZuDuiListVo>(*list, ReadListVo, {kWhere, 1069, "group"});
  return true;
}

int32_t ZuDuiModel::GetMapHero(int32_t id) const {
  VEYRUN_HOTFIX(&ZuDuiModel::GetMapHero, this, id);
  // The two lists are matched by position. With mapIds {3, 7} and heroTemplateIds {101, 205}, id 7
  // gives 205. If the second list is shorter and has no entry there, the answer is 0, the same as
  // for an unknown map. The first match wins when an id occurs twice.
  for (size_t i = 0; i < mapIds.size(); ++i)
    if (mapIds[i] == id) return i < heroTemplateIds.size() ? heroTemplateIds[i] : 0;
  return 0;
}

ZuDuiModel::Task ZuDuiModel::GetTask(int32_t id) const {
  VEYRUN_HOTFIX(&ZuDuiModel::GetTask, this, id);
  // Returns a shared pointer, so the caller's task stays alive even if cells changes later; null
  // when no task has that id.
  for (const Task& task : cells)
    if (task->taskId == id) return task;
  return nullptr;
}

void ZuDuiModel::NoneJunTuan() {
  VEYRUN_HOTFIX(&ZuDuiModel::NoneJunTuan, this);
  // A fresh, empty group takes the place of the old one, not null, because UpdateJunTuanInfo and
  // the scripts reach through this pointer. Code still holding the old group keeps its old data.
  junTuanInfoVo = std::make_shared<ZuDuiInfoVo>();
}

// The quoted names are what scripts use, so changing one breaks the scripts that read it, whereas
// a C++ member can be renamed freely as long as its string stays.
void ZuDuiModel::RegisterScripts(Lua::State& state) {
  VEYRUN_HOTFIX(&ZuDuiModel::RegisterScripts, state);
  using Lua::NativeReply;
  using Lua::Value;
  state.RegisterClass<ZuDuiRoleVo>("ZuDuiRoleVo")
      .Field("roleId", &ZuDuiRoleVo::roleId)
      .Field("name", &ZuDuiRoleVo::name)
      .Field("level", &ZuDuiRoleVo::level)
      .Field("zhanli", &ZuDuiRoleVo::zhanli)
      .Field("templateId", &ZuDuiRoleVo::templateId)
      .Field("totalDamage", &ZuDuiRoleVo::totalDamage)
      .Field("todayDamage", &ZuDuiRoleVo::todayDamage)
      .Field("mapId", &ZuDuiRoleVo::mapId)
      .Field("online", &ZuDuiRoleVo::online)
      .Field("leader", &ZuDuiRoleVo::leader)
      .Field("zhuansheng", &ZuDuiRoleVo::zhuansheng)
      .Field("lastLoginTm", &ZuDuiRoleVo::lastLoginTm)
      .Field("lastDayTaskNum", &ZuDuiRoleVo::lastDayTaskNum)
      .Field("roleDamage", &ZuDuiRoleVo::roleDamage);
  // Scripts get the leader through GetLeader; the member and applicant lists are not registered as
  // fields.
  state.RegisterClass<ZuDuiInfoVo>("ZuDuiInfoVo")
      .Field("id", &ZuDuiInfoVo::id)
      .Field("name", &ZuDuiInfoVo::name)
      .Field("desc", &ZuDuiInfoVo::desc)
      .Field("totalDamage", &ZuDuiInfoVo::totalDamage)
      .Field("leaderId", &ZuDuiInfoVo::leaderId)
      .Field("inoutLog", &ZuDuiInfoVo::inoutLog)
      .Field("damageLog", &ZuDuiInfoVo::damageLog)
      .Field("guanli", &ZuDuiInfoVo::guanli)
      .Field("changeLeadTime", &ZuDuiInfoVo::changeLeadTime)
      .Field("forceOutTime", &ZuDuiInfoVo::forceOutTime)
      .Field("shenHeType", &ZuDuiInfoVo::shenHeType)
      .Method("GetLeader", [](ZuDuiInfoVo& self, std::span<const Value>) {
        // With no leader, get() yields a null pointer, and that is what is wrapped for the script.
        return NativeReply({Value(Lua::ObjectValue::Of(self.GetLeader().get()))});
      });
  state.RegisterClass<ZuDuiTaskVo>("ZuDuiTaskVo")
      .Field("taskId", &ZuDuiTaskVo::taskId)
      .Field("endTime", &ZuDuiTaskVo::endTime)
      .Field("heroTypes", &ZuDuiTaskVo::heroTypes)
      .Field("workHeros", &ZuDuiTaskVo::workHeros)
      .Field("workHeroTemplateIds", &ZuDuiTaskVo::workHeroTemplateIds)
      .Field("reward", &ZuDuiTaskVo::reward);
  state.RegisterClass<ZuDuiListVo>("ZuDuiListVo")
      .Field("id", &ZuDuiListVo::id)
      .Field("name", &ZuDuiListVo::name)
      .Field("totalDamage", &ZuDuiListVo::totalDamage)
      .Field("rolenum", &ZuDuiListVo::rolenum)
      .Field("templateId", &ZuDuiListVo::templateId)
      .Field("leadName", &ZuDuiListVo::leadName)
      .Field("lastDayDamage", &ZuDuiListVo::lastDayDamage);
  // The task list is not registered as a field; scripts fetch one task at a time through GetTask.
  state.RegisterClass<ZuDuiModel>("ZuDuiModel")
      .Field("junTuanInfoVo", &ZuDuiModel::junTuanInfoVo)
      .Field("requestGroupIds", &ZuDuiModel::requestGroupIds)
      .Field("mapId", &ZuDuiModel::mapId)
      .Field("hp", &ZuDuiModel::hp)
      .Field("mapIds", &ZuDuiModel::mapIds)
      .Field("heroTemplateIds", &ZuDuiModel::heroTemplateIds)
      .Field("todayDamage", &ZuDuiModel::todayDamage)
      .Field("totalDamage", &ZuDuiModel::totalDamage)
      .Field("outGroupTime", &ZuDuiModel::outGroupTime)
      .Method("GetMapHero",
              [](ZuDuiModel& self, std::span<const Value> args) {
                // A missing argument counts as id 0, so the call still runs an ordinary lookup,
                // which gives 0 unless map 0 is listed. The result is widened to 64 bits for the
                // script value.
                return NativeReply({Value(static_cast<int64_t>(
                    self.GetMapHero(static_cast<int32_t>(Lua::ArgInteger(args, 0).value_or(0)))))});
              })
      .Method("GetTask", [](ZuDuiModel& self, std::span<const Value> args) {
        // The same default applies here: without an argument the task with id 0 is looked up, and
        // a null pointer is wrapped when there is none.
        return NativeReply({Value(
            Lua::ObjectValue::Of(self.GetTask(static_cast<int32_t>(Lua::ArgInteger(args, 0).value_or(0))).get()))});
      });
}

// The three handlers write separate members of the model, so their messages may arrive in any
// order.
const std::vector<ResponseTable::Row> ZuDuiModel::responseRows{
    {1067, {MSG(zuDuiModel, ZuDuiModel, UpdateTask)}},         // RESPONSE_GROUP_EVERYDAYTASK
    {1068, {MSG(zuDuiModel, ZuDuiModel, UpdateJunTuanInfo)}},  // RESPONSE_GROUP_INFO
    {1069, {MSG(zuDuiModel, ZuDuiModel, UpdateJtList)}},       // RESPONSE_GROUP_LIST_INFO
};

}  // namespace Veyrun
