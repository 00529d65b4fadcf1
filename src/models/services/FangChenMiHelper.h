#pragma once
// The minors' play-window and spending limits, as the role record hands them the player's age.

#include <cstdint>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class IFangChenMiHelper {
 public:
  virtual ~IFangChenMiHelper() = default;
  // The player's age in years.
  virtual void SetAge(int32_t age) = 0;
};

namespace ModelServices {

// Records the ages it was given.
class FangChenMiHelperStandIn final : public IFangChenMiHelper {
 public:
  void SetAge(int32_t age) override { ages.push_back(age); }
  std::vector<int32_t> ages;
};

using FangChenMiHelper = Seam<IFangChenMiHelper, FangChenMiHelperStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
