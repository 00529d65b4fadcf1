/*
 * Gives the game one analytics object, found through a static pointer, whose operations do no work
 * of their own. The pointer is taken by the first object constructed and released by that same
 * object. Each operation only hands its own member pointer, this and its arguments to
 * VEYRUN_HOTFIX, so a changed parameter list has to be changed in that line too.
 */
#include "account/ads/TalkingDataManager.h"

#include "base/HotFix.h"

namespace Veyrun {

TalkingDataManager* TalkingDataManager::instance = nullptr;

TalkingDataManager::TalkingDataManager() {
  if (!instance) instance = this;
}

// The instance pointer must not outlive its object.
TalkingDataManager::~TalkingDataManager() {
  // Destroying a later object, which never took the pointer, must not clear it for the first.
  if (instance == this) instance = nullptr;
}

void TalkingDataManager::InitTDGAAccount() { VEYRUN_HOTFIX(&TalkingDataManager::InitTDGAAccount, this); }

void TalkingDataManager::AddPayment(std::string_view ext, std::string_view type) {
  VEYRUN_HOTFIX(&TalkingDataManager::AddPayment, this, ext, type);
}

void TalkingDataManager::PaySuccess() { VEYRUN_HOTFIX(&TalkingDataManager::PaySuccess, this); }

void TalkingDataManager::OnPurchase(std::string_view item, int32_t itemNumber, int32_t priceInVirtualCurrency) {
  VEYRUN_HOTFIX(&TalkingDataManager::OnPurchase, this, item, itemNumber, priceInVirtualCurrency);
}

void TalkingDataManager::BeginQuest(std::string_view id) { VEYRUN_HOTFIX(&TalkingDataManager::BeginQuest, this, id); }

void TalkingDataManager::SuccessQuest(std::string_view id) {
  VEYRUN_HOTFIX(&TalkingDataManager::SuccessQuest, this, id);
}

void TalkingDataManager::FailQuest(std::string_view id) { VEYRUN_HOTFIX(&TalkingDataManager::FailQuest, this, id); }

void TalkingDataManager::OnSelfEvent(std::string_view id, const Json& parameters) {
  VEYRUN_HOTFIX(&TalkingDataManager::OnSelfEvent, this, id, parameters);
}

}  // namespace Veyrun
