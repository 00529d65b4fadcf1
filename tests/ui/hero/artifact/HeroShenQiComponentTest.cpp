// The artifact page: its drawing, opening, taps, holds paced by replies, the breakthrough
// confirm, the one-key walk with its daily question, and a hero level without a level row.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/LocalStorage.h"
#include "core/defines/SkillDefine.h"
#include "framework/tools/UITool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/CommonShuXingComponent.h"
#include "ui/hero/artifact/ShenQiZhuanJiPanel.h"
#include "ui/hero/artifact/ShenQiFixture.h"

namespace Veyrun::Testing {
namespace {

using Requests = std::vector<std::pair<int32_t, int32_t>>;

// Adds button access to the artifact fixture. Hold presses btnShengJi, while the tap test clicks
// btnShengJie; these are separate members of the page with nearly the same name, so take care
// which one a new test drives.
class HeroShenQiComponentTest : public ShenQiTest {
 protected:
  UiObject Button(const Engine::Ref<Engine::GameObject>& button) const { return UiObject(button.Get()); }
  void Hold(HeroShenQiComponent* page, bool on) { Button(page->btnShengJi).Press(on); }
};

TEST_F(HeroShenQiComponentTest, AnOpenArtifactShowsItsStepGainsSkillAndCost) {
  // The arguments are the hero's index and the artifact level, optionally followed by rank and
  // stars.
  auto hero = Artifact(7, 1);
  Start();
  HeroShenQiComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(On(page->objOpen));
  EXPECT_FALSE(On(page->objClose));
  EXPECT_EQ(page->txtName.Get()->text, "圣剑");
  EXPECT_EQ(page->txtShotDesc.Get()->text, "(短述)");
  // Level 1 of 青铜 (+0 … +3).
  EXPECT_EQ(page->txtWeiJie.Get()->text, "青铜+1");
  EXPECT_EQ(page->txtProgress.Get()->text, "1/3");
  // The bar shows steps within the tier: level 1 is one step of the three between +0 and +3.
  EXPECT_FLOAT_EQ(page->imgProgress.Get()->fillAmount, 1.0f / 3.0f);
  EXPECT_TRUE(On(page->groupShengJie));
  EXPECT_FALSE(On(page->groupTuPo));
  EXPECT_TRUE(On(page->btnYiJianMax));
  EXPECT_TRUE(On(page->ptTiSheng));
  EXPECT_FALSE(Greyed(page->btnShengJie));
  // Gains 1 → 2 times the template's multipliers, in the hero's order (the percent code 13 is not shown).
  const std::pair<std::string, std::string> rows[] = {
      {"5000", "(6000)"}, {"800", "(820)"}, {"300", "(315)"}, {"200", "(202)"}};
  ASSERT_EQ(page->shenqiShuXingBar.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    CommonShuXingDeltaComponent* row = page->shenqiShuXingBar[i].Get();
    EXPECT_EQ(row->txtNow.Get()->text, rows[i].first);
    EXPECT_EQ(row->txtNext.Get()->text, rows[i].second);
  }
  // The expected markup is built from the page's own colours, so a change of colour does not break
  // the test. The outer colour covers the sentence, the inner one the number, and each [-] closes
  // the latest one.
  const std::string c1 = UITool::ColorHex(page->color1), c2 = UITool::ColorHex(page->color2);
  EXPECT_EQ(page->txtDesc.Get()->text, "[" + c1 + "]造成[" + c2 + "]100[-]点伤害[-]");
  EXPECT_EQ(page->txtSkillName.Get()->text, "圣光1");
  // The icon is loaded over several frames, so its name is compared after the texture has been
  // set.
  ASSERT_TRUE(RunUntil([page] { return !page->imgSkillIcon1.Get()->mainTexture.empty(); }));
  EXPECT_EQ(page->imgSkillIcon1.Get()->mainTexture, "PicRes/skillIcon/sk1");
  EXPECT_EQ(page->imgShenQi.Get()->mainTexture, "PicRes/shenqi/sq131");
  // Despite its name this object is off for an opened artifact and on for an unopened one.
  EXPECT_FALSE(On(page->objSkillOpen));
  EXPECT_EQ(page->needResource1.Get()->drops.size(), 1u);
  EXPECT_EQ(page->needResource2.Get()->drops.size(), 1u);
  // Recorded from the page's own output: it only detects change; the values are pinned above.
  ExpectDump(UiObject(page->gameObject()), "HeroShenQiComponent-level1.txt");
}

TEST_F(HeroShenQiComponentTest, StockAndRankDecideReadinessAndTheGroupFollowsTheNextStep) {
  struct Case {
    int32_t shenqi, rank;
    int64_t gold;
    bool ready, breakthrough;
  };
  const Case cases[] = {
      {1, 50, 1000, true, false},
      {1, 50, 50, false, false},  // short of gold
      {3, 50, 1000, true, true},  // 青铜+3 → 白银+0
      {5, 50, 1000, false, false},  // rank 50 below the step's 60
      {5, 60, 1000, true, false},
  };
  Start();
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shenqi * 1000 + c.rank);
    // Each case gets a hero with an index of its own, so the page is shown a different hero every
    // time.
    auto hero = Artifact(index++, c.shenqi, c.rank);
    role->jinbi = c.gold;
    HeroShenQiComponent* page = ShowPage(hero);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(On(page->ptTiSheng), c.ready);
    // Both buttons carry the same state, including the one whose group is hidden at this level.
    EXPECT_EQ(Greyed(page->btnShengJie), !c.ready);
    EXPECT_EQ(Greyed(page->btnTuPo), !c.ready);
    // The group depends on the next step and not on whether it can be paid: the case short of gold
    // still shows the ordinary group. Level 3 is the last of its tier, so its next step is a
    // breakthrough.
    EXPECT_EQ(On(page->groupTuPo), c.breakthrough);
    EXPECT_EQ(On(page->groupShengJie), !c.breakthrough);
  }
}

