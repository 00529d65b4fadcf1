// The tier rows of a set and the activation popup: the settled look a row keeps until its
// activation plays, replays after HandZhiKong, star tiers that need every member, and the texts
// (special text, the sign of code 110) in the row and in the popup.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/TimeLine.h"
#include "core/defines/AttributeDefine.h"
#include "features/collections/exhibits/ExhibitsFixture.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Draws the tier rows of one set on the set screen and the same tiers in the activation popup.
// Each test fills tables and owned exhibits first, then calls Start and OpenSet, because Row reads
// the bars off the open screen. A row keeps two things apart: `active`, the computed state, and
// the pair of objects that show it. The two may differ until PlayAnim has run its course, so the
// tests check them separately.
class ChenLiePinStarAttBar2Test : public ExhibitsTest {
 protected:
  // Set 1 of 501 and 502: the collection tier and a star tier at level 3 ("1星").
  void Set(std::string spec = "") {
    for (int32_t id : {501, 502}) {
      AddExhibit(id, 1, 1);
      AddLadder(id);
    }
    AddTier(1, {501, 502}, 0, 0, {AttributeVo(kAttack, 5)});
    // Rows come out in the order the tiers are added, not by level: this one is Row(1), and a
    // level 1 tier added after it is Row(2).
    AddTier(1, {501, 502}, 3, 1, {AttributeVo(AttributeDefine::PVP_Week_Reward_Up, 5), AttributeVo(kHp, 50)}, 1,
            std::move(spec));
  }
  ChenLiePinStarAttBar2* Row(size_t k) const { return SetScreen()->starBars.at(k).Get(); }
  static bool ShowsActive(const ChenLiePinStarAttBar2& row) {
    // Both objects are read, so a row with the two on together, or both off, does not count as
    // active.
    return row.objActive->activeSelf() && !row.objInActive->activeSelf();
  }
  static size_t Pending() { return TimeLine::GetInstance()->Count(); }
};

TEST_F(ChenLiePinStarAttBar2Test, ARowThatJustBecameActiveWaitsForItsAnimationAndPlaysItOnce) {
  Set();
  Own(501, 0);
  Start();
  OpenSet(1);
  ChenLiePinStarAttBar2& row = *Row(0);
  EXPECT_FALSE(row.active);
  EXPECT_FALSE(ShowsActive(row));
  // The second member arrives: redrawn with the settled state, still inactive.
  Own(502, 0);
  // UpdateVo has to come before Create, which takes the row's state from the updated set. `active`
  // then turns true while the objects keep the inactive look.
  SetOf(1)->UpdateVo();
  row.Create(SetOf(1), row.staticChenLiePinTaoZhuangVo, true);
  EXPECT_TRUE(row.active);
  EXPECT_FALSE(ShowsActive(row));
  // TimeLine is one shared instance that may hold other entries, so the count is compared with a
  // value taken just before PlayAnim, not with zero.
  const size_t before = Pending();
  row.PlayAnim();
  EXPECT_EQ(Pending(), before + 1);
  RunFrames(20);  // 1/3 s of the 0.5 s
  EXPECT_FALSE(ShowsActive(row));
  RunFrames(15);
  EXPECT_TRUE(ShowsActive(row));
  EXPECT_EQ(row.txtAtt->color, row.colorActive);
  row.PlayAnim();
  EXPECT_EQ(Pending(), before) << "a second PlayAnim plays nothing";
}

TEST_F(ChenLiePinStarAttBar2Test, InactiveAndSettledRowsPlayNothingAndHandZhiKongReplays) {
  Set();
  Own(501, 0);
  Own(502, 0);
  Start();
  OpenSet(1);
  ChenLiePinStarAttBar2& settled = *Row(0);
  ChenLiePinStarAttBar2& inactive = *Row(1);
  ASSERT_TRUE(settled.active);
  EXPECT_TRUE(ShowsActive(settled));
  EXPECT_FALSE(inactive.active);
  const size_t before = Pending();
  settled.PlayAnim();
  inactive.PlayAnim();
  EXPECT_EQ(Pending(), before);
  settled.HandZhiKong();
  settled.PlayAnim();
  EXPECT_EQ(Pending(), before + 1) << "the activation plays again";
  settled.FinishEft();
  EXPECT_EQ(Pending(), before);
}

