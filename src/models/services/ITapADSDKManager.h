#pragma once
// The second advertising-attribution service, as the payment model reports a confirmed payment.

#include <vector>

#include "base/SeamStandIn.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {

class ITapADSDKManager {
 public:
  virtual ~ITapADSDKManager() = default;
  virtual void ReportPay(const StaticChongZhiJieJingVo& row) = 0;
};

namespace ModelServices {

// Records the rows reported.
class TapADSDKManagerStandIn final : public ITapADSDKManager {
 public:
  void ReportPay(const StaticChongZhiJieJingVo& row) override { rows.push_back(row); }
  std::vector<StaticChongZhiJieJingVo> rows;
};

using TapADSDKManagerSeam = Seam<ITapADSDKManager, TapADSDKManagerStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
