#pragma once
// The end of the server's start sequence as the install-attribution SDK hears of it
// (ADSDKManager.ReportLogin). The reporter comes with the attribution layer; until it installs
// itself a recording stand-in answers.

#include <string>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class ILoginReport {
 public:
  virtual ~ILoginReport() = default;
  virtual void ReportLogin() = 0;
};

namespace Account {

class LoginReportStandIn final : public ILoginReport {
 public:
  void ReportLogin() override { ++logins; }
  int logins = 0;
};

using LoginReportSeam = Seam<ILoginReport, LoginReportStandIn>;

}  // namespace Account
}  // namespace Veyrun