// The top level and a level the table lacks look alike: nothing to raise, nothing sent. The
// level after the end of the 32-bit range is none the table holds.
TEST_F(HeroShenQiComponentTest, AtTheTopOrWithoutALevelRowNothingIsOfferedOrSent) {
  for (const int32_t shenqi : {6, 99, std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(shenqi);
    // The level doubles as the hero's index, which lets the log line below be matched to this
    // pass.
    auto hero = Artifact(shenqi, shenqi);
    // The first pass starts the screens and the later ones reuse them; log and counters are
    // therefore cleared on every pass.
    if (!UIManager::Instance()) Start();
    CaptureSends();
    log->Clear();
    failGuides = 0;
    HeroShenQiComponent* page = ShowPage(hero);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(On(page->groupShengJie));
    EXPECT_FALSE(On(page->groupTuPo));
    EXPECT_FALSE(On(page->btnYiJianMax));
    // Showing the page may raise the event more than once, so just a minimum is required here; the
    // exact count is checked on the refresh that follows.
    EXPECT_GE(failGuides, 1);
    const int before = failGuides;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(failGuides, before + 1) << "every refresh at the top raises it";
    Hold(page, true);
    RunFrames(30);
    // Calls the attempt directly, past the button and its press handling, to show that the attempt
    // itself refuses to send.
    page->control.SendWeiJiePkt();
    Hold(page, false);
    EXPECT_TRUE(ArtifactRequests().empty());
    // Level 6 has a row and logs nothing. The other two log one line each, and the refresh, the
    // hold and the direct attempt do not add a second.
    EXPECT_EQ(log->Count("hero " + std::to_string(shenqi) + " has artifact level"), shenqi == 6 ? 0u : 1u);
  }
}

TEST_F(HeroShenQiComponentTest, AHoldRisesStepByStepAndStopsAtTheBreakthroughConfirm) {
  auto hero = Artifact(7, 1);
  Start();
  CaptureSends();
  HeroShenQiComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  // Drops the sounds made while the page was opening, so that the list holds just those of the
  // press.
  sounds.clear();
  Hold(page, true);
  // A request is a pair of hero index and number of levels.
  EXPECT_EQ(ArtifactRequests(), (Requests{{7, 1}}));
  EXPECT_EQ(sounds, std::vector<std::string>{"UI/19-jssj@1"});
  RunFrames(20);
  EXPECT_EQ(ArtifactRequests().size(), 1u) << "one request in flight";
  Reply(*hero);  // 2
  RunFrames(6);  // 0.1 s > 0.08 s
  EXPECT_EQ(ArtifactRequests().size(), 2u);
  Reply(*hero);  // 3: the next step is a breakthrough
  ASSERT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::HeroShenQiJinJieConfirmPanel); }));
  EXPECT_EQ(ArtifactRequests().size(), 2u) << "the confirm sends, not the hold";
  EXPECT_FALSE(page->pressing()) << "the hold ends with the finger still down";
  UiObject confirm = Shown(PANEL_ID::HeroShenQiJinJieConfirmPanel);
  auto* panel = confirm.get()->GetComponent<HeroShenQiJinJieConfirmPanel>();
  EXPECT_EQ(panel->nowWeiJieVo->level, 3);
  EXPECT_EQ(panel->txtWeiJie1.Get()->text, "青铜+3");
  EXPECT_EQ(panel->txtWeiJie2.Get()->text, "白银+0");
  EXPECT_EQ(panel->imgWeiJie2.Get()->spriteName, "WEIJIE_02");
  sounds.clear();
  confirm.Find("btnTuPo").Click();
  // The second click must do nothing: two requests came from the hold and one from the first
  // click, which makes the three expected below, and the sound is heard once.
  confirm.Find("btnTuPo").Click();
  EXPECT_EQ(ArtifactRequests(), (Requests{{7, 1}, {7, 1}, {7, 1}}));
  EXPECT_EQ(sounds, std::vector<std::string>{"UI/20-jstp@1"});
  // While its request is unanswered the confirmation can be neither pressed again nor closed; the
  // reply is what closes it.
  EXPECT_FALSE(panel->btnTuPo.Get()->GetComponent<Engine::BoxCollider>()->enabled);
  EXPECT_FALSE(panel->closeable);
  // The hold already ended when the confirmation opened, so this late release must not disturb the
  // request in flight.
  Hold(page, false);
  Reply(*hero);  // 4: 白银+0
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroShenQiJinJieConfirmPanel); }));
  RunFrames(20);
  EXPECT_EQ(ArtifactRequests().size(), 3u) << "nothing re-arms after the breakthrough";
  Hold(page, true);  // a new press goes on
  Hold(page, false);
  EXPECT_EQ(ArtifactRequests().size(), 4u);
}

