#pragma once
// The statistics screens' tests: the models, the battle screens' prefabs (the statistics screens
// among them) and an empty table store a test fills before StartAssets.

#include <memory>

#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "ui/battle/BattleScreens.h"

namespace Veyrun::Testing {

class StatisticsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    BattleScreens::Install(screens);
    tables = std::make_unique<StaticDataPool>();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    tables.reset();
    screens.End();
    modelLayer.End();
  }

  InstallScope modelLayer;
  InstallScope screens;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
