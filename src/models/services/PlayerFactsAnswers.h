#pragma once
// What the framework's services read of the current login's models: the download's new-account
// rule and reward flag, the jumps' tower floor and unlock records, the customer-service card.
// Models::Install puts both in place.

#include <cstdint>
#include <optional>

#include "framework/assets/IPlayerFacts.h"
#include "framework/tools/jump/IJumpGate.h"

namespace Veyrun {

// Without the models (no entry object yet) nothing is finished, the floor is 0 and there is no role.
class ModelPlayerFacts final : public IPlayerFacts {
 public:
  static ModelPlayerFacts& instance();
  bool TanSuoTaskFinished(int32_t taskId) override;
  int32_t WuJinNowLevel() override;
  int32_t DownloadReward() override;
  // None until the server has sent the role (its id is still empty).
  std::optional<RoleCard> Role() override;
};

// SystemOpenModel.CheckOpen of the login; every destination is open without the models, as the
// model itself counts them open until its first refresh.
class ModelJumpGate final : public IJumpGate {
 public:
  static ModelJumpGate& instance();
  bool CheckOpen(int32_t panelId) override;
};

}  // namespace Veyrun
