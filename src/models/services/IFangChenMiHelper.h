#pragma once
// The anti-addiction service: the minors' play-window and spending limits, as the role record
// hands them the player's age, and the real-name step of the login.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Json.h"
#include "base/SeamStandIn.h"

namespace Veyrun {

class IFangChenMiHelper {
 public:
  // The real-name step's result: null when nothing was asked, else what the step gathered
  // ({"IdCard", "RealName"} from the form, the channel SDK's answer, or {"Age"}).
  using RealNameCallback = std::function<void(const Json* result)>;

  virtual ~IFangChenMiHelper() = default;
  // The player's age in years.
  virtual void SetAge(int32_t age) = 0;
  // Runs the real-name step for a player of `age` (-1: none on record) and calls `cbSuccess`.
  virtual void CheckRealName(RealNameCallback cbSuccess, int32_t age) = 0;
  // True when the player is a minor outside the allowed play time; the service then
  // disconnects the player and shows its notice.
  virtual bool KickOut() = 0;
  // Whether a payment of `rmb` whole yuan may start; when it may not, the reason was shown.
  virtual bool GetPayEnabe(int32_t rmb) = 0;

  // Real-name checks are on; the store-review flag turns them off.
  bool realNameEnable = true;
};

namespace ModelServices {

// Records what it was given; CheckRealName keeps the callback for the test to answer.
class FangChenMiHelperStandIn final : public IFangChenMiHelper {
 public:
  void SetAge(int32_t age) override { ages.push_back(age); }
  void CheckRealName(RealNameCallback cbSuccess, int32_t age) override {
    realNameAges.push_back(age);
    realNameCallback = std::move(cbSuccess);
  }
  bool KickOut() override {
    ++kickOutChecks;
    return kickOut;
  }
  bool GetPayEnabe(int32_t rmb) override {
    payChecks.push_back(rmb);
    return payEnabled;
  }
  std::vector<int32_t> ages;
  std::vector<int32_t> realNameAges;
  RealNameCallback realNameCallback;
  bool kickOut = false;
  int kickOutChecks = 0;
  std::vector<int32_t> payChecks;
  bool payEnabled = true;
};

using FangChenMiHelperSeam = Seam<IFangChenMiHelper, FangChenMiHelperStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
