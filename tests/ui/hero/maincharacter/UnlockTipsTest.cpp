// The unlock tips (2025) paged through by their close button, and the rank-target tip (425)
// with its progress bar, stars and claim.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/collections/ChengJiuModel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "ui/common/widgets/SelfProgressBar.h"
#include "ui/hero/maincharacter/MainCharactorFixture.h"
#include "ui/hero/mainskill/MainSkillBar.h"
#include "ui/hero/maincharacter/OpenSystemTipPanel.h"
#include "ui/hero/maincharacter/WeiJieTargetTipPanel.h"

namespace Veyrun::Testing {
namespace {

// Builds the same three inputs the rank-up result hands over, so the paging can be tested without
// playing that screen. An empty list or a rank of 0 leaves that kind out.
class OpenSystemTipTest : public MainCharactorTest {
 protected:
  // Opened and filled as the rank-up result does.
  OpenSystemTipPanel* OpenTip(const std::vector<int32_t>& skills, const std::vector<int32_t>& systems, int32_t slotAt,
                              int32_t nextSlotAt) {
    std::vector<SkillMainLevelVo> skillVos;
    for (int32_t id : skills) {
      SkillMainLevelVo vo;
      vo.templateId = id, vo.level = 1, vo.open = true;
      skillVos.push_back(vo);
    }
    std::vector<std::shared_ptr<const StaticSystemOpenVo>> systemVos;
    for (int32_t id : systems)
      systemVos.push_back(tables->staticSystemOpenPool->Hold(tables->staticSystemOpenPool->GetStaticDataVo(id)));
    auto* ranks = tables->staticZhuJueWeiJiePool.get();
    // Hold turns the table's raw row into the shared pointer the tip takes. A level of 0 stands
    // for no rank and gives null.
    auto now = slotAt ? ranks->Hold(ranks->GetStaticDataVo(slotAt)) : nullptr;
    auto next = nextSlotAt ? ranks->Hold(ranks->GetStaticDataVo(nextSlotAt)) : nullptr;
    OpenSystemTipPanel* tip = nullptr;
    ui->CreateAsync(PANEL_ID::OpenSystemTipPanel, [&](Engine::GameObject* go) {
      tip = go ? go->GetComponent<OpenSystemTipPanel>() : nullptr;
      if (!tip) return;
      // The Init calls come before Show, which puts up the first page from what they stored. A
      // kind that was not given is never initialised, so its page is skipped. InitBuZhen may get a
      // null next rank, meaning no further slot is to come.
      if (!skillVos.empty()) tip->InitSkill(skillVos);
      if (!systemVos.empty()) tip->InitSystem(systemVos);
      if (now) tip->InitBuZhen(now, next);
      tip->Show();
    });
    EXPECT_TRUE(RunUntil([&] { return tip != nullptr; }, 60));
    RunFrames(1);
    screen = tip ? UiObject(tip->gameObject()) : UiObject();
    return tip;
  }
  // The page on show: "skill", "system", "slot" or "" for none.
  std::string Page(OpenSystemTipPanel& tip) const {
    // Names are joined, so two pages left on together give "skillsystem" and fail a comparison
    // with either name.
    std::string shown;
    for (auto [name, page] : {std::pair{"skill", &tip.objSkill}, {"system", &tip.objSystem}, {"slot", &tip.objBuZhen}})
      if (page->Get()->activeSelf()) shown += name;
    return shown;
  }
  UiObject screen;
};

TEST_F(OpenSystemTipTest, SkillsThenSystemsThenTheSlotOnePageEachAndTheFourthTapCloses) {
  System(61, "竞技场", 8, 0, true, false);
  Rank(8).openParams = {{6, 3}};
  Rank(12).openParams = {{6, 4}};
  Start();
  // Show already puts up the first skill, so three taps lead through the second skill, the system
  // and the slot, and a fourth closes. Two skills share one page object, which is why Page reads
  // "skill" both before and after the first tap.
  OpenSystemTipPanel* tip = OpenTip({60001, 60002}, {61}, 8, 12);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(Page(*tip), "skill");
  EXPECT_EQ(tip->mainSkillBar.Get()->txtSkillName.Get()->text, "烈焰斩");
  const std::vector<std::string> pages = {"skill", "system", "slot"};
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    RunFrames(60);  // 1 s: too early
    screen.Find("btnClose").Click();
    EXPECT_NE(Page(*tip), page == "skill" ? "skill2" : page) << "a tap within 2 s is ignored";
    // 60 + 66 = 126 frames is 2.1 s since the page came up. The early tap must not restart the two
    // seconds, or only 1.1 s would have passed and the next tap would be ignored too.
    RunFrames(66);
    sounds.clear();
    screen.Find("btnClose").Click();
    EXPECT_EQ(Page(*tip), page);
    EXPECT_EQ(sounds, std::vector<std::string>{"UI/8-xtkq@1"});
  }
  // Read after the skill and system pages were hidden: the labels keep their last text, so the bar
  // still names the second skill.
  EXPECT_EQ(tip->mainSkillBar.Get()->txtSkillName.Get()->text, "寒冰箭");
  EXPECT_EQ(tip->txtName.Get()->text, "竞技场");
  EXPECT_EQ(tip->txtDesc.Get()->text, "竞技场说明");
  EXPECT_EQ(tip->imgIcon.Get()->spriteName, "sys61");
  // The count 3 comes from the {6, 3} of rank 8, the next line's 4 from the {6, 4} of rank 12.
  // Level 12 is tier (12 - 1) / 5 + 1 = 3, step 2, hence the rank name.
  EXPECT_EQ(screen.Find("objBuZhen/txtBuZhenName").Text(), "解锁3个上阵位");
  EXPECT_EQ(screen.Find("objBuZhen/txtBuZhenDesc").Text(), "第4个上阵位将在主角黄金2阶解锁");
  RunFrames(126);
  sounds.clear();
  screen.Find("btnClose").Click();
  EXPECT_TRUE(sounds.empty()) << "closing plays no page sound";
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::OpenSystemTipPanel); }));
}

