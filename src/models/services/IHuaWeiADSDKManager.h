#pragma once
// The third advertising-attribution service, as the payment model reports a confirmed payment.

#include <vector>

#include "base/SeamStandIn.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {

class IHuaWeiADSDKManager {
 public:
  virtual ~IHuaWeiADSDKManager() = default;
  virtual void ReportPay(const StaticChongZhiJieJingVo& row) = 0;
};

namespace ModelServices {

// Records the rows reported.
class HuaWeiADSDKManagerStandIn final : public IHuaWeiADSDKManager {
 public:
  void ReportPay(const StaticChongZhiJieJingVo& row) override { rows.push_back(row); }
  std::vector<StaticChongZhiJieJingVo> rows;
};

using HuaWeiADSDKManagerSeam = Seam<IHuaWeiADSDKManager, HuaWeiADSDKManagerStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
