// The battle screen opened from its asset, with a battle handed to it directly (a controller
// with its model and a view centre): result routing, floating numbers, pause, the developer
// buttons, the music on closing and the seam it answers through.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleEndReport.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/space/BattleV2.h"
#include "models/formation/BuZhenVo.h"
#include "platform/assets/AssetHandle.h"
#include "tables/battle/BattleEnemyTables.h"
#include "battle/view/BattleFxCenter.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/NumberEffect.h"
#include "framework/pools/ActivePool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/ModelFactory.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "ui/UiInstall.h"
#include "framework/prefab/Prefab.h"
#include "ui/battle/BattleChatStrip.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/bars/BattleStateBars.h"
#include "ui/battle/bars/HeadStateBar.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Testing {
namespace {

using T = BattleTypeDefine;

// Every result screen records how it was configured.
struct Configured {
  int32_t panelId = 0;
  std::string call;
  // What it holds depends on the recorder: the battle type, the boss damage, or a type and a team
  // packed together. Recorders with nothing to report leave 0.
  int64_t number = 0;
};
// The screens are built by the UI, out of the tests' reach, so they all write to this one list. It
// outlives each test and must be cleared before a new check.
std::vector<Configured>& Configurations() {
  static std::vector<Configured> list;
  return list;
}

// The panel id is a template argument, so one class can serve several screens and each record
// still tells which one was configured.
template <int32_t Id>
class RecordingResult final : public BattleResultPanelBase {
 public:
  void Create(const std::string&, int32_t battleType, int32_t, std::shared_ptr<BattleModel>) override {
    Configurations().push_back({Id, "Create", battleType});
  }
};
template <int32_t Id>
class RecordingModelResult final : public BattleModelResultPanelBase {
 public:
  void Create(std::shared_ptr<BattleModel> model) override {
    // A null model is recorded as -1 rather than dereferenced, so a panel opened without its model
    // fails the comparison instead of crashing.
    Configurations().push_back({Id, "Create(model)", model ? model->battleType : -1});
  }
};
// The screen has two entry points with the same kind of damage value, so the name of the call is
// what tells the two boss types apart.
class RecordingShenHua final : public ShenHuaShiLianResultPanelBase {
 public:
  void Create(int32_t, int64_t damage, std::shared_ptr<BattleModel>) override {
    Configurations().push_back({2019, "Create", damage});
  }
  void CreateShuangMianBoss(int64_t damage, std::shared_ptr<BattleModel>) override {
    Configurations().push_back({2019, "CreateShuangMianBoss", damage});
  }
};
class RecordingShouLing final : public ShouLingZhanResultPanelBase {
 public:
  void Create(int64_t damage, std::shared_ptr<BattleModel>) override {
    Configurations().push_back({289, "Create", damage});
  }
};
class RecordingZJWX final : public ZJWXFail3DPanelBase {
 public:
  void Create(const std::string& text, std::shared_ptr<BattleModel>, int32_t) override {
    // The text goes into the call name, which lets a case check that the whole notice arrived,
    // such as "Create:18|0|5".
    Configurations().push_back({456, "Create:" + text, 0});
  }
};
class RecordingWeiMian final : public WeiMianZhanResultPanelBase {
 public:
  void Create(int32_t battleType, int32_t team, std::shared_ptr<BattleModel>) override {
    // Packs both arguments into one number: the team fills the last two digits, so team 3 gives
    // type * 100 + 3. This stays unambiguous for teams below 100.
    Configurations().push_back({273, "Create", battleType * 100 + team});
  }
};
class RecordingSuspend final : public BattleSuspendPanelBase {
 public:
  void Create(std::function<void()>, BattleControl* control) override {
    // "Create(none)" marks a dialog opened without a controller, so the pause test can tell that
    // the battle was really handed over.
    Configurations().push_back({2022, control ? "Create" : "Create(none)", 0});
  }
};

// The boss is put first and an ordinary fighter second; the abyss case uses this side to reach the
// boss result panel.
std::shared_ptr<BatVideoRoleVo> BossLedSide() {
  auto side = std::make_shared<BatVideoRoleVo>();
  auto boss = std::make_shared<BattleRoleVo>();
  boss->ifBoss = true;
  side->heros.push_back(std::make_shared<ReplayFighter>(boss));
  side->heros.push_back(std::make_shared<ReplayFighter>(std::make_shared<BattleRoleVo>()));
  return side;
}

class BattlePanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Configurations().clear();
    modelLayer = Models::Install();
    uiLayer = UiLayer::Install();
    main->dataPool->Init();
    // The battle screen itself comes from its real prefab; only the screens it opens are replaced.
    UsePrefab(BattlePanel::kPrefabPath);
    AddScreen(2012, ScreenBuilder<RecordingResult<2012>>({.name = "BattleWinPanel", .intPanelId = 2012}));
    AddScreen(2013, ScreenBuilder<RecordingResult<2013>>({.name = "BattleFailPanel", .intPanelId = 2013}));
    AddScreen(2026, ScreenBuilder<RecordingResult<2026>>({.name = "BattleCeShiResPanel", .intPanelId = 2026}));
    // Screens built without a recorder leave no entry in the list, so their cases have an empty
    // call and check only that the panel opened.
    AddScreen(1008, ScreenBuilder({.name = "PVPWinPanel", .intPanelId = 1008}));
    AddScreen(1021, ScreenBuilder({.name = "PVPFailPanel", .intPanelId = 1021}));
    AddScreen(2027, ScreenBuilder<RecordingModelResult<2027>>({.name = "XueZhanChallengeResultPanel", .intPanelId = 2027}));
    AddScreen(2028, ScreenBuilder({.name = "XueZhanBiWuResultPanel", .intPanelId = 2028}));
    AddScreen(2017, ScreenBuilder<RecordingModelResult<2017>>({.name = "ShenYuanBattleWinPanel", .intPanelId = 2017}));
    AddScreen(2019, ScreenBuilder<RecordingShenHua>({.name = "ShenHuaShiLianResutPanel", .intPanelId = 2019}));
    AddScreen(2038, ScreenBuilder({.name = "DravikCCCResultPanel2", .intPanelId = 2038}));
    AddScreen(456, ScreenBuilder<RecordingZJWX>({.name = "ZJWXFail3DPanel", .intPanelId = 456}));
    AddScreen(273, ScreenBuilder<RecordingWeiMian>({.name = "WeiMianZhanChallengeResultPanel", .intPanelId = 273}));
    AddScreen(289, ScreenBuilder<RecordingShouLing>({.name = "ShouLingZhanBattleResultPanel", .intPanelId = 289}));
    AddScreen(2022, ScreenBuilder<RecordingSuspend>({.name = "BattleSuspendPanel", .intPanelId = 2022}));
    StartAssets();
    CreateManager();
    EventCenter::instance().AddListener(GameEventTypeDefine::BattleOnResult, Counter());
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::BattleOnResult, Counter());
    // The layers end in the reverse order of their installation, both before the base fixture is
    // torn down.
    uiLayer.End();
    modelLayer.End();
    ScreenTest::TearDown();
  }
  CallBackFunctionWithObject Counter() {
    return CallBackFunctionWithObject::Named(nullptr, "results", [this](const Payload&) { ++results; });
  }

  // The screen with a battle of `type` handed to it: a controller with its model, and a view centre.
  BattlePanel* OpenWithBattle(int32_t type) {
    screen = Open(PANEL_ID::BattlePanel);
    auto* panel = screen.get() ? screen.get()->GetComponent<BattlePanel>() : nullptr;
    if (!panel) return nullptr;
    // The scene does not belong to the screen, so destroying the screen leaves it standing. View
    // and controller sit on the same object, and a test that opens several battles removes both
    // through control->gameObject().
    Engine::GameObject* scene = Engine::GameObject::Create("BattleScene");
    view = scene->AddComponent<BattleFxCenter>();
    control = scene->AddComponent<BattleControl>();
    control->battleModel = std::make_shared<BattleModel>();
    control->battleModel->battleType = type;
    // Matches the default index in Report(), so a report counts as this battle's own unless a test
    // passes another number.
    control->battleModel->batOnlyIndex = 42;
    panel->battleControl = control;
    panel->battleFxCenter = view;
    // The Create members would normally set this; here they are bypassed, so it has to agree with
    // the model's type by hand.
    panel->nowBattleType = type;
    return panel;
  }
  // The defaults describe a report the screen accepts: the index of the battle from OpenWithBattle
  // and a count of 12. Tests change one value at a time to see it refused.
  static Payload Report(int32_t jieJuType, int32_t batOnlyIndex = 42, int32_t count = 12, int64_t damage = 0) {
    BattleEndReport report;
    report.jieJuType = jieJuType;
    report.batOnlyIndex = batOnlyIndex;
    report.count = count;
    report.bossDamage = damage;
    return Payload::Of(std::make_shared<const BattleEndReport>(report));
  }
  void Raise(const Payload& report) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattlePanelWhileResult, report);
    // The event is delivered first; the frames then give the result panel time to open before
    // anything is checked.
    RunFrames(5);
  }

  InstallScope modelLayer;
  InstallScope uiLayer;
  UiObject screen;
  // Both pointers are replaced by each OpenWithBattle and dangle once the scene is destroyed.
  BattleFxCenter* view = nullptr;
  BattleControl* control = nullptr;
  int results = 0;
};