TEST_F(HeroShenQiComponentTest, ABreakthroughConfirmShowsTheMultipliedGains) {
  auto hero = Artifact(7, 3);
  Start();
  HeroShenQiComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  Button(page->btnTuPo).Click();
  UiObject confirm = Shown(PANEL_ID::HeroShenQiJinJieConfirmPanel);
  ASSERT_TRUE(confirm);
  auto* panel = confirm.get()->GetComponent<HeroShenQiJinJieConfirmPanel>();
  // Gains are the difference between the next and the current level, times the hero template's
  // multiplier for that attribute, and they come in a fixed order that the loop below relies on.
  const std::vector<AttributeVo> gains = panel->Gains();
  // (400 − 300) × 10, (40 − 30) × 2, (20 − 15) × 3, (8 − 6) × 1.
  const std::vector<std::pair<int32_t, double>> expected = {{10, 1000}, {12, 20}, {14, 15}, {18, 2}};
  ASSERT_EQ(gains.size(), expected.size());
  for (size_t i = 0; i < gains.size(); ++i) {
    EXPECT_EQ(gains[i].attLogic, expected[i].first);
    EXPECT_DOUBLE_EQ(gains[i].attValue, expected[i].second);
  }
  // The cells are filled in over several frames, one for each of the four gains.
  ASSERT_TRUE(RunUntil([panel] { return panel->cellContainer.Get()->childCount() == 4; }));
  EXPECT_TRUE(panel->needResource.Get()->gameObject()->activeSelf());
  // Until the breakthrough is requested the player may still close the panel.
  EXPECT_TRUE(panel->closeable);
}

TEST_F(HeroShenQiComponentTest, ARepliedListThatDoesNotRaiseTheLevelNeitherReArmsNorStops) {
  auto hero = Artifact(7, 1);
  Start();
  CaptureSends();
  HeroShenQiComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  Hold(page, true);
  // The reply code covers the whole hero list, so it can arrive while this artifact is still at
  // level 1. The hold must then keep waiting: sending again would put two requests in flight, and
  // stopping would lose the hold.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);  // another hero's change
  RunFrames(20);
  EXPECT_EQ(ArtifactRequests().size(), 1u);
  EXPECT_TRUE(page->pressing());
  // The real rise to level 2 still re-arms the hold, so the earlier list did not use up its reply
  // check.
  Reply(*hero);
  RunFrames(6);
  EXPECT_EQ(ArtifactRequests().size(), 2u);
  Hold(page, false);
}

