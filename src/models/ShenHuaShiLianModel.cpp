/*
 * Keeps the trial records sent by message 1221 and answers lookups on them. Update checks the list
 * under "a", merges it by type into vos and then recounts the attempts. The two getters read vos,
 * so their answers follow the last accepted message.
 */
#include "models/ShenHuaShiLianModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/TrialDays.h"

namespace Veyrun {

namespace {

// Passed to both the check and the merge, so an element is read by the same rules in each pass.
bool ReadBoss(ShenHuaShiLianVo& vo, const Json& json, std::string* reason) { return vo.Update(json, reason); }
int32_t TypeOf(const ShenHuaShiLianVo& vo) { return vo.type; }

}  // namespace

bool ShenHuaShiLianVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ShenHuaShiLianVo::Update, this, json, reason);
  using V = ShenHuaShiLianVo;
  static const JsonLayout<V> layout =
      JsonLayout<V>().Int32("a", &V::type).Int32("b", &V::time).Int64("c", &V::maxDamage).Bool("d", &V::open);
  return layout.Read(*this, json, reason);
}

bool ShenHuaShiLianModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenHuaShiLianModel::Update, this, json);
  std::string reason;
  // The check comes before the merge, so a refused message returns with vos and todayChallengeTime
  // untouched.
  if (!Models::ReadNested(json, "a", true, &reason, [](const Json& list, std::string* why) {
        return KeyedMerge::CheckEach<ShenHuaShiLianVo>(list, ReadBoss, why);
      })) {
    Models::LogMessageProblem("ShenHuaShiLianModel.Update", 1221, reason);
    return false;
  }
  const Json& bosses = json.at("a");
  KeyedMerge::MergeEach(vos, bosses, TypeOf, ReadBoss);
  // Restarts from zero so that a repeated message does not double the total: two types with times
  // 2 and 1 give 3.
  todayChallengeTime = 0;
  for (const Json& element : bosses)
    todayChallengeTime += KeyedMerge::Find(vos, TypeOf, element.at("a").get<int32_t>())->time;
  return true;
}

ShenHuaShiLianModel::Vo ShenHuaShiLianModel::GetShenGeShiLianVo(int32_t type) const {
  VEYRUN_HOTFIX(&ShenHuaShiLianModel::GetShenGeShiLianVo, this, type);
  // An unknown type gets a fresh record carrying that type, so the caller need not handle null. It
  // is not added to vos, so changes made to it are not kept by the model.
  if (Vo held = KeyedMerge::Find(vos, TypeOf, type)) return held;
  auto fresh = std::make_shared<ShenHuaShiLianVo>();
  fresh->type = type;
  return fresh;
}

int32_t ShenHuaShiLianModel::GetTargetTime(int32_t id) const {
  VEYRUN_HOTFIX(&ShenHuaShiLianModel::GetTargetTime, this, id);
  // The first open record in vos order decides the result; with none open it is 0.
  for (const Vo& vo : vos)
    if (vo->open) return TrialDays::TargetTime(vo->type, id);
  return 0;
}

const std::vector<ResponseTable::Row> ShenHuaShiLianModel::responseRows{
    {1221, {MSG(shenHuaShiLianModel, ShenHuaShiLianModel, Update)}},  // RESPONSE_ShenHuaBoss
};

}  // namespace Veyrun
