// The hero detail screen: gain popups, tabs by rarity and rank, page fallback, red dots, the
// previous/next walk, the star row, pages loading late and the scene switch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/deify/HeroShenHuaComponent.h"
#include "ui/hero/equip/HeroEquipComponent.h"
#include "ui/hero/gem/HeroBaoShiComponent.h"
#include "ui/hero/guardian/HeroShouHuXingComponent.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/hero/star/HeroXingJieComponent.h"

namespace Veyrun::Testing {
namespace {

// Puts the hero detail screen through changes of hero, page and data and checks what it shows.
// Show opens the screen on first use, hands it a hero through Create and waits until the stage
// scene and the current page exist. The tests then alter the shared HeroVo in place and raise a
// reply, or tap tabs and arrows, and compare the panel's fields with the popups, scenes and page
// calls kept in HeroScreenRecord. The tab, dot and page helpers dereference panel without a check,
// so Show has to come first.
class HeroPanelTest : public HeroScreensTest {
 protected:
  // Panel 3 open with the hero, its scene ready and its page built.
  HeroPanel* Show(const std::shared_ptr<HeroVo>& hero) {
    // Later calls keep the same screen and only run Create again, which is how the tests switch
    // heroes on an open panel.
    if (!panel) {
      screen = Open(PANEL_ID::HeroPanel);
      panel = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
      EXPECT_NE(panel, nullptr);
      if (!panel) return nullptr;
    }
    panel->Create(hero.get());
    EXPECT_TRUE(RunUntil([this] { return panel->heroScene.Get() != nullptr; }));
    // The index is read anew on each pass, because Create can move the screen to another page, as
    // it does for a colour 2 hero on page 4.
    EXPECT_TRUE(RunUntil([this] { return panel->pages[static_cast<size_t>(panel->nowIndex)].Get() != nullptr; }));
    RunFrames(2);
    return panel;
  }
  bool TabShown(int i) const { return panel->selectGroup.Get()->selects[static_cast<size_t>(i)].Get()->gameObject()->activeSelf(); }
  // Separate from TabShown: a tab can be visible and still be disabled, in which case a tap brings
  // a tip instead of the page.
  bool TabEnabled(int i) const { return panel->selectGroup.Get()->selects[static_cast<size_t>(i)].Get()->Enable(); }
  bool Dot(int i) const { return panel->pagePts[static_cast<size_t>(i)].Get()->activeSelf(); }
  UiObject Tab(int i) const {
    return UiObject(panel->selectGroup.Get()->selects[static_cast<size_t>(i)].Get()->gameObject());
  }
  bool PageShown(int i) const {
    Engine::GameObject* page = panel->pages[static_cast<size_t>(i)].Get();
    // False both for a page that is hidden and for one that has not been loaded; tests that must
    // tell them apart wait for the page first.
    return page && page->activeSelf();
  }
  std::vector<std::shared_ptr<HeroVo>> List(std::vector<std::shared_ptr<HeroVo>> heroes) {
    // The arrows walk the roster's static list, so filling it here replaces opening the roster.
    HeroListPanel::nowList = heroes;
    return heroes;
  }