TEST_F(BattlePanelTest, EachBattleTypeOpensItsResultPanelThenPassesTheReportOnOnce) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t jieJuType;
    int32_t count;
    int64_t damage;
    // Whether the replay's side B starts with a boss, which matters only to a won abyss battle.
    bool bossLed;
    // The notice put into tipData->param2. It selects the coin panel only for a lost endless boss
    // and only with three parts: "18|0|5" opens 456, while "18|0" falls back to the ordinary
    // defeat panel.
    std::string tip;
    int32_t panel;  // 0: nothing opens
    std::string call;
    int64_t number;
  };
  // A jieJuType of 1 is a win and 2 a loss. Type 31 has no entry of its own and gets the ordinary
  // victory panel. The boss types whose count is only 4 open nothing and pass nothing on.
  const std::vector<Case> cases = {
      {"level won", T::FUBEN, 1, 12, 0, false, "", 2012, "Create", T::FUBEN},
      {"tower lost", T::WUJIN, 2, 12, 0, false, "", 2013, "Create", T::WUJIN},
      {"an unnamed type", 31, 1, 12, 0, false, "", 2012, "Create", 31},
      {"arena won", T::JJC, 1, 12, 0, false, "", 1008, "", 0},
      {"arena lost", T::JJC, 2, 12, 0, false, "", 1021, "", 0},
      {"weekly arena", T::XUEZHAN, 2, 12, 0, false, "", 2027, "Create(model)", T::XUEZHAN},
      {"weekly contest", T::XUEZHAN_BIWU, 1, 12, 0, false, "", 2028, "", 0},
      {"abyss won against a boss", T::SHENYUAN, 1, 12, 0, true, "", 2017, "Create(model)", T::SHENYUAN},
      {"abyss won against another side", T::SHENYUAN, 1, 12, 0, false, "", 2012, "Create", T::SHENYUAN},
      {"abyss lost", T::SHENYUAN, 2, 12, 0, true, "", 2013, "Create", T::SHENYUAN},
      {"test battle", T::CESHI_ZHANDOU, 2, 12, 0, false, "", 2026, "Create", T::CESHI_ZHANDOU},
      {"boss damage", T::SHENHUASHILIAN, 1, 12, 777, false, "", 2019, "Create", 777},
      {"boss damage without item 4", T::SHENHUASHILIAN, 1, 4, 777, false, "", 0, "", 0},
      {"two-faced boss", T::SHUANGMIANBOSS, 2, 12, 55, false, "", 2019, "CreateShuangMianBoss", 55},
      {"two-faced boss without item 4", T::SHUANGMIANBOSS, 2, 4, 55, false, "", 0, "", 0},
      {"boss raid", T::BOSSRAID, 1, 12, 9, false, "", 289, "Create", 9},
      {"boss raid without item 4", T::BOSSRAID, 1, 4, 9, false, "", 0, "", 0},
      {"guessing event", T::CAICAIKANZHANDOU, 1, 12, 0, false, "", 2038, "", 0},
      {"endless boss lost with coins", T::ZHONGJIWUXIANBOSS, 2, 12, 0, false, "18|0|5", 456, "Create:18|0|5", 0},
      {"endless boss lost, two parts", T::ZHONGJIWUXIANBOSS, 2, 12, 0, false, "18|0", 2013, "Create",
       T::ZHONGJIWUXIANBOSS},
      {"endless boss won", T::ZHONGJIWUXIANBOSS, 1, 12, 0, false, "18|0|5", 2012, "Create", T::ZHONGJIWUXIANBOSS},
      {"contest", T::WEIMIANZHANYUXUAN, 1, 12, 0, false, "", 273, "Create", T::WEIMIANZHANYUXUAN * 100 + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list and the counter belong to a single case; leftovers would break the checks for
    // exactly one entry and one result.
    Configurations().clear();
    results = 0;
    BattlePanel* panel = OpenWithBattle(c.type);
    ASSERT_NE(panel, nullptr);
    // Only the contest case uses it, as the 3 at the end of its expected number.
    panel->wmzTempId = 3;
    auto& video = main->dataPool->models->battleVideoModel;
    // The video model survives from case to case. Without the reset, the boss of "abyss won
    // against a boss" would still be there for the next case, which expects 2012 instead of 2017.
    video->roleVo_B.reset();
    if (c.bossLed) {
      // A replay side B led by a boss.
      video->roleVo_B = BossLedSide();
    }
    main->dataPool->tipData = std::make_shared<ResponseSuccessData>();
    main->dataPool->tipData->param2 = c.tip;
    Raise(Report(c.jieJuType, 42, c.count, c.damage));
    if (c.panel == 0) {
      // When no panel opens, the report is held back as well, so listeners must see nothing.
      EXPECT_EQ(results, 0);
      EXPECT_TRUE(Configurations().empty());
    } else {
      EXPECT_TRUE(ui->HadOpenPanel(c.panel));
      EXPECT_EQ(results, 1);
      if (!c.call.empty()) {
        // Exactly one entry: the panel was configured once, and no second panel was configured
        // beside it.
        ASSERT_EQ(Configurations().size(), 1u);
        EXPECT_EQ(Configurations()[0].panelId, c.panel);
        EXPECT_EQ(Configurations()[0].call, c.call);
        EXPECT_EQ(Configurations()[0].number, c.number);
      }
      // Stored counted from zero, so a win is 0 and a loss is 1.
      EXPECT_EQ(panel->resulType, c.jieJuType - 1);
    }
    // The coin notice is spent once it opened its panel.
    EXPECT_EQ(main->dataPool->tipData->param2, c.panel == 456 ? "" : c.tip);
    // Result panel, battle screen and scene are all removed, and two frames pass, so the next case
    // opens a new screen instead of meeting this one.
    if (c.panel != 0) ui->Destroy(c.panel);
    ui->Destroy(PANEL_ID::BattlePanel);
    Engine::Object::DestroyImmediate(control->gameObject());
    RunFrames(2);
  }
}

