// The bag's use panel: the use request as a logic-server stand-in on a real socket receives it,
// the level advice, the buttons by kind of item and a reward text.

#include "BuyPanelsFixture.h"

namespace Veyrun::Testing {
namespace {

// Follows one use from the picker to the request on the wire. The large number shows the whole
// stack of 5, while the icon is given a count of 1.
TEST_F(BuyPanelsTest, UseSendsTheChosenCountOfTheStack) {
  Connect();
  BuyPanel* panel = MakeBuyPanel();
  ASSERT_NE(panel, nullptr);
  panel->Create(Stack(1, 5));
  EXPECT_EQ(panel->txtName->text, "物品1");
  EXPECT_EQ(panel->txtDesc->text, "说明1");
  EXPECT_EQ(panel->txtNum->text, "5");
  EXPECT_EQ(panel->imgColor->spriteName, "wupin_2");
  EXPECT_EQ(panel->icon->dropVo->itemNum, 1);
  EXPECT_TRUE(panel->btnUse->activeSelf());
  EXPECT_TRUE(panel->numGroup->activeSelf());
  EXPECT_FALSE(panel->btnLianZhi->activeSelf());
  struct Step {
    Engine::GameObject* button;
    int32_t count;
  };
  // The count stays between 1 and the stack size: minus at 1 stays at 1, and plus at 5 stays at 5.
  // The steps end on 3, a value that differs from both limits, so the request checked below must
  // carry the chosen count.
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
  Engine::Ref<Engine::GameObject> go(panel->gameObject());
  ASSERT_TRUE(UiObject(panel->btnUse.Get()).Click());
  // The request travels over a real socket, so it is awaited before the first one is read.
  ASSERT_TRUE(server->WaitFor([&] { return !PackageRequests().empty(); }));
  const Json request = PackageRequests().front();
  EXPECT_EQ(request["operate"], 2);
  EXPECT_EQ(request["recordId"], 1);
  EXPECT_EQ(request["num"], 3);
  RunFrames(2);
  EXPECT_FALSE(go) << "closed after sending";
}

// Two refusals with different outcomes. Item 2 needs level 12 and the role has 10, so the player
// gets a tip; a count above the stack is only logged. Neither sends anything or depends on a
// server, as sends are captured.
TEST_F(BuyPanelsTest, UseIsRefusedBelowTheUseLevelAndOutsideTheStack) {
  CaptureSends();
  BuyPanel* panel = MakeBuyPanel();
  panel->Create(Stack(2, 3));
  UiObject(panel->btnUse.Get()).Click();
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"需要角色等级达到12才能使用"});
  EXPECT_TRUE(panel->gameObject()->activeSelf());

  panel->Create(Stack(1, 0));  // an empty stack: the count of 1 is more than is held
  log->Clear();
  UiObject(panel->btnUse.Get()).Click();
  RunFrames(2);
  EXPECT_TRUE(log->Contains("not sent"));
  EXPECT_TRUE(sent.empty());
}

// Item 1 is an ordinary usable item, item 3 a material that adds the refine button, and item 4
// cannot be used and shows nothing. 4200003 is marked unusable in its row yet shows the use
// button, without the count picker.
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
  // The refine button is hidden for this item, so the handler is called directly with it.
  panel->BtnClick(panel->btnLianZhi.Get());
  RunFrames(2);
  EXPECT_FALSE(go);
}

TEST_F(BuyPanelsTest, ARewardTextShowsTheResourceNameAndDescription) {
  BuyPanel* panel = MakeBuyPanel();
  // The text's first field is the type and its third the amount, which gives 500 here.
  panel->Create(std::string("3|0|500"));
  EXPECT_EQ(panel->txtName->text, "钻石");
  EXPECT_EQ(panel->txtDesc->text, "用于抽取伙伴及购买各种钻石商品。");
  EXPECT_EQ(panel->txtNum->text, "500");
  EXPECT_TRUE(panel->icon->gameObject()->activeSelf());
  for (Engine::GameObject* hidden : {panel->btnUse.Get(), panel->btnLianZhi.Get(), panel->numGroup.Get()})
    EXPECT_FALSE(hidden->activeSelf());

  // The name is not cleared for such a type, so the one from the previous call remains while the
  // number changes to 5.
  panel->Create(std::string("2|0|5"));  // a type without a fixed text
  EXPECT_EQ(panel->txtName->text, "钻石");
  EXPECT_EQ(panel->txtNum->text, "5");

  log->Clear();
  // Text that does not parse changes neither name nor number. It is logged, and only the icon is
  // hidden.
  panel->Create(std::string("钻石"));
  EXPECT_TRUE(log->Contains("no reward item"));
  EXPECT_EQ(panel->txtName->text, "钻石");
  EXPECT_EQ(panel->txtNum->text, "5");
  EXPECT_FALSE(panel->icon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
