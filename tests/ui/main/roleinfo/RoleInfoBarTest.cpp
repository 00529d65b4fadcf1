// The role info bar: the role's name, rank, counters and avatar from the role message, the hub
// tab groups, the expand control that waits for recruitment, the taps, and what it leaves behind.

#include <string>
#include <vector>

#include "RoleInfoBarFixture.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "models/hero/HeroModel.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/objects/Object.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kRecruitTask = 77;
constexpr int32_t kChatTask = 78;

class RoleInfoBarTest : public RoleInfoBarFixture {
 protected:
  void SetUp() override {
    RoleInfoBarFixture::SetUp();
    // Recruitment and chat unlock with exploration tasks of their own.
    auto unlocks = std::make_shared<StaticSystemOpenPool>();
    int32_t id = 1;
    for (auto [panel, task] :
         {std::pair{PANEL_ID::ZhaoMuPanel, kRecruitTask}, std::pair{PANEL_ID::ChatPanel, kChatTask}}) {
      StaticSystemOpenVo row;
      row.id = id++;
      row.panelId = panel;
      StaticTanSuoTaskCondition condition;
      condition.type = StaticSystemOpenVo::kTaskFinished;
      condition.id = task;
      row.condition = {condition};
      unlocks->datapool.push_back(row);
    }
    tables->staticSystemOpenPool = unlocks;
    models().systemOpenModel->Update();
  }

  UiObject Bar() const { return UiObject(bar ? bar->gameObject() : nullptr); }
  std::string Name() const { return bar->txtName->text; }
  Engine::Vector3 PositionOf(const char* path) const { return Bar().Find(path).get()->transform()->localPosition(); }
  // The finished exploration tasks, as the server's task message carries them.
  void FinishTasks(const std::string& ids) { Respond(R"({"pd":1202,"a":[],"b":)" + ids + "}"); }

  RoleInfoBar* bar = nullptr;
};

TEST_F(RoleInfoBarTest, AnUnnamedRoleShowsDravikAndItsChosenNameOnceNamed) {
  RespondRole({{"b", "r1"}, {"c", "r1"}});
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Name(), "Dravik");
  RespondRole({{"b", "r1"}, {"c", "Kara"}});
  EXPECT_EQ(Name(), "Kara");
}

// The name is the player's own text: the label prints it as typed, markup and all; a name
// without a "[" reaches the label unchanged.
TEST_F(RoleInfoBarTest, TheNamePrintsAsTyped) {
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  for (const char* name : {"[ff0000]红名[-]<b>#R0</b>", "[00]淡", "a[-]b", "[[ffffff][-]", "Kara<b>"}) {
    SCOPED_TRACE(name);
    RespondRole({{"b", "r1"}, {"c", name}});
    EXPECT_EQ(bar->txtName->printedText(), name);
    if (std::string(name).find('[') == std::string::npos) {
      EXPECT_EQ(Name(), name);
    }
  }
}

TEST_F(RoleInfoBarTest, RankEmblemSubLevelNameAndExperienceComeFromTheRankRow) {
  Ui::Atlases::DeclareSpriteSize(RoleInfoBar::kAtlas, "WEIJIE_02", 44, 46);
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  RespondRole({{"h", 1}, {"i", 50}});
  EXPECT_EQ(Bar().Find("groupHead/imgWeiJie").SpriteName(), "WEIJIE_02");
  EXPECT_EQ(bar->imgWeiJie->width, 44);  // the sprite's own size
  EXPECT_EQ(bar->imgWeiJie->height, 46);
  EXPECT_EQ(Bar().Find("groupHead/imgWeiJie/txtWeiJieLevel").Text(), "3");
  EXPECT_EQ(Bar().Find("groupHead/txtWeiJie").Text(), "(白银)");
  EXPECT_FLOAT_EQ(bar->imgExp->fillAmount, 0.25f);  // 50 of 200
}

TEST_F(RoleInfoBarTest, RankLevelsOutsideOneToSixGiveAnEmptyEmblem) {
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  RespondRole({{"h", 1}});
  ASSERT_EQ(bar->imgWeiJie->spriteName, "WEIJIE_02");
  RespondRole({{"h", 2}, {"i", 10}});  // emblem level 7, a row without experience
  EXPECT_EQ(bar->imgWeiJie->spriteName, "");
  EXPECT_FLOAT_EQ(bar->imgExp->fillAmount, 0.0f);
  RespondRole({{"h", 3}});  // emblem level 0
  EXPECT_EQ(bar->imgWeiJie->spriteName, "");
}

