// The attempt purchase panel and the bag's use panel: counts, texts, the diamond and level
// advice, and the use request as a logic-server stand-in on a real socket receives it.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "base/Json.h"
#include "models/PackageModel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/items/BuyPanel.h"
#include "ui/common/items/BuyTimePanel.h"
#include "ui/common/rewards/RewardWindowsSupport.h"

namespace Veyrun::Testing {
namespace {

// SetUp registers the BuyPanel description under this path and MakeBuyPanel instantiates from it,
// so both must use the same string.
constexpr const char* kBuyPanelPath = "UI/Test/BuyPanel";

// Two panels share this fixture but reach the scene differently: BuyTimePanel is opened through
// its PANEL_ID, while BuyPanel is built straight from its prefab. Purchases made by the first end
// up in bought. Requests sent by the second are read from a real socket after Connect, or from the
// inherited sent list after CaptureSends.
class BuyPanelsTest : public RewardWindowsTest {
 protected:
  void SetUp() override {
    RewardWindowsTest::SetUp();
    AddPrefab(kBuyPanelPath, BuyPanel::Describe());
    StartAssets();
    CreateManager();
    // The tests rely on these two values: 100 diamonds cover two attempts at 10 each, and level 10
    // lies below the use level of 12 given to item 2.
    role().zuanshi = 100;
    role().level = 10;
    // Item 2 is usable from level 12, item 3 is a material, item 4 cannot be used.
    auto& items = tables->staticItemPool->datapool;
    // The rows are edited in place. Colour 2 on each of them is what later makes the frame sprite
    // "wupin_2". The loop runs before the extra row is appended, so that row keeps its own canUse
    // value.
    for (StaticItemVo& row : items) {
      row.canUse = row.recordId != 4;
      row.color = 2;
      if (row.recordId == 2) row.useLevel = 12;
      if (row.recordId == 3) row.subType = 2;
    }
    // This row has canUse false like item 4, yet its id makes the panel show the use button
    // without the count picker. ButtonsByKindOfItem checks that difference.
    StaticItemVo silent;
    silent.recordId = 4200003, silent.name = "礼盒", silent.canUse = false;
    items.push_back(silent);
  }
  // The server goes first because, as a member, it would otherwise live on until the fixture is
  // destroyed, after the base class has torn everything down.
  void TearDown() override {
    server.reset();
    RewardWindowsTest::TearDown();
  }

  // Returns null when the panel does not open or has no BuyTimePanel component. An empty goods
  // name selects the attempts wording with the count starting at maxTime; a given name selects the
  // goods wording with the count starting at 1.
  BuyTimePanel* OpenBuyTime(int32_t price, int32_t maxTime, const std::string& goods = "") {
    UiObject opened = Open(PANEL_ID::BuyTimePanel);
    auto* panel = opened ? opened.get()->GetComponent<BuyTimePanel>() : nullptr;
    if (!panel) return nullptr;
    // The callback captures this fixture and appends the count it receives, so a test can tell
    // from bought both whether a purchase ran and how many were chosen.
    panel->CreateConfirm(
        price,
        CallBackFunctionWithObject::Named(nullptr, "bought", [this](const Payload& p) { bought.push_back(p.AsInt()); }),
        maxTime, goods);
    return panel;
  }
  // One frame passes before the component is handed out. Each call builds a further panel, and
  // none is destroyed here.
  BuyPanel* MakeBuyPanel() {
    Engine::GameObject* go = Assets::PrefabRegistry::Instantiate(kBuyPanelPath);
    RunFrames(1);
    return go ? go->GetComponent<BuyPanel>() : nullptr;
  }
  // Only the record id and the count are filled in; the other fields keep their defaults.
  static std::shared_ptr<PackageVo> Stack(int32_t recordId, int32_t num) {
    auto stack = std::make_shared<PackageVo>();
    stack->recordId = recordId, stack->num = num;
    return stack;
  }
  // The server must exist before its port can be copied into DataPool, and both address fields
  // must be set before LinkServer. The connection comes up over several frames, hence the polling.
  // A failed ASSERT here leaves only this helper, so the calling test would still run on.
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>();
    DataPool::instance->logicIp = "127.0.0.1";
    DataPool::instance->logicPort = server->port();
    main->LinkServer(false);
    ASSERT_TRUE(EntryTest::RunUntil([&] { return main->GetNetConnecting(); }));
  }
  // The bag requests the server received.
  std::vector<Json> PackageRequests() const {
    // Parsing without exceptions turns malformed text into a discarded value, which is_object
    // rejects before value() is called on it. The default of -100 keeps objects without a pktId
    // from matching 3. The server pointer must be set, so Connect has to come first.
    std::vector<Json> out;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -100) == 3) out.push_back(j);
    }
    return out;
  }

  // One entry per callback run, in order, holding the purchased count. An empty list means that
  // nothing was bought.
  std::vector<int64_t> bought;
  // Null until Connect creates it; tests that use CaptureSends never set it.
  std::unique_ptr<ScriptedLogicServer> server;
};

