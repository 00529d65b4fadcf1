// A rendered test battle on the battle screen opens the live damage list and hands it the
// battle's model: the list follows the battle's own hits.

#if VEYRUN_DEV_TOOLS

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "battle/core/BattleControl.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/dev/CeShiShowDmgInBatPanel.h"

namespace Veyrun::Testing {
namespace {

// Plays a bench battle of three heroes a side and checks that the live damage list opens with it,
// receives the same battle model and prints a first hit. SetUp puts the rank row, the six bench
// heroes and the list's prefab in place before the screens start. The test then creates the battle
// and polls, first for the list holding a live model, then for text in a top label.
class CeShiShowDmgInBatPanelBattleTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    // Rank 1 gives the bench's level-1 heroes hit points and attack.
    StaticDataPool& store = *StaticDataPool::instance;
    auto ranks = std::make_shared<StaticHeroWeiJiePool>();
    StaticHeroWeiJieVo rank;
    rank.level = rank.sLevel = rank.lLevel = 1;
    rank.atts = {{10, 1000}, {12, 100}};
    ranks->datapool.push_back(rank);
    store.staticHeroWeiJiePool = ranks;
    // The row is edited inside the pool, before the bench heroes take it, so the six of them share
    // one row with the rank gains.
    auto* hero = const_cast<StaticHeroVo*>(store.staticHeroPool->GetStaticDataVo(kHeroTemplate));
    ASSERT_NE(hero, nullptr);
    hero->weiJieUp = {{10, 1}, {12, 1}};
    BattleCeShiModel& bench = *models->battleCeShiModel;
    auto row = store.staticHeroPool->Hold(hero);
    for (int32_t k = 0; k < 3; ++k) {
      bench.heroesCamp1.push_back(std::make_shared<CeShiHeroVo>(k, 1, row, false));
      bench.heroesCamp2.push_back(std::make_shared<CeShiHeroVo>(30 + k, 2, row, false));
    }
    bench.ceShiWeiJie = 1;
    UsePrefab(PathOf(PANEL_ID::CeShiShowDmgInBatPanel));
    SeedBattles(11);
    StartScreens();
  }
};

TEST_F(CeShiShowDmgInBatPanelBattleTest, TheListFollowsTheBattlesHits) {
  UiObject screen = Open(PANEL_ID::BattlePanel);
  auto* panel = screen.get() ? screen.get()->GetComponent<BattlePanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->CreateCeShi(Engine::GameObject::Create("Map"));
  CeShiShowDmgInBatPanel* list = nullptr;
  // The list can be open before it has its model, and it holds that model weakly, so each poll
  // looks the panel up again and also asks whether the model is alive.
  ASSERT_TRUE(RunUntil([&] {
    Engine::GameObject* open = ui->GetPanelById(PANEL_ID::CeShiShowDmgInBatPanel);
    list = open ? open->GetComponent<CeShiShowDmgInBatPanel>() : nullptr;
    return list && !list->battleModel.expired();
  }));
  ASSERT_NE(panel->battleControl.Get(), nullptr);
  EXPECT_EQ(list->battleModel.lock(), panel->battleControl->battleModel);
  // Either camp may land the first hit, so the top label of both columns is polled.
  ASSERT_TRUE(
      RunUntil([&] { return !list->txtDmgData1[0]->text.empty() || !list->txtDmgData2[0]->text.empty(); }, 60 * 60));
  const std::string first =
      !list->txtDmgData1[0]->text.empty() ? list->txtDmgData1[0]->text : list->txtDmgData2[0]->text;
  // The pattern wants some text, a colon and a whole number to the end, as in "id:102:500".
  EXPECT_TRUE(std::regex_match(first, std::regex(".+:[0-9]+"))) << first;
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