// With no skills the tip opens on the system page at once. The null next rank hides the
// description line, while the slot count is still shown.
TEST_F(OpenSystemTipTest, TheLastSlotRankHidesTheNextSlotLine) {
  System(62, "公会", 8, 0, true, false);
  Rank(8).openParams = {{6, 5}};
  Start();
  OpenSystemTipPanel* tip = OpenTip({}, {62}, 8, 0);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(Page(*tip), "system");
  RunFrames(126);
  screen.Find("btnClose").Click();
  EXPECT_EQ(Page(*tip), "slot");
  EXPECT_EQ(screen.Find("objBuZhen/txtBuZhenName").Text(), "解锁5个上阵位");
  EXPECT_FALSE(screen.Find("objBuZhen/txtBuZhenDesc").Active());
}

// ---- The rank-target tip.

class WeiJieTargetTipTest : public MainCharactorTest {
 protected:
  // Opened as the exploration screen opens it: Play in the completion callback.
  WeiJieTargetTipPanel* OpenTip() {
    // Held by reference: a tip with nothing to show is gone by the next frame.
    Engine::Ref<WeiJieTargetTipPanel> tip;
    bool done = false;
    ui->CreateAsync(PANEL_ID::WeiJieTargetTipPanel, [&](Engine::GameObject* go) {
      // The wait is on this flag and not on tip, because Play may close the tip at once and leave
      // the reference empty. OpenTip then returns null, so callers that expect a tip must assert
      // it first.
      done = true;
      tip = go ? go->GetComponent<WeiJieTargetTipPanel>() : nullptr;
      if (tip) tip->Play();
    });
    EXPECT_TRUE(RunUntil([&] { return done; }, 60));
    RunFrames(1);
    screen = tip ? UiObject(tip->gameObject()) : UiObject();
    return tip.Get();
  }
  // Builds the achievement message from rows of target id, progress and whether the reward was
  // claimed. The progress is given apart from the rank, so tests have to keep it in step with
  // RoleMessage.
  static std::string Achievements(const std::vector<std::tuple<int32_t, int32_t, bool>>& rows) {
    std::string als;
    for (const auto& [id, num, claimed] : rows)
      als += std::string(als.empty() ? "" : ",") + R"({"id":)" + std::to_string(id) + R"(,"num":)" +
             std::to_string(num) + R"(,"hadGetReward":)" + (claimed ? "true" : "false") + "}";
    return R"({"pd":1085,"als":[)" + als + "]}";
  }
  float Fill(WeiJieTargetTipPanel& tip) const { return tip.progressBar.Get()->imgProgress.Get()->fillAmount; }
  // Where the fill started.
  float From(WeiJieTargetTipPanel& tip) const { return tip.progressBar.Get()->tweenFill.Get()->from; }
  UiObject screen;
};

