// The player's layers answer what the framework asks of the player's models: the download's
// new-account rule and reward flag, the jumps' tower floor and unlock records, the
// customer-service card.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/native/KeFuTool.h"
#include "framework/panels/DownloadButton.h"
#include "framework/tools/jump/JumpTool.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/native/NativeLayer.h"
#include "player/PlayerSetup.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "tables/reader/TableReport.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun::Testing {
namespace {

// Boots the game with all the player's layers installed and records each ChangeMainPanel event in
// `tabs`, which is how the tests see whether a jump went through.
class PlayerInstallsTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    // The layers go in before Boot(), so that the start-up already runs with their answers.
    layers = PlayerHost::InstallLayers();
    Boot();
    models = main->dataPool->models.get();
    EventCenter::instance().AddListener(
        GameEventTypeDefine::ChangeMainPanel,
        CallBackFunctionWithObject::Named(nullptr, "test", [this](const Payload& p) { tabs.push_back(p.AsInt(-9)); }));
  }
  // The listener captures this fixture, so it is dropped first. The layers were installed before
  // Boot() and end last, once EntryTest has taken down what was booted on them.
  void TearDown() override {
    EventCenter::instance().Clear();
    store.reset();
    EntryTest::TearDown();
    layers.End();
  }
  // Row 1 unlocks the weekly arena's challenge screen (398) at role level 30.
  void LockWeeklyArenaBelowLevel30() {
    // Builds just the two tables the lock needs. Each text starts with a header line "h", and the
    // row follows after the line break.
    store = std::make_unique<StaticDataPool>();
    Tables::TableReport report("Config/SystemOpen");
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    ranks->AddData(StaticDataPool::LoadData("h\r\n30,10,9001,传奇,d,ic,2,1,3|0|100,88,,120\r\n", &report));
    store->staticZhuJueWeiJiePool = ranks;
    auto rows = std::make_shared<StaticSystemOpenPool>();
    rows->AddData(StaticDataPool::LoadData("h\r\n1,1,30,398,a,i,d,0,0,0,0\r\n", &report));
    // A row the reader complained about could leave the destination unlocked, so the test stops
    // here instead of failing later for an unclear reason.
    ASSERT_TRUE(report.empty());
    store->staticSystemOpenPool = rows;
  }
  // The tabs a jump raised: a refused jump raises none.
  std::vector<int32_t> Jump(int32_t type) {
    // Cleared first, so the result holds the tabs of this jump and not those of earlier ones.
    tabs.clear();
    JumpTool::Jump(type, 0);
    return tabs;
  }

  // Borrowed from the booted game's data pool, so it is usable from the end of SetUp() until
  // EntryTest's TearDown().
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> store;
  std::vector<int32_t> tabs;
  InstallScope layers;
};

// Either sign of progress ends the new-account state. Level 30 of the tower still counts as new
// and 31 does not; with the level back at 30, the finished task is enough by itself.
TEST_F(PlayerInstallsTest, TheNewAccountRuleReadsTheLoginsExplorationAndTower) {
  EXPECT_TRUE(PackageDownloader::NewAccount());
  models->wujinModel->nowLevel = 31;
  EXPECT_FALSE(PackageDownloader::NewAccount());
  models->wujinModel->nowLevel = 30;
  EXPECT_TRUE(PackageDownloader::NewAccount());
  models->tanSuoModel->finishedTaskIds = {PackageDownloader::kNewAccountTaskId};
  EXPECT_FALSE(PackageDownloader::NewAccount());
}

TEST_F(PlayerInstallsTest, AClaimedDownloadRewardHidesTheFinishedDownloadsButton) {
  Engine::GameObject* go = Engine::GameObject::Create("DownloadButton");
  auto* button = go->AddComponent<DownloadButton>();
  button->objReward = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("reward", go->transform()));
  PackageDownloader::Instance()->downloadFinish = true;
  // The button follows the download and reward flags when a frame runs, so each change needs a
  // step before its effect can be checked.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_TRUE(button->objReward->activeSelf());
  models->roleVo->downloadReward = 1;
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_FALSE(go->activeSelf());
  // The downloader is a shared instance, so the flag is put back for whatever uses it next.
  PackageDownloader::Instance()->downloadFinish = false;
}

// Tests both sides of the limit: at floor 3 the jump raises no tab, at floor 4 it raises tab 1.
TEST_F(PlayerInstallsTest, TheIdleTowerJumpWaitsForFloorFour) {
  models->wujinModel->nowLevel = 3;
  EXPECT_TRUE(Jump(79).empty());
  models->wujinModel->nowLevel = 4;
  EXPECT_EQ(Jump(79), std::vector<int32_t>{1});
}

TEST_F(PlayerInstallsTest, ALockedDestinationRefusesTheJumpUntilItsUnlock) {
  LockWeeklyArenaBelowLevel30();
  // The lock is worked out from the table and the role's level in Update(), so it is called once
  // the table is in place and again after the level changes. Jump 32 is refused until the level
  // reaches 30, while jump 57 passes at the low level too.
  models->systemOpenModel->Update();
  EXPECT_TRUE(Jump(32).empty());
  EXPECT_EQ(Jump(57), std::vector<int32_t>{1});  // the arena has no unlock row
  models->roleVo->level = 30;
  models->systemOpenModel->Update();
  EXPECT_EQ(Jump(32), std::vector<int32_t>{1});
}

TEST_F(PlayerInstallsTest, TheCustomerServiceCardIsTheLoginsRole) {
  // Drops commands sent earlier, so the first card is command 0 and the second is command 1.
  Native::NativeLayer::Reset();
  KeFuTool::ShowInGame();  // before the role arrives: the card goes out empty
  ASSERT_EQ(Native::NativeLayer::SentCommands().size(), 1u);
  EXPECT_NE(Native::NativeLayer::SentCommands()[0].argument.find(R"("userId":"")"), std::string::npos);
  RoleVo& role = *models->roleVo;
  role.roleId = "r42";
  role.roleName = "晨星";
  role.weimianjiejing = 12;
  // The card shows the rank as one text, its name followed by the small level: lLevel 3 with
  // sLevel 2 gives "黄金2".
  auto rank = std::make_shared<StaticZhuJueWeiJieVo>();
  rank->lLevel = 3;
  rank->sLevel = 2;
  role.weijie = rank;
  models->payModel->rmb = 648;
  KeFuTool::ShowInGame();
  ASSERT_EQ(Native::NativeLayer::SentCommands().size(), 2u);
  // userId is a plain field of the command, while the labelled entries sit in a JSON text inside
  // it. Their quotes are therefore escaped, and the raw strings below spell out the backslashes.
  const std::string& card = Native::NativeLayer::SentCommands()[1].argument;
  for (const char* part : {R"("userId":"r42")", R"(\"value\":\"晨星\")", R"(\"value\":\"黄金2\")",
                           R"(\"key\":\"total_pay\",\"label\":\"总充值\",\"value\":\"648\")",
                           R"(\"key\":\"weimianjiejing\",\"label\":\"结晶余额\",\"value\":\"12\")"})
    EXPECT_NE(card.find(part), std::string::npos) << part << " in " << card;
}

}  // namespace
}  // namespace Veyrun::Testing
