// The smithing button on the exploration main screen, over the screen's own description, the
// real bag and unlock models (responses 1003 and 1008), the unlock table read from CSV text and
// a stand-in for the smithing screen.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TanSuoScreenFixture.h"
#include "exploration/ui/DaTieTanSuoButton.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/reader/TableReport.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kButton = "groupUI/widgetFit2/widgetFit2_1/datieButton";
// The smithing screen opens at tower floor 5.
constexpr const char* kUnlockRows = "h\r\n1,3,5,157,a,i,d,0,0,0,0\r\n";

std::string TowerMessage(int floor) {
  return R"({"pd":1008,"a":)" + std::to_string(floor) + R"(,"b":0,"c":[],"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"j":0})";
}
// The bag's hammer record (index 7) at `n`; another item (10036) beside it counts for nothing.
std::string Hammers(int n) {
  return R"({"pd":1003,"a":[{"a":6,"b":10036,"c":50},{"a":7,"b":10037,"c":)" + std::to_string(n) + "}]}";
}

class DaTieTanSuoButtonTest : public TanSuoScreenTest {
 protected:
  void AddAssets() override {
    AddScreen(PANEL_ID::DaTiePanel,
              ScreenBuilder({.name = "SmithingScreen", .intPanelId = PANEL_ID::DaTiePanel, .useDestroyTween = false}));
    Tables::TableReport report("tables");
    auto unlocks = std::make_shared<StaticSystemOpenPool>();
    unlocks->AddData(StaticDataPool::LoadData(kUnlockRows, &report));
    tables->staticSystemOpenPool = unlocks;
    EXPECT_TRUE(report.empty());
  }
  UiObject Button() { return exploration.Find(kButton); }
};

TEST_F(DaTieTanSuoButtonTest, TheLookChangesAtTenAndTwentyHammers) {
  Respond(TowerMessage(5));
  ASSERT_NE(OpenExploration(), nullptr);
  ASSERT_TRUE(Button().get()->activeSelf());
  EXPECT_EQ(Button().Find("txtTieChui").Text(), "0") << "no hammer record";
  EXPECT_TRUE(Button().Find("objState1").Active());
  struct Case {
    int hammers;
    int look;  // 1 to 3
  };
  for (const Case c : {Case{9, 1}, Case{10, 2}, Case{19, 2}, Case{20, 3}, Case{0, 1}}) {
    SCOPED_TRACE(c.hammers);
    Respond(Hammers(c.hammers));
    RunFrames(1);
    EXPECT_EQ(Button().Find("txtTieChui").Text(), c.hammers == 0 ? "0" : std::to_string(c.hammers));
    for (int look = 1; look <= 3; ++look)
      EXPECT_EQ(Button().Find("objState" + std::to_string(look)).Active(), look == c.look) << "look " << look;
  }
}

TEST_F(DaTieTanSuoButtonTest, ATapOpensTheSmithingScreenByItsId) {
  Respond(TowerMessage(5));
  ASSERT_NE(OpenExploration(), nullptr);
  ASSERT_TRUE(Button().Click());
  EXPECT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::DaTiePanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
