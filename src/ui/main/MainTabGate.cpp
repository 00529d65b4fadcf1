// The main screen answers the result panels' tab gate (MainPanel.CheckMainBtnOpen); their other
// neighbours stay with whatever answered before.

#include <cstdint>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/main/MainPanel.h"
#include "ui/main/MainScreens.h"

namespace Veyrun {

// Decorates the earlier neighbours: the tab check is answered by MainPanel, and the other two
// calls go on through Previous(). The earlier object is held by a raw pointer and not deleted
// here, so it has to outlive this gate.
class MainTabGate final : public IBattleResultNeighbours {
 public:
  explicit MainTabGate(IBattleResultNeighbours* previous) : previous_(previous) {}

  bool CheckMainBtnOpen(int32_t tab) override {
    VEYRUN_HOTFIX(&MainTabGate::CheckMainBtnOpen, this, tab);
    return MainPanel::CheckMainBtnOpen(tab);
  }
  void CheckOpenCommentByBattle(int32_t battleType, int32_t battleId) override {
    VEYRUN_HOTFIX(&MainTabGate::CheckOpenCommentByBattle, this, battleType, battleId);
    Previous().CheckOpenCommentByBattle(battleType, battleId);
  }
  void PressTanSuoSpeedUp() override {
    VEYRUN_HOTFIX(&MainTabGate::PressTanSuoSpeedUp, this);
    Previous().PressTanSuoSpeedUp();
  }

 private:
  // A null previous_ is allowed: calls then go to the seam's standIn(), so the forwarding methods
  // need no check of their own.
  IBattleResultNeighbours& Previous() {
    return previous_ ? *previous_ : static_cast<IBattleResultNeighbours&>(BattleResultNeighboursSeam::standIn());
  }
  IBattleResultNeighbours* previous_;
};

void MainScreens::InstallMainTabGate(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMainTabGate, scope);
  scope.Wrap<BattleResultNeighboursSeam, MainTabGate>();
}

}  // namespace Veyrun