TEST_F(WeiJieTargetTipTest, TheFirstTargetMeasuresFromFiveAndAReachedTargetFillsAndClaims) {
  Targets({{1901, 6}, {1902, 10}});
  Start();
  Respond(RoleMessage(6));
  Respond(Achievements({{1901, 6, false}, {1902, 6, false}}));
  // Clears what the login and the messages may have played, so that only the tip's own sound is
  // compared.
  sounds.clear();
  WeiJieTargetTipPanel* tip = OpenTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(sounds, std::vector<std::string>{"UI/17-sfy-jm@1"});
  EXPECT_EQ(tip->nowVo->id, 1901);
  EXPECT_EQ(screen.Find("txtWeiJie").Text(), "白银1阶");
  EXPECT_EQ(screen.Find("txtJie").Text(), "1");
  EXPECT_EQ(screen.Find("txtDesc").Text(), "主角升至白银1阶即可领取索菲娅");
  EXPECT_FALSE(screen.Find("objStar").Active());
  // One step from 5 to 6 with the rank at 6: from empty to full, then the claim button.
  EXPECT_EQ(tip->progressBar.Get()->stepCells.size(), 1u);
  // The bar animates just the latest step. From the base of 5 to the target 6 is one step, so it
  // starts at (6 - 5 - 1) / 1 = 0 and ends at (6 - 5) / 1 = 1.
  EXPECT_FLOAT_EQ(From(*tip), 0);
  // Both buttons stay hidden while the bar fills; afterwards one of them appears, depending on
  // whether the target is reached.
  EXPECT_FALSE(screen.Find("btnLingQu").Active());
  EXPECT_FALSE(screen.Find("btnClose").Active());
  ASSERT_TRUE(RunUntil([&] { return screen.Find("btnLingQu").Active(); }, 120));
  EXPECT_FLOAT_EQ(Fill(*tip), 1);
  EXPECT_FALSE(screen.Find("btnClose").Active());
  screen.Find("btnLingQu").Click();
  // The claim names the target by its id. The test answers nothing before it expects the tip to
  // close.
  ASSERT_EQ(Sent(254).size(), 1u);
  EXPECT_EQ(Sent(254)[0]["id"], 1901);
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::WeiJieTargetTipPanel); }));
}

