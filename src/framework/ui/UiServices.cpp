#include "framework/ui/UiServices.h"

#include <string>

#include "core/DropVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// Answers as a build without the reward, exploration and arena layers would: nothing to show.
class StandInRewards final : public IRewardDisplay {
 public:
  void DropItem(int32_t type, int32_t layer) override {
    Debug::Log("GetRewardTips.DropItem(" + std::to_string(type) + ", " + std::to_string(layer) +
               "): no reward display installed");
  }
  void FillRewardPanel(Engine::GameObject*, const std::vector<DropVo>& dropVos, bool) override {
    Debug::Log("GetRewardPanel.Create(" + std::to_string(dropVos.size()) + " rewards): no reward display installed");
  }
};

class StandInBuffs final : public IExplorationBuffs {
 public:
  std::optional<bool> CanUse(int32_t buffId) override {
    Debug::Log("map buff " + std::to_string(buffId) + ": no exploration buff table installed");
    return std::nullopt;
  }
  void ConfigureBuffPanel(Engine::GameObject*, int32_t buffId) override {
    Debug::Log("buff panel for map buff " + std::to_string(buffId) + ": no exploration buff table installed");
  }
};

// The arena is open around the clock and every screen unlocked until the real tables arrive.
class StandInGates final : public IPanelGates {
 public:
  bool PvpCheckTime() override { return true; }
  bool CheckOpen(int32_t) override { return true; }
};

// Built on first use and kept until the program ends, so its address stays good for the pointer
// that SetRewards stores.
StandInRewards& standInRewards() {
  static StandInRewards instance;
  return instance;
}
StandInBuffs& standInBuffs() {
  static StandInBuffs instance;
  return instance;
}
StandInGates& standInGates() {
  static StandInGates instance;
  return instance;
}

}  // namespace

UiServices& UiServices::Get() {
  static UiServices services;
  return services;
}

UiServices::UiServices() { UseStandIns(); }

// The pointer is stored, not owned: nothing here deletes the old or the new display. An installed
// object has to outlive its use, or be replaced with nullptr before it goes. The other two setters
// work the same way.
void UiServices::SetRewards(IRewardDisplay* rewards) { rewards_ = rewards ? rewards : &standInRewards(); }
void UiServices::SetBuffs(IExplorationBuffs* buffs) { buffs_ = buffs ? buffs : &standInBuffs(); }
void UiServices::SetGates(IPanelGates* gates) { gates_ = gates ? gates : &standInGates(); }

void UiServices::UseStandIns() {
  SetRewards(nullptr);
  SetBuffs(nullptr);
  SetGates(nullptr);
}

}  // namespace Veyrun
