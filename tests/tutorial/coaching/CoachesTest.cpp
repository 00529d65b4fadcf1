// The coaches over fixture screen states: the real screens, built from their descriptions or as
// the player's layers register them, listed as open; bare panels for popups whose content the
// coaches do not read; and the models they read.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "features/collections/codex/HuoBanTuJianListPanel.h"
#include "features/collections/codex/HuoBanTuJianPanel.h"
#include "features/collections/codex/HuoBanTuJianProgressPanel.h"
#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"
#include "features/pve/tower/WuJinGuaJiPanel.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/RankTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "tutorial/coaching/CoachReads.h"
#include "tutorial/coaching/HeroCoaches.h"
#include "tutorial/coaching/MainCoaches.h"
#include "tutorial/targets/GuideTargetsFixture.h"
#include "ui/battle/result/BattleFailPanel.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/deify/HeroShenHuaJinJieConfirmPanel.h"
#include "ui/hero/equip/EquipInfoItem.h"
#include "ui/hero/equip/EquipPanel.h"
#include "ui/hero/equip/HeroEquipBodyCell.h"
#include "ui/hero/equip/HeroEquipComponent.h"
#include "ui/hero/guardian/HeroShouHuXingComponent.h"
#include "ui/hero/guardian/HeroShouHuXingConfirmPanel.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/hero/mainskill/MainSkillCell.h"
#include "ui/hero/mainskill/MainSkillInfoPanel.h"
#include "ui/hero/mainskill/MainSkillPanel.h"
#include "ui/hero/mainskill/MainSkillUpConfirmPanel.h"
#include "ui/hero/mainskill/MainSkillUpPanel.h"
#include "ui/hero/rank/HeroJinJieConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/main/MainPanel.h"
#include "ui/main/homecity/HomeCityPanel.h"

namespace Veyrun::Testing {
namespace {

using P = Panels::PANEL_ID;
using Engine::GameObject;

// The coaches take no arguments for what they read: they look at the manager's open panels, the
// models in DataPool and the static tables. The helpers below fill those three places, and each
// test then asks a coach for its next step. Models are installed before they are fetched, and the
// tables go before the screens and the model layer.
class CoachesTest : public GuideTargetsTest {
 protected:
  void SetUp() override {
    GuideTargetsTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
  }
  void TearDown() override {
    tables.reset();
    GuideTargetsTest::TearDown();
    modelLayer.End();
  }