  UiObject screen;
  // Stays null until Show has opened the screen, and is kept for the rest of the test.
  HeroPanel* panel = nullptr;
};

TEST_F(HeroPanelTest, PowerRiseOpensTheGainPopupAndADropOnlyLowersTheBaseline) {
  auto hero = Own(1, 131, 1000, 30);
  Start();
  ASSERT_NE(Show(hero), nullptr);
  RunFrames(10);
  EXPECT_TRUE(HeroScreenRecord::Get().zhanLiUps.empty()) << "opening shows no popup";
  // Opening takes the hero's power as the baseline, and only later rises are measured from it.
  EXPECT_EQ(panel->lastZhanLi, 1000);
  EXPECT_EQ(panel->txtZhanLi.Get()->text, "1000");
  // The new power is written into the hero first; the reply then makes the panel compare it with
  // lastZhanLi. The popup receives the pair of old and new values, here 1000 and 1200.
  hero->zhanli = 1200;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  ASSERT_TRUE(RunUntil([] { return !HeroScreenRecord::Get().zhanLiUps.empty(); }));
  EXPECT_EQ(HeroScreenRecord::Get().zhanLiUps.back(), (std::pair<int32_t, int32_t>{1000, 1200}));
  EXPECT_EQ(panel->lastZhanLi, 1200);
  Engine::Transform* effects = panel->heroScene.Get()->zhanliUpTrans.Get();
  // The rise also puts one effect under the stage's zhanliUpTrans, which may arrive some frames
  // later.
  ASSERT_TRUE(RunUntil([effects] { return effects->childCount() == 1; }));
  EXPECT_EQ(effects->GetChild(0)->gameObject()->name(), "Fx_tisheng");
  hero->zhanli = 900;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(20);
  EXPECT_EQ(HeroScreenRecord::Get().zhanLiUps.size(), 1u) << "a drop shows nothing";
  EXPECT_EQ(panel->lastZhanLi, 900);
  // 950 is below the earlier 1200 but above the lowered baseline of 900, so it counts as a rise.
  // Without lowering the baseline on a drop this popup would be missing.
  hero->zhanli = 950;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  ASSERT_TRUE(RunUntil([] { return HeroScreenRecord::Get().zhanLiUps.size() == 2; }));
  EXPECT_EQ(HeroScreenRecord::Get().zhanLiUps.back(), (std::pair<int32_t, int32_t>{900, 950}));
}

TEST_F(HeroPanelTest, RisingAttributesOpenTheAttributePopupOnce) {
  auto hero = Own(1, 131, 1000, 30);
  hero->atts = {AttributeVo(10, 100), AttributeVo(12, 50)};
  Start();
  ASSERT_NE(Show(hero), nullptr);
  RunFrames(10);
  EXPECT_TRUE(HeroScreenRecord::Get().shuXingUps.empty());
  // Attribute 10 goes from 100 to 130 and attribute 12 stays at 50. The popup lists just the risen
  // one, with the gain of 30 and not the new total.
  hero->atts = {AttributeVo(10, 130), AttributeVo(12, 50)};
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  ASSERT_TRUE(RunUntil([] { return !HeroScreenRecord::Get().shuXingUps.empty(); }));
  ASSERT_EQ(HeroScreenRecord::Get().shuXingUps.back().size(), 1u);
  EXPECT_EQ(HeroScreenRecord::Get().shuXingUps.back()[0].attLogic, 10);
  EXPECT_EQ(HeroScreenRecord::Get().shuXingUps.back()[0].attValue, 30);
  // The same values again must open nothing, since the comparison is now with 130.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(20);
  EXPECT_EQ(HeroScreenRecord::Get().shuXingUps.size(), 1u) << "the baseline moved on";
}

TEST_F(HeroPanelTest, ColourTwoShowsFourTabsAndFallsBackToPageZero) {
  auto epic = Own(1, 131, 100, 120);  // colour 3, every tab open
  auto purple = Own(2, 121, 100, 120);  // colour 2
  Start();
  ASSERT_NE(Show(epic), nullptr);
  for (int i = 0; i < HeroPanel::kPageCount; ++i) EXPECT_TRUE(TabShown(i)) << i;
  // Page 4 loses its tab for colour 2. Page 6 keeps its tab, yet the change of hero still returns
  // to page 0.
  for (int page : {4, 6}) {
    SCOPED_TRACE(page);
    Show(epic);
    panel->ChangePage(page);
    // Waiting until the page is visible makes the later check meaningful: it proves that the page
    // was hidden, not that it had yet to load.
    ASSERT_TRUE(RunUntil([&] { return PageShown(page); }));
    Show(purple);
    EXPECT_EQ(panel->nowIndex, 0);
    EXPECT_TRUE(PageShown(0));
    EXPECT_FALSE(PageShown(page));
    EXPECT_EQ(panel->selectGroup.Get()->nowSelect, 0);
  }
  for (int i : {0, 1, 2, 6}) EXPECT_TRUE(TabShown(i)) << i;
  for (int i : {3, 4, 5}) EXPECT_FALSE(TabShown(i)) << i;
  // The tabs shown are laid out from the left, without gaps.
  const float x0 = panel->selectbtns[0].Get()->transform()->localPosition().x;
  const float x6 = panel->selectbtns[6].Get()->transform()->localPosition().x;
  // Tabs 0, 1, 2 and 6 remain, so tab 6 stands fourth and lies three tab widths to the right of
  // tab 0.
  EXPECT_FLOAT_EQ(x6 - x0, 3.0f * static_cast<float>(panel->selectbtns[0].Get()->width));
}

// One rank level with the state expected of tabs 4, 5 and 6, in that order. The levels sit on both
// sides of each threshold: gems open at 26, shenGe at 71 and shenHua at 101.
struct GateCase {
  int32_t level;
  bool shenHua, shenGe, baoShi;
};

TEST_F(HeroPanelTest, RankLevelsOpenTheDeificationGuardianAndGemTabs) {
  auto hero = Own(1, 131, 100, 1);
  Start();
  ASSERT_NE(Show(hero), nullptr);
  for (const GateCase& c : std::vector<GateCase>{
           {25, false, false, false}, {26, false, false, true}, {70, false, false, true},
           {71, false, true, true},   {100, false, true, true}, {101, true, true, true}}) {
    SCOPED_TRACE(c.level);
    // The same hero climbs on the same open panel, so each step also proves that a reply refreshes
    // the tabs without a new Create.
    hero->level = c.level;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(TabEnabled(4), c.shenHua);
    EXPECT_EQ(TabEnabled(5), c.shenGe);
    EXPECT_EQ(TabEnabled(6), c.baoShi);
    // PageOpen must agree with the tab's state at every level, or a tab could look open while its
    // page is refused.
    EXPECT_EQ(panel->PageOpen(4), c.shenHua);
    EXPECT_EQ(panel->PageOpen(5), c.shenGe);
    EXPECT_EQ(panel->PageOpen(6), c.baoShi);
  }
}

TEST_F(HeroPanelTest, DisabledTabsAnswerWithTheirTips) {
  auto hero = Own(1, 131, 100, 1);
  Start();
  ASSERT_NE(Show(hero), nullptr);
  // Rank 1 closes tabs 4, 5 and 6 by itself; tab 3 has to be disabled by hand to get its tip.
  panel->selectGroup.Get()->selects[3].Get()->SetEnable(false);  // the artifact gate is the page's own
  for (int i : {3, 4, 5, 6}) ASSERT_TRUE(Tab(i).Click()) << i;
  RunFrames(30);
  // The tips are expected in the order of the taps, one for each of tabs 3 to 6.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"6星伙伴史诗1阶开放", "伙伴半神1阶开放", "伙伴传奇1阶开放",
                                              "伙伴黄金1阶开放"}));
  EXPECT_EQ(panel->nowIndex, 0) << "the current page stays";
}

