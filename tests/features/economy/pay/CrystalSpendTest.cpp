// The crystal spend over the real role model, the test confirm dialog and the recording
// recharge set-up stand-in.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/economy/pay/CrystalSpend.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "ui/main/IRechargeSetUp.h"

namespace Veyrun::Testing {
namespace {

// Runs the spend with a real role balance and a confirm dialog, but with an empty recharge screen.
// The tab request therefore ends in `recharge`, where a test can read it back.
class CrystalSpendTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    AddPublicPanels();
    // A bare screen under the real panel id is enough: the shortage path has to open something
    // there, and its contents are not checked.
    AddScreen(PANEL_ID::ChongZhiPanel, ScreenBuilder({.name = "ChongZhiPanel", .intPanelId = PANEL_ID::ChongZhiPanel, .useDestroyTween = false}));
    StartAssets();
    CreateManager();
    CaptureSends();
    RechargeSetUpSeam::Set(&recharge);
    RunFrames(1);
  }
  void TearDown() override {
    // The seam points at a member of this fixture, so it is cleared first. The model layer ends
    // last, after the screens that may still read it.
    RechargeSetUpSeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }
  std::vector<int32_t> Purchases() const {
    std::vector<int32_t> ids;
    for (const std::string& text : sent) {
      // Parsing without exceptions turns malformed text into a value that is no object, which the
      // next check skips. A purchase lacking its id is kept as -1 so that it shows up in a
      // comparison.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_CHONGZHI)
        ids.push_back(packet.value("id", -1));
    }
    return ids;
  }
  TestConfirmPanel* Confirm() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  InstallScope modelLayer;
  ModelSet* models = nullptr;
  StandIns::RechargeSetUp recharge;
};

TEST_F(CrystalSpendTest, ABalanceEqualToThePriceAsksThePurchaseAndItsOkSendsTheItem) {
  // Balance and price are both 60, the lowest balance that still buys.
  models->roleVo->weimianjiejing = 60;
  CrystalSpend::Spend(113, 60, CrystalSpend::BuyTail("周礼包"));
  RunFrames(2);
  UiObject confirm = Shown(kConfirmPanelId);
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->request.desc, "是否消耗60位面结晶购买周礼包？");
  EXPECT_EQ(Confirm()->request.strTitle, "提示");
  EXPECT_TRUE(Confirm()->request.exceptGuide);
  // Nothing may be sent while the question is open; item 113 goes out on the OK alone.
  EXPECT_TRUE(Purchases().empty());
  ASSERT_TRUE(confirm.Find("BtnOK").Click());
  RunFrames(1);
  EXPECT_EQ(Purchases(), std::vector<int32_t>{113});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChongZhiPanel));
}

TEST_F(CrystalSpendTest, AShortageAsksToRechargeAndOpensTheCrystalTabSendingNothing) {
  // One crystal short of the price of 60, so the question changes and its OK leads to the recharge
  // screen.
  models->roleVo->weimianjiejing = 59;
  CrystalSpend::Spend(113, 60, CrystalSpend::BuyTail("周礼包"));
  RunFrames(2);
  UiObject confirm = Shown(kConfirmPanelId);
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->request.desc, "位面结晶不足，是否前往打赏？");
  ASSERT_TRUE(confirm.Find("BtnOK").Click());
  Shown(PANEL_ID::ChongZhiPanel);
  RunFrames(1);
  // Index 3 is the crystal tab. Exactly one call is expected, so asking for the tab twice would
  // fail as well.
  EXPECT_EQ(recharge.calls, std::vector<std::string>{"ChongZhiPanel.Create(3)"});
  EXPECT_TRUE(Purchases().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
