// The zero-cost offer's button on the exploration main screen, over the screen's own
// description, the real payment and unlock models (responses 1054, 1008 and 1202), the zero-cost
// and unlock tables read from CSV text, the server clock and a stand-in for the offer's screen.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TanSuoScreenFixture.h"
#include "base/Json.h"
#include "core/defines/Opcodes.h"
#include "exploration/ui/LingYuanGouTanSuoButton.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "tables/reader/TableReport.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun::Testing {
namespace {

constexpr int64_t kNow = 1'709'856'000'000;
constexpr const char* kButton = "groupUI/widgetFit2/widgetFit2_1/lingyuangouButton";

// The offer's screen opens at tower floor 5.
constexpr const char* kUnlockRows = "h\r\n1,3,5,162,a,i,d,0,0,0,0\r\n";
// Offer 1: back after 90 s; offer 2: back after an hour.
constexpr const char* kOffers = "h\r\n1,300,90,3|1|300#5|7|1\r\n2,500,3600,3|1|500\r\n";

// Only a, the tower floor, varies; the tests use 4 and 5, the values on either side of the unlock
// at floor 5.
std::string TowerMessage(int floor) {
  return R"({"pd":1008,"a":)" + std::to_string(floor) + R"(,"b":0,"c":[],"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"j":0})";
}

class LingYuanGouTanSuoButtonTest : public TanSuoScreenTest {
 protected:
  void AddAssets() override {
    AddScreen(PANEL_ID::LingYuanGouPanel,
              ScreenBuilder({.name = "OfferScreen", .intPanelId = PANEL_ID::LingYuanGouPanel, .useDestroyTween = false}));
    // One report collects the complaints of both loads, so a bad table row fails at the check
    // below and not later as a button that stays hidden.
    Tables::TableReport report("tables");
    auto unlocks = std::make_shared<StaticSystemOpenPool>();
    unlocks->AddData(StaticDataPool::LoadData(kUnlockRows, &report));
    tables->staticSystemOpenPool = unlocks;
    auto offers = std::make_shared<StaticLingYuanGouPool>();
    offers->AddData(StaticDataPool::LoadData(kOffers, &report));
    tables->staticLingYuanGouPool = offers;
    EXPECT_TRUE(report.empty());
  }
  void SetUp() override {
    TanSuoScreenTest::SetUp();
    DataPool::instance->SetServerTime(kNow);
  }
  // The ids in bought and the entries in times belong together by position, so both lists need the
  // same length; refunded is a list of ids by itself. The frame afterwards lets the screen take in
  // the answer.
  void Purchases(const std::vector<int32_t>& bought, const std::vector<int64_t>& times,
                 const std::vector<int32_t>& refunded) {
    Respond(Json{{"pd", Opcodes::RESPONSE_CHONGZHI}, {"j", bought}, {"k", times}, {"l", refunded}}.dump());
    RunFrames(1);
  }
  UiObject Button() { return exploration.Find(kButton); }
  int64_t Now() const { return DataPool::instance->GetServerTime(); }
};

TEST_F(LingYuanGouTanSuoButtonTest, HiddenUntilTheOfferScreenIsUnlockedEvenWithAnOffer) {
  Respond(TowerMessage(4));
  ASSERT_NE(OpenExploration(), nullptr);
  EXPECT_FALSE(Button().get()->activeSelf());
  // The unlock is looked at again on the main tasks' answer.
  Respond(TowerMessage(5));
  // Both lists are empty because only the arrival of this answer matters: floor 5 has already been
  // sent, and the answer makes the button look at it.
  Respond(Json{{"pd", Opcodes::RESPONSE_MAINTASK}, {"a", Json::array()}, {"b", Json::array()}}.dump());
  RunFrames(1);
  EXPECT_TRUE(Button().get()->activeSelf());
  EXPECT_FALSE(Button().Find("txtCountDown").Active()) << "no countdown before the purchase";
}

