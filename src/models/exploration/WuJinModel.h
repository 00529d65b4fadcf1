#pragma once
// The endless tower: the floor the player is at, the buff earned, the best clears of the floors
// the last response listed, the challenge and sweep counters and the banked idle income. The
// continuous-climb fields belong to the screens; no response touches them.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/exploration/WuJinVo.h"

namespace Veyrun {

class WuJinModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1008: The endless tower's level, buff, records, challenges and idle rewards; a message with
  // a missing or malformed key is rejected and changes nothing.
  bool Update(const JsonView& json);
  // The record of that floor, else null.
  std::shared_ptr<WuJinVo> GetWuJinVo(int32_t level) const;

  int32_t nowLevel = 0;
  int32_t jianBuff = 0;  // percent
  WuJinVo::Floors levels;
  int32_t challengeNum = 0;
  int32_t saodangNum = 0;
  float guajiExp = 0;
  float guajiGold = 0;
  float guajiChenLiePinYuanShi = 0;
  int64_t lastGuaJiTime = 0;  // server epoch milliseconds
  int32_t guajiOverSecond = 0;
  bool lianXu = false;
  int32_t lianXuLevel = 0;
  bool battlehouTaiLianXu = false;
};

}  // namespace Veyrun
