// When guides start and when a started guide is entered: one start per pass, the forced guide
// recorded before, the tower victory's close, Init's guard and the special check of guide 24.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/SelfTalkPause.h"
#include "models/economy/ChouJiangModel.h"
#include "models/events/DaTieModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/OpenSystemModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "tables/hero/HeroTables.h"
#include "tutorial/engine/GuideEngineFixture.h"
#include "tutorial/engine/GuideStartConditions.h"
#include "ui/battle/result/BattleWinPanel.h"

namespace Veyrun::Testing {
namespace {

// Feeds small guide tables to the engine, raises server and panel events, and checks which guide
// starts, which waits and which becomes the current one. Starting and entering are separate: a
// started guide sits in a listening list until its panel event arrives, and CurrentId() stays -1
// meanwhile. Tests that loop over cases with the engine call Destroy() before loading new tables,
// as its lists would otherwise carry over. The last two tests skip the engine and ask
// GuideStartConditions directly, with values set in the models. The screens added here serve the
// guide 24 test, which needs panels to open.
class GuideStartsTest : public GuideEngineTest {
 public:
  static constexpr int32_t kClosable = PANEL_ID::ZhaoMuInfoPanel;
  void AddScreens() override {
    AddScreen(kClosable, ScreenBuilder({.name = "ClosablePanel", .intPanelId = kClosable, .closeButtons = 1}));
    AddScreen(PANEL_ID::ZhaoMuPanel, ScreenBuilder({.name = "ZhaoMuPanel", .intPanelId = PANEL_ID::ZhaoMuPanel}));
  }
};

TEST_F(GuideStartsTest, OnePassStartsOnlyTheFirstGuideWhoseConditionHolds) {
  // Both always start; both wait for a panel, so neither is entered.
  Tables({GuideRow(1), GuideRow(2)}, {StepRow(1, 0, GuideDefine::Tip, GuideDefine::TriggerPanelOpen, {77}),
                                      StepRow(2, 0, GuideDefine::Tip, GuideDefine::TriggerPanelOpen, {78})});
  Begin();
  // Guide 2 meets its condition as well, so its absence shows that the pass ends at the first
  // start.
  EXPECT_EQ(StartedIds(), Ints{1});
  EXPECT_EQ(Ids(Engine().panelOpenListeningList), Ints{1});
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_EQ(StartedIds(), (Ints{1, 2})) << "the next trigger starts the second";
  EXPECT_EQ(Ids(Engine().panelOpenListeningList), (Ints{1, 2}));
  EXPECT_EQ(CurrentId(), -1);
}

TEST_F(GuideStartsTest, AForcedGuideWhoseStartWasRecordedIsEnteredAtOnceInsteadOfWaitingForAClose) {
  struct Case {
    const char* name;
    bool forced;
    bool recorded;
    int32_t current;
    Ints closeListening;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"forced, recorded", true, true, 1, {}, {}},
      {"forced, not yet recorded: recorded now", true, false, -1, {1}, {"246:1"}},
      {"unforced", false, false, -1, {1}, {}},
  };
  CaptureSends();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine().Destroy();
    sent.clear();
    // This list is what makes a start count as recorded, so it has to be set before Begin() runs
    // the pass.
    models->openSystemModel->openIds = c.recorded ? Ints{1} : Ints{};
    // Panel 30 is never closed in this test. A guide that becomes current must therefore have been
    // entered without the close it names.
    Tables({GuideRow(1, 9, c.forced)}, {StepRow(1, 0, GuideDefine::Tip, GuideDefine::TriggerPanelClose, {30})});
    Begin();
    EXPECT_EQ(CurrentId(), c.current);
    EXPECT_EQ(Ids(Engine().panelCloseListeningList), c.closeListening);
    EXPECT_EQ(Sent(), c.sent);
    // A forced guide ends up in the list either way, kept from the setup or added together with
    // the 246 record. An unforced one leaves no trace.
    EXPECT_EQ(models->openSystemModel->openIds, c.forced ? Ints{1} : Ints{});
  }
}

