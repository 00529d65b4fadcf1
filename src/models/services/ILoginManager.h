#pragma once
// The login flow, as the role record reaches the login server.

#include <string>

#include "base/SeamStandIn.h"

namespace Veyrun {

class ILoginManager {
 public:
  virtual ~ILoginManager() = default;
  // The login server's base address (scheme, host, port); callers append paths beginning "/".
  virtual std::string GetLoginUrl() = 0;
};

namespace ModelServices {

// Answers the address a test sets; "" until then.
class LoginManagerStandIn final : public ILoginManager {
 public:
  std::string GetLoginUrl() override { return loginUrl; }
  std::string loginUrl;
};

using LoginManagerSeam = Seam<ILoginManager, LoginManagerStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
