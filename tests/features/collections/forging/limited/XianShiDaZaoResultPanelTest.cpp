// The limited forging set views: the details and a won set at star 0 and 25 by the check box, the
// star sprites by stage, the summed attributes in bars of two, the tier rows, the failure's count
// and closing, the same screen under the task reward id, and bad sets and drop lists.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/forging/limited/LimitedForgingFixture.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// Checks the views that show a set: the details, the result of a forge, the task reward and the
// full-star preview. OpenDetails hands over a set id, while OpenResult hands over a drop list and
// a set row, and both run a few frames so the view has drawn. Stars, Shown and Bars turn the
// widgets into plain values to compare. Changes to the star table are made before a screen opens.
class XianShiDaZaoResultPanelTest : public LimitedForgingTest {
 protected:
  // Opens the result screen under the given id and fills it. The same component serves the forge
  // result and the task reward, so the id is a parameter. A set without a row is passed on as
  // null, and nothing is filled if the component is not found.
  UiObject OpenResult(const std::string& drops, int32_t set = kFeatured,
                      int32_t id = PANEL_ID::XianShiDaZaoResultPanel) {
    UiObject screen = Open(id);
    if (XianShiDaZaoResultPanel* r = Result(id)) {
      const StaticChenLiePinTaoZhuangPool& pool = *tables->staticChenLiePinTaoZhuangPool;
      const StaticChenLiePinTaoZhuangVo* row = pool.GetStaticDataVo(set);
      r->Create(DropVo::GetList(drops), row ? pool.Hold(row) : nullptr);
    }
    RunFrames(3);
    return screen;
  }
  UiObject OpenDetails(int32_t set) {
    UiObject screen = Open(PANEL_ID::XianShiDaZaoCLPShowSXPanel);
    if (auto* d = ui->GetPanelComponentById<XianShiDaZaoCLPShowSXPanel>(PANEL_ID::XianShiDaZaoCLPShowSXPanel))
      d->Create(set);
    RunFrames(3);
    return screen;
  }
  // Gives the sprite names of the five stars in order, which lets a test compare the colours and
  // their places at once.
  static std::vector<std::string> Stars(const UiObject& item) {
    std::vector<std::string> out;
    for (int k = 0; k < 5; ++k) out.push_back(item.Find("stars/star" + std::to_string(k)).SpriteName());
    return out;
  }
  // Counts the active children among the first n numbered ones. For attribute bars it looks one
  // level deeper, since the numbered holder stays active when its bar is hidden.
  static int Shown(const UiObject& screen, const std::string& group, const std::string& prefix, int n) {
    int shown = 0;
    // A bar hides its own object under its holder.
    const std::string inner = prefix == "att" ? "/HeroCommonAttsBar" : "";
    for (int k = 0; k < n; ++k) shown += screen.Find(group + "/" + prefix + std::to_string(k) + inner).Active();
    return shown;
  }
  // The attributes of the shown bars, as "code:value" in order; "-" for an empty place.
  static std::vector<std::string> Bars(XianShiDaZaoSetView& view) {
    std::vector<std::string> out;
    for (const auto& ref : view.attBars) {
      CommonShuXingBar* bar = ref.Get();
      // Hidden bars add nothing, while a shown bar adds two entries. Seven attributes thus give
      // eight entries, the last of them "-".
      if (!bar || !bar->gameObject()->activeSelf()) continue;
      for (const auto* cell : {&bar->cell0, &bar->cell1}) {
        const bool shown = cell->Get() && cell->Get()->gameObject()->activeSelf();
        out.push_back(shown ? cell->Get()->txtAtt->text + ":" + cell->Get()->txtValue->text : "-");
      }
    }
    return out;
  }
  // Edits the row for one exhibit and star level in the loaded table, leaving the other levels
  // alone. Without a matching row nothing changes.
  void SetStage(int32_t id, int32_t level, int32_t lLevel) {
    for (StaticChenLiePinStarVo& row : tables->staticChenLiePinStarPool->datapool)
      if (row.id == id && row.level == level) row.lLevel = lLevel;
  }
};

