#pragma once
// What the result panels ask of screens that belong to later features: the main screen's tab
// gate, the rating prompt and the exploration screen's speed-up button (the talk bubbles' pause
// is SelfTalkPause). Each feature installs its answer; until then the stand-in opens every tab
// but those listed in `lockedTabs` and records the rest in `calls`.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {

class IBattleResultNeighbours {
 public:
  virtual ~IBattleResultNeighbours() = default;
  // MainPanel.CheckMainBtnOpen: whether the main screen's tab is unlocked; it shows the reason
  // when it is not.
  virtual bool CheckMainBtnOpen(int32_t tab) = 0;
  // CommentPanel.CheckOpenCommentByBattle: the rating prompt after its trigger battle.
  virtual void CheckOpenCommentByBattle(int32_t battleType, int32_t battleId) = 0;
  // Presses the open exploration screen's speed-up button; nothing when that screen is closed.
  virtual void PressTanSuoSpeedUp() = 0;
};

namespace StandIns {
class BattleResultNeighbours final : public IBattleResultNeighbours {
 public:
  bool CheckMainBtnOpen(int32_t tab) override {
    calls.push_back("CheckMainBtnOpen(" + std::to_string(tab) + ")");
    return std::find(lockedTabs.begin(), lockedTabs.end(), tab) == lockedTabs.end();
  }
  void CheckOpenCommentByBattle(int32_t battleType, int32_t battleId) override {
    calls.push_back("CheckOpenCommentByBattle(" + std::to_string(battleType) + "," + std::to_string(battleId) + ")");
  }
  void PressTanSuoSpeedUp() override { calls.emplace_back("PressTanSuoSpeedUp"); }

  std::vector<int32_t> lockedTabs;
  std::vector<std::string> calls;
};
}  // namespace StandIns

using BattleResultNeighboursSeam = Seam<IBattleResultNeighbours, StandIns::BattleResultNeighbours>;
extern template class Seam<IBattleResultNeighbours, StandIns::BattleResultNeighbours>;

}  // namespace Veyrun