TEST_F(WeiJieTargetTipTest, BelowTheTargetTheCloseButtonShowsAndClosingClaimsNothing) {
  Targets({{1901, 6}, {1902, 10}});
  Start();
  Respond(RoleMessage(8));
  Respond(Achievements({{1901, 6, true}, {1902, 8, false}}));
  WeiJieTargetTipPanel* tip = OpenTip();
  ASSERT_NE(tip, nullptr);
  // 1901 is claimed, so the tip moves on to 1902 and measures from the target before it: 10 - 6 =
  // 4 steps.
  EXPECT_EQ(tip->nowVo->id, 1902);
  EXPECT_EQ(tip->progressBar.Get()->stepCells.size(), 4u);
  EXPECT_FLOAT_EQ(From(*tip), 0.25f) << "(8 − 6 − 1) / 4";
  ASSERT_TRUE(RunUntil([&] { return screen.Find("btnClose").Active(); }, 120));
  // The end of the same step: (8 - 6) / 4.
  EXPECT_FLOAT_EQ(Fill(*tip), 0.5f);
  EXPECT_FALSE(screen.Find("btnLingQu").Active());
  EXPECT_TRUE(screen.Find("objStar").Active());
  // One claimed target gives one gold star; the rest are grey.
  EXPECT_EQ(screen.Find("objStar/imgStar0").SpriteName(), "TY_xingjin");
  EXPECT_EQ(screen.Find("objStar/imgStar1").SpriteName(), "TY_xinghui");
  screen.Find("btnClose").Click();
  EXPECT_TRUE(Sent(254).empty());
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::WeiJieTargetTipPanel); }));
}

TEST_F(WeiJieTargetTipTest, SevenClaimedOnFiveStarsTurnTheFirstTwoRed) {
  std::vector<std::pair<int32_t, int32_t>> rows;
  std::vector<std::tuple<int32_t, int32_t, bool>> records;
  // Target i needs level 6 + i, so rank 13 reaches all eight. The last one, 1908, is left
  // unclaimed to give the tip something to show.
  for (int32_t i = 0; i < 8; ++i) {
    rows.push_back({1901 + i, 6 + i});
    records.push_back({1901 + i, 13, i < 7});
  }
  Targets(rows);
  Start();
  Respond(RoleMessage(13));
  Respond(Achievements(records));
  WeiJieTargetTipPanel* tip = OpenTip();
  ASSERT_NE(tip, nullptr);
  std::vector<std::string> stars;
  for (int i = 0; i < 5; ++i) stars.push_back(screen.Find("objStar/imgStar" + std::to_string(i)).SpriteName());
  // Beyond five claims the stars start over in red: 7 - 5 = 2 red ones, and the other three stay
  // gold from the first round.
  EXPECT_EQ(stars, (std::vector<std::string>{"TY_xinghong", "TY_xinghong", "TY_xingjin", "TY_xingjin", "TY_xingjin"}));
}

TEST_F(WeiJieTargetTipTest, EqualTargetsFillOnlyWhenReachedAndAllClaimedClosesAtOnce) {
  struct Case {
    const char* name;
    int32_t num;
    bool claim;
  } cases[] = {{"reached", 8, true}, {"not reached", 7, false}};
  // Two targets at the same level leave 8 - 8 = 0 steps between them, so the fill cannot come from
  // a division by the step count. It is simply full when the target is reached and empty when not.
  Targets({{1901, 8}, {1902, 8}});
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Respond(RoleMessage(c.num));
    Respond(Achievements({{1901, 8, true}, {1902, c.num, false}}));
    WeiJieTargetTipPanel* tip = OpenTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(RunUntil([&] { return screen.Find(c.claim ? "btnLingQu" : "btnClose").Active(); }, 120));
    EXPECT_FLOAT_EQ(Fill(*tip), c.claim ? 1 : 0);
    ui->Destroy(PANEL_ID::WeiJieTargetTipPanel);
    RunFrames(2);
  }
  // Only 1902 is sent, as 1901 was reported claimed in both cases above. With no target left, the
  // tip closes itself and logs why, so the pointer OpenTip returns is not used.
  Respond(Achievements({{1902, 8, true}}));
  OpenTip();
  EXPECT_TRUE(RunUntil([&] { return !IsOpen(PANEL_ID::WeiJieTargetTipPanel); }));
  EXPECT_TRUE(log->Contains("every rank target"));
}

}  // namespace
}  // namespace Veyrun::Testing