// Walks the check box from ticked to unticked and back, and looks at the stars, the sums and the
// tier rows after each step. Ticked means star 0, unticked means star 25.
TEST_F(XianShiDaZaoResultPanelTest, StarZeroIsGreyWithStarZeroAttributesAndUntickingShowsStar25WithItsTiers) {
  Start();
  UiObject screen = OpenDetails(kFeatured);
  auto* details = ui->GetPanelComponentById<XianShiDaZaoCLPShowSXPanel>(PANEL_ID::XianShiDaZaoCLPShowSXPanel);
  EXPECT_EQ(screen.Find("txtTaoZhuangName").Text(), "套装7");
  EXPECT_EQ(screen.Find("txtShotDesc").Text(), "短7");
  EXPECT_TRUE(details->checkBoxSel->Selected());
  EXPECT_EQ(details->nowShowStar, 0);
  for (int k = 0; k < 4; ++k) {
    UiObject item = screen.Find("itemList/item" + std::to_string(k));
    EXPECT_EQ(item.Find("txtName").Text(), "陈列品" + std::to_string(701 + k));
    EXPECT_EQ(Stars(item), std::vector<std::string>(5, "TY_xinghui"));
    EXPECT_EQ(item.Find("imgColor").SpriteName(), "CHENLIEPINXUANZE_92") << "set 7's exhibits are colour 4";
  }
  // Four members at star 0: attack 1 and hp 10 each, in one bar.
  const std::vector<std::string> star0 = Bars(*details);
  ASSERT_EQ(star0.size(), 2u);
  // The cell's text holds more than the number, so the test looks for the sum inside it: 4 x 1 = 4
  // for attack and 4 x 10 = 40 for hp.
  EXPECT_NE(star0[0].find("4"), std::string::npos) << star0[0];
  EXPECT_NE(star0[1].find("40"), std::string::npos) << star0[1];
  EXPECT_EQ(Shown(screen, "containerBottom/starBars", "starBar", 6), 2) << "the set's two tiers";
  // The tier rows are judged by the star being shown, not by what the player owns.
  EXPECT_FALSE(details->starBars[1]->active) << "the star-25 tier is off at star 0";
  EXPECT_TRUE(details->starBars[1]->setLast);

  ASSERT_TRUE(screen.Find("checkBoxSel").Click());
  RunFrames(3);
  EXPECT_EQ(details->nowShowStar, 25);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(Stars(screen.Find("itemList/item" + std::to_string(k))), std::vector<std::string>(5, "TY_xingjin"));
  const std::vector<std::string> star25 = Bars(*details);
  ASSERT_EQ(star25.size(), 2u);
  // At star 25 each member gives attack 10 and hp 100, so the four add up to 40 and 400.
  EXPECT_NE(star25[0].find("40"), std::string::npos) << star25[0];
  EXPECT_NE(star25[1].find("400"), std::string::npos) << star25[1];
  EXPECT_TRUE(details->starBars[1]->active) << "the tiers see every member at star 25";
  EXPECT_FALSE(details->starBars[1]->setLast) << "at star 25 a tier row does not remember its last state";

  // Ticking again must bring back the star 0 state, including the tier row's memory of its last
  // state.
  ASSERT_TRUE(screen.Find("checkBoxSel").Click());
  RunFrames(3);
  EXPECT_EQ(details->nowShowStar, 0);
  EXPECT_TRUE(details->starBars[1]->setLast);
}

// Stages above five turn stars red from the left: stage 7 gives 7 - 5 = 2 red and leaves three
// gold. Up to five, the stage is the number of gold stars, so stage 3 leaves two grey.
TEST_F(XianShiDaZaoResultPanelTest, TheStageOfTheStarRowLightsRedAboveFiveGoldUpToFiveAndGreyAtZero) {
  struct Case {
    int32_t lLevel;
    std::vector<std::string> stars;
  };
  const std::string r = "TY_xinghong", g = "TY_xingjin", n = "TY_xinghui";
  const Case cases[] = {{7, {r, r, g, g, g}}, {5, {g, g, g, g, g}}, {3, {g, g, g, n, n}}, {0, {n, n, n, n, n}}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lLevel);
    // Only the first member's star 25 row is changed, so only the first item is compared.
    SetStage(701, 25, c.lLevel);
    UiObject screen = OpenDetails(kFeatured);
    ASSERT_TRUE(screen.Find("checkBoxSel").Click());
    RunFrames(3);
    EXPECT_EQ(Stars(screen.Find("itemList/item0")), c.stars);
    // A new screen starts with the box ticked again, so a single tap shows star 25 in every case.
    ui->Destroy(PANEL_ID::XianShiDaZaoCLPShowSXPanel);
    RunFrames(60);
  }
}

