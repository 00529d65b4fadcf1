#pragma once
// The registration of a new account as the advertising-attribution services hear of it: the
// install-attribution SDK and the store's conversion service. The attribution layer installs
// the reporters (AdsInstall); where nothing is installed a recording stand-in answers.

#include <string>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class IRegisterReports {
 public:
  virtual ~IRegisterReports() = default;
  // ADSDKManager.ReportRegister: the install-attribution SDK.
  virtual void ReportRegister() = 0;
  // HuaWeiADSDKManager.ReportRegister: the store's conversion service.
  virtual void ReportStoreRegister() = 0;
};

namespace Account {

class RegisterReportsStandIn final : public IRegisterReports {
 public:
  void ReportRegister() override { calls.emplace_back("ADSDKManager.ReportRegister"); }
  void ReportStoreRegister() override { calls.emplace_back("HuaWeiADSDKManager.ReportRegister"); }
  // Every report in order.
  std::vector<std::string> calls;
};

using RegisterReportsSeam = Seam<IRegisterReports, RegisterReportsStandIn>;

}  // namespace Account
}  // namespace Veyrun