  // An owned hero; placed in the default main formation when `inFormation`.
  std::shared_ptr<HeroVo> Hero(int32_t index, bool inFormation, std::function<void(HeroVo&)> notices) {
    // `notices` runs before the hero is listed, so its flags are already set when a coach first
    // sees it. The formation refers to the hero by index, not by pointer; a test that empties the
    // hero list therefore has to empty the formations as well.
    auto hero = std::make_shared<HeroVo>();
    hero->index = index;
    notices(*hero);
    models->heroModel->heros.push_back(hero);
    if (inFormation) Formation()->poses.emplace_back(index, 0, 0);
    return hero;
  }
  // Creates the formation on first use and gives it the default main index, which makes it the one
  // the coaches count. Later calls return the same one until the list is cleared.
  std::shared_ptr<BuZhenVo> Formation() {
    BuZhenModel& formations = *models->buZhenModel;
    if (formations.buzhenVos.empty()) {
      auto vo = std::make_shared<BuZhenVo>();
      vo->index = formations.defaultMainIndex;
      formations.buzhenVos.push_back(vo);
    }
    return formations.buzhenVos.front();
  }
  // A system without an entry counts as open in these tests, so closing one means adding an entry
  // with `open` off.
  void CloseSystem(int32_t panelId) {
    SystemOpenVo closed;
    closed.panelId = panelId;
    closed.open = false;
    models->systemOpenModel->systemOpenVos.push_back(closed);
  }
  MainPanel* Main(int32_t nowPage) {
    // The page is set directly on the field, with no tab switching. The manager's `mainPanel` has
    // to point here too.
    MainPanel* main = Real<MainPanel>(P::MainPanel, MainPanel::Describe());
    main->nowPage = nowPage;
    manager->mainPanel = main;
    return main;
  }
  // A bare panel that the top-panel lookup finds (it has a close background).
  BasePanel* Popup(int32_t panelId) {
    // The popup is entered in layer 1 by hand because the top-panel lookup goes through the
    // layers. A test that wants it gone clears that layer.
    BasePanel* popup = Bare(panelId, 1);
    manager->layerObjs[1].emplace_back(popup);
    return popup;
  }
  // The hero list with `rows` built rows, every cell empty.
  std::vector<HeroListBar*> HeroList(int rows) {
    auto* screen = Real<HeroListPanel>(P::HeroListPanel, HeroListPanel::Describe());
    // One description serves all rows. The cells start without a hero, and a test assigns heroVo
    // just where it needs one.
    const Prefab::Node row = HeroListBar::Describe();
    std::vector<HeroListBar*> bars;
    for (int i = 0; i < rows; ++i) bars.push_back(AddBar<HeroListBar>(screen->scrollView.Get(), &row));
    return bars;
  }

  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
};

// What a step points at: a control, or a guide-target id.
struct Pointed {
  // When this is null the step must be identified by `targetId` and carry no transform. When it is
  // set, the target id is not compared.
  GameObject* control = nullptr;
  int32_t targetId = 0;
  std::string desc;
};

// Checks that there is a step before reading it, then compares its target in one of two ways and
// its text in both.
void ExpectStep(const CoachStep& step, const Pointed& want) {
  ASSERT_TRUE(step.has_value()) << "a step";
  if (want.control) {
    EXPECT_EQ(step->buttonTransform.Get(), want.control->transform());
  } else {
    EXPECT_EQ(step->buttonTransform.Get(), nullptr);
    EXPECT_EQ(step->buttonId, want.targetId);
  }
  EXPECT_EQ(step->desc, want.desc);
}

TEST_F(CoachesTest, TheRankCoachCountsOnlyDefaultFormationHeroesAndNeedsTheHeroSystem) {
  struct Case {
    const char* name;
    bool inFormation;
    bool tip;
    bool heroSystemOpen;
    bool applies;
  };
  const Case cases[] = {
      {"formation hero with the notice", true, true, true, true},
      {"hero system still closed", true, true, false, false},
      {"the notice on a hero outside the formation", false, true, true, false},
      {"formation hero without the notice", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->heroModel->heros.clear();
    models->buZhenModel->buzhenVos.clear();
    models->systemOpenModel->systemOpenVos.clear();
    // Hero 7 carries the notice under test. Hero 8 is in the formation in every case but has a
    // different notice, so a coach that accepted any notice would wrongly apply in the last two
    // cases.
    Hero(7, c.inFormation, [&](HeroVo& h) { h.weiJieTip = c.tip; });
    Hero(8, true, [](HeroVo& h) { h.equipTip = true; });
    if (!c.heroSystemOpen) CloseSystem(P::HeroPanel);
    BFGHeroLevel coach;
    EXPECT_EQ(coach.CheckGuide(), c.applies);
    coach.StartGuide();
    // The waiting list ignores whether the hero system is open: in the second case CheckGuide
    // refuses, yet StartGuide still lists hero 7.
    EXPECT_EQ(coach.waitHero.size(), c.inFormation && c.tip ? 1u : 0u);
  }
}

TEST_F(CoachesTest, TheHeroListScanLooksAtTheFirstThreeBuiltRowsCellByCell) {
  Main(CoachReads::kHeroes);
  // These heroes exist just in the cells, not in the hero model or a formation, so the scan has to
  // judge them by what the rows show. It needs both a notice and at least one artifact.
  const auto owned = [](bool tip, int32_t artifacts) {
    auto hero = std::make_shared<HeroVo>();
    hero->shenqiTip = tip;
    hero->shenqi = artifacts;
    return hero;
  };
  std::vector<HeroListBar*> rows = HeroList(4);
  // Row 0: artifacts but no notice, then the notice but no artifact, then both.
  rows[0]->cell0->heroVo = owned(false, 2);
  rows[0]->cell1->heroVo = owned(true, 0);
  rows[0]->cell2->heroVo = owned(true, 1);
  // Row 3 is past the scan.
  rows[3]->cell0->heroVo = owned(true, 1);

  BFGHeroShenQi artifact;
  // Cells 0 and 1 each lack one of the two requirements, so the scan passes over them and stops at
  // cell 2.
  ExpectStep(artifact.GetNextStep(), {rows[0]->cell2->gameObject(), 0, "选择伙伴"});

  // With this notice gone no hero in rows 0 to 2 qualifies, while the one in row 3 still does;
  // getting no step proves where the scan ends.
  rows[0]->cell2->heroVo = owned(false, 1);
  EXPECT_FALSE(artifact.GetNextStep().has_value()) << "the hero in the fourth row is not looked at";

  // A match in the second row is found after the whole first row has been passed over.
  rows[1]->cell1->heroVo = owned(true, 3);
  ExpectStep(artifact.GetNextStep(), {rows[1]->cell1->gameObject(), 0, "选择伙伴"});
}

TEST_F(CoachesTest, AHeroCoachWithoutTheDefeatPanelHeadsForTheHeroesTabOrClosesThePopupFirst) {
  Main(CoachReads::kHomeCity);
  BFGHeroLevel coach;
  // No control is expected: the heroes tab is named by its guide-target id.
  ExpectStep(coach.GetNextStep(), {nullptr, CoachReads::kHeroesTab, "点击伙伴"});

  BasePanel* popup = Popup(P::ItemGetMethodPanel);
  // With a popup open the step points at its close background, since the tab has to wait until the
  // popup is gone.
  ExpectStep(coach.GetNextStep(), {popup->btnCloseBgs.front().Get(), 0, "点击关闭"});

  // The defeat panel comes first.
  Real<BattleFailPanel>(P::BattleFailPanel, BattleFailPanel::Describe());
  // The popup from above is still open, so the defeat panel outranks it as well as the tab.
  ExpectStep(coach.GetNextStep(), {nullptr, CoachReads::kDefeatHeroButton, "培养伙伴"});
}

TEST_F(CoachesTest, OnTheHeroScreenTheRankCoachClearsPopupsThenHoldsRankUpThenMovesToTheNextHero) {
  struct Case {
    const char* name;
    // Builds the state on top of the hero screen; answers the expected target.
    std::function<GameObject*(HeroPanel&, HeroShuXingComponent&)> state;
    std::string desc;
    bool waitsForHero = false;
    bool longPress = false;
  };
  // The rank-up button is made visible before every state runs. The first two cases therefore show
  // that the result and confirm panels outrank it, and the last two hide it to reach what comes
  // after. In the last case another hero is waiting too, so the popup also outranks the switch to
  // the next hero.
  const Case cases[] = {
      {"result panel first",
       [&](HeroPanel&, HeroShuXingComponent&) {
         return Real<HeroJinJieResultPanel>(P::HeroJinJieResultPanel, HeroJinJieResultPanel::Describe())->btnSkip.Get();
       },
       ""},
      {"the confirm waits for the hero answer",
       [&](HeroPanel&, HeroShuXingComponent&) {
         return Real<HeroJinJieConfirmPanel>(P::HeroJinJieConfirmPanel, HeroJinJieConfirmPanel::Describe())
             ->btnTuPo.Get();
       },
       "点击强化", true},
      {"hold the shown rank-up button", [&](HeroPanel&, HeroShuXingComponent& page) { return page.btnTiSheng.Get(); },
       "长按强化", false, true},
      {"rank-up hidden, another hero waits",
       [&](HeroPanel& screen, HeroShuXingComponent& page) {
         page.btnTiSheng->SetActive(false);
         return screen.btnRight.Get();
       },
       "切换伙伴"},
      {"an item source popup is closed first",
       [&](HeroPanel&, HeroShuXingComponent& page) {
         page.btnTiSheng->SetActive(false);
         return Popup(P::ItemGetMethodPanel)->btnCloseBgs.front().Get();
       },
       "点击关闭"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run on one fixture, so heroes, formations, open panels and layers are emptied each
    // time. A panel left over from an earlier case would otherwise be found first.
    models->heroModel->heros.clear();
    models->buZhenModel->buzhenVos.clear();
    manager->goList.clear();
    for (auto& layer : manager->layerObjs) layer.clear();
    Main(CoachReads::kHeroes);
    std::shared_ptr<HeroVo> shown = Hero(1, true, [](HeroVo& h) { h.weiJieTip = true; });
    Hero(2, true, [](HeroVo& h) { h.weiJieTip = true; });
    auto* screen = Real<HeroPanel>(P::HeroPanel, HeroPanel::Describe());
    auto* page = Real<HeroShuXingComponent>(0, HeroShuXingComponent::Describe());
    ASSERT_TRUE(screen && page);
    // Shown is hero 1, while hero 2 waits. Without a second hero the switch button would have
    // nowhere to lead.
    screen->heroVo = shown.get();
    // The page is not found by a panel id; the coach reaches it through this field of the hero
    // screen.
    screen->shuXingComponent = page;
    page->btnTiSheng->SetActive(true);
    BFGHeroLevel coach;
    coach.StartGuide();
    // Confirms the starting count, against which the final check of the case is measured.
    ASSERT_EQ(coach.waitHero.size(), 2u);

    // The state has to be built before the coach is asked, as GetNextStep reads the screens at the
    // moment of the call.
    GameObject* target = c.state(*screen, *page);
    const CoachStep step = coach.GetNextStep();
    ExpectStep(step, {target, 0, c.desc});
    EXPECT_EQ(step->checkEventHero, c.waitsForHero);
    EXPECT_EQ(step->checkEventCommon, c.longPress);
    // Tip background and long press go together: of these steps, the held one alone keeps its
    // background visible.
    EXPECT_EQ(step->hideBg, !c.longPress) << "a long-press tip shows its background";
    // Pointing at the rank-up button takes the shown hero off the list, from 2 to 1. Steps on
    // popups or on the switch button leave both waiting.
    EXPECT_EQ(coach.waitHero.size(), c.longPress ? 1u : 2u) << "the hero leaves the list at its button";
  }

  // Nobody in the formation has the notice any more: the coach is done.
  for (const auto& hero : models->heroModel->heros) hero->weiJieTip = false;
  // The popup and hero screen of the last case are still open, so this also shows that a coach
  // with nobody waiting does not bother to close anything.
  BFGHeroLevel done;
  EXPECT_FALSE(done.GetNextStep().has_value());
}

TEST_F(CoachesTest, TheExhibitAndCodexCoachesReadTheirScreensFields) {
  struct Case {
    const char* name;
    bool codex;
    // Opens the screens; answers the expected target (null: no step).
    std::function<GameObject*()> state;
    std::string desc;
    bool waitsForExhibit = false;
    bool waitsForCodex = false;
  };
  // These helpers open screens through the installed registrations, so they may be called only
  // once InstallScreens() below has run. Defining them here is fine, as nothing is opened until a
  // case runs its state.
  const auto hall = [&] { return Installed<ChenLiePinListPanel>(P::ChenLiePinListPanel); };
  // The exhibit hall with one set open, its star-up notice as given.
  const auto set = [&](bool notice) {
    hall();
    auto* screen = Installed<ChenLiePinTaoZhuangPanel>(P::ChenLiePinTaoZhuangPanel);
    // The set has no table row behind it (null). The step choice needs just the `tip` set on the
    // next line.
    screen->chenLiePinTaoZhuangData = std::make_shared<ChenLiePinTaoZhuangData>(nullptr);
    screen->chenLiePinTaoZhuangData->tip = notice;
    return screen;
  };
  // The codex hall with one hero's codex and its collection progress open, its dot as given.
  const auto progress = [&](bool dot) {
    // All three codex screens stay open together, as they stack for a player, so the coach must
    // pick the innermost one.
    Installed<HuoBanTuJianListPanel>(P::HuoBanTuJianListPanel);
    Installed<HuoBanTuJianPanel>(P::HuoBanTuJianPanel);
    auto* screen = Installed<HuoBanTuJianProgressPanel>(P::HuoBanTuJianProgressPanel);
    screen->redpoint->SetActive(dot);
    return screen;
  };
  // The hall remains open behind each inner screen, and the inner screen decides the step. For a
  // set, the notice chooses between the one-key button and closing; for the codex progress, the
  // dot chooses between claiming and the quick-guide button. A hidden hall icon or group gives no
  // step at all.
  const Case cases[] = {
      {"exhibit hall: the first quick icon", false,
       [&]() -> GameObject* {
         GameObject* first = hall()->quickIcons.at(0)->gameObject();
         first->SetActive(true);
         return first;
       },
       "点击陈列品"},
      {"exhibit hall: the first quick icon hidden", false,
       [&]() -> GameObject* {
         hall()->quickIcons.at(0)->gameObject()->SetActive(false);
         return nullptr;
       },
       ""},
      {"set with its star-up notice: one-key star-up", false,
       [&]() -> GameObject* { return set(true)->btnYiJian.Get(); }, "点击一键升星", true},
      {"set without the notice: closed", false, [&]() -> GameObject* { return set(false)->btnCloseBgs.at(0).Get(); },
       "点击关闭"},
      {"set without the notice, its activation popup open: the popup closed first", false,
       [&]() -> GameObject* {
         set(false);
         // The popup is opened after the set, whose own close button would be the answer without
         // it. The step has no text, unlike the one that closes the set.
         return Installed<BasePanel>(P::ChenLiePinTaoZhuangJiHuoPanel)->btnCloseBgs.at(0).Get();
       },
       ""},
      {"codex hall: the quick-guide button while its group shows", true,
       [&]() -> GameObject* {
         auto* list = Installed<HuoBanTuJianListPanel>(P::HuoBanTuJianListPanel);
         list->groupQuickGuide->SetActive(true);
         return list->btnQuickGuide.at(0).Get();
       },
       "选择伙伴"},
      {"codex hall: the group hidden", true,
       [&]() -> GameObject* {
         Installed<HuoBanTuJianListPanel>(P::HuoBanTuJianListPanel)->groupQuickGuide->SetActive(false);
         return nullptr;
       },
       ""},
      {"codex of a hero: the collection progress", true,
       [&]() -> GameObject* {
         Installed<HuoBanTuJianListPanel>(P::HuoBanTuJianListPanel);
         return Installed<HuoBanTuJianPanel>(P::HuoBanTuJianPanel)->btnShouJiDu.Get();
       },
       "点击收集度"},
      {"progress with its dot: claim and wait for the codex answer", true,
       [&]() -> GameObject* { return progress(true)->btnLingQu.Get(); }, "点击领取", false, true},
      {"progress without its dot: its own quick-guide button", true,
       [&]() -> GameObject* {
         HuoBanTuJianProgressPanel* screen = progress(false);
         screen->groupQuickGuide->SetActive(true);
         return screen->btnQuickGuide.at(0).Get();
       },
       "选择伙伴"},
  };
  // Held until the end of the test, because every case opens its screens through these
  // registrations.
  InstallScope screens = InstallScreens();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->goList.clear();
    for (auto& layer : manager->layerObjs) layer.clear();
    Main(CoachReads::kHomeCity);
    // Null means that the state should lead nowhere, so the event flags are then not looked at.
    GameObject* target = c.state();
    std::unique_ptr<BattleFailGuide> coach;
    if (c.codex)
      coach = std::make_unique<BFGTuJian>();
    else
      coach = std::make_unique<BFGChenLiePin>();
    const CoachStep step = coach->GetNextStep();
    if (!target) {
      EXPECT_FALSE(step.has_value());
      continue;
    }
    ExpectStep(step, {target, 0, c.desc});
    // Both flags are compared in every case, so a step that waits for the wrong answer, or for one
    // it does not need, fails too.
    EXPECT_EQ(step->checkEventChenLiePin, c.waitsForExhibit);
    EXPECT_EQ(step->checkEventTuJianGuan, c.waitsForCodex);
  }
}

TEST_F(CoachesTest, TheHomeCityCoachesStartAtTheirDefeatButtonThenTheHomeCitysBuilding) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<BattleFailGuide>()> coach;
    bool defeat;
    // Pointers to members let the table name a button before any panel exists. `defeat` tells
    // which of the two is set; the other is null and must not be followed.
    Engine::Ref<Engine::GameObject> BattleFailPanel::*defeatButton;
    Engine::Ref<Engine::GameObject> HomeCityPanel::*cityButton;
    std::string desc;
    float delay;
  };
  const auto exhibits = [] { return std::make_unique<BFGChenLiePin>(); };
  const auto codex = [] { return std::make_unique<BFGTuJian>(); };
  const Case cases[] = {
      {"exhibits after a defeat", exhibits, true, &BattleFailPanel::btnChenLiePin, nullptr, "培养陈列品", 0.1f},
      {"exhibits: the hall", exhibits, false, nullptr, &HomeCityPanel::btnChenLieGuan, "前往陈列馆", 1.1f},
      {"codex after a defeat", codex, true, &BattleFailPanel::btnTuJian, nullptr, "前往图鉴馆", 0.1f},
      {"codex: the hall", codex, false, nullptr, &HomeCityPanel::btnTuJianGuan, "前往图鉴馆", 1.1f},
      {"daily dungeon: the dungeon button", [] { return std::make_unique<BFGFuBen>(6); }, false, nullptr,
       &HomeCityPanel::btnFuBen, "进入副本", 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->goList.clear();
    Main(CoachReads::kHomeCity);
    // The home city is open in the defeat cases as well, so those show that the defeat panel's
    // button comes before the city's building.
    auto* city = Real<HomeCityPanel>(P::HomeCityPanel, HomeCityPanel::Describe());
    ASSERT_NE(city, nullptr);
    GameObject* want =
        c.defeat ? (Real<BattleFailPanel>(P::BattleFailPanel, BattleFailPanel::Describe())->*c.defeatButton).Get()
                 : (city->*c.cityButton).Get();
    // A null button would make ExpectStep look for a target id instead, so a missing control is
    // caught here.
    ASSERT_NE(want, nullptr);
    // The coach is a temporary that is gone after this line; the step is held by value and stays
    // usable.
    const CoachStep step = c.coach()->GetNextStep();
    ExpectStep(step, {want, 0, c.desc});
    // The delays differ by a full second: 0.1 for a button on the defeat panel, 1.1 for a building
    // in the home city.
    EXPECT_FLOAT_EQ(step->delay, c.delay);
  }
}

// The growth coaches' page rules, over screens built awake (their shown-in-hierarchy tests need
// active parents) for two formation heroes with every notice.
class GrowthPagesTest : public CoachesTest {
 protected:
  template <class T>
  T* Awake(int32_t panelId, const Prefab::Node& description) {
    // All screens hang below one active root, made on first use. With an inactive ancestor, or
    // without this root, the shown-in-hierarchy tests could not succeed.
    if (!awake) awake = Engine::GameObject::Create("open");
    Engine::GameObject* go = Prefab::Build::Tree("GrowthPagesTest", description, awake->transform());
    T* screen = go ? go->GetComponent<T>() : nullptr;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can be used only in functions
    // returning void.
    EXPECT_NE(screen, nullptr);
    // Panels are listed as open under their id. A page component is not a BasePanel, so it is
    // merely built, and the test attaches it to the hero screen itself.
    if constexpr (std::is_base_of_v<BasePanel, T>) {
      if (screen) Place(screen, panelId);
    }
    return screen;
  }
  void TearDown() override {
    // Destroying the root takes every screen built under it along, before the base fixture drops
    // the manager and the models.
    if (awake) Engine::Object::DestroyImmediate(awake);
    CoachesTest::TearDown();
  }
  // The hero screen on `page` for the first of two formation heroes with every notice.
  HeroPanel* HeroScreen(int32_t page) {
    Main(CoachReads::kHeroes);
    // Two heroes, so that one is still waiting after the shown one has left the list. Each has an
    // artifact because the artifact coach also asks for one, not just for the notice.
    for (int32_t index : {1, 2})
      Hero(index, true, [](HeroVo& h) {
        h.equipTip = h.shenqiTip = h.shouhuxingTip = h.shenhuaTip = true;
        h.shenqi = 1;
      });
    auto* screen = Awake<HeroPanel>(P::HeroPanel, HeroPanel::Describe());
    screen->heroVo = models->heroModel->heros.front().get();
    // Set directly, so no page is actually switched. The matching component has to be attached
    // separately where a coach reads it.
    screen->nowIndex = page;
    return screen;
  }
  Engine::GameObject* awake = nullptr;
};

TEST_F(GrowthPagesTest, TheEquipmentCoachOpensItsPageThenTheSlotThenHoldsTheFirstPartWithADot) {
  HeroPanel* screen = HeroScreen(0);
  BFGHeroEquip coach;
  coach.StartGuide();
  // The screen is on page 0, so the coach first points at the tab of the equipment page, index 1.
  ExpectStep(coach.GetNextStep(), {screen->selectGroup->selects.at(1)->gameObject(), 0, "选择装备"});
  BasePanel* popup = Popup(P::ItemGetMethodPanel);
  {
    SCOPED_TRACE("a popup is closed first");
    ExpectStep(coach.GetNextStep(), {popup->btnCloseBgs.front().Get(), 0, "点击关闭"});
  }
  // Only the layer entry is removed; that is enough for the top-panel lookup to stop finding the
  // popup.
  manager->layerObjs[1].clear();

  screen->nowIndex = 1;
  auto* page = Awake<HeroEquipComponent>(0, HeroEquipComponent::Describe());
  screen->equipComponent = page;
  ExpectStep(coach.GetNextStep(), {page->equipBodyCells.front()->gameObject(), 0, "选择装备"});
  // The hero is struck off as soon as the page is reached, earlier than the actual upgrade, which
  // happens on the equipment panel opened next.
  EXPECT_EQ(coach.waitHero.size(), 1u) << "the hero leaves the list on its page";

  auto* equip = Awake<EquipPanel>(P::EquipPanel, EquipPanel::Describe());
  // Every dot is switched off first, so the state does not depend on how the description sets
  // them.
  for (auto& item : equip->equipInfoItemLst) item->redpoint->SetActive(false);
  {
    SCOPED_TRACE("no part with a dot");
    ExpectStep(coach.GetNextStep(), {equip->btnCloseBgs.front().Get(), 0, "点击关闭"});
  }
  // The second part is chosen on purpose: the first has no dot, so a coach that simply took the
  // first part would fail.
  EquipInfoItem* second = equip->equipInfoItemLst.at(1).Get();
  second->redpoint->SetActive(true);
  second->btnShengJi->SetActive(true);
  const CoachStep hold = coach.GetNextStep();
  ExpectStep(hold, {second->btnShengJi.Get(), 0, "长按强化"});
  // The held step listens for the common event, just as the rank coach's long press does.
  EXPECT_TRUE(hold->checkEventCommon);
  // The dot sits on the button: with the button hidden no part shows a dot.
  second->btnShengJi->SetActive(false);
  ExpectStep(coach.GetNextStep(), {equip->btnCloseBgs.front().Get(), 0, "点击关闭"});
}

TEST_F(GrowthPagesTest, TheArtifactDivineRankAndDeificationCoachesTakeTheirTabThenTheirButton) {
  {
    SCOPED_TRACE("artifact");
    HeroPanel* screen = HeroScreen(0);
    BFGHeroShenQi coach;
    coach.StartGuide();
    // The page's marker is switched on before the coach is asked for the artifact tab, which is
    // index 3 in the select group.
    screen->pagePts.at(HeroPanel::kShenQiPage)->SetActive(true);
    ExpectStep(coach.GetNextStep(), {screen->selectGroup->selects.at(3)->gameObject(), 0, "选择神器"});
    screen->nowIndex = HeroPanel::kShenQiPage;
    auto* page = Awake<HeroShenQiComponent>(0, HeroShenQiComponent::Describe());
    screen->shenQiComponent = page;
    // Both the level and the step-up button are visible, so the expected target shows that
    // btnShengJie has priority over btnShengJi.
    page->ptTiSheng->SetActive(true);
    page->btnShengJi->SetActive(true);
    page->btnShengJie->SetActive(true);
    {
      SCOPED_TRACE("the step-up button is held");
      ExpectStep(coach.GetNextStep(), {page->btnShengJie.Get(), 0, "长按强化"});
    }
    EXPECT_EQ(coach.waitHero.size(), 1u);
  }
  // HeroScreen adds its two heroes again on each call, so lists and formations are emptied between
  // the blocks. The earlier screens still exist under the root but are no longer listed as open.
  manager->goList.clear();
  models->heroModel->heros.clear();
  models->buZhenModel->buzhenVos.clear();
  {
    SCOPED_TRACE("divine rank");
    // Opened directly on the divine-rank page, so the step for choosing the tab is skipped.
    HeroPanel* screen = HeroScreen(HeroPanel::kShenGePage);
    BFGHeroShenGe coach;
    auto* page = Awake<HeroShouHuXingComponent>(0, HeroShouHuXingComponent::Describe());
    screen->shenGeComponent = page;
    // The dot marks the page as having something to do. With btnShengJi hidden and btnTuPo shown,
    // the breakthrough is the one action left, and it is a plain click.
    page->redpoint->SetActive(true);
    page->btnShengJi->SetActive(false);
    page->btnTuPo->SetActive(true);
    ExpectStep(coach.GetNextStep(), {page->btnTuPo.Get(), 0, "点击强化"});
    auto* confirm =
        Awake<HeroShouHuXingConfirmPanel>(P::HeroShouHuXingConfirmPanel, HeroShouHuXingConfirmPanel::Describe());
    // The page's own btnTuPo is still visible, so the next step shows that the open confirm panel
    // takes over. Its btnTuPo is held, whereas the one on the page is clicked.
    confirm->btnShengJi->SetActive(true);
    const CoachStep hold = coach.GetNextStep();
    ExpectStep(hold, {confirm->btnTuPo.Get(), 0, "长按强化"});
    EXPECT_TRUE(hold->checkEventCommon);
  }
  manager->goList.clear();
  models->heroModel->heros.clear();
  models->buZhenModel->buzhenVos.clear();
  {
    SCOPED_TRACE("deification");
    // No page component is attached: with the confirm panel open the coach gets its target from
    // there.
    HeroScreen(HeroPanel::kShenHuaPage);
    BFGHeroShenHua coach;
    auto* confirm = Awake<HeroShenHuaJinJieConfirmPanel>(P::HeroShenHuaJinJieConfirmPanel,
                                                         HeroShenHuaJinJieConfirmPanel::Describe());
    const CoachStep step = coach.GetNextStep();
    ExpectStep(step, {confirm->btnTuPo.Get(), 0, "点击强化"});
    // This step ends on the hero answer, as the rank coach's confirm does, and not on a long
    // press.
    EXPECT_TRUE(step->checkEventHero);
  }
}

// No screen is closed along the way, so at each stage the newly opened one must win over all those
// behind it.
TEST_F(CoachesTest, TheMainSkillCoachWalksFromTheCharacterScreenToTheHeldUpgrade) {
  BFGMainSkill coach;
  Main(CoachReads::kHomeCity);
  // From another tab there is no control to point at yet, so the character tab is named by its
  // target id.
  ExpectStep(coach.GetNextStep(), {nullptr, CoachReads::kMainCharacterTab, "点击技能"});

  Main(CoachReads::kMainCharacter);
  auto* character = Real<MainCharactorPanel>(P::MainCharactorPanel, MainCharactorPanel::Describe());
  ExpectStep(coach.GetNextStep(), {character->btnSkill.Get(), 0, "点击技能"});

  auto* list = Real<MainSkillPanel2>(P::MainSkillPanel2, MainSkillPanel2::Describe());
  const Prefab::Node row = MainSkillCell::Describe();
  MainSkillCell* plain = AddBar<MainSkillCell>(list->skillEndlessScrollView.Get(), &row);
  MainSkillCell* dotted = AddBar<MainSkillCell>(list->skillEndlessScrollView.Get(), &row);
  // The cell without a dot comes first in the list, so the coach has to search for the dotted one
  // and cannot take the first row.
  plain->redpoint->SetActive(false);
  dotted->redpoint->SetActive(true);
  ExpectStep(coach.GetNextStep(), {dotted->gameObject(), 0, "点击技能"});

  auto* info = Real<MainSkillInfoPanel>(P::MainSkillInfoPanel, MainSkillInfoPanel::Describe());
  // The dot on the info screen is what makes the coach go on to the level-up button.
  info->redpoint->SetActive(true);
  ExpectStep(coach.GetNextStep(), {info->btnLevelUp.Get(), 0, "点击升级"});

  auto* up = Real<MainSkillUpPanel>(P::MainSkillUpPanel, MainSkillUpPanel::Describe());
  up->redpoint->SetActive(true);
  up->btnTiSheng->SetActive(true);
  const CoachStep hold = coach.GetNextStep();
  ExpectStep(hold, {up->btnShengJi.Get(), 0, "长按升级"});
  EXPECT_TRUE(hold->checkEventCommon);
  // As with the rank coach, a long-press tip keeps its background.
  EXPECT_FALSE(hold->hideBg);

  auto* confirm = Real<MainSkillUpConfirmPanel>(P::MainSkillUpConfirmPanel, MainSkillUpConfirmPanel::Describe());
  const CoachStep confirmStep = coach.GetNextStep();
  ExpectStep(confirmStep, {confirm->btnTuPo.Get(), 0, "点击强化"});
  // The confirm step ends on the skill answer, not on the hero answer its counterparts for heroes
  // wait for.
  EXPECT_TRUE(confirmStep->checkEventSkill);
}

class MainLevelCoachTest : public CoachesTest {
 protected:
  // The tower open from floor `floor` on with idle experience `perSecond`, `idleSeconds` of idle
  // since the last claim, and the role `missing` experience short of its next rank.
  void Tower(int32_t floor, float perSecond, int64_t idleSeconds, int64_t missing) {
    auto open = std::make_shared<StaticSystemOpenPool>();
    StaticSystemOpenVo row;
    // The row has no conditions, so the tower counts as open whatever the player's progress.
    row.id = 1;
    row.panelId = P::WuJinPanel;
    open->datapool = {row};
    tables->staticSystemOpenPool = open;
    auto floors = std::make_shared<StaticWuJinPool>();
    StaticWuJinVo level;
    level.level = floor;
    level.guajiExp = perSecond;
    floors->datapool = {level};
    tables->staticWuJinPool = floors;
    // A fixed server time in milliseconds keeps the idle time exact: 50 idle seconds put the last
    // claim 50,000 before it.
    const int64_t now = 1'800'000'000'000;
    DataPool::instance->SetServerTime(now);
    models->wujinModel->nowLevel = floor;
    // Nothing is banked from earlier, so the claimable amount comes from the idle time alone.
    models->wujinModel->guajiExp = 0;
    models->wujinModel->lastGuaJiTime = now - idleSeconds * 1000;
    auto rank = std::make_shared<StaticZhuJueWeiJieVo>();
    rank->exp = 1000;
    models->roleVo->weijie = rank;
    // The rank needs 1000, so 100 missing leaves the role at 900.
    models->roleVo->jingyan = 1000 - missing;
  }
};

TEST_F(MainLevelCoachTest, ClaimableIdleRewardsComeFirstAndTheClaimAlsoEndsOnTheRoleInfoAnswer) {
  struct Case {
    const char* name;
    int32_t floor;
    int64_t idleSeconds;
    bool claims;
  };
  // 2 experience a second against 100 missing: 50 seconds are enough.
  const Case cases[] = {
      {"enough idle experience", 4, 50, true},
      {"one second short", 4, 49, false},
      {"below the fourth floor", 3, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At 2 a second, 50 seconds give 100, which just covers the gap, while 49 give 98 and leave
    // the rewards unclaimed. Floor 3 is refused with the same 50 seconds.
    Tower(c.floor, 2, c.idleSeconds, 100);
    BFGMainLevel coach;
    coach.SetBattleType(2);
    ASSERT_TRUE(coach.CheckGuide());
    EXPECT_EQ(coach.checkBox, c.claims);
    // Challenging the tower is a goal in each case, independent of whether there is a claim.
    EXPECT_TRUE(coach.checkManHuang);
    EXPECT_FALSE(coach.checkMap) << "no exploration scene: no map with enemies left";
  }

  InstallScope screens = InstallScreens();
  Main(CoachReads::kHomeCity);
  // The claim panel is already open here, so the step points straight at its claim button and not
  // at the way there.
  GameObject* lingQu = Installed<WuJinGuaJiPanel>(P::WuJinGuaJiPanel)->btnLingQu.Get();
  Tower(4, 2, 50, 100);
  BFGMainLevel coach;
  ASSERT_TRUE(coach.CheckGuide());
  const CoachStep step = coach.GetNextStep();
  ExpectStep(step, {lingQu, 0, "领取挂机奖励"});
  EXPECT_TRUE(step->checkEventRoleInfo);
  // The claim is a click, not a long press, so the common event must stay off.
  EXPECT_FALSE(step->checkEventCommon);
  EXPECT_FALSE(coach.GetNextStep().has_value()) << "the claim clears every sub-goal";
}

TEST_F(MainLevelCoachTest, IdleTimeIsCountedIn64BitsAndNeverBelowZero) {
  // The product is 2,592,000,000, past the largest 32-bit signed value of 2,147,483,647, so the
  // first factor is made 64 bits wide.
  const int64_t thirtyDaysMs = int64_t{30} * 24 * 3600 * 1000;
  // Milliseconds are cut off, not rounded: 999 extra ones add no second, and 1,999 below count as
  // 1.
  EXPECT_EQ(BFGMainLevel::IdleSeconds(thirtyDaysMs + 999, 0), 30 * 24 * 3600);
  // A last claim later than the current time, here by 4 seconds, gives 0 and not a negative
  // amount.
  EXPECT_EQ(BFGMainLevel::IdleSeconds(5'000, 9'000), 0);
  EXPECT_EQ(BFGMainLevel::IdleSeconds(1'999, 0), 1);

  // Thirty days at 1 a second are well past the 100 missing.
  Tower(4, 1, 30 * 24 * 3600, 100);
  BFGMainLevel coach;
  coach.CheckGuide();
  EXPECT_TRUE(coach.checkBox);
}

TEST_F(MainLevelCoachTest, AfterADefeatInTheMainDungeonTheCoachNeverTravels) {
  // The exploration scene, with one map whose task is done and which has no record yet: it has
  // enemies left.
  _3DSceneManager* scenes = CreateSceneManager();
  GameObject* world = Add(holder, "TanSuo3DScene");
  auto* scene = world->AddComponent<TanSuo3DScene>();
  scene->intSceneId = Scenes::TanSuo3DScene;
  scenes->layer1.list.emplace_back(scene);
  auto maps = std::make_shared<StaticTanSuoMapPool>();
  StaticTanSuoMapVo map;
  map.id = 12;
  map.taskId = 600;
  maps->datapool = {map};
  tables->staticTanSuoMapPool = maps;
  // The finished task matches the map's `taskId`, which is what makes map 12 count as one with
  // enemies left.
  models->tanSuoModel->finishedTaskIds = {600};
  // Checks the setup itself first, so that a failure below points at the coach and not at the
  // scene.
  ASSERT_EQ(scene->GetRemainEnemyMap(), 12);

  struct Case {
    int32_t battleType;
    bool travels;
  };
  // Battle type 1 is the one that keeps the coach from travelling, and its mapId then stays 0. The
  // other two types take the map the scene reports.
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{17, true}}) {
    SCOPED_TRACE(c.battleType);
    BFGMainLevel coach;
    coach.SetBattleType(c.battleType);
    ASSERT_TRUE(coach.CheckGuide());
    EXPECT_EQ(coach.checkMap, c.travels);
    EXPECT_EQ(coach.mapId, c.travels ? 12 : 0);
  }
}

TEST_F(MainLevelCoachTest, OnTheCurrentMapWithEnemiesLeftTheFirstStepIsTheSpecialAction) {
  Main(CoachReads::kExploration);
  models->tanSuoModel->nowMapId = 12;
  BFGMainLevel coach;
  coach.SetBattleType(2);
  // There is no exploration scene in this test, so CheckGuide finds no map. The travel goal is set
  // by hand afterwards; done earlier, the call could overwrite it.
  coach.CheckGuide();
  coach.checkMap = true;
  coach.mapId = 12;

  auto* defeat = Real<BattleFailPanel>(P::BattleFailPanel, BattleFailPanel::Describe());
  ExpectStep(coach.GetNextStep(), {defeat->btnMainLevel.Get(), 0, "升级主角"});
  // Takes the defeat panel, the last one added, off the open list again, because its button would
  // keep coming first.
  manager->goList.erase(manager->goList.end() - 1);

  const CoachStep step = coach.GetNextStep();
  // The goal map equals the current one, so there is nowhere to travel. The step carries a special
  // id in place of a control and has no text.
  ExpectStep(step, {nullptr, BFGMainLevel::kGoWeakestEnemy, ""});
  EXPECT_FALSE(coach.checkManHuang) << "the special action clears the sub-goals";
  EXPECT_FALSE(coach.GetNextStep().has_value());
}

TEST_F(CoachesTest, TheCallersCoachesGiveNoStepWhereThereIsNothingToLeadTo) {
  struct Case {
    const char* name;
    int32_t tab;
    std::function<std::unique_ptr<BattleFailGuide>()> coach;
    bool list;
    // Empty means that no step is expected; a Pointed with a null control means a target id.
    std::optional<Pointed> want;
  };
  // Argument 2 of BFGMainMenu leads to exploration and 1 to the home city, and being on the wanted
  // tab already gives no step. A dungeon coach on the heroes tab first returns to the home city.
  const Case cases[] = {
      {"back to exploration, already there", CoachReads::kExploration, [] { return std::make_unique<BFGMainMenu>(2); },
       false, std::nullopt},
      {"back to the home city from exploration", CoachReads::kExploration,
       [] { return std::make_unique<BFGMainMenu>(1); }, false, Pointed{nullptr, CoachReads::kHomeCityTab, "前往主城"}},
      {"dungeon type 0 without the list", CoachReads::kHomeCity, [] { return std::make_unique<BFGFuBen>(0); }, false,
       std::nullopt},
      {"dungeon from another tab", CoachReads::kHeroes, [] { return std::make_unique<BFGFuBen>(6); }, false,
       Pointed{nullptr, CoachReads::kHomeCityTab, "前往每日副本"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->goList.clear();
    Main(c.tab);
    const CoachStep step = c.coach()->GetNextStep();
    if (c.want)
      ExpectStep(step, *c.want);
    else
      EXPECT_FALSE(step.has_value());
  }
}

TEST_F(CoachesTest, TheDungeonCoachPicksTheListRowOfItsTypeAndStopsAtTheEntry) {
  InstallScope screens = InstallScreens();
  Main(CoachReads::kHomeCity);
  auto* list = Installed<EverydayFuBenListPanel>(P::EverydayFuBenListPanel);
  const Prefab::Node row = EverydayFuBenListBar::Describe();
  std::vector<GameObject*> rows;
  // Type 6 appears twice and not in the first row, so the test tells the first matching row from
  // both the first row and the last match.
  for (int32_t type : {1, 6, 6}) {
    auto* bar = AddBar<EverydayFuBenListBar>(list->scrollView.Get(), &row);
    bar->type = type;
    rows.push_back(bar->gameObject());
  }
  BFGFuBen coach(6);
  ExpectStep(coach.GetNextStep(), {rows[1], 0, "前往每日副本"});
  // An unknown type does not fall back to some other row.
  EXPECT_FALSE(BFGFuBen(2).GetNextStep().has_value()) << "no row of that type";
  Installed<EverydayFuBenEnterPanel>(P::EverydayFuBenEnterPanel);
  // The list with its matching row is still open behind the entry panel, so it is the entry panel
  // that ends the guidance.
  EXPECT_FALSE(coach.GetNextStep().has_value()) << "arrived";
}

TEST_F(MainLevelCoachTest, TheTowerStepsReadTheTowerScreensOwnButtons) {
  InstallScope screens = InstallScreens();
  Main(CoachReads::kHomeCity);
  auto* tower = Installed<WuJinPanel2>(P::WuJinPanel);
  {
    SCOPED_TRACE("claiming the idle rewards on the tower screen");
    Tower(4, 2, 50, 100);
    BFGMainLevel coach;
    ASSERT_TRUE(coach.CheckGuide());
    // On the tower screen the claim starts at btnGuaJi; btnLingQu, on the separate idle panel, is
    // the target once that panel is open.
    ExpectStep(coach.GetNextStep(), {tower->btnGuaJi.Get(), 0, "领取挂机奖励"});
  }
  {
    SCOPED_TRACE("challenging with the tower screen on top");
    // The tower has a close background itself, so the top-panel lookup finds it like a popup. The
    // coach must still offer the challenge and not ask for the tower to be closed.
    ASSERT_FALSE(tower->btnCloseBgs.empty());
    manager->layerObjs[1].emplace_back(tower);
    BFGMainLevel coach;
    // Set directly, without CheckGuide, so the claim goal stays off and cannot come before the
    // challenge.
    coach.checkManHuang = true;
    ExpectStep(coach.GetNextStep(), {tower->wujinCell->btnChallenge.Get(), 0, "挑战蛮荒试炼"});
    EXPECT_FALSE(coach.checkManHuang) << "the challenge clears the sub-goals";
  }
}

}  // namespace
}  // namespace Veyrun::Testing
