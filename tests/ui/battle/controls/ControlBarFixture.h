#pragma once
// The battle screen's control bar and the opponent's cells, built from their descriptions on a
// test screen at panel 4, over a battle whose controller has its model and centre (main
// characters on both camps unless asked otherwise), a shown-battle centre with models on, a
// tutorial whose running step the test sets, and the preferences store on a temporary file.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/view/BattleFxCenter.h"
#include "core/services/GuideCommonManagerBase.h"
#include "models/ModelSet.h"
#include "models/formation/BattlePlayModel.h"
#include "support/screens/ScreenFixture.h"
#include "ui/battle/controls/BattleNorComponent.h"
#include "ui/battle/controls/BattlePVPSkiCells.h"
#include "ui/battle/controls/SkillCell.h"

namespace Veyrun::Testing {

// The tutorial with the running step a test gives it; advancing moves to the guide's next step
// unless told not to.
class StepGuide final : public GuideCommonManagerBase {
 public:
  StepState NowGuideStep() const override { return step; }
  void GoNextGuide() override {
    ++advances;
    if (moves) ++step.nowStep;
  }
  StepState step;
  int advances = 0;
  // False: a tutorial whose step stays where it is.
  bool moves = true;
};

class ControlBarTest : public ScreenTest {
 protected:
  static constexpr int32_t kPanelId = 4;

  void SetUp() override;
  void TearDown() override;
  // Further screens and prefabs of a derived fixture, listed before the package is written.
  virtual void AddScreens() {}

  // The controller bound to a fresh battle of `type`; main characters with three skills on both
  // camps when `mains`.
  void Battle(int32_t type, bool pvp = false, bool video = false, bool mains = true);
  // The main character of `camp` with `skills` main skills (ids 60001…, anger costs 10, 20, 30).
  std::shared_ptr<BattleRoleVo> AddMain(int32_t camp, int skills = 3, int32_t nuqiMax = 100);
  // Exploration task 11000004 finished or not.
  void FinishSettingsTask(bool finished);
  // What the bar's settings key holds.
  static std::string Stored();
  BattleModel& model() const { return *control->battleModel; }
  BattlePlayModel& play() const { return *models->battlePlayModel; }
  // The bar's object at `path` below it.
  UiObject Bar(const std::string& path) const { return bar.Find(path); }
  bool Shown(const std::string& path) const { return Bar(path).Active(); }

  InstallScope modelLayer;
  ModelSet* models = nullptr;
  StepGuide guide;
  UiObject screen;
  UiObject bar;
  BattleNorComponent* norComponent = nullptr;
  BattlePVPSkiCells* pvpCells = nullptr;
  BattleControl* control = nullptr;
  BattleFxCenter* fx = nullptr;
};

}  // namespace Veyrun::Testing