TEST_F(GuideStartsTest, ClosingATowerVictoryEntersOnlyAWaitingTowerGuide) {
  struct Case {
    int32_t battleType;
    int32_t entered;
  };
  // Guide 1 stands first in the listening list, so it is entered on an ordinary victory (type 1).
  // With the tower's type it is passed over and guide 2 is entered instead.
  for (const Case c : {Case{BattleTypeDefine::WUJIN, 2}, Case{1, 1}}) {
    SCOPED_TRACE(c.battleType);
    Engine().Destroy();
    // Guide 1 always starts, guide 2 with the tower at level 0 or more; both wait for 2012 to close.
    Tables({GuideRow(1), GuideRow(2, 7)}, {StepRow(1, 0, GuideDefine::Tip, GuideDefine::TriggerPanelClose, {2012}),
                                           StepRow(2, 0, GuideDefine::Tip, GuideDefine::TriggerPanelClose, {2012})});
    Begin();
    // One guide starts per pass: Begin() starts guide 1 and this event starts guide 2. Both have
    // to be waiting before the close, or the choice between them would prove nothing.
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_WUJING);
    ASSERT_EQ(Ids(Engine().panelCloseListeningList), (Ints{1, 2}));
    Engine::GameObject* go = Engine::GameObject::Create("BattleWinPanel");
    auto* win = go->AddComponent<BattleWinPanel>();
    // The panel is built by hand and never opened through the manager, so its ids and battle type
    // have to be filled in before the event shows it to the engine.
    win->panelId = win->intPanelId = PANEL_ID::BattleWinPanel;
    win->battleType = c.battleType;
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(win)));
    EXPECT_EQ(CurrentId(), c.entered);
    EXPECT_TRUE(Engine().panelCloseListeningList.empty()) << "entering empties the listening lists";
    Engine::Object::DestroyImmediate(go);
    // This flag is static and would otherwise carry over into the next case and later tests.
    SelfTalkPause::pause = false;
  }
}

TEST_F(GuideStartsTest, InitTwiceChangesNothing) {
  Tables({GuideRow(1), GuideRow(2)}, {StepRow(1, 0, GuideDefine::Tip, GuideDefine::TriggerPanelOpen, {77}),
                                      StepRow(2, 0, GuideDefine::Tip, GuideDefine::TriggerPanelOpen, {78})});
  Begin();
  // Taken as copies, so that the comparisons after the second Init() would see a change in the
  // engine's own lists.
  const GuideCommonManager::GuideList guides = Engine().nowGuideList;
  const GuideCommonManager::GuideList listening = Engine().panelOpenListeningList;
  EventCenter& bus = EventCenter::instance();
  // An equal count afterwards shows that the second Init() registered no handler twice.
  const size_t listeners = bus.ListenerCount(Opcodes::RESPONSE_ROLE_INFO);
  const size_t closeListeners = bus.ListenerCount(GameEventTypeDefine::PnClose);
  Engine().Init();
  EXPECT_EQ(Engine().nowGuideList, guides);
  EXPECT_EQ(Engine().panelOpenListeningList, listening);
  EXPECT_TRUE(Engine().startGuide);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_ROLE_INFO), listeners);
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::PnClose), closeListeners);
  // Guide 1 has started already, so this trigger falls to guide 2, which shows that the engine
  // still listens after the repeated Init().
  bus.CallEvent(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_EQ(StartedIds(), (Ints{1, 2})) << "one start per trigger, as before";
}

