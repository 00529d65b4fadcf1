/*
 * Fills a recorded clear either from JSON or by copying another system's record, and tags it with
 * its battle type. Each path ends in the same shared fields, so a reader of the record needs only
 * those and the tag.
 */
#include "models/records/BattleInfoVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/defines/GameDefine.h"
#include "framework/tools/text/PublicTool.h"
#include "models/bosses/ActBossInfoVo.h"
#include "models/exploration/WuJinBattleInfoVo.h"

namespace Veyrun {
namespace {

const JsonLayout<BattleClearVo>& Layout() {
  using C = BattleClearVo;
  static const JsonLayout<C> layout = JsonLayout<C>()
                                          .Text("a", &C::roleName)
                                          .Int32("b", &C::templateId)
                                          .Int32("c", &C::clearTime)
                                          .Int64("d", &C::zhanli)
                                          .Int32List("e", &C::poses)
                                          .Int32List("f", &C::heroIds)
                                          .Int32List("g", &C::skillId);
  return layout;
}

}  // namespace

bool BattleClearVo::ReadClear(const JsonView& data, std::string* reason) {
  VEYRUN_HOTFIX(&BattleClearVo::ReadClear, this, data, reason);
  return Layout().Read(*this, data, reason);
}

std::string BattleClearVo::ShortName(const std::string& name, const char* replacement) {
  VEYRUN_HOTFIX(&BattleClearVo::ShortName, name, replacement);
  // A name of exactly 9 units is kept. A character outside the basic plane takes two units, so
  // five such emoji count as 10 and give the replacement.
  return PublicTool::Utf16Length(name) > 9 ? std::string(replacement) : name;
}

bool BattleInfoVo::Update(int32_t type, const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&BattleInfoVo::Update, this, type, data, reason);
  // The type is set only after a successful read, so a refused record keeps its old type together
  // with its old fields.
  if (!ReadClear(data, reason)) return false;
  battleType = type;
  return true;
}

void BattleInfoVo::UpdateWuJin(const WuJinBattleInfoVo& vo) {
  VEYRUN_HOTFIX(&BattleInfoVo::UpdateWuJin, this, vo);
  // Assigning through the base reference copies just the shared fields, so the type has to be set
  // separately.
  static_cast<BattleClearVo&>(*this) = vo;
  battleType = BattleTypeDefine::WUJIN;
}

void BattleInfoVo::UpdateWuXianBoss(const ActBossInfoVo& vo) {
  VEYRUN_HOTFIX(&BattleInfoVo::UpdateWuXianBoss, this, vo);
  // The name arrives as the source record holds it; no length rule is applied during the copy.
  static_cast<BattleClearVo&>(*this) = vo;
  battleType = BattleTypeDefine::WUXIANBOSS;
}

}  // namespace Veyrun