// With 3 of 5 attempts used, 5 - 3 = 2 remain, so the panel opens at 2 and asks for 2 * 10 = 20
// diamonds.
TEST_F(BuyPanelsTest, ArenaPurchaseStartsAtTheMostLeftAndStepsWithinOneToIt) {
  role().buyJjcTimes = 3;
  BuyTimePanel* panel = OpenBuyTime(10, 5 - role().buyJjcTimes);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->nowTime, 2);
  EXPECT_EQ(panel->txtDesc->text, "是否花费20钻石购买次数？");
  EXPECT_EQ(panel->txtNum->text, "2");
  struct Step {
    Engine::GameObject* button;
    int32_t count;
  };
  // The steps act on one panel, so each expected count builds on the one before. Add at 2 stays at
  // 2, and the second press of small at 1 stays at 1, which covers both limits.
  for (const Step& s : std::vector<Step>{{panel->btnAdd.Get(), 2},
                                         {panel->btnSmall.Get(), 1},
                                         {panel->btnSmall.Get(), 1},
                                         {panel->btnAdd.Get(), 2},
                                         {panel->btnSmall.Get(), 1},
                                         {panel->btnMax.Get(), 2}}) {
    ASSERT_TRUE(UiObject(s.button).Click());
    EXPECT_EQ(panel->nowTime, s.count);
    EXPECT_EQ(panel->txtNum->text, std::to_string(s.count));
  }
  EXPECT_EQ(panel->txtDesc->text, "是否花费20钻石购买次数？");
}

// Two attempts at 10 cost 20, so 20 diamonds are exactly enough and 19 are one short. The panel
// closes either way.
TEST_F(BuyPanelsTest, OkBuysWhenTheDiamondsCoverItElseTipsAndAlwaysCloses) {
  struct Case {
    int32_t diamonds;
    bool buys;
  };
  for (const Case& c : std::vector<Case>{{20, true}, {19, false}}) {
    SCOPED_TRACE(c.diamonds);
    // Both cases run in the same fixture, so the first purchase must not be left for the second to
    // see.
    bought.clear();
    role().zuanshi = c.diamonds;
    BuyTimePanel* panel = OpenBuyTime(10, 2);
    ASSERT_TRUE(UiObject(panel->btnOK.Get()).Click());
    RunFrames(2);
    EXPECT_EQ(bought, c.buys ? std::vector<int64_t>{2} : std::vector<int64_t>{});
    EXPECT_EQ(Tips(), c.buys ? std::vector<std::string>{} : std::vector<std::string>{"钻石不足。"});
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuyTimePanel));
    // Removes the tips of this case so that Tips() starts empty in the next one. Walking from the
    // last child to the first keeps the remaining indices valid while children go away.
    for (int i = ui->tipsTrans->childCount() - 1; i >= 0; --i)
      Engine::Object::Destroy(ui->tipsTrans->GetChild(i)->gameObject());
    RunFrames(60);
  }
}

// Scripts fill the OK handler by its name in the game.
TEST_F(BuyPanelsTest, AScriptReplacesTheOkHandlerByTheNameBuyTimePanelOK) {
  auto& registry = HotFix::Registry::Instance();
  // Lookup is by exact name: the slot answers to "BuyTimePanel.OK" and not to the longer form.
  EXPECT_TRUE(registry.Find("BuyTimePanel.OKClick").empty());
  std::vector<HotFix::RegisteredSlot*> slots = registry.Find("BuyTimePanel.OK");
  ASSERT_EQ(slots.size(), 1u);
  int calls = 0;
  ASSERT_TRUE(slots[0]->FillDynamic([&calls](std::span<const HotFix::DynamicValue>) {
    ++calls;
    return std::optional<HotFix::DynamicValue>(HotFix::DynamicValue());
  }));
  // The registry is a singleton, so a handler left in it would reach later tests. The destructor
  // also runs when an ASSERT returns early, and because this object is declared after calls, the
  // lambda's reference is dropped before the counter dies.
  struct Clear {
    ~Clear() { HotFix::Registry::Instance().ClearAll(); }
  } clear;
  BuyTimePanel* panel = OpenBuyTime(10, 2);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(UiObject(panel->btnOK.Get()).Click());
  RunFrames(2);
  // The replacement runs instead of the built-in handler: nothing is bought, and the panel stays
  // open because closing was part of what was replaced.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(bought.empty());
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BuyTimePanel));
}

