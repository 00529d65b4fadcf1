#pragma once
// What the battle screen asks of the screens it opens at a battle's end and from its buttons.
// Each screen of another feature derives the base of its shape; until it does, the screen
// opened at that id is configured with nothing (the end report still travels on).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class BattleControl;
class BattleModel;
class DropVo;
struct StaticBattleBuffVo;

// The victory and defeat panels (2012, 2013) and the test battle's result (2026).
class BattleResultPanelBase : public BasePanel {
 public:
  virtual void Create(const std::string& desc, int32_t battleType, int32_t battleId,
                      std::shared_ptr<BattleModel> battleModel) = 0;
};

// Result screens configured with the battle model alone (2027, 2017), and the statistics
// panels the log buttons open (2018, 2020).
class BattleModelResultPanelBase : public BasePanel {
 public:
  virtual void Create(std::shared_ptr<BattleModel> battleModel) = 0;
};

// The boss-damage trial's result (2019).
class ShenHuaShiLianResultPanelBase : public BasePanel {
 public:
  virtual void Create(int32_t type, int64_t damage, std::shared_ptr<BattleModel> battleModel) = 0;
  virtual void CreateShuangMianBoss(int64_t damage, std::shared_ptr<BattleModel> battleModel) = 0;
};

// The boss raid's result (289).
class ShouLingZhanResultPanelBase : public BasePanel {
 public:
  virtual void Create(int64_t damage, std::shared_ptr<BattleModel> battleModel) = 0;
};

// The ultimate endless boss's result (456).
class ZJWXFail3DPanelBase : public BasePanel {
 public:
  virtual void Create(const std::string& rewardText, std::shared_ptr<BattleModel> battleModel,
                      int32_t battleId) = 0;
};

// The cross-server contest's result (273).
class WeiMianZhanResultPanelBase : public BasePanel {
 public:
  virtual void Create(int32_t battleType, int32_t team, std::shared_ptr<BattleModel> battleModel) = 0;
};

// The exploration buff list (120) the buff buttons open.
class TanSuoBuffPanelBase : public BasePanel {
 public:
  virtual void Create(const std::vector<const StaticBattleBuffVo*>& mapBuffList,
                      const std::vector<int32_t>& batBuffListId, int32_t camp) = 0;
};

// The background run's reward summary (1927): the rewards gathered and the levels cleared.
class BattleSimRewPanelBase : public BasePanel {
 public:
  virtual void CreateShowView(const std::vector<DropVo>& remAllDropVos, int32_t lv) = 0;
};

// The pause dialog (2022).
class BattleSuspendPanelBase : public BasePanel {
 public:
  virtual void Create(std::function<void()> onRestart, BattleControl* battleControl) = 0;
};

}  // namespace Veyrun
