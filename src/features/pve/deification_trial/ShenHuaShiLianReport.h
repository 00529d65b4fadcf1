#pragma once
// The one report path of the deification trial: a fight started from the list cell or the
// enter panel is reported once, when its own end arrives as a deification battle (the result
// screen was configured for it). Any other battle that ends meanwhile reports nothing.
//
// The server resolves the fight itself (1011); the damage and progress sent here are only the
// client's view of it.

#include <cstdint>

#include "base/Payload.h"

namespace Veyrun {

struct StaticShenHuaBossVo;

class ShenHuaShiLianReport {
 public:
  // Entries the report reads: [0] end type, [4] boss damage, [6] progress.
  static constexpr int32_t kNeededEntries = 7;

  // A fight of `type` is about to start.
  static void Started(int32_t type);
  // The result screen shows battle `batOnlyIndex` as a deification fight.
  static void ResultShown(int32_t batOnlyIndex);
  // The handler of BattleOnResult (the end report); whether a report went out.
  static bool OnBattleResult(const Payload& payload);
  // The fight start of both screens: no attempts → tip "挑战次数不足"; else the battle start
  // tool with the type's enemy row. `setLastDamage` also keeps the best damage for the count-up.
  static bool StartFight(int32_t type, bool setLastDamage);
};

}  // namespace Veyrun
