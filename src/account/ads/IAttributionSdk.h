#pragma once
// The install-attribution SDK behind a small interface. On the desktop no SDK is there: the
// stand-in records each call.

#include <string>
#include <string_view>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void PreInit(std::string_view appKey) = 0;
  virtual void SetASAEnable(bool enable) = 0;
  virtual void SetPrintLog(bool enable) = 0;
  virtual void Init(std::string_view appKey, std::string_view channelId) = 0;
  virtual void Register(std::string_view accountId) = 0;
  virtual void Login(std::string_view accountId, std::string_view serverId) = 0;
  virtual void Payment(std::string_view orderId, std::string_view payType, std::string_view currency, float amount) = 0;
  virtual void Order(std::string_view orderId, std::string_view currency, float amount) = 0;
};

namespace Account {

// Every call as "Name(arg,arg)", in order; key arguments are kept as given.
class AttributionSdkRecorder final : public IAttributionSdk {
 public:
  void PreInit(std::string_view appKey) override;
  void SetASAEnable(bool enable) override;
  void SetPrintLog(bool enable) override;
  void Init(std::string_view appKey, std::string_view channelId) override;
  void Register(std::string_view accountId) override;
  void Login(std::string_view accountId, std::string_view serverId) override;
  void Payment(std::string_view orderId, std::string_view payType, std::string_view currency, float amount) override;
  void Order(std::string_view orderId, std::string_view currency, float amount) override;
  std::vector<std::string> calls;
};

using AttributionSdkSeam = Seam<IAttributionSdk, AttributionSdkRecorder>;

}  // namespace Account

}  // namespace Veyrun
