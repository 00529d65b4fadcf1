#pragma once
// The games-platform kit (login, anti-addiction check, ad attribution) as the login road calls it.
// The bridge itself comes later; until then a recording stand-in answers and tests play the
// SDK's side through it.

#include <string>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class ITapTapSDKManager {
 public:
  virtual ~ITapTapSDKManager() = default;

  // Account entry: login operations.

  // Enter-game screen: real-name and anti-addiction operations.
};

namespace Account {

class TapTapSDKManagerStandIn final : public ITapTapSDKManager {
 public:
  // Every call in order, by operation name and arguments.
  std::vector<std::string> calls;
};

using TapTapSDKManager = Seam<ITapTapSDKManager, TapTapSDKManagerStandIn>;

}  // namespace Account
}  // namespace Veyrun
