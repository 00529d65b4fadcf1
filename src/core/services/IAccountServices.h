#pragma once
// The account layer's SDK flows, as the entry object and the state root drive them at login,
// logout and exit.

#include <string_view>

#include "base/Seam.h"

namespace Veyrun {

class IAccountServices {
 public:
  virtual ~IAccountServices() = default;
  // Logs out of the games-platform SDK.
  virtual void TapTapLogout() = 0;
  // Runs the channel SDK's own exit flow.
  virtual void QuickSdkExit() = 0;
  // Destroys the login scene's kept object, when there is one.
  virtual void DestroyLoginModels() = 0;
  // A channel-SDK result from the native layer: the operation ("OnSDKLoginResult", …) and its text.
  virtual void QuilorSdkResult(std::string_view operation, std::string_view text) = 0;
  // Tells the channel SDK that the role exists (once per account and server) and entered the game.
  virtual void QuickSdkCreateRole() = 0;
  virtual void QuickSdkEnterGame() = 0;
};

namespace StandIns {
class AccountServices;
}
using AccountSeam = Seam<IAccountServices, StandIns::AccountServices>;
extern template class Seam<IAccountServices, StandIns::AccountServices>;

}  // namespace Veyrun