TEST_F(HeroPanelTest, StarRowAndRankFollowTheTables) {
  auto hero = Own(1, 131, 100, 45, 15);  // 5 stars; rank 45 → tier 3 step 5
  Start();
  ASSERT_NE(Show(hero), nullptr);
  const auto stars = [this] {
    std::string s;
    // Writes the row as one letter per slot: R for red, G for gold and a dash for any other
    // sprite.
    for (const auto& sprite : panel->imgStars) s += sprite.Get()->spriteName == "TY_xinghong" ? 'R' : (sprite.Get()->spriteName == "TY_xingjin" ? 'G' : '-');
    return s;
  };
  EXPECT_EQ(stars(), "GGGGG");
  EXPECT_EQ(panel->txtWeiJie.Get()->text, "黄金5阶");
  EXPECT_EQ(panel->txtWeiJieLevel.Get()->text, "5");
  EXPECT_EQ(panel->imgWeiJie.Get()->spriteName, "WEIJIE_03");
  // In the cases here three xing make one star. 18 gives six, and the sixth turns the first slot
  // red while four stay gold; 30 gives ten, so all five slots are red; 6 gives two gold and three
  // unlit.
  hero->xing = 18;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(stars(), "RGGGG");
  hero->xing = 30;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(stars(), "RRRRR");
  hero->xing = 6;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(stars(), "GG---");
}

TEST_F(HeroPanelTest, MissingRankAndStarRowsLeaveThemEmptyLoggedOnce) {
  auto hero = Own(7, 131, 100, 30, 3);
  Start();
  ASSERT_NE(Show(hero), nullptr);
  // The hero was drawn with valid rows first, so the blank texts and sprites below show that old
  // values are cleared and not left standing.
  hero->level = 0;  // no rank row
  hero->xing = 99;  // no star row
  // Drops what opening logged, so that the counts cover the three redraws alone.
  log->Clear();
  for (int i = 0; i < 3; ++i) Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(panel->txtWeiJie.Get()->text, "");
  EXPECT_EQ(panel->imgWeiJie.Get()->spriteName, "");
  EXPECT_EQ(panel->imgStars[0].Get()->spriteName, "");
  EXPECT_EQ(log->Count("hero 7: no rank row"), 1u);
  EXPECT_EQ(log->Count("hero 7: no star row"), 1u);
  EXPECT_TRUE(Tab(1).Click()) << "the screen stays usable";
  ASSERT_TRUE(RunUntil([&] { return PageShown(1); }));
}

