#pragma once
// The gems the player owns (response 1228), merged by gem index, and the gems the last
// synthesis produced.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/hero/HeroVo.h"

namespace Veyrun {

class BaoShiModel : public ModelBase {
 public:
  // Actions of response 1228.
  static constexpr int32_t kAddOrChange = 1;
  static constexpr int32_t kRemove = 2;
  static constexpr int32_t kSynthesis = 3;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Gem = std::shared_ptr<BaoShiVo>;

  // 1228: gems added or changed (1), removed (2) or made by a synthesis (3, which raises
  // BAOSHI_HECHENG); a malformed message changes nothing, another action nothing either.
  bool Update(const Json& data);
  Gem GetBaoShiVoByIndex(int32_t index) const;

  std::vector<Gem> baoshis;
  std::vector<Gem> heChengBaoshis;
};

}  // namespace Veyrun
