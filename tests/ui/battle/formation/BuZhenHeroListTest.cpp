// The drawer's hero list over the formation screen: filters, rows of five, the placed-first
// sort, the level tip, taps on cells, and the formation name dialog (60).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"
#include "models/hero/HeroModel.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenHeroSkillComponent.h"
#include "ui/battle/formation/BuZhenNameEditPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// Tap() puts this before its argument, so tests name the list's controls relative to the list;
// At() takes paths from the panel's root and needs it written out.
constexpr const char* kList = "BuZhenHeroSkillComponent/BuZhenHeroList";

// Tests read the list in two ways. Shown() asks for the computed rows and works while the drawer
// is still closed. A test that touches the row objects first calls Show(0) on the drawer and then
// waits with RunUntilRows(), because those objects arrive over several frames.
class BuZhenHeroListTest : public BuZhenFixture {
 protected:
  // Templates of race / class: 1/1, 1/2, 2/1 (ids kHeroTemplate + 1 …).
  void SetUp() override {
    BuZhenFixture::SetUp();
    UsePrefab(BuZhenHeroListBar::kPrefabPath);
    StaticHeroPool& heroes = *StaticDataPool::instance->staticHeroPool;
    // Taken by value: the push_back calls below can move the pool's rows, and a pointer into the
    // pool would then dangle.
    StaticHeroVo base = *heroes.GetStaticDataVo(kHeroTemplate);
    const int32_t kinds[][2] = {{1, 1}, {1, 2}, {2, 1}};
    for (int i = 0; i < 3; ++i) {
      StaticHeroVo row = base;
      // Kind i gets id kHeroTemplate + 1 + i. Kind 2, for example, becomes kHeroTemplate + 3 with
      // race 2 and class 1, and everything else comes from the base row.
      row.id = kHeroTemplate + 1 + i, row.zhongzu = kinds[i][0], row.duty = kinds[i][1];
      heroes.datapool.push_back(row);
    }
  }

  // Heroes by template kind (0, 1, 2 as above), indexes 1 … n.
  void Kinds(const std::vector<int>& kinds) {
    // Heroes() creates the heroes, then their templates are swapped one by one. Kinds({0, 2})
    // gives hero 1 template kHeroTemplate + 1 and hero 2 template kHeroTemplate + 3.
    Heroes(static_cast<int32_t>(kinds.size()));
    for (size_t i = 0; i < kinds.size(); ++i) models->heroModel->heros[i]->templateId = kHeroTemplate + 1 + kinds[i];
  }

  // Dereferences without a check, so the panel must be open: call it after OpenFormation() has
  // been asserted non-null.
  BuZhenHeroList& list() { return *panel->buZhenHeroList.Get(); }
  UiObject At(const std::string& path) { return UiObject(panel->gameObject()).Find(path); }
  bool Tap(const std::string& path) {
    // The click's result is kept while one frame runs, so the caller sees both whether the tap was
    // taken and the state it led to.
    const bool done = At(std::string(kList) + "/" + path).Click();
    RunFrames(1);
    return done;
  }
  // The indexes of the heroes the list shows, in order.
  std::vector<int32_t> Shown() {
    std::vector<int32_t> indexes;
    // Empty cells are null and are skipped, so the result counts heroes, not cells: eleven heroes
    // give 11 although their three rows hold 15 cells.
    for (const BuZhenHeroRow& row : list().Rows())
      for (const auto& hero : row.heroes)
        if (hero) indexes.push_back(hero->index);
    return indexes;
  }
  bool Ticked() { return list().checkAll->Selected(); }
  // Frames until the list's scroll view holds `rows` rows, all templates in and some shown, every
  // shown cell taking taps. A row built in the frame its template arrived (the loader's thread
  // decides which frame that is) has cells that bind their tap only when they start, a frame on.
  bool RunUntilRows(size_t rows) {
    // The order matters: the view is tested before it is read. The check for a non-empty bars list
    // is needed too, because all_of over an empty range is true and would end the wait before a
    // row is shown.
    return RunUntil([&] {
      EndlessScrollView* view = list().scrollView.Get();
      return view && view->datas.size() == rows &&
             std::all_of(view->datas.begin(), view->datas.end(), [](const auto& d) { return d->barObj.Alive(); }) &&
             !view->bars.empty() && std::all_of(view->bars.begin(), view->bars.end(), [](const auto& bar) {
               // A bar that is gone or of another type casts to null and counts as not ready, so
               // the wait goes on.
               const auto* row = dynamic_cast<const BuZhenHeroListBar*>(bar.Get());
               return row && CellsTakeTaps(*row);
             });
    });
  }
  // Hidden cells pass without a tap handler, since a short row hides the cells that have no hero.
  // A row with one hero is therefore ready once cell0 has its handler; requiring all five would
  // keep the wait from ending.
  static bool CellsTakeTaps(const BuZhenHeroListBar& bar) {
    for (const auto* cell : {&bar.cell0, &bar.cell1, &bar.cell2, &bar.cell3, &bar.cell4}) {
      Engine::GameObject* go = cell->Get() ? cell->Get()->gameObject() : nullptr;
      const Ui::Button* tap = go ? go->GetComponent<Ui::Button>() : nullptr;
      if (go && go->activeInHierarchy() && !(tap && tap->handlerCount() > 0)) return false;
    }
    return true;
  }
};

