/*
 * Turns the exhibit model's bonus entries into multipliers, plain values and scaled drop lists.
 * Each lookup goes through FindBonus, which searches the global model's list on the spot; nothing
 * is cached, so a changed list shows at the next call. GetBattleAttUpPercent first maps the battle
 * type to a bonus code, while GetDrops fetches one percent and passes it to Scale for the items
 * that are scaled.
 */
#include "models/collections/ChenLiePinAttTool.h"

#include <cmath>
#include <limits>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/ResourceType.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"

namespace Veyrun {

namespace {

// The pointer leads into the model's own list, so use it at once and don't keep it past a change
// of that list. With duplicate codes the first entry wins; null covers a missing pool, model or
// entry alike.
const AttributeVo* FindBonus(int32_t attType) {
  DataPool* pool = DataPool::instance;
  const ChenLiePinModel* model = pool && pool->models ? pool->models->chenLiePinModel.get() : nullptr;
  if (!model) return nullptr;
  for (const AttributeVo& att : model->attributeVos)
    if (att.attLogic == attType) return &att;
  return nullptr;
}

}  // namespace

int64_t ChenLiePinAttTool::Scale(double amount, float percent) {
  VEYRUN_HOTFIX(&ChenLiePinAttTool::Scale, amount, percent);
  // Amounts a float holds exactly are multiplied in single precision, like the percent itself,
  // so that 100 × 1.15 stays 115; larger ones in double, so that they keep every digit.
  constexpr double kExactInFloat = 16777216.0;  // 2^24
  // 1.15f is really about 1.14999998: in double, 100 times it is 114.999998 and would truncate to
  // 114, while the single-precision product rounds to 115.
  double scaled = (amount >= -kExactInFloat && amount <= kExactInFloat)
                      ? static_cast<double>(static_cast<float>(amount) * percent)
                      : amount * static_cast<double>(percent);
  scaled = std::trunc(scaled);
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(scaled)) return 0;
  // The literal is 2^63, one more than the int64 maximum, so equality must clamp too.
  if (scaled >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (scaled <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(scaled);
}

float ChenLiePinAttTool::GetPercent(int32_t attType) {
  VEYRUN_HOTFIX(&ChenLiePinAttTool::GetPercent, attType);
  const AttributeVo* att = FindBonus(attType);
  return att ? 1.0f + static_cast<float>(att->attValue) / 100.0f : 1.0f;
}

float ChenLiePinAttTool::GetValue(int32_t attType) {
  VEYRUN_HOTFIX(&ChenLiePinAttTool::GetValue, attType);
  const AttributeVo* att = FindBonus(attType);
  return att ? static_cast<float>(att->attValue) : 0.0f;
}

int32_t ChenLiePinAttTool::GetBattleAttType(int32_t battleType) {
  VEYRUN_HOTFIX(&ChenLiePinAttTool::GetBattleAttType, battleType);
  switch (battleType) {
    case BattleTypeDefine::FUBEN: return 101;
    case BattleTypeDefine::WUJIN: return 105;
    case BattleTypeDefine::JJC: return 103;
    case BattleTypeDefine::XUEZHAN: return 106;
    case BattleTypeDefine::SHENYUAN: return 107;
    case BattleTypeDefine::SHENGE_SHILIAN: return 102;
    case BattleTypeDefine::SHENHUASHILIAN: return 104;
    default: return 0;
  }
}

float ChenLiePinAttTool::GetBattleAttUpPercent(int32_t battleType) {
  VEYRUN_HOTFIX(&ChenLiePinAttTool::GetBattleAttUpPercent, battleType);
  if (battleType == 0) return 1.0f;
  const AttributeVo* att = FindBonus(GetBattleAttType(battleType));
  if (!att) return 1.0f;
  // Values come through single precision and are whole; the clamp only guards the cast.
  double whole = std::trunc(att->attValue);
  // The negated test also catches NaN, which then counts as 0 and gives 1.0.
  if (!(whole > -2147483648.0 && whole < 2147483647.0)) whole = 0;
  // A value of 12.7 becomes 12 and gives 1.12. The sum is made in 64 bits because adding 100 near
  // the int32 limit would overflow.
  return static_cast<float>(static_cast<int64_t>(whole) + 100) / 100.0f;
}

std::vector<DropVo> ChenLiePinAttTool::GetDrops(const std::vector<DropVo>& originList, int32_t attType) {
  VEYRUN_HOTFIX(&ChenLiePinAttTool::GetDrops, originList, attType);
  const float percent = GetPercent(attType);
  std::vector<DropVo> drops;
  drops.reserve(originList.size());
  for (const DropVo& item : originList) {
    const int64_t amount = item.itemType == ResourceType::DROP_ROLE_EXP ? item.itemNum : Scale(static_cast<double>(item.itemNum), percent);
    drops.emplace_back(item.itemType, item.itemId, amount);
  }
  return drops;
}

}  // namespace Veyrun
