#pragma once
// Whether a gated jump may lead to its screen: the unlock records of the login. The model layer
// installs its answer; the stand-in counts every destination open but those listed in `locked`.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {

class IJumpGate {
 public:
  virtual ~IJumpGate() = default;
  // SystemOpenModel.CheckOpen of the screen: unlocked, or no unlock record names it.
  virtual bool CheckOpen(int32_t panelId) = 0;
};

namespace StandIns {
class JumpGate final : public IJumpGate {
 public:
  bool CheckOpen(int32_t panelId) override {
    return std::find(locked.begin(), locked.end(), panelId) == locked.end();
  }
  std::vector<int32_t> locked;
};
}  // namespace StandIns

using JumpGateSeam = Seam<IJumpGate, StandIns::JumpGate>;
extern template class Seam<IJumpGate, StandIns::JumpGate>;

}  // namespace Veyrun