TEST_F(RoleInfoBarTest, GoldAndDiamondsShowCompactly) {
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  struct Case {
    int64_t gold;
    std::string shown;
  };
  // Worked by hand: fewer than six digits whole, six to eight in 万 (÷10000), more in 亿
  // (÷100000000), each division truncated.
  const std::vector<Case> cases = {
      {0, "0"},           {99999, "99999"},         {100000, "10万"}, {123456, "12万"}, {99999999, "9999万"},
      {100000000, "1亿"}, {987654321012, "9876亿"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    RespondRole({{"g", c.gold}});
    EXPECT_EQ(Bar().Find("jinBi/jinBiNum").Text(), c.shown);
  }
  RespondRole({{"f", 2147483647}});
  EXPECT_EQ(Bar().Find("zuanShi/zuanShiNum").Text(), "21亿");
}

TEST_F(RoleInfoBarTest, TheAvatarLoadsOncePerTemplateAndKeepsItsHandlesUntilTheBarGoes) {
  RespondRole({{"a", kHeroA}});
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  const std::string a = "PicRes/heroIcon/ha_tx";
  const std::string b = "PicRes/heroIcon/hb_tx";
  ASSERT_TRUE(RunUntil([&] { return bar->imgHead->mainTexture == a; }));
  EXPECT_EQ(bar->lastHeadId, kHeroA);
  EXPECT_EQ(bar->assetHandles.handles().size(), 1u);

  RespondRole({{"a", kHeroA}, {"g", 5}});  // the same template: nothing loads
  RunFrames(3);
  EXPECT_EQ(bar->assetHandles.handles().size(), 1u);
  const std::string packed = "Assets/PackageResources/";
  EXPECT_EQ(assets->resourcePackage->ReferenceCount(packed + a + ".tex"), 1);

  RespondRole({{"a", kNoHeroRow}});  // no hero row: the avatar stays, and is not retried
  RunFrames(3);
  EXPECT_TRUE(log->Contains("template 13 has no hero row; the avatar stays"));
  EXPECT_EQ(bar->imgHead->mainTexture, a);
  EXPECT_EQ(bar->lastHeadId, kNoHeroRow);

  RespondRole({{"a", kHeroB}});
  ASSERT_TRUE(RunUntil([&] { return bar->imgHead->mainTexture == b; }));
  EXPECT_EQ(bar->assetHandles.handles().size(), 2u);
  EXPECT_EQ(assets->resourcePackage->ReferenceCount(packed + a + ".tex"), 1);  // kept until the bar goes
  EXPECT_EQ(assets->resourcePackage->ReferenceCount(packed + b + ".tex"), 1);

  Engine::Object::Destroy(bar->gameObject());
  RunFrames(2);
  EXPECT_EQ(assets->resourcePackage->ReferenceCount(packed + a + ".tex"), 0);
  EXPECT_EQ(assets->resourcePackage->ReferenceCount(packed + b + ".tex"), 0);
}

TEST_F(RoleInfoBarTest, BeforeTheRoleArrivesTheBarShowsDefaultsAndRedrawsWhenItComes) {
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Name(), "Dravik");  // a fresh record's name equals its (empty) id
  EXPECT_EQ(bar->imgWeiJie->spriteName, "");
  EXPECT_EQ(bar->txtWeiJieLevel->text, "0");
  EXPECT_EQ(bar->txtJinBi->text, "0");
  EXPECT_EQ(bar->txtZhanLi->text, "0");
  EXPECT_FLOAT_EQ(bar->imgExp->fillAmount, 0.0f);

  RespondRole({{"c", "Kara"}, {"g", 123456}, {"h", 1}});
  EXPECT_EQ(Name(), "Kara");
  EXPECT_EQ(bar->txtJinBi->text, "12万");
  EXPECT_EQ(bar->imgWeiJie->spriteName, "WEIJIE_02");

  models().heroModel->totalZhanLi = 1234567;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(bar->txtZhanLi->text, "123万");
  EXPECT_TRUE(bar->txtZhanLi->gameObject()->activeSelf());
}

TEST_F(RoleInfoBarTest, WithoutAnyModelsTheBarStillDraws) {
  DataPool::instance->models.reset();
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Name(), "Dravik");
  EXPECT_EQ(bar->txtZuanShi->text, "0");
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_EQ(bar->txtZhanLi->text, "0");
}