// A hold re-arms for every hero: the page takes each new hero's level as its last level.
TEST_F(HeroShenQiComponentTest, AWeakerHeroAfterAStrongerOneStillHolds) {
  auto strong = Artifact(1, 5, 60);
  auto weak = Artifact(2, 1);
  Start();
  CaptureSends();
  ASSERT_NE(ShowPage(strong), nullptr);
  HeroShenQiComponent* page = ShowPage(weak);
  ASSERT_NE(page, nullptr);
  // Had the page kept 5 from the stronger hero, the rise from 1 to 2 would not count as a rise and
  // the hold would end after one request.
  EXPECT_EQ(page->lastShengJiLevel(), 1);
  Hold(page, true);
  Reply(*weak);
  RunFrames(6);
  Hold(page, false);
  EXPECT_EQ(ArtifactRequests(), (Requests{{2, 1}, {2, 1}}));
}

TEST_F(HeroShenQiComponentTest, TapsCheckRankAndStockBeforeSending) {
  // All cases start from artifact level 5, whose next step asks for rank 60: rank 50 gives a tip,
  // 50 gold opens the where-to-get panel, and with both in order the request goes out.
  struct Case {
    int32_t rank;
    int64_t gold;
    std::vector<std::string> tips;
    bool whereToGet;
    size_t sends;
  };
  const Case cases[] = {
      {50, 1000, {"伙伴位阶达到黄金20阶才可以继续提升。"}, false, 0},  // rank row 60 is 黄金 20
      {60, 50, {}, true, 0},
      {60, 1000, {}, false, 1},
  };
  Start();
  CaptureSends();
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank * 10000 + c.gold);
    auto hero = Artifact(index++, 5, c.rank);
    role->jinbi = c.gold;
    sent.clear();
    auto& where = ItemGetMethodSeam::standIn();
    where.configured.clear();
    // Tips pile up over the cases, so the comparison covers just those added after this point.
    const size_t tipsBefore = Tips().size();
    HeroShenQiComponent* page = ShowPage(hero);
    ASSERT_NE(page, nullptr);
    Button(page->btnShengJie).Click();
    RunFrames(5);
    const std::vector<std::string> tips = Tips();
    EXPECT_EQ(std::vector<std::string>(tips.begin() + static_cast<long>(tipsBefore), tips.end()), c.tips);
    EXPECT_EQ(ArtifactRequests().size(), c.sends);
    // Either sign is accepted, the recorded configuration or the open panel, since the panel may
    // still be on its way after five frames.
    EXPECT_EQ(!where.configured.empty() || IsOpen(PANEL_ID::ItemGetMethodPanel), c.whereToGet);
    // An open panel left here would make the next case look as if it had offered a source.
    if (UIManager::Instance()) UIManager::Instance()->Destroy(PANEL_ID::ItemGetMethodPanel);
  }
}

TEST_F(HeroShenQiComponentTest, OpeningChecksTheRuleThenSendsAndStartsTheUnlockShowAtOnce) {
  struct Case {
    int32_t rank, xing;
    bool opens;
  };
  // Rank 46 and 25 stars are both required: the first two cases miss one of them each and get the
  // same tip, and the third meets both exactly.
  const Case cases[] = {{45, 25, false}, {46, 24, false}, {46, 25, true}};
  Start();
  CaptureSends();
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank * 100 + c.xing);
    auto hero = Artifact(index++, 0, c.rank, c.xing);
    sent.clear();
    HeroShenQiComponent* page = ShowPage(hero);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(On(page->objClose));
    EXPECT_EQ(Greyed(page->btnOpen), !c.opens);
    EXPECT_EQ(On(page->ptOpen), c.opens);
    HeroShenQiScene* scene = PageScene();
    ASSERT_NE(scene, nullptr);
    // The lock belongs to the scene, whose model arrives over several frames, so its state is read
    // after the model is there.
    ASSERT_TRUE(RunUntil([scene] { return scene->modelObj.Get() != nullptr; }));
    EXPECT_TRUE(On(scene->objLock1));
    const size_t tipsBefore = Tips().size();
    Button(page->btnOpen).Click();
    EXPECT_EQ(ArtifactRequests().size(), c.opens ? 1u : 0u);
    EXPECT_EQ(On(scene->objLock1), !c.opens) << "the show starts before any reply";
    RunFrames(2);
    if (!c.opens) {
      ASSERT_EQ(Tips().size(), tipsBefore + 1);
      EXPECT_EQ(Tips().back(), "5星伙伴史诗1阶开放");
    }
  }
}

