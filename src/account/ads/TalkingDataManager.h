#pragma once
// The analytics facade: the one place game events would go through to an analytics service.
// This build sends nothing; every operation keeps its call point and arguments only.

#include <cstdint>
#include <string_view>

#include "base/Json.h"
#include "core/services/IEntryObjects.h"

namespace Veyrun {

class TalkingDataManager : public ITalkingDataManager {
 public:
  // The first one made; a later one leaves it in place.
  static TalkingDataManager* instance;

  TalkingDataManager();
  ~TalkingDataManager() override;
  TalkingDataManager(const TalkingDataManager&) = delete;
  TalkingDataManager& operator=(const TalkingDataManager&) = delete;

  void InitTDGAAccount() override;
  void AddPayment(std::string_view ext, std::string_view type);
  void PaySuccess();
  void OnPurchase(std::string_view item, int32_t itemNumber, int32_t priceInVirtualCurrency);
  void BeginQuest(std::string_view id);
  void SuccessQuest(std::string_view id);
  void FailQuest(std::string_view id);
  void OnSelfEvent(std::string_view id, const Json& parameters);
};

}  // namespace Veyrun