TEST_F(RoleInfoBarTest, EachHubTabShowsItsButtonsAndTheHeadBlockAndFullScreenTabsNone) {
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  struct Case {
    int32_t panel;
    bool homeCity, tanSuo, head;
  };
  // The five tabs: main character, home city, exploration, heroes, formation.
  const std::vector<Case> cases = {
      {PANEL_ID::MainCharactorPanel, false, false, false}, {PANEL_ID::HomeCityPanel, true, false, true},
      {PANEL_ID::TanSuoPanel, false, true, true},          {PANEL_ID::HeroListPanel, false, false, false},
      {PANEL_ID::BuZhenPanel, false, false, false},        {PANEL_ID::TanSuoPanel2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    bar->SetNowPanel(c.panel);
    EXPECT_EQ(bar->groupMainButtons->activeSelf(), c.homeCity);
    EXPECT_EQ(bar->groupTanSuoButtons->activeSelf(), c.tanSuo);
    EXPECT_EQ(bar->groupHead->activeSelf(), c.head);
  }
}

TEST_F(RoleInfoBarTest, TheExpandControlWaitsForRecruitmentThenShowsExpanded) {
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(Bar().Find("groupButtonsController").Active());
  EXPECT_EQ(PositionOf("groupButtons").x, 68);
  RespondRole({});
  EXPECT_FALSE(Bar().Find("groupButtonsController").Active());

  FinishTasks("[" + std::to_string(kRecruitTask) + "]");
  EXPECT_TRUE(Bar().Find("groupButtonsController").Active());
  EXPECT_EQ(PositionOf("groupButtons").x, 0);
  EXPECT_FALSE(bar->btnOpen->activeSelf());
  EXPECT_TRUE(bar->btnClose->activeSelf());
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_EQ(PositionOf("groupButtons/slide").x, 0);  // expanded

  ASSERT_TRUE(Bar().Find("groupButtonsController/btnClose").Click());
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_EQ(PositionOf("groupButtons/slide").x, 360);  // slid away
  EXPECT_TRUE(bar->btnOpen->activeSelf());
  EXPECT_FALSE(bar->btnClose->activeSelf());

  // A later unlock check leaves the collapsed group as it is.
  FinishTasks("[" + std::to_string(kRecruitTask) + "]");
  RunFrames(2);
  EXPECT_EQ(PositionOf("groupButtons/slide").x, 360);
  EXPECT_TRUE(bar->btnOpen->activeSelf());

  ASSERT_TRUE(Bar().Find("groupButtonsController/btnOpen").Click());
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_EQ(PositionOf("groupButtons/slide").x, 0);
  EXPECT_FALSE(bar->btnOpen->activeSelf());
}

TEST_F(RoleInfoBarTest, TheChatButtonComesWithTheChatUnlock) {
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->btnChat->activeSelf());
  EXPECT_FALSE(bar->btnChat2->activeSelf());
  FinishTasks("[" + std::to_string(kChatTask) + "]");
  EXPECT_TRUE(bar->btnChat2->activeSelf());
  EXPECT_FALSE(bar->btnChat->activeSelf());
  ASSERT_TRUE(Bar().Find("btnChat2").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ChatPanel));
}

TEST_F(RoleInfoBarTest, TapsOpenTheirScreensAndThePowerBubble) {
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->btnZhanLiInfo->activeSelf());
  ASSERT_TRUE(Bar().Find("btnZhanLi").Click());
  EXPECT_TRUE(bar->btnZhanLiInfo->activeSelf());
  ASSERT_TRUE(Bar().Find("btnZhanLiInfo").Click());
  EXPECT_FALSE(bar->btnZhanLiInfo->activeSelf());

  ASSERT_TRUE(Bar().Find("groupHead/btnHead").Click());
  EXPECT_TRUE(Shown(PANEL_ID::SettingPanel));
  bar->TestResult();
  EXPECT_TRUE(Shown(PANEL_ID::MainWeiJieUpResultPanel));
}