TEST_F(BattlePanelTest, OnlyTheFirstReportOfItsOwnBattleRoutes) {
  struct Case {
    const char* name;
    Payload report;
  };
  // Each report breaks a single condition. The first has the right battle and a win but a count of
  // 10 where 12 is accepted, the second has index 7 instead of 42, and the third payload holds a
  // plain number.
  const std::vector<Case> cases = {
      {"ten items", Report(1, 42, 10)},
      {"another battle's report", Report(1, 7)},
      {"no end report at all", Payload(int64_t{5})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results = 0;
    BattlePanel* panel = OpenWithBattle(T::FUBEN);
    ASSERT_NE(panel, nullptr);
    Raise(c.report);
    EXPECT_EQ(results, 0);
    EXPECT_FALSE(ui->HadOpenPanel(2012));
    // -1 means that no result has been taken yet, so a refused report must not use up the screen's
    // one chance.
    EXPECT_EQ(panel->resulType, -1);
    ui->Destroy(PANEL_ID::BattlePanel);
    Engine::Object::DestroyImmediate(control->gameObject());
    RunFrames(2);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
  }
  EXPECT_TRUE(log->Contains("a battle result without an end report is ignored"));

  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  Raise(Report(1));
  // The victory panel is closed first, so nothing but the earlier result stands in the way of the
  // second report. That one is a defeat, and routing it would open 2013, raise results to 2 and
  // set resulType to 1.
  ui->Destroy(2012);
  RunFrames(2);
  Raise(Report(2));
  EXPECT_EQ(results, 1);
  EXPECT_FALSE(ui->HadOpenPanel(2013));
  EXPECT_EQ(panel->resulType, 0);
}

TEST_F(BattlePanelTest, NumbersQueueByTheirRulesAndStartOnePerFrame) {
  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  // Started numbers stay in the list and only the head moves on, so the waiting ones are the size
  // minus the head.
  auto queued = [&] { return panel->numberFxList.size() - panel->numberFxHead; };
  panel->ShowTxtHpChangeValue({1, 2, 0}, 300, 0, 1, 0);
  panel->ShowTxtHpChangeValue({1, 2, 0}, 300, 120, 4, 0);   // a heal shows what was recovered
  panel->ShowTxtHpChangeValue({1, 2, 0}, 0, 0, 12, 0);      // a state word shows 0
  panel->ShowTxtHpChangeValue({1, 2, 0}, 5000, 0, 0, 0);    // type 0 only in test battles
  // Four calls, three entries: the last one is refused because this is not a test battle.
  ASSERT_EQ(queued(), 3u);
  const NumberEffectLoadedVo& heal = panel->numberFxList[panel->numberFxHead + 1];
  EXPECT_EQ(heal.num, 120);
  EXPECT_EQ(heal.numberType, 4);
  // An ordinary number has buffType -1. The state word below carries its type, 12, in that field
  // instead.
  EXPECT_EQ(heal.buffType, -1);
  const NumberEffectLoadedVo& word = panel->numberFxList[panel->numberFxHead + 2];
  EXPECT_EQ(word.num, 0);
  EXPECT_EQ(word.buffType, 12);
  EXPECT_EQ(panel->numberFxList[panel->numberFxHead].num, 300);
  // One entry leaves per frame: three waiting become two here, and two more frames empty the
  // queue.
  RunFrames(1);
  EXPECT_EQ(queued(), 2u);
  RunFrames(2);
  EXPECT_EQ(queued(), 0u);

  panel->nowBattleType = T::CESHI_ZHANDOU;
  // The same values were refused above; only the battle type has changed. No frame runs after
  // this, so the count has to stay at 1 while the next two calls are turned away.
  panel->ShowTxtHpChangeValue({0, 0, 0}, 5000, 0, 0, 0);
  EXPECT_EQ(queued(), 1u);
  panel->nowBattleType = T::FUBEN;
  main->dataPool->configVo = std::make_unique<ConfigVo>();
  // The cast holds because the line above has just stored a ConfigVo there.
  auto* config = static_cast<ConfigVo*>(main->dataPool->configVo.get());
  config->damageNumber = false;
  panel->ShowTxtHpChangeValue({0, 0, 0}, 5000, 0, 1, 0);
  EXPECT_EQ(queued(), 1u);
  // Numbers are switched on again so that the missing models are the only reason left for refusing
  // the next call.
  config->damageNumber = true;
  view->ifUseModel = false;
  panel->ShowTxtHpChangeValue({0, 0, 0}, 5000, 0, 1, 0);
  EXPECT_EQ(queued(), 1u);
}

TEST_F(BattlePanelTest, APauseWhilePausedDoesNothing) {
  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  // A speed factor of 0 is the paused state, so this request comes while the battle is already
  // paused.
  control->battleModel->jiaSuBeiShu = 0;
  panel->OnBattlePabnelPause();
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(2022));
  control->battleModel->jiaSuBeiShu = 2;
  panel->OnBattlePabnelPause();
  EXPECT_EQ(control->battleModel->jiaSuBeiShu, 0);  // at once, before the dialog is there
  RunFrames(3);
  EXPECT_TRUE(ui->HadOpenPanel(2022));
  // One entry in all, so the first request configured nothing, and its plain "Create" shows that
  // the dialog got the controller.
  ASSERT_EQ(Configurations().size(), 1u);
  EXPECT_EQ(Configurations()[0].call, "Create");
}