// Eight attributes from four members become seven, because code 10 appears twice and is added up.
// Seven at two to a bar need four bars, so the fifth of the view's bars has to hide.
TEST_F(XianShiDaZaoResultPanelTest, SevenMergedAttributesFillFourBarsTheLastWithOneAndTheSurplusBarHides) {
  // At star 25 the members give codes 10..16, one of them (10) twice.
  const std::vector<std::vector<AttributeVo>> atts{{AttributeVo(10, 1), AttributeVo(11, 2)},
                                                   {AttributeVo(12, 3), AttributeVo(13, 4)},
                                                   {AttributeVo(14, 5), AttributeVo(10, 6)},
                                                   {AttributeVo(15, 7), AttributeVo(16, 8)}};
  // The member's place is taken from its id: 701 / 100 is 7, the set, and 701 % 100 - 1 is 0, the
  // first list. Member 703 gets the third list, which holds the second code 10.
  for (StaticChenLiePinStarVo& row : tables->staticChenLiePinStarPool->datapool)
    if (row.level == 25 && row.id / 100 == kFeatured) row.atts = atts[static_cast<size_t>(row.id % 100 - 1)];
  Start();
  UiObject screen = OpenDetails(kFeatured);
  ASSERT_TRUE(screen.Find("checkBoxSel").Click());
  RunFrames(3);
  auto* details = ui->GetPanelComponentById<XianShiDaZaoCLPShowSXPanel>(PANEL_ID::XianShiDaZaoCLPShowSXPanel);
  EXPECT_EQ(Shown(screen, "containerBottom/attBars", "att", 5), 4);
  const std::vector<std::string> bars = Bars(*details);
  ASSERT_EQ(bars.size(), 8u);
  EXPECT_EQ(bars.back(), "-") << "the fourth bar holds one attribute";
  EXPECT_EQ(bars[0], "生命:+7") << "code 10 added: 1 + 6, first seen first";
  // Two entries belong to each bar, so entry 2 opens the second bar. It is the third code seen,
  // 12, with its value of 3.
  EXPECT_EQ(bars[2], "攻击:+3");
}

// Reaches star 25 through the check box of the won set. The stars and sums are compared with
// worked values first, since the recorded dump alone could not tell whether they are right.
TEST_F(XianShiDaZaoResultPanelTest, AWonSetShowsItsExhibitsAtStar25WhenUntickedAsRecorded) {
  Start();
  UiObject screen = OpenResult(WonSet(kFeatured));
  EXPECT_TRUE(screen.Find("groupSucess").Active());
  EXPECT_FALSE(screen.Find("groupFail").Active());
  EXPECT_EQ(screen.Find("groupSucess/txtName").Text(), "套装7");
  // A success does not switch on closing by the background, unlike a failure or an empty result.
  EXPECT_FALSE(Result()->closeable) << "a won set keeps the asset's setting";
  ASSERT_TRUE(screen.Find("groupSucess/checkBoxSel").Click());
  RunFrames(3);
  // Hand-worked: four members at star 25 (stage 5: five gold stars), attack 10 and hp 100 each.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(Stars(screen.Find("groupSucess/itemList/item" + std::to_string(k))),
              std::vector<std::string>(5, "TY_xingjin"));
  const std::vector<std::string> bars = Bars(*Result());
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_NE(bars[0].find("40"), std::string::npos) << bars[0];
  EXPECT_NE(bars[1].find("400"), std::string::npos) << bars[1];
  // Recorded from the screen's own output: it only detects a change of the stars and bars.
  ExpectDump(screen.Find("groupSucess"), "features/collections/XianShiDaZaoResultPanel-won-set-star25.txt");
}

TEST_F(XianShiDaZaoResultPanelTest, AFailureShowsTheCountAndClosesByTheBackground) {
  // The effect is registered before the screen asks for it. It has a child so that the layer check
  // below covers more than the root.
  AddPrefab(XianShiDaZaoResultPanel::kFailEffect, Prefab::Node("Fx").Children({Prefab::Node("sparks")}));
  Start();
  // The last number of the drop is its count, shown below as x30.
  UiObject screen = OpenResult("5|9999|30");
  // The effect is loaded apart from the screen's own content, so the test waits until it hangs
  // under its holder before taking child 0.
  ASSERT_TRUE(RunUntil([&] { return Result()->tsEft->childCount() == 1; }));
  // This local hides the fixture's ui for the rest of the test, so screens cannot be reached
  // through that name below.
  const int ui = Engine::LayerMask::NameToLayer("UI");
  Engine::Transform* effect = Result()->tsEft->GetChild(0);
  EXPECT_EQ(effect->gameObject()->layer(), ui);
  EXPECT_EQ(effect->GetChild(0)->gameObject()->layer(), ui) << "the effect's children move too";
  EXPECT_TRUE(screen.Find("groupFail").Active());
  EXPECT_FALSE(screen.Find("groupSucess").Active());
  EXPECT_EQ(screen.Find("groupFail/txtNum").Text(), "x30");
  EXPECT_TRUE(Result()->closeable);
  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::XianShiDaZaoResultPanel); }));
}

