#pragma once
// What the formation screen asks of the screens it opens. Each feature screen derives the base
// of its shape; until one does, the screen opened at that id is configured with nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class BuZhenVo;
class HeroVo;

// The swap offer for a hero when the grid is full (305).
class BuZhenTeamChangePanelBase : public BasePanel {
 public:
  virtual void Create(std::shared_ptr<HeroVo> hero) = 0;
};

// The rename dialog (60): `onName` sends the chosen name.
class BuZhenNameEditPanelBase : public BasePanel {
 public:
  virtual void Create(std::shared_ptr<BuZhenVo> buZhenVo, std::function<void(const std::string&)> onName) = 0;
};

// The background challenge screen (4011).
class BattleSimplePanelBase : public BasePanel {
 public:
  virtual void CreateHouTaiLianXuWuJin(int32_t battleType) = 0;
  virtual void CreateHouTaiLianXuJinJie() = 0;
};

// The contest's whole-team replacement (274).
class WeiMianZhanBuZhenPanelBase : public BasePanel {
 public:
  virtual void Create() = 0;
};

}  // namespace Veyrun
