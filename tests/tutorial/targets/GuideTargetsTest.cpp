/*
 * Checks which object each guide target id resolves to, by opening screens, asking through the
 * seam and comparing with the field the screen itself holds. A screen counts as open while it is
 * in the manager's goList, and the main screen also has to be the manager's mainPanel, so the
 * looped tests clear these between cases. Targets that follow a rule, such as tabs, the confirm
 * dialog or the first row of a type, have their own tests. The others are covered by a case table
 * and by a sweep over the lookup's own rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "exploration/ui/maps/TanSuoMapListBars.h"
#include "exploration/ui/maps/TanSuoMapListPanel.h"
#include "exploration/ui/maps/TanSuoSmallMapCell2.h"
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "exploration/ui/progress/TanSuoProgressBar.h"
#include "exploration/ui/progress/TanSuoProgressBox.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "features/collections/altars/JiTanPanel.h"
#include "features/collections/codex/WeiJieTargetPanel.h"
#include "features/collections/exhibits/ChenLiePinCell.h"
#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "features/collections/exhibits/ChenLiePinPanel.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/collections/forging/DaZaoGuanPanel.h"
#include "features/competitive/arena/PVPPanel.h"
#include "features/competitive/weekly/XueZhanChallengePanel.h"
#include "features/competitive/weekly/XueZhanZhuZhanPanel.h"
#include "features/economy/shop/ShopBar.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopCell.h"
#include "features/economy/shop/ShopDaTiePanel.h"
#include "features/economy/shop/ShopPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianListPanel.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianListPanel.h"
#include "features/pve/tower/WuJinGuaJiPanel.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "features/recruit/ZhaoMuPanel.h"
#include "features/recruit/smithing/DaTiePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/PublicPanels.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/DailyTables.h"
#include "tables/exploration/MapTables.h"
#include "tutorial/TutorialInstall.h"
#include "tutorial/targets/GuideTargets.h"
#include "tutorial/targets/GuideTargetsFixture.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/controls/BattleNorComponent.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenHeroSkillComponent.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/result/BattleFailPanel.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/rewards/IGuideTargets.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/equip/EquipInfoItem.h"
#include "ui/hero/equip/EquipPanel.h"
#include "ui/hero/guardian/HeroShouHuXingPageComponent.h"
#include "ui/hero/guardian/HeroShouHuXingPanel.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/hero/mainskill/MainSkillCell.h"
#include "ui/hero/mainskill/MainSkillInfoPanel.h"
#include "ui/hero/mainskill/MainSkillPanel.h"
#include "ui/hero/mainskill/MainSkillUpPanel.h"
#include "ui/hero/star/HeroShengXingConfirmPanel.h"
#include "ui/main/MainPanel.h"
#include "ui/main/guide/MuBiaoTaskComponent.h"
#include "ui/main/homecity/HomeCityPanel.h"
#include "ui/main/roleinfo/MainBtnGroup.h"
#include "ui/main/roleinfo/RoleInfoBar.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using P = PANEL_ID;

// Asks through the seam instead of calling GuideTargets directly, so the installed binding is
// tested along with the lookup. The default -1 is the parameter the mask passes; a null transform
// becomes a null object, which the tests read as "no target".
GameObject* Found(int32_t id, int32_t param = -1) {
  Engine::Transform* ts = GuideTargetsSeam::Get().GetMuBiaoTrasnform(id, param);
  return ts ? ts->gameObject() : nullptr;
}

class GuideTargetsLookupTest : public GuideTargetsTest {
 protected:
  // The main screen from its description, as the main scene's manager holds it, with tab
  // `nowPage` shown.
  MainPanel* Main(int32_t nowPage = 2) {
    // Real already lists the screen in goList, but the main targets also need manager->mainPanel,
    // which is set here by hand. On null the failure has been recorded by Real, and the manager is
    // left as it was.
    MainPanel* main = Real<MainPanel>(P::MainPanel, MainPanel::Describe());
    if (!main) return nullptr;
    main->nowPage = nowPage;
    manager->mainPanel = main;
    return main;
  }
  SelectBtn* Tab(MainPanel* main, size_t index) { return main->selectGroup->selects.at(index).Get(); }
};

// Two things can withhold a tab's button: the tab is locked, or it is the page already shown and
// the parameter is -1. A lock counts whatever the parameter is, and it is also reported through
// callBackDisable.
TEST_F(GuideTargetsLookupTest, AMainTabAnswersItsButtonUnlessLockedOrAlreadyShownForTheMask) {
  struct Case {
    const char* name;
    int32_t id;
    size_t tab;
    int32_t nowPage;
    int32_t param;
    bool locked;
    bool found;
    // How many times callBackDisable must fire during the one lookup, each time with the case's
    // tab index.
    int disabledCalls;
  };
  // Id 18 is tab 0. With nowPage 0 a parameter of -1 finds nothing, while 0 finds the button; with
  // nowPage 2 even -1 finds it. Id 3 is tab 3: locked, it finds nothing for -1 or for 0, and
  // reports index 3 once in both cases.
  const Case cases[] = {
      {"main character tab shown, mask's -1", 18, 0, 0, -1, false, false, 0},
      {"main character tab shown, fly's 0", 18, 0, 0, 0, false, true, 0},
      {"main character tab not shown, -1", 18, 0, 2, -1, false, true, 0},
      {"home city tab", 0, 1, 2, -1, false, true, 0},
      {"exploration tab shown, goal guide's 5", 33, 2, 2, 5, false, true, 0},
      {"hero tab locked", 3, 3, 2, -1, true, false, 1},
      {"hero tab locked while shown, 0", 3, 3, 3, 0, true, false, 1},
      {"formation tab", 54, 4, 2, -1, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainPanel* main = Main(c.nowPage);
    ASSERT_NE(main, nullptr);
    std::vector<int32_t> disabled;
    // The list is new for each case, as is the panel, so a report from an earlier case can't be
    // counted here.
    main->selectGroup->callBackDisable = [&disabled](int32_t index) { disabled.push_back(index); };
    SelectBtn* button = Tab(main, c.tab);
    button->SetEnable(!c.locked);
    EXPECT_EQ(Found(c.id, c.param), c.found ? button->gameObject() : nullptr);
    // Builds the expected reports as count copies of the tab index: one call for tab 3 gives {3},
    // no calls give an empty list. An unlocked tab must therefore report nothing.
    EXPECT_EQ(disabled, std::vector<int32_t>(static_cast<size_t>(c.disabledCalls), static_cast<int32_t>(c.tab)));
    // Closes the screen as far as the lookup can tell; the object itself stays under the holder
    // until TearDown. Without this the next case could be answered by the panel of this one.
    manager->goList.clear();
    manager->mainPanel = nullptr;
  }
}

TEST_F(GuideTargetsLookupTest, WithoutAMainScreenTheMainTargetsAreNone) {
  // Covers the five tab ids and three other targets of the main screen. With manager->mainPanel
  // null each has to come back empty rather than reach through the missing panel.
  for (int32_t id : {18, 0, 33, 3, 54, 75, 77, 79}) EXPECT_EQ(Found(id), nullptr) << id;
}

// The answer carries a depth besides its target, because the mask has to lie above the dialog it
// points into. The test goes through three states in order: no dialog, a dialog without a mask,
// and both open.
TEST_F(GuideTargetsLookupTest, TheConfirmTargetLiftsTheOpenMaskTenAboveTheDialog) {
  EXPECT_EQ(Found(86), nullptr) << "no dialog open";
  EXPECT_FALSE(GuideTargets::Find(86, -1).maskDepth.has_value());

  ui->CreateConfirmPanel(ConfirmRequest{.desc = "确认前往？"});
  UiObject shown = Shown(P::ConfirmPanel);
  ASSERT_TRUE(shown);
  ConfirmPanelBase* dialog = ui->nowConfirmPanel.Get();
  ASSERT_NE(dialog, nullptr);
  // Read from the live dialog, so the expected mask depth is relative to wherever the dialog was
  // placed.
  const int dialogDepth = dialog->panel->depth;

  // No mask yet: the depth travels with the answer for the mask that comes.
  GuideTargetAnswer early = GuideTargets::Find(86, -1);
  EXPECT_EQ(early.target, dialog->btnOK->transform());
  EXPECT_EQ(early.maskDepth, dialogDepth + 10);

  BasePanel* mask = Bare(P::GuideMaskPanel);
  mask->panel = mask->gameObject()->AddComponent<Ui::Panel>();
  // A starting depth for the mask, to be replaced during the lookup. Found returns just the
  // object, yet the call behind it also moves the open mask to dialogDepth + 10.
  mask->panel->depth = 7;
  EXPECT_EQ(Found(86), dialog->btnOK.Get());
  EXPECT_EQ(mask->panel->depth, dialogDepth + 10);
}

// For this target the parameter is a map id. The lookup has to find the item in the list's data,
// scroll there through asyncIndex, and then answer the built row that shows the same map.
TEST_F(GuideTargetsLookupTest, TheMapListScrollsToTheOpenMapAndAnswersItsRow) {
  struct Case {
    const char* name;
    // 0 stands for a map that asks for no task; 9001 is a task that has not been finished in this
    // test, which keeps the map from being a target.
    int32_t taskId;
    int32_t param;
    bool found;
    // The asyncIndex expected after the lookup: the item's index in datas, or -1 when no map
    // qualifies.
    int scrolledTo;
  };
  // Items: map 7 (task as the case says) at index 1, after map 3.
  const Case cases[] = {
      {"map without task", 0, 7, true, 1},
      {"map whose task is not finished", 9001, 7, false, -1},
      {"a map the list does not hold", 0, 8, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* screen = Real<TanSuoMapListPanel>(P::TanSuoMapListPanel, TanSuoMapListPanel::Describe());
    ASSERT_NE(screen, nullptr);
    EndlessScrollView* list = screen->scrollView.Get();
    ASSERT_NE(list, nullptr);
    auto map3 = std::make_shared<StaticTanSuoMapVo>();
    map3->id = 3;
    auto map7 = std::make_shared<StaticTanSuoMapVo>();
    map7->id = 7;
    map7->taskId = c.taskId;
    // Map 3 takes index 0 and map 7 index 1, so a hit on map 7 has to set asyncIndex to 1, which a
    // lookup that merely scrolls to the top would miss.
    for (const auto& map : {map3, map7})
      list->datas.push_back(std::make_shared<EndlessScrollBarVo>(
          TanSuoMapListBar::kPrefabPath, Payload::Of(std::shared_ptr<const StaticTanSuoMapVo>(map))));
    // Built rows in another order than the items, the second of the hell-map kind.
    const Prefab::Node normal = TanSuoMapListBar::Describe();
    const Prefab::Node hell = TanSuoMapListDiYuBar::Describe();
    TanSuoMapListBar* row3 = AddBar<TanSuoMapListBar>(list, &normal);
    // The wanted row is of the derived kind, held through the base pointer, so the lookup has to
    // accept both kinds of row in one list.
    TanSuoMapListBar* row7 = AddBar<TanSuoMapListDiYuBar>(list, &hell);
    ASSERT_TRUE(row3 && row7);
    // The rows are filled by hand, as nothing wakes under the inactive holder. Each row shares its
    // map with the matching item in datas.
    row3->staticTanSuoMapVo = map3;
    row7->staticTanSuoMapVo = map7;
    // No case expects 99, so a lookup that leaves asyncIndex alone fails in all of them. In the
    // two cases without a target the lookup must actively write -1.
    list->asyncIndex = 99;

    EXPECT_EQ(Found(44, c.param), c.found ? row7->gameObject() : nullptr);
    EXPECT_EQ(list->asyncIndex, c.scrolledTo);
    manager->goList.clear();
  }
}

// Main screen and home city are both open here, so an empty answer comes from the id and can't be
// put down to a closed panel.
TEST_F(GuideTargetsLookupTest, IdsThatNameNothingAreNoneWithoutALogLine) {
  MainPanel* main = Main();
  ASSERT_NE(main, nullptr);
  Real<HomeCityPanel>(P::HomeCityPanel, HomeCityPanel::Describe());
  // Cleared after the screens are built, so that the final check sees just what the lookups wrote.
  log->Clear();
  // 22 and 96 are gaps inside the id range, and the negative ids lie below it. Each is tried with
  // three parameters, because a parameter must not turn an unknown id into a target.
  for (int32_t id : {22, 96, -1, -100, 124, 1000})
    for (int32_t param : {-1, 0, 1}) EXPECT_EQ(Found(id, param), nullptr) << id << " " << param;
  EXPECT_TRUE(log->Lines().empty());
}

TEST_F(GuideTargetsLookupTest, TheTableNamesEveryIdButTheTwoGapsOnce) {
  // A multiset keeps duplicates, so an id listed twice counts 2 and fails; a plain set would hide
  // it.
  std::multiset<int32_t> ids;
  for (const GuideTargetRow& row : GuideTargets::Rows()) ids.insert(row.id);
  // Walks the whole range instead of the rows, which is what brings a missing id to light: it
  // counts 0 where 1 is expected.
  for (int32_t id = 0; id <= GuideTargets::kMaxId; ++id)
    EXPECT_EQ(ids.count(id), (id == 22 || id == 96) ? 0u : 1u) << id;
}

// Two sources compete for this target. A shown breakthrough button wins; otherwise the cells are
// judged by their objNow marker and the last one marked is the answer.
TEST_F(GuideTargetsLookupTest, TheGuardianStarTargetIsTheBreakthroughElseTheLastCurrentCell) {
  struct Case {
    const char* name;
    bool tuPoShown;
    std::vector<bool> now;
    int expected;  // -1 the breakthrough button, -2 none, else the cell's index
  };
  // In the first case cell 0 is marked as well, so the button has to win over a valid cell. In the
  // second, {true, false, true} must give 2, which tells the last marked cell from the first.
  const Case cases[] = {
      {"breakthrough shown", true, {true, false, false}, -1},
      {"last current cell", false, {true, false, true}, 2},
      {"first cell only", false, {true, false, false}, 0},
      {"no current cell", false, {false, false, false}, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* screen = Real<HeroShouHuXingPanel>(P::HeroShouHuXingPanel, HeroShouHuXingPanel::Describe());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->btnTuPo.Get(), nullptr);
    // Set explicitly for each case, so the description's own default doesn't matter. The whole
    // screen hangs under an inactive holder, so "shown" has to mean the object's own flag, not
    // whether it is active in the scene.
    screen->btnTuPo->SetActive(c.tuPoShown);
    GameObject* pageObject = Add(screen->gameObject(), "page");
    auto* page = pageObject->AddComponent<HeroShouHuXingPageComponent>();
    // The page is made and attached by hand with bare cells, each having just the objNow marker
    // that this target depends on.
    screen->heroShouHuXingComponent = page;
    std::vector<GameObject*> cells;
    for (size_t i = 0; i < c.now.size(); ++i) {
      GameObject* go = Add(pageObject, "cell" + std::to_string(i));
      auto* cell = go->AddComponent<HeroShouHuXingCell>();
      cell->objNow = Add(go, "objNow");
      cell->objNow->SetActive(c.now[i]);
      page->cells.emplace_back(cell);
      cells.push_back(go);
    }
    // Turns the case's code into an object: -1 is the button, -2 is null, and anything else is an
    // index into the cells made above.
    GameObject* expected = c.expected == -1   ? screen->btnTuPo.Get()
                           : c.expected == -2 ? nullptr
                                              : cells[static_cast<size_t>(c.expected)];
    EXPECT_EQ(Found(17), expected);
    manager->goList.clear();
  }
}

TEST_F(GuideTargetsLookupTest, TheProgressTargetIsTheFirstShownClaimButton) {
  auto* screen = Real<TanSuoProgressPanel>(P::TanSuoProgressPanel, TanSuoProgressPanel::Describe());
  ASSERT_NE(screen, nullptr);
  // Boxes 1 and 2 are used below, so at least three have to exist before the test goes on.
  ASSERT_GE(screen->box.size(), 3u);
  // Hides all claim buttons first, whatever the description shows, so that the empty answer is
  // checked from a known state.
  for (const auto& box : screen->box) box->btnLingQu->SetActive(false);
  EXPECT_EQ(Found(73), nullptr);
  // Box 2 is switched on before box 1, so the expected answer of box 1 follows from the order of
  // the boxes and not from which button was shown first.
  screen->box[2]->btnLingQu->SetActive(true);
  screen->box[1]->btnLingQu->SetActive(true);
  EXPECT_EQ(Found(73), screen->box[1]->btnLingQu.Get());
}

TEST_F(GuideTargetsLookupTest, TheSeamAnswersThroughTheTutorialUntilItsScopeEnds) {
  scope.End();
  GuideTargetsSeam::standIn().targets.clear();
  MainPanel* main = Main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Found(0), nullptr) << "the stand-in knows no targets";
  {
    // Installs the whole tutorial layer for this block alone. Id 0 now gives tab 1 of the main
    // screen, the same question that got no answer a moment ago.
    InstallScope tutorial = Tutorial::Install();
    EXPECT_EQ(Found(0), Tab(main, 1)->gameObject());
  }
  // The main screen is still open at this point, so the empty answer shows that the binding went
  // away with the scope. Get() can still be called although Current() is null.
  EXPECT_EQ(GuideTargetsSeam::Current(), nullptr);
  EXPECT_EQ(Found(0), nullptr);
}

// One row per panel. The expected object is named by the panel's own field as its description
// binds it.
TEST_F(GuideTargetsLookupTest, EachPanelsRowResolvesToTheNamedObject) {
  // Has to live as long as the loop at the end of the test, because the Installed calls inside the
  // cases find their screens through these registrations.
  InstallScope screens = InstallScreens();
  struct Case {
    const char* name;
    int32_t id;
    // Opens the panel; the object the id must name.
    std::function<GameObject*()> open;
  };
  // The builders capture by reference and don't run while the table is being filled. The loop
  // below runs them one at a time, so two cases can't have their panels open together.
  const std::vector<Case> cases = {
      // Screens that exist, from their descriptions.
      {"main: bag button of the role bar", 79,
       [&]() -> GameObject* {
         // The role bar is not part of the main screen's description, so it is built separately
         // and attached before its button can be named.
         MainPanel* main = Main();
         auto* bar = Real<RoleInfoBar>(0, RoleInfoBar::Describe());
         main->roleInfoBar = bar;
         return bar->mainBtnGroup->btnPackage2.Get();
       }},
      {"main: goal claim button", 77, [&]() -> GameObject* { return Main()->muBiaoTaskComponent->btnGet.Get(); }},
      {"home city: recruitment", 1,
       [&]() -> GameObject* {
         return Real<HomeCityPanel>(P::HomeCityPanel, HomeCityPanel::Describe())->btnZhaoMu.Get();
       }},
      {"hero list: first cell of row 0", 4,
       [&]() -> GameObject* {
         auto* screen = Real<HeroListPanel>(P::HeroListPanel, HeroListPanel::Describe());
         const Prefab::Node row = HeroListBar::Describe();
         // The wanted row is built first and a second one follows, so a lookup that takes the last
         // row, or whichever was added most recently, gives the wrong cell.
         HeroListBar* bar0 = AddBar<HeroListBar>(screen->scrollView.Get(), &row);
         AddBar<HeroListBar>(screen->scrollView.Get(), &row);
         return bar0->cell0->gameObject();
       }},
      {"hero detail: artifact upgrade", 13,
       [&]() -> GameObject* {
         auto* screen = Real<HeroPanel>(P::HeroPanel, HeroPanel::Describe());
         // The artifact page is a component of its own that the hero screen gets later, so the
         // case builds it and puts it into shenQiComponent itself.
         auto* page = Real<HeroShenQiComponent>(0, HeroShenQiComponent::Describe());
         screen->shenQiComponent = page;
         return page->btnShengJi.Get();
       }},
      {"hero detail: tab 2", 23,
       [&]() -> GameObject* {
         return Real<HeroPanel>(P::HeroPanel, HeroPanel::Describe())->selectGroup->selects.at(2)->gameObject();
       }},
      {"equipment: second part's upgrade", 9,
       [&]() -> GameObject* {
         return Real<EquipPanel>(P::EquipPanel, EquipPanel::Describe())->equipInfoItemLst.at(1)->btnShengJi.Get();
       }},
      {"main character: skills", 19,
       [&]() -> GameObject* {
         return Real<MainCharactorPanel>(P::MainCharactorPanel, MainCharactorPanel::Describe())->btnSkill.Get();
       }},
      {"main skills: row 1", 103,
       [&]() -> GameObject* {
         auto* screen = Real<MainSkillPanel2>(P::MainSkillPanel2, MainSkillPanel2::Describe());
         const Prefab::Node row = MainSkillCell::Describe();
         // Row 1 is wanted here, so the first row is only there to take index 0 and the second one
         // is returned.
         AddBar<MainSkillCell>(screen->skillEndlessScrollView.Get(), &row);
         return AddBar<MainSkillCell>(screen->skillEndlessScrollView.Get(), &row)->gameObject();
       }},
      {"main skill upgrade: raise", 21,
       [&]() -> GameObject* {
         return Real<MainSkillUpPanel>(P::MainSkillUpPanel, MainSkillUpPanel::Describe())->btnTiSheng.Get();
       }},
      {"main skill info: first close", 100,
       [&]() -> GameObject* {
         return Real<MainSkillInfoPanel>(P::MainSkillInfoPanel, MainSkillInfoPanel::Describe())
             ->btnCloseBgs.at(0)
             .Get();
       }},
      {"star-up confirm", 25,
       [&]() -> GameObject* {
         return Real<HeroShengXingConfirmPanel>(P::HeroShengXingConfirmPanel, HeroShengXingConfirmPanel::Describe())
             ->btnShengXing.Get();
       }},
      {"exploration: progress button", 71,
       [&]() -> GameObject* {
         return Real<TanSuoPanel2>(P::TanSuoPanel2, TanSuoPanel2::Describe())->btnTanSuoProgress.Get();
       }},
      {"map list: difficulty tab 1", 106,
       [&]() -> GameObject* {
         return Real<TanSuoMapListPanel>(P::TanSuoMapListPanel, TanSuoMapListPanel::Describe())
             ->selectGroup->selects.at(1)
             ->gameObject();
       }},
      {"formation: skill-list button", 51,
       [&]() -> GameObject* {
         auto* screen = Real<BuZhenPanel>(P::BuZhenPanel, BuZhenPanel::Describe());
         return screen->buZhenHeroSkillComponent->btnBuZhen.Get();
       }},
      {"formation: skill list's close tag", 53,
       [&]() -> GameObject* {
         return Real<BuZhenPanel>(P::BuZhenPanel, BuZhenPanel::Describe())
             ->buZhenHeroSkillComponent->CloseGuideTag.Get();
       }},
      {"formation: third hero of row 0", 52,
       [&]() -> GameObject* {
         auto* screen = Real<BuZhenPanel>(P::BuZhenPanel, BuZhenPanel::Describe());
         EndlessScrollView* list = screen->buZhenHeroList->scrollView.Get();
         const Prefab::Node row = BuZhenHeroListBar::Describe();
         BuZhenHeroListBar* bar0 = AddBar<BuZhenHeroListBar>(list, &row);
         AddBar<BuZhenHeroListBar>(list, &row);
         // The cells count from 0, so the third hero is cell2; the extra row above guards the
         // choice of row 0.
         return bar0->cell2->gameObject();
       }},
      {"battle: speed-up", 78,
       [&]() -> GameObject* {
         return Real<BattlePanel>(P::BattlePanel, BattlePanel::Describe())->tongyongZuJian->btnZhanDouJiaSu.Get();
       }},
      {"victory: first close", 50,
       [&]() -> GameObject* {
         return Real<BattleWinPanel>(P::BattleWinPanel, BattleWinPanel::Describe())->btnCloseBgs.at(0).Get();
       }},
      {"defeat: hero list", 66,
       [&]() -> GameObject* {
         return Real<BattleFailPanel>(P::BattleFailPanel, BattleFailPanel::Describe())->btnHeroList.Get();
       }},
      {"progress: claim of row 0", 72,
       [&]() -> GameObject* {
         auto* screen = Real<TanSuoProgressPanel>(P::TanSuoProgressPanel, TanSuoProgressPanel::Describe());
         const Prefab::Node row = TanSuoProgressBar::Describe();
         TanSuoProgressBar* bar0 = AddBar<TanSuoProgressBar>(screen->scrollView.Get(), &row);
         AddBar<TanSuoProgressBar>(screen->scrollView.Get(), &row);
         return bar0->btnLingQu.Get();
       }},
      {"small map: start cell's icon", 85,
       [&]() -> GameObject* {
         auto* screen = Real<TanSuoSmallMapPanel2>(P::TanSuoSmallMapPanel2, TanSuoSmallMapPanel2::Describe());
         GameObject* result = nullptr;
         // Only the last pair, type 6 with id 1, is the wanted cell. The first shares its type and
         // the second its id, so a lookup that compares just one of the two stops at the wrong
         // cell.
         for (auto [type, id] : {std::pair{6, 2}, std::pair{5, 1}, std::pair{6, 1}}) {
           GameObject* go = Add(screen->gameObject(), "cell");
           auto* cell = go->AddComponent<TanSuoSmallMapCell2>();
           cell->type = type;
           cell->id = id;
           GameObject* icon = Add(go, "imgIcon");
           cell->imgIcon = icon->AddComponent<Ui::Sprite>();
           screen->cells.emplace_back(cell);
           // Overwritten on each pass, so it ends up as the icon of the last cell, the matching
           // one.
           result = icon;
         }
         return result;
       }},
      {"enemy card: battle", 105,
       [&]() -> GameObject* {
         return Real<TanSuoEnemyEventPanel>(P::TanSuoEnemyEventPanel, TanSuoEnemyEventPanel::Describe())
             ->btnBattle.Get();
       }},
      // Feature screens as the player's layers register them at their panels' paths.
      {"recruitment: ten draws", 2,
       [&]() -> GameObject* { return Installed<ZhaoMuPanel>(P::ZhaoMuPanel)->btnTen.Get(); }},
      {"exhibit hall: row 0", 27,
       [&]() -> GameObject* {
         auto* list = Installed<ChenLiePinListPanel>(P::ChenLiePinListPanel)->scrollView.Get();
         // The list comes without built rows, so two are added from the row's own description and
         // the first is expected; the later list cases do the same.
         return FirstOfTwoRows<ChenLiePinListBar>(list)->gameObject();
       }},
      {"exhibit set: its first member cell", 28,
       [&]() -> GameObject* {
         // Unlike the list rows, these cells are already on the registered screen, so nothing has
         // to be added.
         return Installed<ChenLiePinTaoZhuangPanel>(P::ChenLiePinTaoZhuangPanel)->cells.at(0)->gameObject();
       }},
      {"exhibit: star-up", 29,
       [&]() -> GameObject* { return Installed<ChenLiePinPanel>(P::ChenLiePinPanel)->btnShengXing.Get(); }},
      {"shop: row 0's first good", 31,
       [&]() -> GameObject* {
         auto* list = Installed<ShopPanel>(P::ShopPanel)->scrollView.Get();
         return FirstOfTwoRows<ShopBar>(list)->shopCells.at(0)->gameObject();
       }},
      {"shop purchase", 32, [&]() -> GameObject* { return Installed<ShopBuyPanel>(P::ShopBuyPanel)->btnBuy.Get(); }},
      {"shop purchase of a quantity", 115,
       [&]() -> GameObject* { return Installed<ShopBuyPanel2>(P::ShopBuyPanel2)->btnBuy.Get(); }},
      {"daily dungeon entry", 84,
       [&]() -> GameObject* { return Installed<EverydayFuBenEnterPanel>(P::EverydayFuBenEnterPanel)->btnEnter.Get(); }},
      {"race trial entry", 38,
       [&]() -> GameObject* { return Installed<ShenGeShiLianEnterPanel>(P::ShenGeShiLianEnterPanel)->btnEnter.Get(); }},
      {"race trial list: the type's entry", 61,
       [&]() -> GameObject* {
         return Installed<ShenGeShiLianListPanel>(P::ShenGeShiLianListPanel)->cell->btnEnter.Get();
       }},
      {"race trial challenge", 62,
       [&]() -> GameObject* {
         return Installed<ShenGeShiLianChallengePanel>(P::ShenGeShiLianChallengePanel)->btnChallenge.Get();
       }},
      {"deification trial list: the type's entry", 65,
       [&]() -> GameObject* {
         return Installed<ShenHuaShiLianListPanel>(P::ShenHuaShiLianListPanel)->cell->btnEnter.Get();
       }},
      {"arena: row 0's challenge", 57,
       [&]() -> GameObject* {
         auto* list = Installed<PVPPanel>(P::PVPPanel)->scrollView.Get();
         return FirstOfTwoRows<PVPChallengeBar>(list)->btnChallenge.Get();
       }},
      {"tower: the floor's challenge", 41,
       [&]() -> GameObject* { return Installed<WuJinPanel2>(P::WuJinPanel)->wujinCell->btnChallenge.Get(); }},
      {"tower idle rewards: claim", 98,
       [&]() -> GameObject* { return Installed<WuJinGuaJiPanel>(P::WuJinGuaJiPanel)->btnLingQu.Get(); }},
      {"weekly arena challenge: formation", 91,
       [&]() -> GameObject* { return Installed<XueZhanChallengePanel>(P::XueZhanChallengePanel)->btnBuZhen.Get(); }},
      {"weekly arena helpers: one key", 93,
       [&]() -> GameObject* { return Installed<XueZhanZhuZhanPanel>(P::XueZhanZhuZhanPanel)->btnYiJian.Get(); }},
      {"rank targets: row 0's claim", 76,
       [&]() -> GameObject* {
         auto* list = Installed<WeiJieTargetPanel>(P::WeiJieTargetPanel)->scrollView.Get();
         return FirstOfTwoRows<WeiJieTargetBar>(list)->btnLingQu.Get();
       }},
      {"forging hall: first close", 82,
       [&]() -> GameObject* { return Installed<DaZaoGuanPanel>(P::DaZaoGuanPanel)->btnCloseBgs.at(0).Get(); }},
      {"smithing: start", 117, [&]() -> GameObject* { return Installed<DaTiePanel>(P::DaTiePanel)->btnStart.Get(); }},
      {"smithing shop: row 0's first good", 112,
       [&]() -> GameObject* {
         // This shop keeps its goods in scrollViewItem, while the ordinary shop uses scrollView;
         // the rows are ShopBar in both.
         auto* list = Installed<ShopDaTiePanel>(P::ShopDaTiePanel)->scrollViewItem.Get();
         return FirstOfTwoRows<ShopBar>(list)->shopCells.at(0)->gameObject();
       }},
      {"smithing question: its dialog's OK", 119,
       [&]() -> GameObject* { return Installed<ConfirmPanelBase>(P::DaTieConfirmPanel)->btnOK.Get(); }},
      {"altar: open", 121, [&]() -> GameObject* { return Installed<JiTanPanel>(P::JiTanPanel)->btnOpen.Get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asked before the panel opens, so the hit further down can only come from the screen this
    // case builds. It also catches anything the previous case left open.
    EXPECT_EQ(Found(c.id), nullptr) << "before the panel is open";
    GameObject* expected = c.open();
    // A null here would equal a lookup that found nothing and let the case pass, so the test stops
    // instead.
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(Found(c.id), expected);
    // Closes whatever the case opened. mainPanel is reset for all cases, though only those that
    // call Main() set it.
    manager->goList.clear();
    manager->mainPanel = nullptr;
  }
}

// The choice goes by each built row's type and not by its position, and the first match in build
// order wins.
TEST_F(GuideTargetsLookupTest, TheDailyDungeonTargetIsTheFirstBuiltRowOfTypeThree) {
  struct Case {
    const char* name;
    std::vector<int32_t> types;  // of the built rows, in order
    int expected;                // the row's index; -1 none
  };
  // With types {1, 3, 2, 3} the rows at 1 and 3 both match and 1 is expected. {1, 2, 3} puts the
  // match at the end, so the search has to run through the last row.
  const Case cases[] = {
      {"the first of two", {1, 3, 2, 3}, 1},
      {"the last row", {1, 2, 3}, 2},
      {"no row of type 3", {1, 2, 4}, -1},
      {"no built row", {}, -1},
  };
  InstallScope screens = InstallScreens();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* screen = Installed<EverydayFuBenListPanel>(P::EverydayFuBenListPanel);
    ASSERT_NE(screen, nullptr);
    const Prefab::Node row = EverydayFuBenListBar::Describe();
    std::vector<GameObject*> rows;
    for (int32_t type : c.types) {
      auto* bar = AddBar<EverydayFuBenListBar>(screen->scrollView.Get(), &row);
      ASSERT_NE(bar, nullptr);
      // Assigned by hand after building, since the type is what the lookup compares and the row
      // gets no data of its own here.
      bar->type = type;
      rows.push_back(bar->gameObject());
    }
    // The sign is tested before the cast, because -1 converted to size_t would be a huge index.
    EXPECT_EQ(Found(83), c.expected < 0 ? nullptr : rows[static_cast<size_t>(c.expected)]);
    manager->goList.clear();
  }
}

// Every row whose object a screen holds from the start finds it on the screen the player's layers
// register at its panel's path. Left out: the rules, tested above, and the rows whose object
// only a filled list or a page loaded later holds, which the case table above builds.
TEST_F(GuideTargetsLookupTest, EveryFixedRowFindsItsObjectOnTheRegisteredScreen) {
  // Ids whose object is absent from a freshly registered screen. A new target that sits in a list
  // row or in a page loaded later belongs here, and then needs a case in the table above, or this
  // sweep fails on it.
  const std::set<int32_t> later = {
      4,  20, 103, 104,                   // the hero and main-skill lists' rows
      27, 31, 57,  76,  112,              // the exhibit, shop, arena, rank-target and smithing-shop rows
      52, 72, 107, 110,                   // the formation, progress, map and task lists' rows
      75, 79,                             // the role bar, loaded by the main screen
      85,                                 // the small map's cells, placed from the map
      6,  8,  10,  13,  74,  15, 24, 42,  // the hero screen's pages
  };
  InstallScope screens = InstallScreens();
  for (const GuideTargetRow& row : GuideTargets::Rows()) {
    // Rows with a rule depend on state that this sweep doesn't set up, such as which button is
    // shown or a map id, so they are passed over.
    if (row.rule || later.contains(row.id)) continue;
    SCOPED_TRACE(row.id);
    // The main screen has to be set as manager->mainPanel too, which Main() does. For the rest
    // BasePanel is a sufficient type, as the screen only has to be placed in goList under its id.
    if (row.panelId == P::MainPanel)
      Main();
    else
      Installed<BasePanel>(row.panelId);
    // Asks just for some object, because the sweep has no independent source for the right one;
    // the case table compares exact objects.
    EXPECT_NE(Found(row.id), nullptr);
    manager->goList.clear();
    manager->mainPanel = nullptr;
  }
}

// An open panel is not enough for a row target: with the list still empty, the lookup has to
// answer none instead of indexing into it. Both screens can stay open together, since they have
// different panel ids.
TEST_F(GuideTargetsLookupTest, AListTargetWithoutBuiltRowsIsNone) {
  auto* screen = Real<TanSuoMapListPanel>(P::TanSuoMapListPanel, TanSuoMapListPanel::Describe());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Found(107), nullptr);
  auto* list = Real<HeroListPanel>(P::HeroListPanel, HeroListPanel::Describe());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Found(4), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