// The 100 diamonds would cover the 20 asked for, so it is the cancel button alone that prevents
// the purchase.
TEST_F(BuyPanelsTest, CancelClosesWithoutBuying) {
  BuyTimePanel* panel = OpenBuyTime(10, 2);
  ASSERT_TRUE(UiObject(panel->btnCancel.Get()).Click());
  RunFrames(2);
  EXPECT_TRUE(bought.empty());
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuyTimePanel));
}

// A maximum of 0 overrides the usual lower limit of 1: the count opens at 0 and neither button
// moves it.
TEST_F(BuyPanelsTest, NothingLeftToBuyIsNoPurchase) {
  BuyTimePanel* panel = OpenBuyTime(10, 0);
  EXPECT_EQ(panel->nowTime, 0);
  for (Engine::GameObject* button : {panel->btnSmall.Get(), panel->btnAdd.Get()}) {
    UiObject(button).Click();
    EXPECT_EQ(panel->nowTime, 0);
  }
  // Clearing the log ties the "no purchase" line to the OK click. The missing tip shows that this
  // path differs from having too few diamonds.
  log->Clear();
  UiObject(panel->btnOK.Get()).Click();
  RunFrames(2);
  EXPECT_TRUE(bought.empty());
  EXPECT_TRUE(Tips().empty());
  EXPECT_TRUE(log->Contains("no purchase"));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuyTimePanel));
}

// The price follows the count: 300 * 1 = 300 at the start and 300 * 8 = 2400 after max.
TEST_F(BuyPanelsTest, TheGoodsFormStartsAtOne) {
  role().zuanshi = 1'000'000;
  BuyTimePanel* panel = OpenBuyTime(300, 8, "体力药水");
  EXPECT_EQ(panel->nowTime, 1);
  EXPECT_EQ(panel->txtNum->text, "1");
  EXPECT_EQ(panel->txtDesc->text, "是否花费300钻石购买1个体力药水");
  UiObject(panel->btnMax.Get()).Click();
  EXPECT_EQ(panel->txtDesc->text, "是否花费2400钻石购买8个体力药水");
  UiObject(panel->btnOK.Get()).Click();
  // No frames are run between the click and this check, so the callback has to run within the
  // click itself.
  EXPECT_EQ(bought, std::vector<int64_t>{8});
}

// The price is 1,000,000,000 * 3 = 3,000,000,000, above the signed 32-bit limit of 2,147,483,647.
// Wrapped to 32 bits it would be -1,294,967,296, which a balance of 2,000,000,000 would seem to
// cover.
TEST_F(BuyPanelsTest, APriceTimesCountBeyondThirtyTwoBitsIsNotEnoughDiamonds) {
  role().zuanshi = 2'000'000'000;
  BuyTimePanel* panel = OpenBuyTime(1'000'000'000, 3);
  EXPECT_EQ(panel->txtDesc->text, "是否花费3000000000钻石购买次数？");
  UiObject(panel->btnOK.Get()).Click();
  RunFrames(2);
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(Tips(), std::vector<std::string>{"钻石不足。"});
}

TEST_F(BuyPanelsTest, UseSendsTheChosenCountOfTheStack) {
  Connect();
  BuyPanel* panel = MakeBuyPanel();
  ASSERT_NE(panel, nullptr);
  panel->Create(Stack(1, 5));
  EXPECT_EQ(panel->txtName->text, "物品1");
  EXPECT_EQ(panel->txtDesc->text, "说明1");
  EXPECT_EQ(panel->txtNum->text, "5");
  EXPECT_EQ(panel->imgColor->spriteName, "wupin_2");
  // The icon is given a count of 1 although the stack holds 5; the held amount appears in txtNum.
  EXPECT_EQ(panel->icon->dropVo->itemNum, 1);
  EXPECT_TRUE(panel->btnUse->activeSelf());
  EXPECT_TRUE(panel->numGroup->activeSelf());
  EXPECT_FALSE(panel->btnLianZhi->activeSelf());
  struct Step {
    Engine::GameObject* button;
    int32_t count;
  };
  // The count opens at 1, so small has no effect at first, and big has none at the full stack of
  // 5. The sequence ends on 3, a value that differs from both the minimum and the maximum, and the
  // request must carry it.
  for (const Step& s : std::vector<Step>{{panel->btnSmall.Get(), 1},
                                         {panel->btnMax.Get(), 5},
                                         {panel->btnBig.Get(), 5},
                                         {panel->btnMin.Get(), 1},
                                         {panel->btnBig.Get(), 2},
                                         {panel->btnBig.Get(), 3}}) {
    ASSERT_TRUE(UiObject(s.button).Click());
    EXPECT_EQ(panel->nowNum, s.count);
    EXPECT_EQ(panel->txtUseNum->text, std::to_string(s.count));
  }
  // Taken before the click because the panel is destroyed after sending. The Ref then tests false,
  // whereas the raw panel pointer must no longer be used.
  Engine::Ref<Engine::GameObject> go(panel->gameObject());
  ASSERT_TRUE(UiObject(panel->btnUse.Get()).Click());
  ASSERT_TRUE(server->WaitFor([&] { return !PackageRequests().empty(); }));
  const Json request = PackageRequests().front();
  EXPECT_EQ(request["operate"], 2);
  EXPECT_EQ(request["recordId"], 1);
  EXPECT_EQ(request["num"], 3);
  RunFrames(2);
  EXPECT_FALSE(go) << "closed after sending";
}

// Sends are captured instead of using a socket. The final check of sent covers both refusals: the
// role at level 10 against item 2's level of 12, and the empty stack.
TEST_F(BuyPanelsTest, UseIsRefusedBelowTheUseLevelAndOutsideTheStack) {
  CaptureSends();
  BuyPanel* panel = MakeBuyPanel();
  panel->Create(Stack(2, 3));
  UiObject(panel->btnUse.Get()).Click();
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"需要角色等级达到12才能使用"});
  EXPECT_TRUE(panel->gameObject()->activeSelf());

  // The same panel is filled again, which works because the level refusal left it open.
  panel->Create(Stack(1, 0));  // an empty stack: the count of 1 is more than is held
  log->Clear();
  UiObject(panel->btnUse.Get()).Click();
  RunFrames(2);
  EXPECT_TRUE(log->Contains("not sent"));
  EXPECT_TRUE(sent.empty());
}