TEST_F(BuZhenHeroListTest, ElevenHeroesGiveRowsOfFiveFiveAndOneWithFourEmptyCells) {
  Heroes(11);
  ASSERT_NE(OpenFormation(), nullptr);
  panel->buZhenHeroSkillComponent->Show(0);
  ASSERT_TRUE(RunUntilRows(3));
  // The dump records the layout, and a drawer still moving would give positions that depend on the
  // frame it was caught in.
  ASSERT_TRUE(RunUntilTweensEnd());  // the drawer has slid open
  // Recorded from this code's output: it only detects a change of the open drawer's layout; the
  // worked values are the checks below.
  ExpectDump(UiObject(panel->buZhenHeroSkillComponent->gameObject()), "BuZhenHeroSkillComponent-open-eleven.txt");
  const std::vector<BuZhenHeroRow> rows = list().Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Eleven is 5 + 5 + 1: rows 0 and 1 must be full, and in row 2 only k == 0 may hold a hero.
  for (size_t r = 0; r < 3; ++r)
    for (int k = 0; k < 5; ++k) EXPECT_EQ(rows[r].heroes[k] != nullptr, r < 2 || k == 0) << "row " << r << " cell " << k;
  // The short row hides its four empty cells.
  EndlessScrollView& view = *list().scrollView.Get();
  // Not every row has a bar at a given moment, so the third one is scrolled into view before its
  // bar is asked for.
  view.MoveToIndexSync(2);
  RunFrames(1);
  ASSERT_NE(view.GetBar(2), nullptr);
  UiObject last(view.GetBar(2)->gameObject());
  EXPECT_TRUE(last.Find("cell0").Active());
  for (const char* cell : {"cell1", "cell2", "cell3", "cell4"}) EXPECT_FALSE(last.Find(cell).Active()) << cell;
  EXPECT_EQ(view.datas[0]->path, BuZhenHeroListBar::kPrefabPath);
}

TEST_F(BuZhenHeroListTest, ClassFiltersWithinTheRaceAndReTapsRemoveTheClassButKeepTheRace) {
  // Heroes 1 to 4 become race/class 1/1, 1/2, 2/1 and 1/1. Race 1 leaves heroes 1, 2 and 4, class
  // 2 on top of it leaves hero 2, and dropping the class brings the three back. A filter value of
  // -1 means that nothing is filtered.
  Kinds({0, 1, 2, 0});
  ASSERT_NE(OpenFormation(), nullptr);
  EXPECT_TRUE(Ticked());
  EXPECT_EQ(Shown().size(), 4u);
  ASSERT_TRUE(Tap("selectGroupZhongZu/btn0"));  // race 1
  EXPECT_FALSE(Ticked());
  EXPECT_EQ(list().nowZhongZu, 1);
  EXPECT_EQ(Shown().size(), 3u);
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn1"));  // class 2
  EXPECT_EQ(Shown(), (std::vector<int32_t>{2}));
  ASSERT_TRUE(Tap("selectGroupZhongZu/btn0"));  // the race again: kept
  EXPECT_EQ(list().nowZhongZu, 1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{2}));
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn1"));  // the class again: removed
  EXPECT_EQ(list().nowZhiYe, -1);
  EXPECT_EQ(list().nowZhongZu, 1);
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_FALSE(Ticked()) << "the all-box stays unticked though no class is left";
}