TEST_F(LingYuanGouTanSuoButtonTest, FollowsThePurchasesToTheLastRefund) {
  Respond(TowerMessage(5));
  ASSERT_NE(OpenExploration(), nullptr);
  auto* button = Button().get()->GetComponent<LingYuanGouTanSuoButton>();
  ASSERT_NE(button, nullptr);
  struct Step {
    const char* name;
    std::vector<int32_t> bought;
    int64_t boughtAgoMs;
    std::vector<int32_t> refunded;
    bool shown;
    int32_t offer;      // 0: none
    const char* text;   // null: no countdown
  };
  // Each row sends the full lists again, not a change to the last ones. The texts show whole
  // seconds left: a few frames after the purchase slightly under 90 s remain of offer 1's delay,
  // hence 00:01:29, and slightly under 3600 s of offer 2's, hence 00:59:59. At 91,000 ms the 90 s
  // are over.
  const Step steps[] = {
      {"offer 1 bought just now", {1}, 0, {}, true, 1, "00:01:29后可领取"},
      {"its delay passed", {1}, 91'000, {}, true, 1, "可领取"},
      {"refunded: offer 2, not bought", {1}, 91'000, {1}, true, 2, nullptr},
      {"offer 2 bought", {1, 2}, 0, {1}, true, 2, "00:59:59后可领取"},
      {"both refunded", {1, 2}, 0, {1, 2}, false, 0, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // The times are worked back from the server clock at this step, not from kNow, since frames
    // pass between steps. Offers bought in the same row share one time.
    Purchases(s.bought, std::vector<int64_t>(s.bought.size(), Now() - s.boughtAgoMs), s.refunded);
    RunFrames(1);
    EXPECT_EQ(Button().get()->activeSelf(), s.shown);
    // A null row counts as offer 0, so the last step also checks that no offer is left on the
    // button.
    EXPECT_EQ(button->staticLingYuanGouVo ? button->staticLingYuanGouVo->id : 0, s.offer);
    if (!s.shown) continue;
    EXPECT_EQ(Button().Find("txtCountDown").Active(), s.text != nullptr);
    if (s.text) {
      EXPECT_EQ(Button().Find("txtCountDown").Text(), s.text);
    }
  }
}

TEST_F(LingYuanGouTanSuoButtonTest, ATapOpensTheOfferScreen) {
  Respond(TowerMessage(5));
  ASSERT_NE(OpenExploration(), nullptr);
  ASSERT_TRUE(Button().Click());
  // The panel may take some frames to open after the tap, so the test waits for it.
  EXPECT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::LingYuanGouPanel); }));
}

TEST_F(LingYuanGouTanSuoButtonTest, ShowingTakesItsPlaceInTheRowOfShopButtons) {
  Respond(TowerMessage(4));
  TanSuoPanel2* panel = OpenExploration();
  ASSERT_NE(panel, nullptr);
  Engine::GameObject* self = Button().get();
  ASSERT_FALSE(self->activeSelf());
  // The button was hidden when the row was first laid out, so its place has to be worked out anew
  // once it appears.
  Respond(TowerMessage(5));
  Respond(Json{{"pd", Opcodes::RESPONSE_MAINTASK}, {"a", Json::array()}, {"b", Json::array()}}.dump());
  RunFrames(1);
  ASSERT_TRUE(self->activeSelf());
  // Laid out after the shown buttons before it, 96 wide each, from the row's left edge.
  int before = 0;
  // The count stops at the button itself and passes over hidden siblings, since activeSelf adds 1
  // or 0. With two shown before it, the expected x is 192.
  for (const auto& child : panel->widgetFit2_1->gameObject()->children()) {
    if (child.get() == self) break;
    before += child->activeSelf();
  }
  EXPECT_FLOAT_EQ(self->transform()->localPosition().x, 96.0f * static_cast<float>(before));
}

}  // namespace
}  // namespace Veyrun::Testing