TEST_F(HeroPanelTest, RedDotsInAndOutOfTheFormation) {
  auto hero = Own(1, 131, 100, 30);
  hero->weiJieTip = hero->equipTip = hero->starTip = hero->shenqiTip = hero->shenhuaTip = hero->shouhuxingTip = true;
  Start();
  ASSERT_NE(Show(hero), nullptr);
  // Every listed tip is set, but outside the formation these dots stay dark until Formation names
  // the hero and a reply refreshes them.
  for (int i : {0, 1, 3, 4, 5}) EXPECT_FALSE(Dot(i)) << i;
  EXPECT_TRUE(Dot(2)) << "the star dot does not need the formation";
  Formation({1});
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  for (int i : {0, 1, 2, 3, 4, 5}) EXPECT_TRUE(Dot(i)) << i;
  // Dot 0 has two sources. With weiJieTip off, qingyiTip alone has to keep it lit.
  hero->weiJieTip = false;
  hero->qingyiTip = true;
  Raise(Opcodes::RESPONSE_QINGYI);
  EXPECT_TRUE(Dot(0));
  EXPECT_FALSE(Dot(6));
  HeroScreenFactsSeam::standIn().blBaoShi = true;
  Raise(Opcodes::RESPONSE_BAOSHI);
  EXPECT_TRUE(Dot(6)) << "rank 30 has gems open";
  // Dot 6 lit at rank 30 through blBaoShi, which counts from rank 26 on, so at 25 it goes out. The
  // hero's own baoshiTip then lights it even at rank 25.
  hero->level = 25;
  Raise(Opcodes::RESPONSE_BAOSHI);
  EXPECT_FALSE(Dot(6));
  hero->baoshiTip = true;
  Raise(Opcodes::RESPONSE_BAOSHI);
  EXPECT_TRUE(Dot(6));
}

TEST_F(HeroPanelTest, ArrowsWrapAndSkipHeroesWithoutTipsWhileTheirDotShows) {
  auto a = Own(1, 131), b = Own(2, 132), c = Own(3, 133), d = Own(4, 134);
  List({a, b, c});
  Start();
  ASSERT_NE(Show(c), nullptr);
  // The second argument walks backwards and the third accepts only heroes with a tip. Going
  // forwards from c wraps to a, and going backwards from a wraps to c.
  EXPECT_EQ(panel->GetNextHero(c.get(), false, false), a.get());
  EXPECT_EQ(panel->GetNextHero(a.get(), true, false), c.get());
  // Position -1 plus one step forwards is 0, the first hero in the list.
  EXPECT_EQ(panel->GetNextHero(d.get(), false, false), a.get()) << "a hero not in the list counts as −1";
  // A search that finds no tip goes round once and ends on the hero it began with.
  EXPECT_EQ(panel->GetNextHero(b.get(), false, true), b.get()) << "no hero has a tip";
  EXPECT_FALSE(panel->rightPt.Get()->activeSelf());
  ASSERT_TRUE(UiObject(panel->btnRight.Get()).Click());
  RunFrames(2);
  EXPECT_EQ(panel->heroVo, a.get()) << "with the dot hidden next is the neighbour";
  // b outside the formation with only an equipment tip: no dot from it, but the walk takes it.
  b->equipTip = true;
  c->starTip = true;  // lights the dot
  // Show runs Create again, which brings the arrow dots up to date with the tips just set.
  ASSERT_NE(Show(a), nullptr);
  EXPECT_TRUE(panel->rightPt.Get()->activeSelf());
  EXPECT_TRUE(panel->leftPt.Get()->activeSelf());
  // Cleared with no reply raised, so the arrow's dot is still lit while the walk already sees the
  // new value: from a it passes b and lands on c.
  b->equipTip = false;
  ASSERT_TRUE(UiObject(panel->btnRight.Get()).Click());
  RunFrames(2);
  EXPECT_EQ(panel->heroVo, c.get()) << "b has no tip and is skipped";
  c->starTip = false;
  b->equipTip = true;
  a->starTip = true;
  // The walk from c wraps to a, which has a star tip. From a it reaches b, whose equipment tip
  // counts here though it would not light a dot outside the formation.
  EXPECT_EQ(panel->GetNextHero(c.get(), false, true), a.get());
  EXPECT_EQ(panel->GetNextHero(a.get(), false, true), b.get()) << "the walk ignores the formation";
}