// Item 1 is plainly usable, item 3 adds the refine button through sub-type 2, and item 4 loses
// everything through canUse false. Item 4200003 keeps the use button despite canUse false.
TEST_F(BuyPanelsTest, ButtonsByKindOfItem) {
  struct Case {
    int32_t recordId;
    bool use, picker, refine;
  };
  for (const Case& c : std::vector<Case>{
           {1, true, true, false}, {3, true, true, true}, {4, false, false, false}, {4200003, true, false, false}}) {
    SCOPED_TRACE(c.recordId);
    BuyPanel* panel = MakeBuyPanel();
    panel->Create(Stack(c.recordId, 2));
    EXPECT_EQ(panel->btnUse->activeSelf(), c.use);
    EXPECT_EQ(panel->numGroup->activeSelf(), c.picker);
    EXPECT_EQ(panel->btnLianZhi->activeSelf(), c.refine);
  }
}

TEST_F(BuyPanelsTest, TheSilentItemsSendNothingAndRefineCloses) {
  CaptureSends();
  BuyPanel* panel = MakeBuyPanel();
  panel->Create(Stack(4200003, 2));
  UiObject(panel->btnUse.Get()).Click();
  RunFrames(2);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  Engine::Ref<Engine::GameObject> go(panel->gameObject());
  // BtnClick is called directly because the refine button is not shown for this item.
  panel->BtnClick(panel->btnLianZhi.Get());
  RunFrames(2);
  EXPECT_FALSE(go);
}

TEST_F(BuyPanelsTest, ARewardTextShowsTheResourceNameAndDescription) {
  BuyPanel* panel = MakeBuyPanel();
  // The fields are type, id and count, so this is 500 of type 3. A reward text is for display
  // only, hence the hidden buttons and picker.
  panel->Create(std::string("3|0|500"));
  EXPECT_EQ(panel->txtName->text, "钻石");
  EXPECT_EQ(panel->txtDesc->text, "用于抽取伙伴及购买各种钻石商品。");
  EXPECT_EQ(panel->txtNum->text, "500");
  EXPECT_TRUE(panel->icon->gameObject()->activeSelf());
  for (Engine::GameObject* hidden : {panel->btnUse.Get(), panel->btnLianZhi.Get(), panel->numGroup.Get()})
    EXPECT_FALSE(hidden->activeSelf());

  // The panel is reused: the count moves from 500 to 5 while the name reads as before.
  panel->Create(std::string("2|0|5"));  // a type without a fixed text
  EXPECT_EQ(panel->txtName->text, "钻石");
  EXPECT_EQ(panel->txtNum->text, "5");

  log->Clear();
  // Text without separators yields no reward. The panel logs it, hides the icon and leaves the
  // earlier name and count of 5 standing.
  panel->Create(std::string("钻石"));
  EXPECT_TRUE(log->Contains("no reward item"));
  EXPECT_EQ(panel->txtName->text, "钻石");
  EXPECT_EQ(panel->txtNum->text, "5");
  EXPECT_FALSE(panel->icon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