TEST_F(RoleInfoBarTest, TapsDuringAHomeCityCameraMoveDoNothing) {
  FinishTasks("[" + std::to_string(kRecruitTask) + "," + std::to_string(kChatTask) + "]");
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(RunUntilTweensEnd());
  HomeCityScene::playing = true;
  for (const char* path : {"groupHead/btnHead", "btnChat2", "btnZhanLi", "groupButtonsController/btnClose"})
    Bar().Find(path).Click();
  RunFrames(30);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::SettingPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChatPanel));
  EXPECT_FALSE(bar->btnZhanLiInfo->activeSelf());
  EXPECT_TRUE(bar->btnClose->activeSelf());
  EXPECT_EQ(PositionOf("groupButtons/slide").x, 0);

  HomeCityScene::playing = false;
  ASSERT_TRUE(Bar().Find("btnZhanLi").Click());
  EXPECT_TRUE(bar->btnZhanLiInfo->activeSelf());
}

TEST_F(RoleInfoBarTest, NoHandlerRunsOnceTheBarIsGone) {
  const int32_t codes[] = {Opcodes::RESPONSE_ROLE_INFO, Opcodes::RESPONSE_MAINTASK, Opcodes::RESPONSE_ROLE_HERO_INFO};
  std::vector<size_t> before;
  for (int32_t code : codes) before.push_back(EventCenter::instance().ListenerCount(code));
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_ROLE_INFO), before[0] + 2 + 2);  // and the button group's two
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), before[1] + 1 + 1);  // and its one
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_ROLE_HERO_INFO), before[2] + 1);

  int runs = 0;
  VEYRUN_HOTFIX_FILL(&RoleInfoBar::OnRoleInfo, [&](RoleInfoBar*, const Payload&) { ++runs; });
  VEYRUN_HOTFIX_FILL(&RoleInfoBar::CheckButtonOpen, [&](RoleInfoBar*, const Payload&) { ++runs; });
  VEYRUN_HOTFIX_FILL(&RoleInfoBar::OnRoleHeroInfo, [&](RoleInfoBar*, const Payload&) { ++runs; });
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_EQ(runs, 2);  // the handlers are reached while the bar lives

  Engine::Object::Destroy(bar->gameObject());
  RunFrames(1);
  runs = 0;
  for (size_t i = 0; i < std::size(codes); ++i) {
    EventCenter::instance().CallEvent(codes[i]);
    EXPECT_EQ(EventCenter::instance().ListenerCount(codes[i]), before[i]);
  }
  EXPECT_EQ(runs, 0);
}

// The golden was recorded from the bar's own output and only detects change; the values that
// matter are pinned by the tests above. The main button group is left out of it (it has a golden
// of its own): it is moved out of the bar while the bar is dumped.
TEST_F(RoleInfoBarTest, LayoutOfTheBarWithARoleOnTheHomeCityTab) {
  Ui::Atlases::DeclareSpriteSize(RoleInfoBar::kAtlas, "WEIJIE_02", 44, 46);
  FinishTasks("[" + std::to_string(kRecruitTask) + "," + std::to_string(kChatTask) + "]");
  RespondRole({{"a", kHeroA}, {"c", "Kara"}, {"f", 4321}, {"g", 1234567}, {"h", 1}, {"i", 150}});
  models().heroModel->totalZhanLi = 98765;
  bar = CreateBar();
  ASSERT_NE(bar, nullptr);
  bar->SetNowPanel(PANEL_ID::HomeCityPanel);
  ASSERT_TRUE(RunUntil([&] { return !bar->imgHead->mainTexture.empty(); }));
  ASSERT_TRUE(RunUntilTweensEnd());

  // Pinned by hand beside the golden: 1234567 gold in 万, 150 of 200 experience, silver's emblem
  // at its own size, the home-city group with the head block.
  EXPECT_EQ(bar->txtJinBi->text, "123万");
  EXPECT_EQ(bar->txtZuanShi->text, "4321");
  EXPECT_FLOAT_EQ(bar->imgExp->fillAmount, 0.75f);
  EXPECT_EQ(bar->imgWeiJie->width, 44);
  EXPECT_TRUE(bar->groupMainButtons->activeSelf());
  EXPECT_FALSE(bar->groupTanSuoButtons->activeSelf());

  Engine::GameObject* holder = Engine::GameObject::Create("holder");
  Engine::Transform* group = Bar().Find("MainBtnGroup").get()->transform();
  group->SetParent(holder->transform(), false);
  ExpectDump(Bar(), "RoleInfoBar.txt");
  group->SetParent(bar->transform(), false);
}

}  // namespace
}  // namespace Veyrun::Testing
