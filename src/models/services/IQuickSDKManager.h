#pragma once
// The channel SDK, as the role record reports a new level to it.

#include "base/SeamStandIn.h"

namespace Veyrun {

class IQuickSDKManager {
 public:
  virtual ~IQuickSDKManager() = default;
  // The role's level changed.
  virtual void LevelUp() = 0;
};

namespace ModelServices {

// Counts the reports.
class QuickSDKManagerStandIn final : public IQuickSDKManager {
 public:
  void LevelUp() override { ++levelUps; }
  int levelUps = 0;
};

using QuickSDKManagerSeam = Seam<IQuickSDKManager, QuickSDKManagerStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