#if VEYRUN_DEV_TOOLS
TEST_F(BattlePanelTest, TheDeveloperEndButtonsWorkOnceBetweenThem) {
  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(screen.Find("btnWin").Active());  // the test player's platform id is 0
  int ends = 0;
  // The stub counts the calls instead of ending the battle, so the later clicks meet the same
  // screen and battle as the first.
  VEYRUN_HOTFIX_SLOT_(&BattleCenter::CeShiZhanDouJieShu).Fill([&](BattleCenter*, int32_t) { ++ends; });
  // The model handed over in OpenWithBattle comes without a centre; the buttons need one to send
  // their call to.
  control->battleCenter = std::make_shared<BattleCenter>();
  // Every click must land, so the buttons stay usable. What limits them to one end is the flag
  // ifHadKuaiJie, which both share.
  EXPECT_TRUE(screen.Find("btnDefeat").Click());
  EXPECT_TRUE(screen.Find("btnWin").Click());
  EXPECT_TRUE(screen.Find("btnDefeat").Click());
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(panel->ifHadKuaiJie);
  // The stub refers to the local counter, so it must be gone from the slot before this test
  // returns.
  VEYRUN_HOTFIX_SLOT_(&BattleCenter::CeShiZhanDouJieShu).Clear();
}
#endif

