// The refill panel: the two price checks, the requests, the count and closing on the tenth.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "features/competitive/guessing/DravikCCCBuChongPanel.h"
#include "features/competitive/guessing/DravikCCCFixture.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::Testing {
namespace {

class DravikCCCBuChongPanelTest : public DravikCCCTest {
 protected:
  // The event is answered before the panel opens, so the count in a7 is in the model by then.
  // Start is called here, so a test that uses this does not call it again.
  UiObject OpenRefill(int32_t buyTime = 0) {
    Start();
    RespondEvent({{"a7", buyTime}});
    RunFrames(1);
    return Open(PANEL_ID::DravikCCCBuChongPanel);
  }
  // This reads the first cell of the named cost list and returns the color by value, so a test can
  // compare it with a later one.
  Engine::Color CostColor(const UiObject& refill, const char* list) const {
    auto* cost = refill.Find(list).get()->GetComponent<CommonNeedResource>();
    return cost->commonNeedResourceCells.at(0).Get()->txtCost.Get()->color;
  }
};

TEST_F(DravikCCCBuChongPanelTest, EachPriceIsCheckedBeforeAskingAndTheAnswerSendsItsOperate) {
  struct Case {
    const char* button;
    int32_t zuanshi, weimianjiejing;
    const char* tip;  // nullptr: the confirm dialog
    const char* ask;
    int32_t operate;
  };
  // Each price is tried at its exact amount and one below: 300 and 299, 8 and 7. In the refused
  // cases the other currency is plentiful, so a check of the wrong one would let the request
  // through.
  const Case cases[] = {
      {"btnZuanShi", 300, 0, nullptr, "否消耗 300 钻石 补充 100 猜猜币。", 4},
      {"btnZuanShi", 299, 100, "钻石不足", nullptr, 0},
      {"btnJieJing", 0, 8, nullptr, "否消耗 8 位面结晶 补充 100 猜猜币。", 5},
      {"btnJieJing", 1000, 7, "位面结晶不足", nullptr, 0},
  };
  UiObject refill = OpenRefill();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.zuanshi) + "/" + std::to_string(c.weimianjiejing));
    // The panel stays open for all cases, so the requests of the case before have to be dropped
    // before counting.
    sent.clear();
    models->roleVo->zuanshi = c.zuanshi;
    models->roleVo->weimianjiejing = c.weimianjiejing;
    ASSERT_TRUE(refill.Find(c.button).Click());
    RunFrames(3);
    if (c.tip) {
      EXPECT_EQ(Tips().back(), c.tip);
      EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
      EXPECT_TRUE(Sent(Opcodes::REQUEST_CAICAI).empty());
      continue;
    }
    UiObject dialog = Shown(kConfirmPanelId);
    EXPECT_EQ(dialog.get()->GetComponent<TestConfirmPanel>()->request.desc, c.ask);
    ASSERT_TRUE(dialog.Find("BtnOK").Click());
    // The frames let the dialog close as well, since the next case expects no confirm panel to be
    // open.
    RunFrames(40);
    const std::vector<nlohmann::json> requests = Sent(Opcodes::REQUEST_CAICAI);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["operate"], c.operate);
    EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::DravikCCCBuChongPanel));
  }
}

TEST_F(DravikCCCBuChongPanelTest, TheNinthRefillKeepsThePanelAndTheTenthClosesIt) {
  // Starting at 8 of 10 leaves room for one refill that must not close the panel before the one
  // that must.
  UiObject refill = OpenRefill(8);
  EXPECT_EQ(refill.Find("txtTime").Text(), "8/10");
  RespondEvent({{"a7", 9}});
  RunFrames(1);
  EXPECT_EQ(refill.Find("txtTime").Text(), "9/10");
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::DravikCCCBuChongPanel));
  RespondEvent({{"a7", 10}});
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::DravikCCCBuChongPanel); }, 60));
}

TEST_F(DravikCCCBuChongPanelTest, FewerDiamondsTurnTheDiamondCostRedWithoutClosing) {
  // OpenRefill is not used, because the role message with the money has to arrive before the panel
  // opens.
  Start();
  RespondEvent({{"a7", 2}});
  RespondRole({{"f", 500}, {"z", 50}});
  RunFrames(1);
  UiObject refill = Open(PANEL_ID::DravikCCCBuChongPanel);
  const Engine::Color enough = CostColor(refill, "needResource0");
  // The diamond cost is 300, so 500 covers it and 100 does not. The second currency stays at 50,
  // enough for its price of 8, so its color must not turn.
  RespondRole({{"f", 100}, {"z", 50}});
  RunFrames(1);
  const Engine::Color shortOf = CostColor(refill, "needResource0");
  EXPECT_FALSE(shortOf.r == enough.r && shortOf.g == enough.g && shortOf.b == enough.b);
  EXPECT_FLOAT_EQ(shortOf.r, 214 / 255.0f);
  EXPECT_FLOAT_EQ(CostColor(refill, "needResource1").r, 236 / 255.0f);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::DravikCCCBuChongPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
