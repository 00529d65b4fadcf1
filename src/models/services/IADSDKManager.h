#pragma once
// The advertising-attribution SDK, as the payment model reports a confirmed payment to it.

#include <string>
#include <string_view>
#include <vector>

#include "base/SeamStandIn.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {

class IADSDKManager {
 public:
  virtual ~IADSDKManager() = default;
  virtual void ReportPay(std::string_view orderId, std::string_view payChannel, const StaticChongZhiJieJingVo& row) = 0;
};

namespace ModelServices {

// Records each report: the order id, the channel and the row.
class ADSDKManagerStandIn final : public IADSDKManager {
 public:
  struct Report {
    std::string orderId;
    std::string payChannel;
    StaticChongZhiJieJingVo row;
  };
  void ReportPay(std::string_view orderId, std::string_view payChannel, const StaticChongZhiJieJingVo& row) override {
    reports.push_back({std::string(orderId), std::string(payChannel), row});
  }
  std::vector<Report> reports;
};

using ADSDKManagerSeam = Seam<IADSDKManager, ADSDKManagerStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