TEST_F(BattlePanelTest, ClosingAfterAContinuousTowerBattleKeepsTheBattleMusic) {
  int resumes = 0;
  // Counts requests to resume the music; the AudioManager created next is there to receive them.
  VEYRUN_HOTFIX_SLOT_(&AudioManager::ResumeProgress).Fill([&](AudioManager*) { ++resumes; });
  Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  auto& wujin = main->dataPool->models->wujinModel;
  for (bool continuous : {true, false}) {
    SCOPED_TRACE(continuous ? "continuous" : "single");
    resumes = 0;
    // Set before the screen opens and still in force when it closes. With it on, closing must not
    // resume anything, because another tower battle follows; with it off, closing resumes once.
    wujin->lianXu = continuous;
    ASSERT_NE(OpenWithBattle(T::WUJIN), nullptr);
    ui->Destroy(PANEL_ID::BattlePanel);
    RunFrames(3);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
    EXPECT_EQ(resumes, continuous ? 0 : 1);
  }
  VEYRUN_HOTFIX_SLOT_(&AudioManager::ResumeProgress).Clear();
}

TEST_F(BattlePanelTest, WhileOpenTheScreenAnswersTheFightersAndItsHeadBarsGoWithIt) {
  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  // The cast turns the panel into the interface pointer the seam hands out, so that two addresses
  // of the same type are compared.
  EXPECT_EQ(&BattlePanelSeam::Get(), static_cast<IBattlePanel*>(panel));
  EXPECT_EQ(BattlePanel::instance.Get(), panel);
  Engine::GameObject* bar = BattlePanelSeam::Get().GetOneHeadStateBar({10, 20, 0});
  ASSERT_NE(bar, nullptr);
  // The bar hangs under the damage layer, and the position passed in is local to that layer.
  EXPECT_EQ(bar->transform()->parent(), panel->tsDamage.Get());
  EXPECT_EQ(bar->transform()->localPosition(), (Engine::Vector3{10, 20, 0}));
  auto* headBar = bar->GetComponent<HeadStateBar>();
  ASSERT_NE(headBar, nullptr);
  EXPECT_TRUE(headBar->lianShaFxTrs && headBar->buffUIFXTrs);
  EXPECT_TRUE(bar->activeSelf());
  // This reference turns false when the object is destroyed. The plain pointers to the bar and the
  // panel must not be used after the next line.
  Engine::Ref<Engine::GameObject> kept(bar);
  ui->Destroy(PANEL_ID::BattlePanel);
  RunFrames(3);
  EXPECT_FALSE(kept);
  // Current() can say that no screen is there, which the reference returned by Get() cannot.
  EXPECT_EQ(BattlePanelSeam::Current(), nullptr);
  EXPECT_FALSE(BattlePanel::instance);
}

