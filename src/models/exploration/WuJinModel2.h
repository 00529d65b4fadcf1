#pragma once
// The tower's advance stage of two fights: the stage reached, the buff, the best clears of the
// stages the last response listed and the daily box waiting to be claimed. The continuous-climb
// fields and the held first fight belong to the screens; no response touches them.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/exploration/WuJinVo.h"

namespace Veyrun {

class WuJinModel2 : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1227: The second endless tower's level, buff, records and reward text; a message with a
  // missing or malformed key is rejected and changes nothing.
  bool Update(const JsonView& json);
  // The record of that stage, else null.
  std::shared_ptr<WuJinVo> GetWuJinVo(int32_t level) const;

  int32_t nowLevel = 0;
  int32_t jianBuff = 0;  // percent
  WuJinVo::Floors levels;
  std::string reward;  // the daily box's drops; "" when none waits
  bool lianXu = false;
  int32_t lianXuLevel = 0;
  bool battlehouTaiLianXu = false;
  std::any battle1Result;  // empty until the screens hold a fight's result
  std::any battle2Result;
  int32_t zhanliTeam1 = 0;
  bool team1ResetTip = false;
};

}  // namespace Veyrun
