// A dungeon battle carries the battle buffs in force on the player's current exploration map.

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "battle/BattleTestSupport.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun {
namespace {

// Which buffs reach which side rests on three hand-made rows: 7 of camp 2, 8 and 9 of camp 1. Ids
// go in by two ways, the list given to Init and the list in a map message, and the tests read back
// the effects the battle model holds for either side.
class ExplorationBuffTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    tables = std::make_unique<StaticDataPool>();
    auto buffs = std::make_shared<StaticBattleBuffPool>();
    for (auto [id, camp] : {std::pair{7, 2}, {8, 1}, {9, 1}}) {
      StaticBattleBuffVo row;
      row.id = id;
      row.buffType = 1000 + id;
      row.camp = camp;
      buffs->datapool.push_back(row);
    }
    tables->staticBattleBuffPool = buffs;
    exploration = DataPool::instance->models->tanSuoModel.get();
  }
  void TearDown() override {
    tables.reset();
    BattleTest::TearDown();
  }
  static std::vector<int32_t> Codes(const std::vector<PasSkiEftVo>& list) {
    std::vector<int32_t> codes;
    for (const PasSkiEftVo& eft : list) codes.push_back(eft.skiLogType);
    return codes;
  }
  // Sends one map whose "h" list holds the given buff ids. When the update is refused, the ASSERT
  // returns from this helper alone and the calling test runs on.
  void EnterMapWithBuffs(std::vector<int32_t> buffs) {
    const Json map = {{"a", 1},
                      {"b", Json::array()},
                      {"c", Json::array()},
                      {"d", Json::array()},
                      {"e", Json::array()},
                      {"f", Json::array()},
                      {"g", Json::array()},
                      {"h", std::move(buffs)}};
    ASSERT_TRUE(exploration->UpdateMap({{"a", {map}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}}));
  }

  std::unique_ptr<StaticDataPool> tables;
  TanSuoModel* exploration = nullptr;
};

TEST_F(ExplorationBuffTest, ADungeonBattleTakesTheMapsBuffsBeforeItsOwn) {
  // Row 8 is of camp 1, so its effect is expected on the own side although the list is passed as
  // enemyBuffs.
  const std::vector<int32_t> enemyBuffs{8};
  Engine::LogRecorder log;
  control->Init(BattleTypeDefine::FUBEN, false, false, &enemyBuffs, 0, nullptr);
  EXPECT_EQ(Codes(control->battleModel->ownExcEftVos()), std::vector<int32_t>{1008});
  EXPECT_TRUE(log.Contains("no current exploration map")) << "a dungeon before the first map message";

  EnterMapWithBuffs({9, 7});
  // The second Init must start its lists anew, or 1008 would show twice. Of the map's {9, 7}, 9
  // lands ahead of 1008 and 7, of camp 2, goes to the enemy.
  control->Init(BattleTypeDefine::FUBEN, false, false, &enemyBuffs, 0, nullptr);
  EXPECT_EQ(Codes(control->battleModel->ownExcEftVos()), (std::vector<int32_t>{1009, 1008}));
  EXPECT_EQ(Codes(control->battleModel->enemyExcEftVos()), std::vector<int32_t>{1007});

  // The map still holds its buffs and 8 is still passed, yet neither may show here.
  control->Init(BattleTypeDefine::EVERYDAY_FUBEN, false, false, &enemyBuffs, 0, nullptr);
  EXPECT_TRUE(control->battleModel->ownExcEftVos().empty()) << "only dungeons carry exploration buffs";
  EXPECT_TRUE(control->battleModel->enemyExcEftVos().empty());
}

}  // namespace
}  // namespace Veyrun
