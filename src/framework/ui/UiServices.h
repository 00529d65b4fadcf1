#pragma once
// What the framework's screens need of later layers: reward displays, the exploration buff
// windows and map-buff rows, the arena's opening hours and the system-open table. Each later
// layer installs its own; until then a stand-in answers as the tables being absent would.

#include <cstdint>
#include <optional>
#include <vector>

namespace Veyrun {

namespace Engine {
class GameObject;
}
class DropVo;

class IRewardDisplay {
 public:
  virtual ~IRewardDisplay() = default;
  // GetRewardTips.DropItem: the rewards of the last notice in display `type` (1–4) in `layer`.
  virtual void DropItem(int32_t type, int32_t layer) = 0;
  // GetRewardPanel.Create on the reward window inside `panel`.
  virtual void FillRewardPanel(Engine::GameObject* panel, const std::vector<DropVo>& dropVos, bool combine) = 0;
};

class IExplorationBuffs {
 public:
  virtual ~IExplorationBuffs() = default;
  // The map-buff row's `canUse`; none when the table holds no row of that id.
  virtual std::optional<bool> CanUse(int32_t buffId) = 0;
  // TanSuoUseBuffPanel.Create / TanSuoGetBuffPanel.Create with that row.
  virtual void ConfigureBuffPanel(Engine::GameObject* panel, int32_t buffId) = 0;
};

class IPanelGates {
 public:
  virtual ~IPanelGates() = default;
  // PVPModel.CheckTime: whether the arena may be entered now.
  virtual bool PvpCheckTime() = 0;
  // The system-open table's verdict for the panel (showing the condition as a tip when locked);
  // true without the table or without a row for the panel.
  virtual bool CheckOpen(int32_t panelId) = 0;
};

class UiServices {
 public:
  static UiServices& Get();
  IRewardDisplay& rewards() const { return *rewards_; }
  IExplorationBuffs& buffs() const { return *buffs_; }
  IPanelGates& gates() const { return *gates_; }
  // nullptr puts the stand-in back.
  void SetRewards(IRewardDisplay* rewards);
  void SetBuffs(IExplorationBuffs* buffs);
  void SetGates(IPanelGates* gates);
  void UseStandIns();

 private:
  UiServices();
  IRewardDisplay* rewards_;
  IExplorationBuffs* buffs_;
  IPanelGates* gates_;
};

}  // namespace Veyrun
