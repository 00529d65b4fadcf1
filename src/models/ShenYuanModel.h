#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include <vector>

#include "base/Json.h"
#include "core/HeroBattleDataVo.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

// The abyss season's carried state of each hero template; filled by the abyss messages once
// that feature lands (tests fill it directly until then).
class ShenYuanData {
 public:
  // The carried state of that hero template, or null.
  const HeroBattleDataVo* GetHeroData(int32_t id) const;
  std::vector<HeroBattleDataVo> heros;
  // The season's progress; 10 is its last stage.
  int32_t progress = 0;
};

class ShenYuanModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  ShenYuanData shenYuanData;

  // 1209: The player's abyss-season data.
  bool UpdateData(const Json& json);
  // 1210: The abyss-season group data.
  bool UpdateGroup(const Json& json);
  // 1211: One abyss-season member's full data.
  bool UpdateMemberFullData(const Json& json);
  // Marks the abyss season open.
  void CheckOpen();
};

}  // namespace Veyrun