TEST_F(BuZhenHeroListTest, TheTickedAllBoxChangesNothingAndTheUntickedOneClearsBothFilters) {
  Kinds({0, 1, 2});
  ASSERT_NE(OpenFormation(), nullptr);
  // Shown() would be the same with or without a redraw, so the counter is compared instead.
  const int32_t views = list().views;
  ASSERT_TRUE(Tap("checkAll"));
  EXPECT_TRUE(Ticked());
  EXPECT_EQ(list().views, views) << "no redraw";
  // Both filters are set so that clearing just one would be noticed: race 2 alone shows one hero
  // and class 1 alone shows two, while the check at the end wants three.
  ASSERT_TRUE(Tap("selectGroupZhongZu/btn1"));  // race 2
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn0"));    // class 1
  EXPECT_EQ(Shown(), (std::vector<int32_t>{3}));
  ASSERT_TRUE(Tap("checkAll"));
  EXPECT_TRUE(Ticked());
  EXPECT_EQ(list().nowZhongZu, -1);
  EXPECT_EQ(list().nowZhiYe, -1);
  EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(BuZhenHeroListTest, ARaceLimitFreezesTheOtherRacesAndTheAllBoxWhileClassesStillFilter) {
  Kinds({0, 1, 2});
  StoreFormation(543, {});
  auto boss = std::make_shared<StaticShenHuaBossVo>();
  boss->type = 3, boss->zhongzu = 1;  // the deification boss set-up limits the race
  ASSERT_NE(OpenFormationFor([boss](BuZhenPanel& p) { p.InitShenHuaBoss(boss, nullptr, nullptr); }), nullptr);
  // Asserted, not just expected, because the checks below mean nothing if the limit did not take
  // hold. It also sets the current race without a tap, which leaves heroes 1 and 2.
  ASSERT_EQ(list().limitZhongZu, 1);
  EXPECT_EQ(list().nowZhongZu, 1);
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_FALSE(list().checkAll->Enable());
  // The results of these two taps are dropped; what counts is that the race and the heroes shown
  // stay as they were.
  Tap("selectGroupZhongZu/btn1");  // race 2: disabled
  Tap("checkAll");                 // disabled
  EXPECT_EQ(list().nowZhongZu, 1);
  EXPECT_EQ(Shown().size(), 2u);
  ASSERT_TRUE(Tap("selectGroupZhiYe/btn1"));  // class 2
  EXPECT_EQ(Shown(), (std::vector<int32_t>{2}));
}

// Calls the comparator directly, without opening the screen. In the first four cases the hero
// expected to win is worse on one or more of the lower keys, so a key compared in the wrong order
// turns the result round.
TEST_F(BuZhenHeroListTest, PlacedHeroesSortFirstThenQualityLevelGuardianStarAndStar) {
  Heroes(2);
  auto hero = [](int32_t index, int32_t templateId, int32_t level, int32_t guard, int32_t star) {
    auto vo = std::make_shared<HeroVo>();
    vo->index = index, vo->templateId = templateId, vo->level = level, vo->shouhuxing = guard, vo->xing = star;
    return vo;
  };
  StaticHeroPool& heroes = *StaticDataPool::instance->staticHeroPool;
  // Quality hangs on the template: kHeroTemplate + 1 gets 5 and the other rows 1, so a case picks
  // its quality through templateId.
  for (StaticHeroVo& row : heroes.datapool) row.color = row.id == kHeroTemplate + 1 ? 5 : 1;
  // Heroes 1 and 2 stand in the formation being edited. The cases use these indexes for placed
  // heroes and 8 and 9 for unplaced ones.
  formations().nowTempBuZhenVo->poses.emplace_back(1, 1, 1);
  formations().nowTempBuZhenVo->poses.emplace_back(2, 2, 1);
  struct Case {
    const char* what;
    std::shared_ptr<HeroVo> first, second;
  } cases[] = {
      {"placed before a better unplaced one", hero(1, kHeroTemplate, 1, 0, 0), hero(9, kHeroTemplate + 1, 90, 9, 9)},
      {"quality", hero(8, kHeroTemplate + 1, 1, 0, 0), hero(9, kHeroTemplate, 90, 9, 9)},
      {"level among placed", hero(1, kHeroTemplate, 20, 0, 0), hero(2, kHeroTemplate, 10, 9, 9)},
      {"guardian star", hero(1, kHeroTemplate, 10, 3, 0), hero(2, kHeroTemplate, 10, 2, 9)},
      {"star", hero(8, kHeroTemplate, 10, 2, 5), hero(9, kHeroTemplate, 10, 2, 4)},
  };
  for (const Case& c : cases) {
    // Checked both ways round, because a sort needs a comparator whose sign flips when its
    // arguments are swapped.
    EXPECT_EQ(BuZhenHeroList::SortHero(*c.first, *c.second), -1) << c.what;
    EXPECT_EQ(BuZhenHeroList::SortHero(*c.second, *c.first), 1) << c.what;
  }
  // Equal on every key but with different indexes: the result is 0, so the index does not break
  // ties.
  EXPECT_EQ(BuZhenHeroList::SortHero(*hero(8, kHeroTemplate, 3, 1, 1), *hero(9, kHeroTemplate, 3, 1, 1)), 0);
}

TEST_F(BuZhenHeroListTest, APlacedHeroMovesToTheTopOnASortedRedrawOnly) {
  Heroes(6);
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  // Read from the list instead of assumed to be 6, so the test does not depend on how the six
  // heroes happen to be sorted.
  const int32_t last = Shown().back();
  TapHero(last);  // placed; the screen redraws unsorted
  ASSERT_TRUE(BuZhenHeroListCell::Placed(*Hero(last)));
  EXPECT_EQ(Shown().back(), last) << "an unsorted redraw keeps the order";
  // The argument asks for the sort. Being placed outranks quality and level, so the hero goes from
  // the last cell to the first.
  list().UpdateView(true);
  EXPECT_EQ(Shown().front(), last);
}

TEST_F(BuZhenHeroListTest, ARedrawKeepsTheScrollPosition) {
  // Thirty heroes fill six rows, enough for row 3 to need scrolling.
  Heroes(30);
  ASSERT_NE(OpenFormation(), nullptr);
  panel->buZhenHeroSkillComponent->Show(0);
  ASSERT_TRUE(RunUntilRows(6));
  EndlessScrollView& view = *list().scrollView.Get();
  view.MoveToIndexSync(3);
  RunFrames(1);
  const Engine::Vector2 before = view.panel->clipOffset();
  // With an offset of 0 the last check would also pass for a redraw that jumps back to the top.
  ASSERT_NE(before.y, 0);
  list().UpdateView(true);
  // The offset is compared only after the rows are in again, so a jump made while they load would
  // be caught as well.
  ASSERT_TRUE(RunUntilRows(6));
  EXPECT_EQ(view.panel->clipOffset().y, before.y);
}

TEST_F(BuZhenHeroListTest, TheTipNamesTheSixthPlaceTheSeventhAndThenNothing) {
  Heroes(1);
  ASSERT_NE(OpenFormation(), nullptr);
  const struct {
    int32_t level;
    // The levels sit on both sides of the two switches: 11 is the last with the first tip, 12 and
    // 21 are the ends of the second, and 22 is the first with none.
    std::string tip;
  } cases[] = {{11, BuZhenHeroList::kTipSixth},
               {12, BuZhenHeroList::kTipSeventh},
               {21, BuZhenHeroList::kTipSeventh},
               {22, ""}};
  for (const auto& c : cases) {
    models->roleVo->level = c.level;
    // Called by hand after each change of level, so one opened screen serves all four cases.
    list().ShowTip();
    EXPECT_EQ(At(std::string(kList) + "/txtTip").Text(), c.tip) << "level " << c.level;
  }
  // The loop compares the label with the constants themselves, so the wording is pinned here. The
  // texts name steps 2 and 12, where the cases switch at levels 12 and 22.
  EXPECT_EQ(std::string(BuZhenHeroList::kTipSixth), "主角白银2阶开启第6上阵位");
  EXPECT_EQ(std::string(BuZhenHeroList::kTipSeventh), "主角白银12阶开启第7上阵位");
}

TEST_F(BuZhenHeroListTest, TappingACellPlacesItsHeroAndAFixedAllyAnswersWithTheTip) {
  Heroes(2);
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  panel->buZhenHeroSkillComponent->Show(0);
  ASSERT_TRUE(RunUntilRows(1));
  UiObject row(list().scrollView->GetBar(0)->gameObject());
  ASSERT_TRUE(row.Find("cell0").Click());
  RunFrames(1);
  // Reading the hero after the tap is sound because placing one redraws without sorting, so the
  // first cell still holds the hero that was tapped.
  const int32_t tapped = list().Rows()[0].heroes[0]->index;
  EXPECT_TRUE(BuZhenHeroListCell::Placed(*Hero(tapped)));
  // A fixed ally of the hero's template cannot be taken off.
  auto ally = std::make_shared<StaticBattleEnemyVo>();
  EnemyBuZhenVo unit;
  // The ally is matched in two steps: the unit names enemy row 777, and that row names
  // kHeroTemplate, the template of the heroes in the list. The match is by template, not by hero
  // index.
  unit.enemyHeroId = 777;
  ally->buZhenVos.push_back(unit);
  // The row is added to a copy that then replaces the pool, so the former pool object stays
  // unchanged.
  auto enemies = std::make_shared<StaticEnemyShuXingPool>(*StaticDataPool::instance->staticEnemyShuXingPool);
  StaticEnemyShuXingVo enemy;
  enemy.id = 777, enemy.heroId = kHeroTemplate;
  enemies->datapool.push_back(enemy);
  StaticDataPool::instance->staticEnemyShuXingPool = enemies;
  formations().allyVo = ally;
  // Without sorting, the second hero stays in cell1. It was not tapped before, so its tip and its
  // placed mark come from the ally alone.
  list().UpdateView(false);
  ASSERT_TRUE(RunUntilRows(1));
  // The row object is looked up again because the redraw may have replaced it.
  UiObject again(list().scrollView->GetBar(0)->gameObject());
  ASSERT_TRUE(again.Find("cell1").Click());
  EXPECT_EQ(Tips(), (std::vector<std::string>{"当前角色不可下阵"}));
  EXPECT_TRUE(again.Find("cell1/objSelect").Active()) << "an ally shows as placed";
}

// ---------------------------------------------------------------------------------------------
// The name dialog

class BuZhenNameEditPanelTest : public BuZhenFixture {
 protected:
  void SetUp() override {
    BuZhenFixture::SetUp();
    // The real dialog in place of the fixture's recording one (whose registration the fixture drops).
    ASSERT_TRUE(Prefab::Register(PathOf(PANEL_ID::BuZhenNameEditPanel), BuZhenNameEditPanel::Describe()));
    // With this one blocked word, the name 好坏字 below is refused for containing it, not for being
    // equal to it.
    StaticDataPool::instance->pbzList = {"坏字"};
    StartScreens();
  }
  // Opens the dialog for formation 4 with the given name, and returns null if the screen or its
  // component is missing. Accepted names are collected in a member, because the callback runs long
  // after this function has returned.
  BuZhenNameEditPanel* OpenDialog(const std::string& name) {
    UiObject opened = Open(PANEL_ID::BuZhenNameEditPanel);
    dialog = opened ? opened.get()->GetComponent<BuZhenNameEditPanel>() : nullptr;
    if (!dialog) return nullptr;
    auto vo = std::make_shared<BuZhenVo>();
    vo->index = 4, vo->name = name;
    dialog->Create(vo, [this](const std::string& accepted) { names.push_back(accepted); });
    RunFrames(1);
    return dialog.Get();
  }
  // A tracked reference, so a test can ask Alive() after the dialog has closed itself; the raw
  // pointer returned by OpenDialog() cannot tell.
  Engine::Ref<BuZhenNameEditPanel> dialog;
  std::vector<std::string> names;
};

TEST_F(BuZhenNameEditPanelTest, RefusedNamesTipAndKeepTheDialog) {
  // Each name breaks one rule: nothing entered, seven characters where six are allowed, a space,
  // and a blocked word made of permitted characters.
  const struct {
    std::string name;
    std::string tip;
  } cases[] = {
      {"", BuZhenNameEditPanel::kTipEmpty},
      {"一二三四五六七", BuZhenNameEditPanel::kTipTooLong},
      {"a b", BuZhenNameEditPanel::kTipCharacters},
      {"好坏字", BuZhenNameEditPanel::kTipBlocked},
  };
  ASSERT_NE(OpenDialog("阵容4"), nullptr);
  UiObject shown(dialog->gameObject());
  EXPECT_EQ(dialog->inputName->value(), "阵容4");
  for (const auto& c : cases) {
    // Set() replaces the whole text, so a refused name leaves nothing behind for the next case.
    dialog->inputName->Set(c.name);
    ASSERT_TRUE(shown.Find("btnOK").Click());
    EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << "'" << c.name << "'";
    // Tips are cleared after each case, because the check compares the whole list and expects
    // exactly one entry.
    ui->ClearTips();
    RunFrames(1);
  }
  EXPECT_TRUE(dialog.Alive());
  // An empty list shows that the callback did not run for a refused name.
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(std::string(BuZhenNameEditPanel::kTipEmpty), "阵容名称不能为空。");
  EXPECT_EQ(std::string(BuZhenNameEditPanel::kTipTooLong), "用户名长度不能超过6。");
  EXPECT_EQ(std::string(BuZhenNameEditPanel::kTipCharacters), "昵称只能输入中文、英文、数字、下划线。");
}

TEST_F(BuZhenNameEditPanelTest, TheWarningShowsWhileTypingPastSixAndAnAcceptedNameClosesTheDialog) {
  ASSERT_NE(OpenDialog(""), nullptr);
  UiObject shown(dialog->gameObject());
  EXPECT_FALSE(shown.Find("objWarn").Active());
  // Two Chinese characters, an underscore and three ASCII ones make six. The limit counts
  // characters, not bytes: in UTF-8 this text takes 10 bytes and would already be too long.
  ASSERT_TRUE(shown.Find("inputName").Type("阵容_ab1"));
  EXPECT_FALSE(shown.Find("objWarn").Active()) << "six characters";
  // Type() appends, so this adds a seventh character to the six already there.
  ASSERT_TRUE(shown.Find("inputName").Type("c"));
  EXPECT_TRUE(shown.Find("objWarn").Active()) << "seven characters";
  // Setting the value from code updates the warning too, not just typing.
  dialog->inputName->Set("阵容_ab1");
  EXPECT_FALSE(shown.Find("objWarn").Active());
  ASSERT_TRUE(shown.Find("btnOK").Click());
  EXPECT_EQ(names, (std::vector<std::string>{"阵容_ab1"}));
  // The dialog may still exist right after the click, so its end is waited for over some frames.
  EXPECT_TRUE(RunUntil([&] { return !dialog.Alive(); })) << "the dialog closes itself";
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(BuZhenHeroListTest, AHeroWithoutATableRowShowsOnlyWhileNothingFilters) {
  Kinds({0, 2});
  // The vector counts from 0 and hero indexes from 1, so this is hero 2.
  models->heroModel->heros[1]->templateId = 999;  // no row
  ASSERT_NE(OpenFormation(), nullptr);
  EXPECT_EQ(Shown().size(), 2u);
  // Race and class come from the hero's table row. Without a row there is no race to match, so a
  // race filter drops the hero and leaves hero 1.
  ASSERT_TRUE(Tap("selectGroupZhongZu/btn0"));
  EXPECT_EQ(Shown(), (std::vector<int32_t>{1}));
}

}  // namespace
}  // namespace Veyrun::Testing
