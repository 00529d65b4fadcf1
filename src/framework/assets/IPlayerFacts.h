#pragma once
// What the platform services read of the player's models: the download's new-account rule and
// its reward flag, the jumps' tower level, the customer-service card. The model layer installs
// its answers; until then the stand-in answers with the fields below, which tests set.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {

// The role as the customer-service view shows it.
struct RoleCard {
  std::string roleId;
  std::string roleName;
  int32_t weijieLarge = 0;  // large and small main-character rank
  int32_t weijieSmall = 0;
  int64_t totalPay = 0;  // PayModel.rmb
  int64_t weimianjiejing = 0;
};

class IPlayerFacts {
 public:
  virtual ~IPlayerFacts() = default;
  // TanSuoModel.finishedTaskIds holds the task.
  virtual bool TanSuoTaskFinished(int32_t taskId) = 0;
  // WuJinModel.nowLevel.
  virtual int32_t WuJinNowLevel() = 0;
  // RoleVo.downloadReward: above 0 once the download reward was claimed.
  virtual int32_t DownloadReward() = 0;
  // None before login.
  virtual std::optional<RoleCard> Role() = 0;
};

namespace StandIns {
class PlayerFacts final : public IPlayerFacts {
 public:
  bool TanSuoTaskFinished(int32_t taskId) override {
    for (int32_t id : finishedTaskIds)
      if (id == taskId) return true;
    return false;
  }
  int32_t WuJinNowLevel() override { return wuJinNowLevel; }
  int32_t DownloadReward() override { return downloadReward; }
  std::optional<RoleCard> Role() override { return role; }

  std::vector<int32_t> finishedTaskIds;
  int32_t wuJinNowLevel = 0;
  int32_t downloadReward = 0;
  std::optional<RoleCard> role;
};
}  // namespace StandIns

using PlayerFactsSeam = Seam<IPlayerFacts, StandIns::PlayerFacts>;
extern template class Seam<IPlayerFacts, StandIns::PlayerFacts>;

}  // namespace Veyrun