TEST_F(BattlePanelTest, ATypeWithoutASetUpSetsNothingUpAndSaysWhich) {
  // Opened without handing it a battle, so a controller found at the end could only come from the
  // set-up that should have been refused.
  screen = Open(PANEL_ID::BattlePanel);
  auto* panel = screen.get()->GetComponent<BattlePanel>();
  panel->CreatePiPeiXueZhan(13);
  RunFrames(3);
  EXPECT_TRUE(log->Contains("battle type 13 has no set-up"));
  EXPECT_FALSE(panel->battleControl);
}

TEST_F(BattlePanelTest, TheScreenBuildsTheChatStripHandedToItAndNoneWithout) {
  // What the screen built under the strip's anchor.
  auto strips = [this] {
    // Each call opens a new screen, because the strip is built along with it. The names are copied
    // out before the screen is destroyed.
    screen = Open(PANEL_ID::BattlePanel);
    Engine::Transform* anchor = screen.Find("chatSimpleTrans").get()->transform();
    std::vector<std::string> names;
    for (int i = 0; i < anchor->childCount(); ++i) names.push_back(anchor->GetChild(i)->gameObject()->name());
    ui->Destroy(PANEL_ID::BattlePanel);
    RunFrames(2);
    return names;
  };
  EXPECT_EQ(strips(), std::vector<std::string>{}) << "nothing handed: no strip";
  {
    // The hand-over is tied to this scope, so the screen opened after the block must be without a
    // strip again.
    InstallScope chat;
    BattleChatStrip::Set(chat, [] { return Prefab::Node("ChatSimpleComponent"); });
    EXPECT_EQ(strips(), std::vector<std::string>{"ChatSimpleComponent"});
  }
  // The hand-over ends with the layer that made it.
  EXPECT_EQ(strips(), std::vector<std::string>{});
}

