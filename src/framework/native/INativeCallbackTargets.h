#pragma once
// What the native callbacks start in later layers: the notch fit of the common screens and the
// two advertising-attribution managers. Until those layers install theirs, the stand-in
// records the calls.

#include <cstdint>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {

class INativeCallbackTargets {
 public:
  virtual ~INativeCallbackTargets() = default;
  // NotichFit.ForceSetNotch: the device's notch height in pixels.
  virtual void ForceSetNotch(int32_t height) = 0;
  // TapADSDKManager.Init, then HuaWeiADSDKManager.Init, on their single instances.
  virtual void InitAdManagers() = 0;
};

namespace StandIns {
class NativeCallbackTargets final : public INativeCallbackTargets {
 public:
  void ForceSetNotch(int32_t height) override { notches.push_back(height); }
  void InitAdManagers() override { ++adInits; }
  std::vector<int32_t> notches;
  int adInits = 0;
};
}  // namespace StandIns

using NativeCallbackTargetsSeam = Seam<INativeCallbackTargets, StandIns::NativeCallbackTargets>;
extern template class Seam<INativeCallbackTargets, StandIns::NativeCallbackTargets>;

}  // namespace Veyrun