// minStar is 0 both with a member missing and with all members at level 0, so the level alone
// cannot settle Row(0), whose tier asks for level 0. The missing 502 must keep it inactive.
TEST_F(ChenLiePinStarAttBar2Test, OneMissingMemberKeepsEveryStarTierInactive) {
  Set();
  AddTier(1, {501, 502}, 1, 1, {AttributeVo(kAttack, 1)});
  Own(501, 5);  // far past both star tiers; 502 is missing
  Start();
  OpenSet(1);
  EXPECT_EQ(SetOf(1)->minStar, 0);
  EXPECT_FALSE(Row(0)->active);
  EXPECT_FALSE(Row(1)->active);
  EXPECT_FALSE(Row(2)->active);
}

// With both members at level 0 the collection tier is met (0 against 0) and the level 1 tier is
// not (0 against 1). The popup must show its star group from level 1, not just from level 3.
TEST_F(ChenLiePinStarAttBar2Test, ATierOfLevelOneIsAStarTierInRowAndPopup) {
  Set();
  AddTier(1, {501, 502}, 1, 1, {AttributeVo(kAttack, 1)});
  Own(501, 0);
  Own(502, 0);  // every member, both below level 1
  Start();
  OpenSet(1);
  EXPECT_TRUE(Row(0)->active) << "the collection tier";
  EXPECT_FALSE(Row(2)->active);
  EXPECT_EQ(Row(2)->txtAtt->text, "1星套装：" + AITool::GetAttributeDesc(kAttack) + "+1");
  UiObject popup = Open(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  auto* jiHuo = ui->GetPanelComponentById<ChenLiePinTaoZhuangJiHuoPanel>(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  ASSERT_NE(jiHuo, nullptr);
  jiHuo->Create(SetOf(1), Row(2)->staticChenLiePinTaoZhuangVo);
  EXPECT_TRUE(popup.Find("objJiHuo").Active());
  EXPECT_FALSE(popup.Find("objKaiQi").Active());
}

TEST_F(ChenLiePinStarAttBar2Test, TheRowLeavesCode110UnsignedAndThePopupSignsIt) {
  Set();
  Own(501, 0);
  Start();
  OpenSet(1);
  const std::string name110 = AITool::GetAttributeDesc(AttributeDefine::PVP_Week_Reward_Up);
  const std::string hp = AITool::GetAttributeDesc(kHp);
  EXPECT_EQ(Row(1)->txtAtt->text, "1星套装：" + name110 + "5%，" + hp + "+50");
  EXPECT_EQ(Row(0)->txtAtt->text, "套装集齐：" + AITool::GetAttributeDesc(kAttack) + "+5");
  UiObject popup = Open(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  auto* jiHuo = ui->GetPanelComponentById<ChenLiePinTaoZhuangJiHuoPanel>(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  ASSERT_NE(jiHuo, nullptr);
  jiHuo->Create(SetOf(1), Row(1)->staticChenLiePinTaoZhuangVo);
  EXPECT_EQ(popup.Find("txtAtt").Text(), name110 + "+5%，" + hp + "+50");
  EXPECT_TRUE(popup.Find("objJiHuo").Active());
  EXPECT_FALSE(popup.Find("objKaiQi").Active());
  // The same popup is filled a second time, now with the collection tier, so Create has to switch
  // one group off as well as the other on.
  jiHuo->Create(SetOf(1), Row(0)->staticChenLiePinTaoZhuangVo);
  EXPECT_TRUE(popup.Find("objKaiQi").Active());
  EXPECT_FALSE(popup.Find("objJiHuo").Active());
}

// The text stands alone in both places, without the "1星套装：" prefix or the attribute list, though
// the tier still carries two bonuses.
TEST_F(ChenLiePinStarAttBar2Test, ASpecialTextReplacesTheRequirementInRowAndPopup) {
  Set("每日额外钻石");
  Own(501, 0);
  Start();
  OpenSet(1);
  EXPECT_EQ(Row(1)->txtAtt->text, "每日额外钻石");
  Open(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  auto* jiHuo = ui->GetPanelComponentById<ChenLiePinTaoZhuangJiHuoPanel>(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  ASSERT_NE(jiHuo, nullptr);
  jiHuo->Create(SetOf(1), Row(1)->staticChenLiePinTaoZhuangVo);
  EXPECT_EQ(jiHuo->txtAtt->text, "每日额外钻石");
}

}  // namespace
}  // namespace Veyrun::Testing