TEST_F(BattlePanelTest, TheSetUpMembersKeepTheirOwnState) {
  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  // A handle to recognise later; it must still be there after a set-up that is given no list of
  // its own.
  panel->assetHandleList.push_back(std::make_shared<Assets::AssetHandle>("kept"));
  auto enemy = std::make_shared<StaticBattleEnemyVo>();
  // The template's id becomes the screen's battleId and its buff ids are taken over in order: 3
  // and {7, 8}.
  enemy->tempLateId = 3;
  enemy->battleBuffIds = {7, 8};
  panel->CreatePVE(T::FUBEN, 1, enemy, {}, {}, nullptr, nullptr, 0);
  ASSERT_EQ(panel->assetHandleList.size(), 1u);  // no list given: the screen's stays
  EXPECT_EQ(panel->battleId, 3);
  EXPECT_EQ(panel->batBuffIds, (std::vector<int32_t>{7, 8}));
  panel->CreateEVE(T::XIANDINGZHAOMU, {}, {}, enemy, {}, {}, nullptr, nullptr);
  ASSERT_NE(panel->tempBuZhenVo, nullptr);
  // The set-up makes a temporary formation of its own, marked by the index -100.
  EXPECT_EQ(panel->tempBuZhenVo->index, -100);
  panel->CreatePVESPlayVideo(T::JJC);
  // The type passed in is not the one kept: this entry point runs as a battle type of its own. It
  // also clears the battleId and buff ids set by the calls above.
  EXPECT_EQ(panel->nowBattleType, T::CESHI_YANZHENGMANHUANG);
  EXPECT_EQ(panel->battleId, -1);
  EXPECT_TRUE(panel->batBuffIds.empty());
}

