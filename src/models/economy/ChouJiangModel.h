#pragma once
// The counters of the recruitment pools (response 1035), one record per pool in the order the
// pools were first seen, with the rewards of each pool's last draw in the form the reveal shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/DropVo.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ChouJiangVo {
 public:
  int32_t id = 0;  // the pool
  int32_t time = 0;
  int32_t baodiTime = 0;  // guarantee counter
  int32_t tihuanTime = 0;
  int32_t tihuanNum = 0;  // replacements still available
  std::vector<DropVo> reward;
  std::vector<DropVo> showReward;
  int32_t shilianTime = 0;

  // "a" to "e" and "g" whole numbers, "f" an optional reward string; false (record unchanged)
  // when malformed. Without "f" both reward lists stay.
  bool Update(const JsonView& data, std::string* reason = nullptr);
  // The reveal form of `reward`: a hero already owned, or already listed in this draw, shows as
  // its fragments.
  std::vector<DropVo> GetDropList() const;
};

class ChouJiangModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1035: the pools of "a", merged by pool id; a malformed element rejects the message whole.
  bool Update(const JsonView& json);
  // The pool's record, a new zero record appended when the pool has none; never null.
  std::shared_ptr<ChouJiangVo> GetZhaoMuVo(int32_t id);

  std::vector<std::shared_ptr<ChouJiangVo>> choujiangVos;
};

}  // namespace Veyrun