TEST_F(HeroPanelTest, ArtifactPageSwapsScenesAndPageZeroBringsTheStageBack) {
  // Colour 3 and rank 120 keep the tabs for pages 3 and 4 both shown and enabled.
  auto hero = Own(1, 131, 100, 120);
  Start();
  ASSERT_NE(Show(hero), nullptr);
  HeroScene* stage = panel->heroScene.Get();
  Engine::GameObject* model = nullptr;
  // The model may load after the scene, so its pointer is stored once it exists and compared later
  // to detect a reload.
  ASSERT_TRUE(RunUntil([&] { return (model = stage->modelObj.Get()) != nullptr; }));
  ASSERT_TRUE(Tab(3).Click());
  ASSERT_TRUE(RunUntil([&] { return panel->heroShenQiSceneObj.Get() != nullptr; }));
  EXPECT_EQ(HeroScreenRecord::Get().scenes.back(), (std::pair<int32_t, HeroVo*>{Scenes::HeroShenQiScene, hero.get()}));
  EXPECT_FALSE(panel->heroSceneObj.Get()->activeSelf());
  EXPECT_FALSE(panel->heroStaticInfoComponent.Get()->gameObject()->activeSelf()) << "page 3 hides the header";
  ASSERT_TRUE(Tab(0).Click());
  RunFrames(2);
  // Leaving page 3 shows the stage again and only deactivates the artifact scene, which stays
  // loaded.
  EXPECT_TRUE(panel->heroSceneObj.Get()->activeSelf());
  EXPECT_FALSE(panel->heroShenQiSceneObj.Get()->activeSelf());
  EXPECT_EQ(stage->modelObj.Get(), model) << "the stage is not reloaded";
  // Layer 1 must name the stage as its current scene again; making the object active would not be
  // enough on its own.
  EXPECT_EQ(_3DSceneManager::Instance->GetLayerData(1).nowScene.Get(), stage);
  ASSERT_TRUE(Tab(4).Click());
  ASSERT_TRUE(RunUntil([&] { return panel->heroShenHuaSceneObj.Get() != nullptr; }));
  EXPECT_EQ(HeroScreenRecord::Get().scenes.back(), (std::pair<int32_t, HeroVo*>{Scenes::HeroShenHuaScene, hero.get()}));
  EXPECT_FALSE(panel->heroSceneObj.Get()->activeSelf());
}

TEST_F(HeroPanelTest, PagesAreCreatedOnceAndReReadTheHero) {
  auto hero = Own(1, 131, 100, 120);
  auto other = Own(2, 132, 100, 120);
  Start();
  ASSERT_NE(Show(hero), nullptr);
  ASSERT_TRUE(Tab(1).Click());
  ASSERT_TRUE(RunUntil([&] { return PageShown(1); }));
  Engine::GameObject* first = panel->pages[1].Get();
  EXPECT_FALSE(PageShown(0));
  ASSERT_TRUE(Tab(0).Click());
  ASSERT_TRUE(Tab(1).Click());
  RunFrames(2);
  // The same object as at the first visit, so returning to a page reuses it and does not build a
  // second one.
  EXPECT_EQ(panel->pages[1].Get(), first);
  Show(other);
  EXPECT_EQ(panel->nowIndex, 1) << "the page survives a change of hero";
  const auto& pages = HeroScreenRecord::Get().pages;
  ASSERT_FALSE(pages.empty());
  // The last page call names page 1 with the new hero, which shows that the kept page was given
  // the change.
  EXPECT_EQ(pages.back(), (std::pair<int32_t, HeroVo*>{1, other.get()}));
}