TEST_F(BattlePanelTest, AReplayWhosePreviewDiffersFromItsSideBDiscardsTheEnemyModels) {
  auto fighterAt = [](int32_t x, int32_t y) {
    auto vo = std::make_shared<BattleRoleVo>();
    // The start position is what the preview models' cells are compared with, so these fighters
    // need nothing else.
    vo->initPosV2 = std::make_shared<BattleV2>(x, y);
    return std::make_shared<ReplayFighter>(vo);
  };
  BatVideoRoleVo sideB;
  sideB.heros = {fighterAt(1, 6), fighterAt(2, 6)};
  auto model = [] { return Engine::GameObject::Create("EnemyModel"); };
  struct Case {
    const char* name;
    BattlePanel::ModelsByCell models;
    bool usable;
  };
  // Cells are matched whatever their order: the first case lists (2, 6) before (1, 6). The second
  // has one model for two fighters. The third has the right number, but nobody stands on (3, 6).
  const std::vector<Case> cases = {
      {"cell for cell", {{{2, 6}, model()}, {{1, 6}, model()}}, true},
      {"one model short", {{{1, 6}, model()}}, false},
      {"a model on another cell", {{{1, 6}, model()}, {{3, 6}, model()}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BattlePanel::GetIfEnemyModeCanUse(sideB, c.models), c.usable);
  }

  BattlePanel* panel = OpenWithBattle(T::JJC);
  ASSERT_NE(panel, nullptr);
  auto& video = main->dataPool->models->battleVideoModel;
  video->roleVo_A = std::make_shared<BatVideoRoleVo>();
  video->roleVo_B = std::make_shared<BatVideoRoleVo>(sideB);
  // Side B now has three fighters while the preview below brings two models. Both of those stand
  // on correct cells, so the difference in number alone must cause the rejection.
  video->roleVo_B->heros.push_back(fighterAt(3, 6));
  // References that turn false on destruction, which is how the test sees that the rejected models
  // were really destroyed and not just ignored.
  Engine::Ref<Engine::GameObject> first(model()), second(model());
  panel->CreatePVP(T::JJC, 1, nullptr, {}, {{{1, 6}, first.Get()}, {{2, 6}, second.Get()}}, nullptr, nullptr);
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(log->Contains("显示布阵信息和实际战斗不符"));
}

TEST_F(BattlePanelTest, TheFirstBossSwapsTheLevelBarForTheBossBarOnce) {
  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  // The ordinary layout has to be shown first, since the boss event replaces it.
  panel->ShowZuJianUIView();
  EXPECT_TRUE(screen.Find("pveZuJian").Active());
  EXPECT_FALSE(screen.Find("bossZuJian").Active());
  // Sent twice, as happens when more than one boss reports itself; the second must not set the
  // boss bar up again.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ButOpenBossNotOpenPVE);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ButOpenBossNotOpenPVE);
  EXPECT_FALSE(screen.Find("pveZuJian").Active());
  EXPECT_TRUE(screen.Find("bossZuJian").Active());
  EXPECT_EQ(panel->bossZuJian->createCount, 1);
  // The replaced level bar must stop working as well as being hidden.
  EXPECT_FALSE(panel->pveZuJian->ifWorking);
}

TEST_F(BattlePanelTest, StartOfBattleBuffEffectsDelayTheFightingTo75Frames) {
  struct Case {
    const char* name;
    std::vector<std::string> own;
    std::vector<std::string> enemy;
    int32_t delay;
  };
  // 30 is the normal delay. Any real effect name on either side raises it to 75, while "null" and
  // empty entries do not count, even when several are listed.
  const std::vector<Case> cases = {
      {"none", {}, {}, 30},
      {"only placeholders", {"null", ""}, {"null"}, 30},
      {"one own effect", {"TanSuoBuff1"}, {}, 75},
      {"one enemy effect", {"null"}, {"EnemyBuff1"}, 75},
  };
  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same controller serves all cases, so the delay goes back to 0 to make sure the expected
    // value was written by this call.
    control->delayStartTime = 0;
    control->battleModel->firstOnwFxUrls = c.own;
    control->battleModel->firstEnemyFxUrls = c.enemy;
    panel->AddTanSuoBuffFxAtBattleStart();
    EXPECT_EQ(control->delayStartTime, c.delay);
    EXPECT_FALSE(screen.Find("btnOwnBuff").Active());  // no extra effects in the model
  }
}

TEST_F(BattlePanelTest, AShownNumberIsTheParkedCopyMovedToItsOffsetAndConfigured) {
  BattlePanel* panel = OpenWithBattle(T::FUBEN);
  ASSERT_NE(panel, nullptr);
  // Not used by name, but ActivePool::instance is called below, so the pool has to stay alive
  // until the test ends.
  ActivePool pool;
  // Nothing parked and no such asset: that number is dropped, and the next one still shows.
  panel->ShowTxtHpChangeValue({5, 6, 0}, 10, 0, 1, 0);
  RunFrames(3);
  Engine::GameObject* copy = Engine::GameObject::Create("NumberEftFxTxt");
  auto* number = copy->AddComponent<NumberEffect>();
  // Parked under the path the screen asks for, so the next number uses this very object and the
  // test can follow it.
  ActivePool::instance->PutRes(BattlePanel::kNumberPath, copy, false);
  // 3000000000 is above 2147483647, the largest 32-bit signed value, so the amount has to be
  // passed as 64 bits.
  panel->ShowTxtHpChangeValue({5, 6, 0}, 3000000000LL, 0, 1, 0);
  // Copied before the frame runs, because that frame takes the entry off the queue. The queued
  // position is compared rather than the (5, 6, 0) passed in, since the two may differ.
  const Engine::Vector3 offset = panel->numberFxList[panel->numberFxHead].pos;
  RunFrames(1);
  EXPECT_EQ(copy->transform()->parent(), panel->tsDamage.Get());
  EXPECT_EQ(copy->transform()->localPosition(), offset);
  EXPECT_TRUE(number->ifWorking);
  EXPECT_EQ(number->nowType, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