TEST_F(HeroShenQiComponentTest, AnUnopenedArtifactShowsItsSkillGrey) {
  auto hero = Artifact(7, 0);
  Start();
  HeroShenQiComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(On(page->objSkillOpen));
  const std::string grey = UITool::ColorHex(page->colorGrey);
  // The same text as on an opened artifact, with grey in place of both colours; the fields ending
  // in 2 belong to the unopened view.
  EXPECT_EQ(page->txtDesc2.Get()->text, "[" + grey + "]造成[" + grey + "]100[-]点伤害[-]");
  EXPECT_EQ(page->txtSkillName2.Get()->text, "圣光1");
  EXPECT_EQ(page->txtShotDesc2.Get()->text, "(短述)");
  Button(page->btnZhuanJi2).Click();
  UiObject story = Shown(PANEL_ID::ShenQiZhuanJiPanel);
  ASSERT_TRUE(story);
  EXPECT_EQ(story.get()->GetComponent<ShenQiZhuanJiPanel>()->txtDesc.Get()->text, "很久以前");
}

// The walk goes on past breakthroughs, skips steps whose rank gate is not met and ends with the stock.
TEST_F(HeroShenQiComponentTest, OneKeySendsEveryAffordableStepInOneRequest) {
  struct Case {
    int32_t rank;
    int64_t gold;
    int32_t upTime;  // 0: the tip and no request
  };
  const Case cases[] = {
      {50, 1000, 4},  // 1→5; the step from 5 needs rank 60
      {60, 1000, 5},  // 1→6, the top
      {50, 350, 3},
      {50, 50, 0},
  };
  Start();
  CaptureSends();
  // With today's tag stored, the click goes straight to the upgrade and no question gets in the
  // way of the counts.
  localStorage::setItem(HeroShenQiComponent::DayTag(), TagConfirmPanel::GetDayTag());  // asked today
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank * 10000 + c.gold);
    auto hero = Artifact(index++, 1, c.rank);
    role->jinbi = c.gold;
    sent.clear();
    const size_t tipsBefore = Tips().size();
    HeroShenQiComponent* page = ShowPage(hero);
    ASSERT_NE(page, nullptr);
    Button(page->btnYiJianMax).Click();
    RunFrames(3);
    EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
    if (c.upTime == 0) {
      EXPECT_TRUE(ArtifactRequests().empty());
      ASSERT_EQ(Tips().size(), tipsBefore + 1);
      EXPECT_EQ(Tips().back(), "当前不可强化");
    } else {
      // The whole climb travels in one request. At rank 50 with 1000 gold that is 1→2, 2→3, the
      // breakthrough 3→4 and 4→5, so 4; with 350 gold the stock ends after three steps.
      EXPECT_EQ(ArtifactRequests(), (Requests{{hero->index, c.upTime}}));
    }
  }
  // The stored tag would otherwise silence the question in later tests.
  localStorage::setItem(HeroShenQiComponent::DayTag(), "");
}

TEST_F(HeroShenQiComponentTest, TheOneKeyQuestionComesOnceADayUnderTheAccountsTag) {
  auto hero = Artifact(7, 1);
  Start();
  CaptureSends();
  // The account and server are part of the key, so the answer given on one account does not
  // silence the question on another.
  const std::string key = HeroShenQiComponent::DayTag();
  EXPECT_EQ(key, GameMain::AccountServerKey() + "_ShenQiYiJianMax_Confirm");
  localStorage::setItem(key, "");
  HeroShenQiComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  Button(page->btnYiJianMax).Click();
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  EXPECT_EQ(question.get()->GetComponent<TagConfirmPanel>()->desc, "是否将英雄131神器升至当前可提升的最大值");
  EXPECT_TRUE(ArtifactRequests().empty());
  question.Find("checkTip").Click();  // not again today
  // The box writes the day as soon as it is ticked, before the question is answered.
  EXPECT_EQ(localStorage::getItem(key), TagConfirmPanel::GetDayTag());
  question.Find("btnOK").Click();
  ASSERT_TRUE(RunUntil([this] { return ArtifactRequests().size() == 1; }));
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::TagConfirmPanel); }));
  // No reply has come, so the level is unchanged and the same click sends a second request.
  Button(page->btnYiJianMax).Click();
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel)) << "not asked again today";
  EXPECT_EQ(ArtifactRequests().size(), 2u);
  localStorage::setItem(key, "2000_1_1");  // the stored day is past: the date changed
  Button(page->btnYiJianMax).Click();
  UiObject again = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(again);
  again.Find("checkTip").Click();
  again.Find("checkTip").Click();  // unticked again
  // Unticking clears the key and does not bring back the old day that was stored before.
  EXPECT_EQ(localStorage::getItem(key), "");
  // Cancelling leaves the count at the two requests sent earlier.
  again.Find("btnCancel").Click();
  RunFrames(3);
  EXPECT_EQ(ArtifactRequests().size(), 2u);
}

}  // namespace
}  // namespace Veyrun::Testing