TEST_F(GuideStartsTest, GuideTwentyFourStartsEarlyWithTheFirstFreeDrawDueAndNoPanelOnTop) {
  struct Case {
    const char* name;
    std::function<void(GuideStartsTest&)> change;
    bool starts;
  };
  // The first row leaves the setup as it is; each later row breaks one condition, so a false
  // result can be traced to that change.
  const Case cases[] = {
      {"all hold", [](GuideStartsTest&) {}, true},
      {"login day 3", [](GuideStartsTest& t) { t.models->roleVo->loginDay = 3; }, false},
      {"a closable panel open", [](GuideStartsTest& t) { t.Open(kClosable); }, false},
      {"the recruitment panel open", [](GuideStartsTest& t) { t.Open(PANEL_ID::ZhaoMuPanel); }, false},
      {"nine draw tickets", [](GuideStartsTest& t) { t.models->packageModel->items[0]->num = 9; }, false},
      {"no draw pool", [](GuideStartsTest& t) { t.models->choujiangModel->choujiangVos.clear(); }, false},
      {"the first pool drawn already",
       [](GuideStartsTest& t) { t.models->choujiangModel->choujiangVos[0]->reward.resize(1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole setup is rebuilt for each case before its change is applied, because the changes
    // alter the shared models. Ten tickets are enough, and the case with nine falls one short.
    models->roleVo->loginDay = 2;
    auto ticket = std::make_shared<PackageVo>();
    ticket->recordId = GuideDefine::SpecialItemTemplate;
    ticket->num = 10;
    models->packageModel->items = {ticket};
    models->choujiangModel->choujiangVos = {std::make_shared<ChouJiangVo>()};
    c.change(*this);
    StaticGuideOpenVo special = GuideRow(24, 5);
    EXPECT_EQ(GuideStartConditions::Met(special), c.starts);
    // Same condition number and same models, just another id, so the id alone must decide.
    special.id = 25;
    EXPECT_FALSE(GuideStartConditions::Met(special)) << "only guide 24";
    // Panels opened by a case have to be gone before the next one, as an open panel is itself a
    // reason to refuse. The frames let the closing finish.
    ui->ClearAllPanel();
    RunFrames(2);
  }
}

// The start conditions over the models, each with a model that meets it and one that misses.
TEST_F(GuideStartsTest, StartConditionsReadTheirModels) {
  auto heroes = std::make_shared<StaticHeroPool>();
  StaticHeroVo purple;
  // The hero vo below has no colour of its own; conditions 3 and 4 find it through the template id
  // 301 in this pool.
  purple.id = 301, purple.color = 4;
  heroes->datapool = {purple};
  tables->staticHeroPool = heroes;
  auto hero = std::make_shared<HeroVo>();
  hero->templateId = 301, hero->level = 20, hero->xing = 5;
  models->heroModel->heros = {hero};
  models->roleVo->level = 12;
  models->wujinModel->nowLevel = 30;
  models->daTieModel->gameTime = 2;
  // Finished ids and the task list hold different numbers on purpose. Condition 1 accepts 501 from
  // here, while condition 8 looks at the finish flag in the task list and so refuses 501.
  models->tanSuoModel->finishedTaskIds = {501};
  auto task = std::make_shared<TanSuoTaskVo>();
  task->id = 601, task->finish = true;
  auto open = std::make_shared<TanSuoTaskVo>();
  open->id = 602;
  models->tanSuoModel->tasks = {task, open};
  struct Case {
    int32_t condition, param1, param2;
    bool met;
  };
  // Values equal to the limit pass. With the level 20, colour 4, five-star hero, {3, 20, 4} holds,
  // while {3, 21, 4} fails on level and {3, 20, 5} on colour. Condition 4 pairs stars with colour,
  // and condition 6 level with stars. A zero first parameter makes condition 1 hold outright, and
  // the unknown numbers 0 and 11 never hold. Condition 5 belongs to the guide 24 test above.
  const Case cases[] = {
      {1, 0, 0, true},   {1, 501, 0, true}, {1, 502, 0, false}, {2, 12, 0, true},   {2, 13, 0, false},
      {3, 20, 4, true},  {3, 21, 4, false}, {3, 20, 5, false},  {4, 5, 4, true},    {4, 6, 4, false},
      {4, 5, 5, false},  {6, 20, 5, true},  {6, 20, 6, false},  {6, 21, 5, false},  {7, 30, 0, true},
      {7, 31, 0, false}, {8, 601, 0, true}, {8, 602, 0, false}, {8, 501, 0, false}, {9, 0, 0, true},
      {10, 2, 0, true},  {10, 3, 0, false}, {0, 0, 0, false},   {11, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.condition) + " " + std::to_string(c.param1) + " " + std::to_string(c.param2));
    StaticGuideOpenVo row = GuideRow(1, c.condition);
    row.openParam1 = c.param1;
    row.openParam2 = c.param2;
    EXPECT_EQ(GuideStartConditions::Met(row), c.met);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