TEST_F(HeroPanelTest, APageThatArrivesAfterAnotherWasChosenStaysHidden) {
  auto hero = Own(1, 131, 100, 120);
  Start();
  ASSERT_NE(Show(hero), nullptr);
  panel->ChangePage(2);  // its load starts
  // No frames run between the two calls, so page 2 finishes loading when page 0 is already the
  // current one.
  panel->ChangePage(0);  // before it arrived
  ASSERT_TRUE(RunUntil([&] { return panel->pages[2].Get() != nullptr; }));
  EXPECT_FALSE(PageShown(2));
  EXPECT_TRUE(PageShown(0));
  // Even a page that stays hidden is handed the hero on arrival, which is why the last record is
  // page 2 and not page 0.
  EXPECT_EQ(HeroScreenRecord::Get().pages.back(), (std::pair<int32_t, HeroVo*>{2, hero.get()})) << "configured all the same";
}

TEST_F(HeroPanelTest, SynchronousLoadsBuildTheSameScreen) {
  auto hero = Own(1, 141, 4321, 45, 18);
  hero->starTip = true;
  Start(false);
  ASSERT_NE(Show(hero), nullptr);
  EXPECT_EQ(panel->heroStaticInfoComponent.Get()->imgColor2.Get()->spriteName, "VEYM_74");
  EXPECT_EQ(panel->heroStaticInfoComponent.Get()->txtName.Get()->text, "英雄141");
  EXPECT_TRUE(PageShown(0));
  // Recorded from the screen's own output: it only detects change. The worked values are pinned
  // by the tests above.
  ExpectDump(screen.Find("HeroStaticInfoComponent"), "HeroPanel-header.txt");
}

// Every page as the hero screens register it.
class HeroPanelPagesTest : public HeroPanelTest {
 protected:
  // Registers the prefab of every page path, so that ChangePage in the test below can bring up
  // each page with its own component.
  void AddPages() override {
    for (const char* path : HeroPanel::kPagePaths) UsePrefab(path);
  }
};

TEST_F(HeroPanelPagesTest, EachLoadedPageIsKeptInItsNamedFieldAndTheStarPageHoldsTheTutorialsTarget) {
  auto hero = Own(1, 131, 1000, 120, 25);
  Start();
  ASSERT_NE(Show(hero), nullptr);
  // Functions and not stored pointers, because the fields are filled only when their page loads.
  // The casts to Behaviour let one loop check seven different types, in page order.
  const std::pair<const char*, std::function<Engine::Behaviour*()>> fields[HeroPanel::kPageCount] = {
      {"shuXingComponent", [this] { return static_cast<Engine::Behaviour*>(panel->shuXingComponent.Get()); }},
      {"equipComponent", [this] { return static_cast<Engine::Behaviour*>(panel->equipComponent.Get()); }},
      {"xingJieComponent", [this] { return static_cast<Engine::Behaviour*>(panel->xingJieComponent.Get()); }},
      {"shenQiComponent", [this] { return static_cast<Engine::Behaviour*>(panel->shenQiComponent.Get()); }},
      {"shenHuaComponent", [this] { return static_cast<Engine::Behaviour*>(panel->shenHuaComponent.Get()); }},
      {"shenGeComponent", [this] { return static_cast<Engine::Behaviour*>(panel->shenGeComponent.Get()); }},
      {"baoshiComponent", [this] { return static_cast<Engine::Behaviour*>(panel->baoshiComponent.Get()); }},
  };
  EXPECT_EQ(fields[2].second(), nullptr) << "null until its page is first shown";
  for (int32_t i = 0; i < HeroPanel::kPageCount; ++i) {
    SCOPED_TRACE(fields[i].first);
    panel->ChangePage(i);
    ASSERT_TRUE(RunUntil([&] { return panel->pages[static_cast<size_t>(i)].Get() != nullptr; }));
    Engine::Behaviour* component = fields[i].second();
    ASSERT_NE(component, nullptr);
    // The component must sit on the page object itself, which also catches two pages stored in
    // each other's fields.
    EXPECT_EQ(component->gameObject(), panel->pages[static_cast<size_t>(i)].Get());
  }
  // The tutorial's target 24: the star page's upgrade button, reached through the screen.
  Engine::GameObject* target = panel->xingJieComponent.Get()->btnShengXing.Get();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->name(), "btnShengXing");
  bool onThePage = false;
  // Climbs from the button through its parents until it meets page 2 or runs out of parents, so
  // the button may lie at any depth within the page.
  for (Engine::Transform* t = target->transform(); t && !onThePage; t = t->parent())
    onThePage = t == panel->pages[2].Get()->transform();
  EXPECT_TRUE(onThePage);
}

}  // namespace
}  // namespace Veyrun::Testing
