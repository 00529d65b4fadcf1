#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class RankModel : public ModelBase {
 public:
  // 1041: One ranking: the player's own entry, the ranking type and its entries.
  bool Update(const Json& json);
};

}  // namespace Veyrun