// Both screens show the same set and drops, so their success groups must give the same dump, down
// to the last child. The first dump is taken as text before its screen is destroyed.
TEST_F(XianShiDaZaoResultPanelTest, TheTaskRewardScreenShowsAWonSetExactlyAsAForgingSuccess) {
  Start();
  UiObject forged = OpenResult(WonSet(kFeatured));
  const std::string forgedDump = forged.Find("groupSucess").Dump();
  ui->Destroy(PANEL_ID::XianShiDaZaoResultPanel);
  RunFrames(60);
  UiObject won = OpenResult(WonSet(kFeatured), kFeatured, PANEL_ID::XianShiDaZaoTaskRewardPanel);
  ASSERT_TRUE(won);
  EXPECT_EQ(won.Find("groupSucess").Dump(), forgedDump);
}

// Set 9 has three members where the view has four places. The names come from the set's own row
// and can be shown, but the items, stars and sums are left as they were.
TEST_F(XianShiDaZaoResultPanelTest, ASetWithoutFourMemberRowsKeepsItsViewButShowsItsNames) {
  Start();
  UiObject screen = OpenDetails(kFeatured);
  auto* details = ui->GetPanelComponentById<XianShiDaZaoCLPShowSXPanel>(PANEL_ID::XianShiDaZaoCLPShowSXPanel);
  // Taken while set 7 is fully shown, so that any item or bar touched by the later call would show
  // as a difference.
  const std::string before = screen.Find("itemList").Dump() + screen.Find("containerBottom").Dump();
  Engine::LogRecorder log;
  // Fills the open screen a second time instead of opening a new one, because a kept view can only
  // be seen if there was one before.
  details->Create(kShort);
  RunFrames(3);
  EXPECT_EQ(screen.Find("txtTaoZhuangName").Text(), "套装9");
  EXPECT_EQ(screen.Find("txtShotDesc").Text(), "短9");
  EXPECT_EQ(screen.Find("itemList").Dump() + screen.Find("containerBottom").Dump(), before);
  EXPECT_TRUE(log.Contains("set 9 has 3 member rows, not 4"));

  UiObject result = OpenResult(WonSet(kShort), kShort);
  EXPECT_EQ(result.Find("groupSucess/txtName").Text(), "套装9");
  // This result screen is new and has no earlier set to keep, so the check is that no member of
  // set 9 was written into it.
  EXPECT_FALSE(result.Find("groupSucess/itemList/item0/txtName").Text().starts_with("陈列品9"));
}

// With no drops the result is neither a success nor a failure, so both groups stay hidden. Closing
// has to be allowed, or the player would be left on an empty screen.
TEST_F(XianShiDaZaoResultPanelTest, AResultWithoutDropsShowsNothingAndCanBeClosed) {
  Start();
  Engine::LogRecorder log;
  UiObject screen = OpenResult("");
  EXPECT_TRUE(log.Contains("a result without drops"));
  EXPECT_FALSE(screen.Find("groupSucess").Active());
  EXPECT_FALSE(screen.Find("groupFail").Active());
  EXPECT_TRUE(Result()->closeable);
  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::XianShiDaZaoResultPanel); }));
}

// The preview is built from its own description without a screen around it, so this test creates
// the object, fills it and removes it by itself. It has no check box step: star 25 shows at once.
TEST_F(XianShiDaZaoResultPanelTest, TheFullStarPreviewShowsTheSetTextsAndItsFourExhibitsAtStar25) {
  Start();
  const Prefab::Node description = XianShiDaZaoCLPZJPanel::Describe();
  Engine::GameObject* go = Prefab::Build::Tree(description.name(), description, nullptr);
  ASSERT_NE(go, nullptr);
  auto* preview = go->GetComponent<XianShiDaZaoCLPZJPanel>();
  ASSERT_NE(preview, nullptr);
  const StaticChenLiePinTaoZhuangPool& pool = *tables->staticChenLiePinTaoZhuangPool;
  // Create takes a held table row, as the result screen does, and not a set id as the details do.
  preview->Create(pool.Hold(pool.GetStaticDataVo(kFeatured)));
  UiObject screen(go);
  EXPECT_EQ(screen.Find("txtTaoZhuangName").Text(), "套装7");
  EXPECT_EQ(screen.Find("txtShotDesc").Text(), "短7");
  EXPECT_EQ(screen.Find("txtDesc").Text(), "长7");
  for (int k = 0; k < 4; ++k) {
    UiObject item = screen.Find("itemList/item" + std::to_string(k));
    EXPECT_EQ(item.Find("txtName").Text(), "陈列品" + std::to_string(701 + k));
    EXPECT_EQ(Stars(item), std::vector<std::string>(5, "TY_xingjin"));
  }
  // The object has no parent and was not opened through the ui, so no screen would remove it. The
  // frame afterwards lets the destruction take effect before the fixture ends.
  Engine::Object::Destroy(go);
  RunFrames(1);
}

}  // namespace
}  // namespace Veyrun::Testing
