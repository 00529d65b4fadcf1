/*
 * Keeps the boss records of message 1221 and answers questions about them. Update merges the
 * message's list into vos by type and rebuilds today's attempt total on the way.
 * GetShenGeShiLianVo and GetTargetTime read that list without changing it, so their answers are as
 * fresh as the last 1221.
 */
#include "models/exploration/ShenHuaShiLianModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/exploration/TrialDays.h"

namespace Veyrun {

namespace {

int32_t TypeOf(const ShenHuaShiLianVo& vo) { return vo.type; }

}  // namespace

bool ShenHuaShiLianVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ShenHuaShiLianVo::Update, this, json, reason);
  using V = ShenHuaShiLianVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::type, JsonPresence::Id)
                                          .Int32("b", &V::time)
                                          .Int64("c", &V::maxDamage)
                                          .Bool("d", &V::open);
  return layout.Read(*this, json, reason);
}

bool ShenHuaShiLianModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenHuaShiLianModel::Update, this, json);
  constexpr const char* kWhere = "ShenHuaShiLianModel.Update";
  if (!Models::IsMessage(json, kWhere, 1221)) return false;
  // Starts again from zero because each accepted record adds its count below: bosses with 2 and 3
  // attempts give 5, and a second identical message gives 5 again, not 10.
  todayChallengeTime = 0;
  if (const Json* bosses = Models::FindArray(json, "a", kWhere, 1221)) {
    KeyedMerge::MergeEach(vos, *bosses, TypeOf, KeyedMerge::IdKey<int32_t>{"a"},
                          [this](ShenHuaShiLianVo& vo, const Json& element, std::string* notes) {
                            // A refused record leaves here, before its attempts reach the total.
                            if (!vo.Update(element, notes)) return false;
                            // A sum of outside counts saturates rather than overflow.
                            todayChallengeTime = IntMath::SaturatingAdd(todayChallengeTime, vo.time);
                            return true;
                          },
                          {kWhere, 1221, "boss"});
  }
  return true;
}

ShenHuaShiLianModel::Vo ShenHuaShiLianModel::GetShenGeShiLianVo(int32_t type) const {
  VEYRUN_HOTFIX(&ShenHuaShiLianModel::GetShenGeShiLianVo, this, type);
  // The fresh record spares the caller a null test, but values written to it do not show up in
  // vos.
  if (Vo held = KeyedMerge::Find(vos, TypeOf, type)) return held;
  auto fresh = std::make_shared<ShenHuaShiLianVo>();
  fresh->type = type;
  return fresh;
}

int32_t ShenHuaShiLianModel::GetTargetTime(int32_t id) const {
  VEYRUN_HOTFIX(&ShenHuaShiLianModel::GetTargetTime, this, id);
  // The first open record in list order is the one handed to TrialDays; later ones are not looked
  // at.
  for (const Vo& vo : vos)
    if (vo->open) return TrialDays::TargetTime(vo->type, id);
  return 0;
}

const std::vector<ResponseTable::Row> ShenHuaShiLianModel::responseRows{
    {1221, {MSG(shenHuaShiLianModel, ShenHuaShiLianModel, Update)}},  // RESPONSE_ShenHuaBoss
};

}  // namespace Veyrun
