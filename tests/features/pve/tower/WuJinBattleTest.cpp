// A tower floor fought headless on the battle screen's test kit: the shown, seeded battle ends,
// the battle screen passes the end report on, and the tower screen reports it with exactly the
// replay items and the buff of that report.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/NetWebSocket.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameDefine.h"
#include "core/packets/BasePacket.h"
#include "features/FeaturesInstall.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "framework/ui/SceneId.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Testing {
namespace {

// Stands in for both result screens. The empty Create takes the battle's outcome without building
// any view from it.
class TowerWin final : public BattleResultPanelBase {
 public:
  void Create(const std::string&, int32_t, int32_t, std::shared_ptr<BattleModel>) override {}
};

class WuJinBattleTest : public BattleScreenTest {
 protected:
  // The features and the screens they need are registered before StartScreens; the packet slot is
  // filled after it, so start-up traffic stays out of `reports`.
  void SetUp() override {
    BattleScreenTest::SetUp();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    features = Features::Install();
    // Win and fail are both covered, so a lost fight still runs through to the assertion on its
    // result instead of stopping at an unregistered screen.
    for (int32_t id : {2012, 2013})
      AddScreen(id,
                ScreenBuilder<TowerWin>({.name = id == 2012 ? "BattleWinPanel" : "BattleFailPanel", .intPanelId = id}));
    UsePrefab(PathOf(PANEL_ID::WuJinPanel));
    UsePrefab(SceneIds::GetSceneString(Scenes::WuJinScene));
    StartScreens();
    using Send = void (NetWebSocket::*)(BasePacket&);
    VEYRUN_HOTFIX_SLOT_(static_cast<Send>(&NetWebSocket::SendPacket)).Fill([this](NetWebSocket*, BasePacket& pkt) {
      const Json data = pkt.GetData();
      // Keeps only the tower's requests, since other packets would upset the exact count of one.
      if (data.value("pktId", 0) == 5) reports.push_back(data);
    });
  }
  // The slot's lambda captures `this` and must go before the fixture does. The features end only
  // after the base has taken its screens down.
  void TearDown() override {
    using Send = void (NetWebSocket::*)(BasePacket&);
    VEYRUN_HOTFIX_SLOT_(static_cast<Send>(&NetWebSocket::SendPacket)).Clear();
    if (_3DSceneManager* s = _3DSceneManager::Instance.Get()) s->Destroy(Scenes::WuJinScene);
    RunFrames(1);
    BattleScreenTest::TearDown();
    features.End();
  }

  InstallScope features;
  std::vector<Json> reports;
};

TEST_F(WuJinBattleTest, ASeededFloorFoughtHeadlessIsReportedWithTheReplayItemsOfItsEndReport) {
  // The buff 7 set here is followed all the way: model, fight, end report, request.
  models->wujinModel->nowLevel = 12;
  models->wujinModel->jianBuff = 7;
  UseFormation(7, 160);
  SeedBattles(23);
  // The tower screen opens before the battle and stays open, as it is the one to send the report.
  ASSERT_TRUE(Open(PANEL_ID::WuJinPanel));
  UiObject screen = Open(PANEL_ID::BattlePanel);
  auto* panel = screen.get() ? screen.get()->GetComponent<BattlePanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->CreatePVE(BattleTypeDefine::WUJIN, 160, EnemyTemplate(2), {}, {}, Engine::GameObject::Create("Map"), nullptr,
                   0);
  const BattleEndReport* end = RunBattleToEnd();
  ASSERT_NE(end, nullptr);
  // Copied before more frames run, so the comparisons don't rely on what the pointer refers to
  // later.
  const BattleEndReport report = *end;
  RunFrames(10);
  ASSERT_EQ(report.jieJuType, 1) << "seven heroes beat two wolves";
  ASSERT_EQ(reports.size(), 1u);
  const Json& p = reports[0];
  // Each default differs from the expected value, so a missing field fails too.
  EXPECT_EQ(p.value("operate", 0), 1);
  EXPECT_EQ(p.value("win", false), true);
  EXPECT_EQ(p.value("time", -1), static_cast<int32_t>(report.battleFm));
  EXPECT_EQ(p.value("bzId", -1), report.buZhenId);
  // A list the report doesn't have must arrive as an empty array, not as null.
  EXPECT_EQ(p["fList"], Json(report.remUseSkiFrames ? *report.remUseSkiFrames : std::vector<int32_t>{}));
  EXPECT_EQ(p["sList"], Json(report.remUseSkis ? *report.remUseSkis : std::vector<int32_t>{}));
  EXPECT_EQ(p.value("seed", -1), report.seed);
  EXPECT_EQ(p.value("buff", -1), report.wjBuff);
  EXPECT_EQ(report.wjBuff, 7) << "the fight carried the tower's weakening";
}

}  // namespace
}  // namespace Veyrun::Testing
