// The enemy card (20) before an exploration fight: what it shows from the enemy's rows (rank,
// wave, kind, power marks), the stamina check, the battle opening with its delays and the battle
// start (its slot records the call), the return without a fight, the result report (recorded
// sends, the logic-server stand-in and the offline queue), the defeat and the skip-formation
// option, the end talk with and without a running tutorial step, and the buff buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "framework/ui/PanelId.h"
#include "models/formation/BuZhenModel.h"
#include "platform/assets/AssetTypes.h"
#include "models/role/RoleVo.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

using P = TanSuoEnemyEventPanel;

// The buff list of the tests: what it was asked to show.
class FixtureBuffPanel : public TanSuoBuffPanelBase {
 public:
  struct Call {
    std::vector<int32_t> mapBuffs;
    std::vector<int32_t> battleBuffs;
    int32_t camp;
  };
  std::vector<Call> calls;
  void Create(const std::vector<const StaticBattleBuffVo*>& mapBuffList, const std::vector<int32_t>& batBuffListId,
              int32_t camp) override {
    Call call{{}, batBuffListId, camp};
    // A null row is recorded as -1, so a buff id without a row shows up as a wrong list in the
    // comparison instead of crashing the fixture.
    for (const StaticBattleBuffVo* row : mapBuffList) call.mapBuffs.push_back(row ? row->id : -1);
    calls.push_back(std::move(call));
  }
};

// The dialog panel of the tests: the scripts it was given.
class FixtureDialogPanel : public TanSuoDialogPanel {
 public:
  std::vector<std::string> talks;
  // The finish callback is dropped, so nothing that waits for the end of a talk runs in these
  // tests.
  void Create(std::string t, std::function<void()>) override { talks.push_back(std::move(t)); }
};

// Used in two roles: as the open formation screen, and in CloseOther as a panel that is not the
// battle screen.
class FixtureBuZhenPanel : public BasePanel {};

// A tutorial whose step is running or not, as the test says.
class FixtureGuide final : public GuideCommonManagerBase {
 public:
  bool running = false;
  bool HasCurrentStep() const override { return running; }
};

// One call of BattleStartTool::Init as the filled slot saw it. `battle` is -1 when no enemy row
// was passed, and `buffs` stays empty when there was no buff list.
struct StartCall {
  int32_t type;
  int32_t battle;
  std::vector<int32_t> buffs;
  bool autoChallenge;
};

// Tests change the tables, the role or `power` first, open the card with Show or ShowTask, then
// tap its buttons or raise events. What the card does outward is collected in `starts`, `sent`,
// `defeats` and `flies`, which the tests compare as whole lists or by size, so a repeated call
// fails as well as a missing one.
class EnemyEventPanelTest : public TanSuoWorldTest {
 protected:
  static constexpr int32_t kEnemy = 301;
  static constexpr int32_t kTask = 9100;
  static constexpr int32_t kNpc = 601;
  static constexpr int32_t kBattle = 4401;
  static constexpr int32_t kArt = 71;
  // The two items differ in sub-type, 4 against 1, which decides whether a drop is shown on the
  // card.
  static constexpr int32_t kHiddenItem = 7001;
  static constexpr int32_t kShownItem = 7002;
  static constexpr int32_t kBuffA = 81;
  static constexpr int32_t kBuffB = 82;

  void SetUp() override {
    // The base goes first, because the lines below write into `tables`, `model` and the role data
    // that it has to provide.
    TanSuoWorldTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::TanSuoEnemyEventPanel));
    UsePrefab(PathOf(PANEL_ID::TanSuoBattleConfirmPanel));
    AddScreen(PANEL_ID::TanSuoBuffPanel,
              ScreenBuilder<FixtureBuffPanel>(
                  {.name = "TanSuoBuffPanel", .intPanelId = PANEL_ID::TanSuoBuffPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::TanSuoDialogPanel,
              ScreenBuilder<FixtureDialogPanel>(
                  {.name = "TanSuoDialogPanel", .intPanelId = PANEL_ID::TanSuoDialogPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::BuZhenPanel, ScreenBuilder<FixtureBuZhenPanel>({.name = "BuZhenPanel",
                                                                        .intPanelId = PANEL_ID::BuZhenPanel,
                                                                        .useDestroyTween = false}));

    auto art = std::make_shared<StaticTanSuoArtResourcePool>();
    art->datapool = {{.id = kArt, .uiResource = "wolf", .name = "狼王"}};
    tables->staticTanSuoArtResourcePool = art;
    // Kept as a member and shared with the tables, so a test can still change the strength or the
    // id of the battle row after SetUp and the card reads the change.
    battles = std::make_shared<StaticBattleEnemyPool>();
    StaticBattleEnemyVo battle;
    battle.tempLateId = kBattle;
    battle.zhanli = 1600;
    battle.battleBuffIds = {91, 92};
    battles->datapool = {battle};
    tables->staticBattleEnemyPool = battles;
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    // Ranks exist for levels 15 and 16 only: 15 becomes 1 and 5, shown as 青铜5阶, and 16 becomes 2
    // and 1, shown as 白银1阶. Another level, such as 99, finds no row.
    for (int32_t level : {15, 16}) {
      StaticZhuJueWeiJieVo rank;
      rank.level = level;
      rank.lLevel = level == 15 ? 1 : 2;
      rank.sLevel = level == 15 ? 5 : 1;
      ranks->datapool.push_back(rank);
    }
    tables->staticZhuJueWeiJiePool = ranks;
    auto items = std::make_shared<StaticItemPool>();
    StaticItemVo hidden;
    hidden.recordId = kHiddenItem;
    hidden.subType = 4;
    StaticItemVo shown;
    shown.recordId = kShownItem;
    shown.subType = 1;
    items->datapool = {hidden, shown};
    tables->staticItemPool = items;
    auto buffs = std::make_shared<StaticBattleBuffPool>();
    buffs->datapool = {{.id = kBuffA, .name = "疾风"}, {.id = kBuffB, .name = "坚守"}};
    tables->staticBattleBuffPool = buffs;
    // The order is the reverse of the buff table, so a list that comes out as B, A proves that the
    // map's order is kept.
    model->nowMap->buffIds = {kBuffB, kBuffA};
    AddAsset("PicRes/heroTanSuoEnemyJingYing/TANSUO_wolf.tex", Assets::AssetKind::Texture, "4 4\nPIXELS");

    // Level 20 is above the limit that locks the skip box, and 50 stamina covers both costs, 5 for
    // the enemy and 8 for the task. Tests about those limits set their own values.
    M().roleVo->level = 20;
    M().roleVo->tili = 50;
    // The slot reads `power` at the time of each call, so a test can change it while the card is
    // open and then ask for a refresh.
    HotFix::MethodSlot<&BuZhenModel::GetZhanLi>{}.Fill([this](BuZhenModel*, int32_t) { return power; });
    // The filled slot takes the place of the real start: the call is recorded and no battle opens.
    // The card therefore stays in its opening state until a test brings it back or raises a
    // result.
    HotFix::MethodSlot<&BattleStartTool::Init>{}.Fill(
        [this](BattleStartTool*, int32_t type, BattleStartTool::EnemyRow row, BattleStartTool::Hook,
               BattleStartTool::Buffs list, bool autoChallenge) {
          StartCall call{type, row ? row->tempLateId : -1, {}, autoChallenge};
          if (list)
            for (const StaticBattleBuffVo& b : *list) call.buffs.push_back(b.id);
          starts.push_back(std::move(call));
        });
    // While this slot is filled no packet reaches the connection or the offline queue. World
    // packets are copied, because the reference belongs to the caller; others are dropped.
    VEYRUN_HOTFIX_FILL(&GameMain::Send, [this](GameMain*, BasePacket& pkt) {
      if (auto* p = dynamic_cast<TanSuoPacket*>(&pkt)) sent.push_back(*p);
    });
    // The seam holds a pointer to a member of this fixture, so TearDown has to reset it before the
    // fixture goes.
    GuideSeam::Set(&guide);
    listeners.Listen(GameEventTypeDefine::TanSuoPlayDefeatAnim, [this](const Payload& obj) {
      const auto* row = obj.As<std::shared_ptr<const StaticTanSuoEnemyVo>>();
      defeats.push_back(row && *row ? (*row)->id : -1);
    });
    listeners.Listen(GameEventTypeDefine::TanSuoCollectFly, [this](const Payload& obj) { flies.push_back(obj); });
  }

  void TearDown() override {
    // The listeners capture `this` and write into its lists, so they are removed before the base
    // takes the world down.
    listeners.Clear();
    GuideSeam::Set(nullptr);
    // CloseBattleScreen creates this object itself instead of opening it through the UI, so it is
    // destroyed here by hand.
    if (Engine::GameObject* go = battleScreen.Get()) Engine::Object::DestroyImmediate(go);
    TanSuoWorldTest::TearDown();
  }

  static ModelSet& M() { return *DataPool::instance->models; }

  // The items of `extra` are separated by #. Item 0 is the enemy's level, item 2 the wave as
  // current|total, and item 3 the kind, which may be left out. So 16#0#2|3#1 is level 16, wave 2
  // of 3, kind 1.
  static std::shared_ptr<StaticTanSuoEnemyVo> EnemyRow(std::string extra) {
    auto row = std::make_shared<StaticTanSuoEnemyVo>();
    row->id = kEnemy;
    row->mapId = kMap;
    row->tili = 5;
    row->battleId = kBattle;
    row->resourceId = kArt;
    row->desc = "守在林间的狼群之首";
    row->extra = std::move(extra);
    row->drops = {DropVo(ResourceType::DROP_COMMONITEM, kShownItem, 2),
                  DropVo(ResourceType::DROP_COMMONITEM, kHiddenItem, 1)};
    // The talk text reaches the dialog panel unsplit, so the end talk tests compare the whole
    // string.
    row->talksAfterBattle = "71|0|你赢了";
    return row;
  }
  // Cost, talk and the count of the hidden item all differ from the enemy row, so a test can tell
  // which row the card used.
  static std::shared_ptr<StaticTanSuoTaskVo> TaskRow() {
    auto row = std::make_shared<StaticTanSuoTaskVo>();
    row->id = kTask;
    row->npcId = kNpc;
    row->type = 2;
    // Two lines of description, of which the card shows the first.
    row->desc = {"林中一战", "击退狼群"};
    row->battleId = kBattle;
    row->tili = 8;
    row->extra = "16#0#2|3#1";
    row->drops = {DropVo(ResourceType::DROP_COMMONITEM, kShownItem, 1),
                  DropVo(ResourceType::DROP_COMMONITEM, kHiddenItem, 3)};
    row->finishedTalks = "71|0|谢谢你";
    return row;
  }
  static std::shared_ptr<StaticTanSuoNPCVo> NpcRow() {
    auto row = std::make_shared<StaticTanSuoNPCVo>();
    row->id = kNpc;
    row->resourceId = kArt;
    return row;
  }

  // The world up and the card open, with `Create` not yet called.
  P* OpenCard() {
    StartWorld();
    // Recording starts after the world is up and before `Create`, so `played` can be compared with
    // the one sound that the enemy's kind asks for.
    RecordSounds();
    view = Open(PANEL_ID::TanSuoEnemyEventPanel);
    card = view ? view.get()->GetComponent<P>() : nullptr;
    EXPECT_NE(card.Get(), nullptr);
    return card.Get();
  }
  // The frame after `Create` lets the card settle. The pointer is then read again through the
  // reference, so the result is null if the card has gone in the meantime.
  P* Show(std::shared_ptr<const StaticTanSuoEnemyVo> row) {
    P* panel = OpenCard();
    if (panel) panel->Create(std::move(row));
    RunFrames(1);
    return card.Get();
  }
  P* ShowTask() {
    P* panel = OpenCard();
    if (panel) panel->Create(std::shared_ptr<const StaticTanSuoTaskVo>(TaskRow()), NpcRow());
    RunFrames(1);
    return card.Get();
  }

  bool CardOpen() const { return ui && ui->HadOpenPanel(PANEL_ID::TanSuoEnemyEventPanel); }
  // Joins the names of all active marks. None gives an empty text, and two at once give a joined
  // name that equals no expected mark, so one comparison also proves that exactly one is shown.
  std::string ShownMark() const {
    std::string shown;
    for (const char* mark : {"btnPuTong", "btnQingSong", "btnKunNan"})
      if (view.Find(std::string("objHide/") + mark).Active()) shown += mark;
    return shown;
  }
  UiObject Part(const std::string& name) const { return view.Find("objHide/" + name); }

  // A result report of `count` items: result, formation 3, and (when it reaches them) items 7-9.
  static Payload Report(bool win, int32_t count) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = win ? 1 : 2;
    report->buZhenId = 3;
    report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{120, 300});
    report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2});
    report->seed = 777;
    // All fields are filled whatever `count` says; the count alone tells how many items the report
    // holds. With 9 items the seed is still 777 in the struct, and a card that read it without
    // checking the count would be caught.
    report->count = count;
    return Payload::Of(std::shared_ptr<const BattleEndReport>(report));
  }
  // By default the report is full, so a win carries its battle data.
  static void RaiseResult(bool win, int32_t count = BattleEndReport::kItemCount) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Report(win, count));
  }
  // The battle screen closing, as its manager announces it.
  void CloseBattleScreen() {
    // Built once and reused by later calls. It is inactive, so the battle screen does not start
    // up; the card needs just the panel's type to recognise it.
    if (!battleScreen) {
      Engine::GameObject* go = Engine::GameObject::Create("BattlePanel");
      go->SetActive(false);
      go->AddComponent<BattlePanel>();
      battleScreen = go;
    }
    BasePanel* screen = battleScreen->GetComponent<BattlePanel>();
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(screen)));
  }
  // Another panel closing.
  void CloseOther() {
    Engine::GameObject* go = Engine::GameObject::Create("Other");
    // The object lives only for the length of the event, so repeated calls leave nothing behind,
    // and the card has to judge the panel while the event is being handled.
    go->SetActive(false);
    BasePanel* other = go->AddComponent<FixtureBuZhenPanel>();
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(other)));
    Engine::Object::DestroyImmediate(go);
  }
  // The fight reports (request 51, operate 6) among the texts a server received.
  static std::vector<Json> Battles(const std::vector<std::string>& texts) {
    std::vector<Json> out;
    for (const std::string& text : texts) {
      // With exceptions switched off, text that is not JSON parses to a discarded value, which is
      // no object and is passed over. Missing fields read as -1 and match nothing.
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 6)
        out.push_back(std::move(j));
    }
    return out;
  }
  FixtureDialogPanel* Dialog() const { return Panel<FixtureDialogPanel>(PANEL_ID::TanSuoDialogPanel); }
  // Null while the UI is missing, the panel is not open or it has no such component, so RunUntil
  // can poll it until the panel appears.
  template <class T>
  T* Panel(int32_t id) const {
    Engine::GameObject* go = ui ? ui->GetPanelByIntId(id) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
  }

  // The player's own strength, as the GetZhanLi slot returns it. It starts below the battle row's
  // 1600, which makes the default enemy hard for these tests.
  int32_t power = 1000;
  std::shared_ptr<StaticBattleEnemyPool> battles;
  FixtureGuide guide;
  UiObject view;
  Engine::Ref<P> card;
  // A weak handle to the object made by CloseBattleScreen; it is empty in tests that never close a
  // battle screen.
  Engine::Ref<Engine::GameObject> battleScreen;
  std::vector<StartCall> starts;
  std::vector<TanSuoPacket> sent;
  std::vector<int32_t> defeats;
  std::vector<Payload> flies;
  TestListeners listeners;
};

// ---- What the card shows.

TEST_F(EnemyEventPanelTest, CardShowsTheEnemyRowsCostAndRewards) {
  ASSERT_NE(Show(EnemyRow("16#0#2|3#1")), nullptr);
  EXPECT_EQ(Part("txtName").Text(), "狼王");
  EXPECT_EQ(Part("txtWeiJie").Text(), "(白银1阶)");
  EXPECT_EQ(Part("txtZhanLi").Text(), "1600");
  EXPECT_EQ(Part("txtNowZhanLi").Text(), "1000");
  EXPECT_EQ(Part("txtDesc").Text(), "守在林间的狼群之首");
  EXPECT_TRUE(Part("txtWave").Active());
  EXPECT_EQ(Part("txtWave").Text(), "第2波 (2/3)");
  // The stamina cost: one cell of 5.
  EXPECT_EQ(Part("needResource/CostCell/Cost").Text().rfind("5", 0), 0u);
  // The bag item of sub-type 4 is left out: one slot used.
  EXPECT_TRUE(Part("widgetItem/DropItem0").Active());
  EXPECT_FALSE(Part("widgetItem/DropItem1").Active());
}

struct ExtraCase {
  std::string extra;
  std::string rank;   // the rank text
  std::string wave;   // "" when hidden
  // Null means that the log is not checked for the case, not that it must be empty.
  const char* logged; // a fragment of the error line, or null
};

class EnemyExtraTest : public EnemyEventPanelTest, public ::testing::WithParamInterface<ExtraCase> {};

// Rank and wave are read independently: boss#0#2|3 loses its rank and still shows wave 2 of 3,
// while 16#0 keeps its rank and has no wave. Each logged problem must also name the row, so that
// the bad table entry can be found.
TEST_P(EnemyExtraTest, RankAndWaveComeFromTheExtraText) {
  const ExtraCase& c = GetParam();
  ASSERT_NE(Show(EnemyRow(c.extra)), nullptr);
  EXPECT_EQ(Part("txtWeiJie").Text(), c.rank);
  EXPECT_EQ(Part("txtWave").Active(), !c.wave.empty());
  if (!c.wave.empty()) {
    EXPECT_EQ(Part("txtWave").Text(), c.wave);
  }
  if (c.logged) {
    EXPECT_TRUE(log->Contains(c.logged)) << c.logged;
    EXPECT_TRUE(log->Contains("row 301"));
  }
}

// A wave of 1|1 is well formed but hidden, so the line is missing there without an error being
// expected. The case 10|12 has two digits on both sides, which a reader of single characters would
// get wrong.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnemyExtraTest,
    ::testing::Values(ExtraCase{"15#0#1|1", "(青铜5阶)", "", nullptr},
                      ExtraCase{"16#0#2|3", "(白银1阶)", "第2波 (2/3)", nullptr},
                      ExtraCase{"16#0#10|12#2", "(白银1阶)", "第10波 (10/12)", nullptr},
                      // Too short for a wave (reading item 2 would run past the end).
                      ExtraCase{"16", "(白银1阶)", "", "no wave"}, ExtraCase{"16#0", "(白银1阶)", "", "no wave"},
                      ExtraCase{"16#0#2-3", "(白银1阶)", "", "no wave"},
                      ExtraCase{"16#0#a|3", "(白银1阶)", "", "no wave"},
                      ExtraCase{"boss#0#2|3", "", "第2波 (2/3)", "not a number"},
                      ExtraCase{"", "", "", "not a number"},
                      // A number without a rank row.
                      ExtraCase{"99#0#1|1", "", "", "no rank row"}));

struct KindCase {
  std::string kind;  // item 3, "" for none
  std::string look;
  std::string sound;   // "" for none
  std::string sprite;  // the colour bar, "" when left as authored
  std::string anim;    // the copied animation, "" for none
};

class EnemyKindTest : public EnemyEventPanelTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EnemyKindTest, KindPicksTheLookSoundBarAndOpeningAnimation) {
  const KindCase& c = GetParam();
  // Without a kind the separator is left out too, so the text ends after item 2 instead of
  // carrying an empty item 3.
  ASSERT_NE(Show(EnemyRow("16#0#1|1" + (c.kind.empty() ? std::string() : "#" + c.kind))), nullptr);
  // All three looks are checked, so a second one left active fails as well.
  for (const char* look : {"objPuTong", "objJingYing", "objLingZhu"})
    EXPECT_EQ(Part(look).Active(), c.look == look) << look;
  // The whole list is compared: a kind with a sound plays it exactly once, and a kind without one
  // plays nothing.
  EXPECT_EQ(played, c.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
  if (!c.sprite.empty()) {
    EXPECT_EQ(Part("imgColor").SpriteName(), c.sprite);
  }
  P* panel = card.Get();
  if (c.anim.empty()) {
    // Without an opening animation there must be no copy, and the checks below would have nothing
    // to look at.
    EXPECT_EQ(panel->copyAnimObj.Get(), nullptr);
    return;
  }
  // The copy hangs under the UI root one above the card; the layout's animation is hidden.
  Engine::GameObject* copy = panel->copyAnimObj.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), c.anim);
  EXPECT_EQ(copy->transform()->parent(), ui->uiRoot.Get()->transform());
  ASSERT_NE(panel->panel.Get(), nullptr);
  EXPECT_EQ(copy->GetComponent<Ui::Panel>()->depth, panel->panel.Get()->depth + 1);
  EXPECT_FALSE(view.Find(c.anim).Active());
  ASSERT_NE(panel->copyAnim.Get(), nullptr);
  // The copy goes through three animations: this one on opening, dakai when the battle is started
  // and the looping xunhuan when the player comes back without a fight.
  EXPECT_EQ(panel->copyAnim->GetCurrent(0)->animation, "chuxian");
  // The copy goes with the card.
  ClosePanel(panel);
  // The copy hangs under the UI root and not under the card, so it does not go with the card's own
  // hierarchy. Two frames give the removal time to finish.
  RunFrames(2);
  EXPECT_EQ(ui->uiRoot.Get()->transform()->Find(c.anim), nullptr);
}

// Kind 1 and a missing kind share the plain look, but only kind 1 has a sound, a colour bar and an
// animation. An unknown kind such as 7 is treated like a missing one.
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyKindTest,
                         ::testing::Values(KindCase{"", "objPuTong", "", "", ""},
                                           KindCase{"1", "objPuTong", "UI/9-yd", "TANSUO_5a", "objPuTongAnim"},
                                           KindCase{"2", "objJingYing", "UI/9-yd", "TANSUO_6a", "objJingYingAnim"},
                                           KindCase{"3", "objLingZhu", "UI/10-yd-BOSS", "TANSUO_7b", "objLingZhuAnim"},
                                           KindCase{"7", "objPuTong", "", "", ""}));

TEST_F(EnemyEventPanelTest, LordShowsItsPictureFromTheArtRow) {
  ASSERT_NE(Show(EnemyRow("16#0#1|1#3")), nullptr);
  // The picture arrives some frames after `Create`, so the test waits for a name. It is built from
  // the art row: wolf becomes TANSUO_wolf in the folder where SetUp added the texture, without the
  // file ending.
  ASSERT_TRUE(RunUntil([&] { return !card->imgLingZhu->mainTexture.empty(); }));
  EXPECT_EQ(card->imgLingZhu->mainTexture, "PicRes/heroTanSuoEnemyJingYing/TANSUO_wolf");
}

struct MarkCase {
  int32_t enemyLevel;
  int32_t own;
  int32_t enemy;
  int32_t roleLevel;
  std::string mark;
};

class EnemyMarkTest : public EnemyEventPanelTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(EnemyMarkTest, PowersGiveExactlyOneDifficultyMark) {
  const MarkCase& c = GetParam();
  // The row, the own power and the role level are set before Show, because the mark is worked out
  // when the card is filled.
  battles->datapool[0].zhanli = c.enemy;
  power = c.own;
  M().roleVo->level = c.roleLevel;
  P* panel = Show(EnemyRow(std::to_string(c.enemyLevel) + "#0#1|1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ShownMark(), c.mark);
  // The colour of the enemy's strength follows the mark. The expected value comes from the card's
  // own fields, so this pins the choice among the three and not the colours themselves.
  const Engine::Color expected = c.mark == "btnKunNan"     ? panel->colorZhanLiKunNan
                                 : c.mark == "btnQingSong" ? panel->colorZhanLiQingSong
                                                           : panel->colorZhanLiPuTong;
  EXPECT_EQ(view.Find("objHide/txtZhanLi").get()->GetComponent<Ui::Label>()->color, expected);
}

// With an own power of 1000 the easy mark begins below 600, six tenths of it. The last case sits
// on the upper edge: 1000 × 1.5 = 1500 is not below 1500, so the mark stays normal.
INSTANTIATE_TEST_SUITE_P(Powers, EnemyMarkTest,
                         ::testing::Values(
                             // Level 15 and below: never hard.
                             MarkCase{15, 1000, 1600, 20, "btnPuTong"}, MarkCase{15, 1000, 9000, 1, "btnPuTong"},
                             MarkCase{15, 2000, 1000, 20, "btnQingSong"},
                             // 1000 × 1.5 = 1500 < 1600, and 1350 < 1600.
                             MarkCase{16, 1000, 1600, 16, "btnKunNan"}, MarkCase{16, 1000, 1600, 10, "btnKunNan"},
                             // 1350 < 1400 below the enemy's level; 1500 ≥ 1400 from it on.
                             MarkCase{16, 1000, 1400, 15, "btnKunNan"}, MarkCase{16, 1000, 1400, 16, "btnPuTong"},
                             // Strictly greater: 600 is not easy, 599 is.
                             MarkCase{16, 1000, 600, 20, "btnPuTong"}, MarkCase{16, 1000, 599, 20, "btnQingSong"},
                             MarkCase{16, 1000, 1500, 16, "btnPuTong"}));

// At first 1000 × 1.5 = 1500 is below 1600 and the mark is hard. With 3000 the easy limit is 1800,
// and 1600 lies under it. The checks follow the event without a frame between, so the handler must
// refresh at once.
TEST_F(EnemyEventPanelTest, FormationResponseRefreshesThePowerAndTheMark) {
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  EXPECT_EQ(ShownMark(), "btnKunNan");
  power = 3000;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_BUZHEN, Payload());
  EXPECT_EQ(Part("txtNowZhanLi").Text(), "3000");
  EXPECT_EQ(ShownMark(), "btnQingSong");
}

// Recorded from the code's own output: the dumps detect change only; the values that matter are
// pinned above.
TEST_F(EnemyEventPanelTest, CardDumpsNormalAndHard) {
  // 1200 lies between the easy limit of 600 and the hard limit of 1500, which gives the normal
  // mark for the first dump.
  battles->datapool[0].zhanli = 1200;
  ASSERT_NE(Show(EnemyRow("16#0#2|3#1")), nullptr);
  ASSERT_EQ(ShownMark(), "btnPuTong");
  ExpectDump(view, "TanSuoEnemyEventPanel-normal.txt");
  battles->datapool[0].zhanli = 1600;
  // Changing the row does not redraw an open card, so the handler of the formation response is
  // called directly to work out the mark again.
  card->OnBuZhen({});
  ASSERT_EQ(ShownMark(), "btnKunNan");
  ExpectDump(view, "TanSuoEnemyEventPanel-hard.txt");
}

// ---- Starting the battle.

struct TiliCase {
  bool task;
  int32_t tili;
  bool starts;
};

class EnemyTiliTest : public EnemyEventPanelTest, public ::testing::WithParamInterface<TiliCase> {};

TEST_P(EnemyTiliTest, StaminaEqualToTheCostStartsOneBelowDoesNot) {
  const TiliCase& c = GetParam();
  // 500 is under the easy limit of 600, so no question comes between the tap and the start, and
  // stamina alone decides the outcome.
  battles->datapool[0].zhanli = 500;
  M().roleVo->tili = c.tili;
  ASSERT_NE(c.task ? ShowTask() : Show(EnemyRow("16#0#1|1")), nullptr);
  ASSERT_TRUE(Part("btnBattle").Click());
  // At 60 frames a second this is about 1.67 seconds, past the one and a half that the start
  // waits. A shorter run would find no start in any of the cases.
  RunFrames(100);
  EXPECT_EQ(starts.size(), c.starts ? 1u : 0u);
  EXPECT_EQ(Tips(), c.starts ? std::vector<std::string>{} : std::vector<std::string>{"体力不足。"});
}

// The cost comes from the row that was shown, 5 for the enemy and 8 for the task. Each is tested
// at the exact cost and at one less.
INSTANTIATE_TEST_SUITE_P(Costs, EnemyTiliTest,
                         ::testing::Values(TiliCase{false, 5, true}, TiliCase{false, 4, false},
                                           TiliCase{true, 8, true}, TiliCase{true, 7, false}));

TEST_F(EnemyEventPanelTest, OpeningMovesTheCopyAfterOneSecondAndStartsAfterOneAndAHalf) {
  // An easy enemy, so that the delays count from the tap and not from the answer to a question.
  battles->datapool[0].zhanli = 500;
  P* panel = Show(EnemyRow("16#0#1|1#2"));
  ASSERT_NE(panel, nullptr);
  // Kind 2 has already played its sound on opening; it is cleared so that the list holds just what
  // the tap plays.
  played.clear();
  ASSERT_TRUE(Part("btnBattle").Click());
  // Both flags drop at the tap itself, before the first delay, so the player can neither start
  // twice nor close the card during the opening.
  EXPECT_FALSE(panel->clickable);
  EXPECT_FALSE(panel->closeable);
  EXPECT_EQ(played, std::vector<std::string>{"UI/13-kmzd"});
  EXPECT_EQ(panel->copyAnim->GetCurrent(0)->animation, "dakai");
  const int ui2 = Engine::LayerMask::NameToLayer("UI2");
  // The frames add up from the tap: 54, 63, 87 and 96 are 0.9, 1.05, 1.45 and 1.6 seconds. They
  // lie on both sides of the two limits, the layer change at 1 second and the start at 1.5.
  RunFrames(54);  // 0.9 s
  EXPECT_NE(panel->copyAnimObj->layer(), ui2);
  RunFrames(9);  // past 1 s
  EXPECT_EQ(panel->copyAnimObj->layer(), ui2);
  EXPECT_TRUE(starts.empty());
  // A second tap while opening does nothing.
  ASSERT_TRUE(Part("btnBattle").Click());
  RunFrames(24);  // 1.4 s
  EXPECT_TRUE(starts.empty());
  RunFrames(9);  // past 1.5 s
  // Exactly one start, although the button was tapped twice.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].type, 1);
  EXPECT_EQ(starts[0].battle, kBattle);
  EXPECT_EQ(starts[0].buffs, (std::vector<int32_t>{kBuffB, kBuffA}));
  EXPECT_FALSE(starts[0].autoChallenge);
}

TEST_F(EnemyEventPanelTest, HardMarkAsksFirstCancelDoesNothingConfirmStarts) {
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  ASSERT_EQ(ShownMark(), "btnKunNan");
  ASSERT_TRUE(Part("btnBattle").Click());
  UiObject ask = Shown(PANEL_ID::TanSuoBattleConfirmPanel);
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask.Find("lbDesc").Text(), "敌人过于强大，挑战大概率会失败，是否开始战斗？");
  EXPECT_EQ(ask.Find("lbTitle").Text(), "提示");
  EXPECT_EQ(ask.Find("btnOK/Label").Text(), "确认");
  EXPECT_EQ(ask.Find("btnCancel/Label").Text(), "取消");
  ASSERT_TRUE(ask.Find("btnCancel").Click());
  // Two seconds, longer than the start delay, so a start that was merely late would be seen here.
  RunFrames(120);
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(card->clickable);

  ASSERT_TRUE(Part("btnBattle").Click());
  // The question is looked up again, since the cancelled one has closed and the second tap has to
  // ask anew.
  ask = Shown(PANEL_ID::TanSuoBattleConfirmPanel);
  ASSERT_TRUE(ask);
  ASSERT_TRUE(ask.Find("btnOK").Click());
  RunFrames(100);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].battle, kBattle);
}

TEST_F(EnemyEventPanelTest, NoBattleRowStartsNothing) {
  // Renaming the only battle row leaves the enemy's battle id without a match. The card still
  // opens, but it has no strength to compare, so it shows no mark and the tap leads nowhere.
  battles->datapool[0].tempLateId = 1;
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  EXPECT_TRUE(log->Contains("no battle enemy row"));
  ASSERT_TRUE(Part("btnBattle").Click());
  RunFrames(100);
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(ShownMark(), "");
}

TEST_F(EnemyEventPanelTest, ComingBackWithoutFightingRestoresTheCardAfterATenthOfASecond) {
  battles->datapool[0].zhanli = 500;
  P* panel = Show(EnemyRow("16#0#1|1#1"));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Part("btnBattle").Click());
  // Long enough for the start to be called. As the slot opens no battle, the card is left with
  // both flags down, as it is while the player looks at the formation screen.
  RunFrames(100);
  ASSERT_EQ(starts.size(), 1u);
  // While the formation screen is open, showing the card again changes nothing.
  ASSERT_TRUE(Open(PANEL_ID::BuZhenPanel));
  view.get()->SetActive(false);
  view.get()->SetActive(true);
  // 0.2 seconds, twice the delay of the restore, so the card is really ignoring the switch and not
  // just waiting.
  RunFrames(12);
  EXPECT_FALSE(panel->clickable);
  // The player left it.
  ui->DestroyInt(PANEL_ID::BuZhenPanel);
  // The closed formation screen needs these frames to go, because the card checks for it when it
  // is switched on again.
  RunFrames(2);
  view.get()->SetActive(false);
  view.get()->SetActive(true);
  // 3 frames are 0.05 seconds and the next 6 make it 0.15, on both sides of the tenth of a second.
  RunFrames(3);
  EXPECT_FALSE(panel->clickable);
  RunFrames(6);
  EXPECT_TRUE(panel->clickable);
  EXPECT_TRUE(panel->closeable);
  // The restore undoes the opening in full: the flags, the animation, now looping, and the layer,
  // which goes from UI2 back to UI.
  EXPECT_EQ(panel->copyAnim->GetCurrent(0)->animation, "xunhuan");
  EXPECT_TRUE(panel->copyAnim->GetCurrent(0)->loop);
  EXPECT_EQ(panel->copyAnimObj->layer(), Engine::LayerMask::NameToLayer("UI"));
}

// ---- The result.

struct ReportCase {
  int32_t count;
  bool reported;
  bool withData;
};

class EnemyReportTest : public EnemyEventPanelTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(EnemyReportTest, WinIsReportedOnceWithBattleDataOnlyFromAFullReport) {
  const ReportCase& c = GetParam();
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  RaiseResult(true, c.count);
  // The same result raised again must not send a second packet.
  RaiseResult(true, c.count);
  ASSERT_EQ(sent.size(), c.reported ? 1u : 0u);
  // The flag is set only by an accepted report. An ignored one leaves the card as if no fight had
  // ended, so a later valid report can still count.
  EXPECT_EQ(card->showResult, c.reported);
  if (!c.reported) {
    EXPECT_TRUE(log->Contains("is ignored"));
    EXPECT_TRUE(CardOpen());
    return;
  }
  const TanSuoPacket& pkt = sent[0];
  EXPECT_EQ(pkt.operate, TanSuoPacket::Battle);
  EXPECT_EQ(pkt.id, kEnemy);
  EXPECT_EQ(pkt.bzId, 3);
  EXPECT_TRUE(pkt.offlineSave);
  if (c.withData) {
    EXPECT_EQ(pkt.remUseSkiFrames, (std::vector<int32_t>{120, 300}));
    EXPECT_EQ(pkt.remUseSkis, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(pkt.pveSeed, 777);
  } else {
    EXPECT_TRUE(pkt.remUseSkiFrames.empty());
    EXPECT_TRUE(pkt.remUseSkis.empty());
    // The report's seed field does hold 777, so this shows that the card did not take it. What the
    // packet carries instead is left open.
    EXPECT_NE(pkt.pveSeed, 777);
    EXPECT_TRUE(log->Contains("without battle data"));
  }
}

// Items 7, 8 and 9 are the frames, the skill indices and the seed, so 10 is the first count that
// reaches the seed. With 9 the frames and indices are there, yet they are left out too: battle
// data goes whole or not at all. Below 3 items the formation is missing and nothing is sent.
INSTANTIATE_TEST_SUITE_P(Counts, EnemyReportTest,
                         ::testing::Values(ReportCase{12, true, true}, ReportCase{10, true, true},
                                           // 8 or 9 items hold no seed (and 8 no indices).
                                           ReportCase{9, true, false}, ReportCase{8, true, false},
                                           ReportCase{3, true, false}, ReportCase{2, false, false},
                                           ReportCase{0, false, false}));

TEST_F(EnemyEventPanelTest, TaskFightWinFinishesTheTaskWithTheSameData) {
  ASSERT_NE(ShowTask(), nullptr);
  RaiseResult(true);
  RaiseResult(true);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].operate, TanSuoPacket::Task);
  // A task fight is reported under the task's id and operation, not as a fight against an enemy;
  // the battle data is the same.
  EXPECT_EQ(sent[0].id, kTask);
  EXPECT_EQ(sent[0].bzId, 3);
  EXPECT_EQ(sent[0].remUseSkiFrames, (std::vector<int32_t>{120, 300}));
  EXPECT_EQ(sent[0].remUseSkis, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(sent[0].pveSeed, 777);
  EXPECT_TRUE(sent[0].offlineSave);
}

TEST_F(EnemyEventPanelTest, OfflineWinWaitsInTheQueueAndGoesOutOnTheReconnection) {
  // Emptying the slot that SetUp filled lets the real Send run, which is what puts the packet into
  // the queue while there is no connection.
  VEYRUN_HOTFIX_FILL(&GameMain::Send, nullptr);
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  RaiseResult(true);
  ASSERT_EQ(main->net->offlinePackets.size(), 1u);
  // The queue holds finished JSON text, so these are the field names that go over the wire: fList
  // for the frames, sList for the skill indices and seed for the battle seed.
  Json queued = Json::parse(main->net->offlinePackets[0]);
  EXPECT_EQ(queued.value("pktId", -1), Opcodes::REQUEST_WORLD);
  EXPECT_EQ(queued.value("operate", -1), 6);
  EXPECT_EQ(queued.value("id", -1), kEnemy);
  EXPECT_EQ(queued.value("bzId", -1), 3);
  EXPECT_EQ(queued["fList"], Json::parse("[120,300]"));
  EXPECT_EQ(queued["sList"], Json::parse("[1,2]"));
  EXPECT_EQ(queued.value("seed", -1), 777);

  // The reconnection replays the queue once the start requests have gone out.
  server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{});
  DataPool::instance->logicIp = "127.0.0.1";
  DataPool::instance->logicPort = server->port();
  main->LinkServer(true);
  // Both ends must be connected before the replay is asked for, otherwise the check would run with
  // nowhere to send.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return main->GetNetConnecting(); }));
  ASSERT_TRUE(server->WaitForConnections(1));
  main->CheckOfflinePackets();
  ASSERT_TRUE(server->WaitFor([&] { return !Battles(server->Received()).empty(); }));
  EXPECT_TRUE(main->net->offlinePackets.empty());
  const std::vector<Json> replayed = Battles(server->Received());
  // Exactly one fight report: the replay must not send the queued win twice.
  ASSERT_EQ(replayed.size(), 1u);
  EXPECT_EQ(replayed[0].value("id", -1), kEnemy);
  EXPECT_EQ(replayed[0].value("seed", -1), 777);
}

TEST_F(EnemyEventPanelTest, ConnectedWinReachesTheLogicServer) {
  VEYRUN_HOTFIX_FILL(&GameMain::Send, nullptr);
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  Connect();
  // A failed assertion inside a helper leaves only that helper, so the test has to stop here
  // itself when the connection did not come up.
  ASSERT_FALSE(HasFatalFailure());
  RaiseResult(true);
  ASSERT_TRUE(server->WaitFor([&] { return !Battles(server->Received()).empty(); }));
  const Json j = Battles(server->Received())[0];
  EXPECT_EQ(j.value("id", -1), kEnemy);
  EXPECT_EQ(j.value("bzId", -1), 3);
  EXPECT_EQ(j.value("seed", -1), 777);
  // The packet is marked for offline saving, but a win sent over a live connection must not be
  // queued as well, or it would be reported again later.
  EXPECT_TRUE(main->net->offlinePackets.empty());
}

TEST_F(EnemyEventPanelTest, DefeatUnticksTheSkipBoxAndAsksForTheDefeatAnimationOnClose) {
  M().roleVo->level = 20;
  P* panel = Show(EnemyRow("16#0#1|1"));
  ASSERT_NE(panel, nullptr);
  // Nothing is stored yet for this account, and the box starts ticked.
  EXPECT_TRUE(panel->checkSkipBuZhen->Selected());
  RaiseResult(false);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(panel->battleFail);
  // The default of -1 separates a stored 0 from a missing key, so the defeat must really have
  // written the choice.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(P::SkipKey(), -1), 0);
  EXPECT_FALSE(panel->checkSkipBuZhen->Selected());
  // The card stays: no end talk after a lost battle.
  CloseBattleScreen();
  RunFrames(2);
  EXPECT_TRUE(CardOpen());
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(defeats.empty());
  // The player ticks it again.
  ASSERT_TRUE(Part("checkSkipBuZhen").Click());
  EXPECT_EQ(Store::PlayerPrefs::GetInt(P::SkipKey(), -1), 1);
  // The defeat animation belongs to closing the card, not to the result, which is why `defeats`
  // was still empty above.
  ClosePanel(panel);
  RunFrames(2);
  EXPECT_EQ(defeats, std::vector<int32_t>{kEnemy});
}

TEST_F(EnemyEventPanelTest, SkipKeyIsTheAccountsKeyOfBattleTypeOne) {
  main->loginName = "ayu";
  // The key starts with the account, so the choice of one account on a device does not carry over
  // to another.
  EXPECT_EQ(P::SkipKey(), GameMain::AccountServerKey() + "_SkipBuZhenBattleType1");
  EXPECT_EQ(P::SkipKey().rfind("ayu_", 0), 0u);
}

TEST_F(EnemyEventPanelTest, SkipBoxIsLockedUpToRoleLevelTwo) {
  M().roleVo->level = 2;
  P* panel = Show(EnemyRow("16#0#1|1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->checkSkipBuZhen->Enable());
  // The locked box still takes the tap, which is how it can explain itself with a tip. The tick
  // stays and nothing is stored.
  ASSERT_TRUE(Part("checkSkipBuZhen").Click());
  ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips(), std::vector<std::string>{"主角位阶到达青铜3后开启。"});
  EXPECT_TRUE(panel->checkSkipBuZhen->Selected());
  EXPECT_FALSE(Store::PlayerPrefs::HasKey(P::SkipKey()));
}

TEST_F(EnemyEventPanelTest, StoredZeroShowsTheBoxUnticked) {
  // The key is written out here instead of taken from SkipKey, so a change of its name would show.
  // It is stored before the card opens, because the box takes its state while the card is set up.
  Store::PlayerPrefs::SetInt(GameMain::AccountServerKey() + "_SkipBuZhenBattleType1", 0);
  P* panel = Show(EnemyRow("16#0#1|1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->checkSkipBuZhen->Selected());
  EXPECT_TRUE(panel->checkSkipBuZhen->Enable());
}

// ---- The end talk.

TEST_F(EnemyEventPanelTest, EndTalkPlaysWhenTheBattleScreenClosesAndTheCardCloses) {
  // The end talk depends on the map's kill list and not on the result alone, so the enemy is
  // entered by hand. The next test leaves this out and gets no talk.
  model->nowMap->killEnemys = {kEnemy};
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  // Before a result a closing battle screen changes nothing.
  CloseBattleScreen();
  RunFrames(2);
  EXPECT_TRUE(CardOpen());
  RaiseResult(true);
  CloseBattleScreen();
  // Waits for both, the dialog being up and the card being gone, so neither the talk nor the
  // closing can be missing.
  ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr && !CardOpen(); }));
  EXPECT_EQ(Dialog()->talks, std::vector<std::string>{"71|0|你赢了"});
  EXPECT_TRUE(defeats.empty());
  // The enemy row also drops the item that the card hides, yet nothing flies here; that happens in
  // the task fight.
  EXPECT_TRUE(flies.empty());
}

TEST_F(EnemyEventPanelTest, EndTalkIsLeftOutWhenTheEnemyIsNotInTheKillList) {
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  RaiseResult(true);
  CloseBattleScreen();
  ASSERT_TRUE(RunUntil([&] { return !CardOpen(); }));
  // A few more frames after the card has closed, so that a dialog opening late would still be
  // noticed.
  RunFrames(5);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(EnemyEventPanelTest, EndTalkWaitsWhileATutorialStepRuns) {
  model->nowMap->killEnemys = {kEnemy};
  P* panel = Show(EnemyRow("16#0#1|1#1"));
  ASSERT_NE(panel, nullptr);
  RaiseResult(true);
  // Set before the battle screen closes, because that is the moment when the card decides between
  // talking and waiting.
  guide.running = true;
  CloseBattleScreen();
  RunFrames(2);
  EXPECT_TRUE(CardOpen());
  // While it waits the card stays open with its content and the animation copy hidden, and this
  // flag remembers the talk that is owed.
  EXPECT_TRUE(panel->saveFinishTalk);
  EXPECT_FALSE(view.Find("objHide").Active());
  EXPECT_FALSE(panel->copyAnimObj->activeSelf());
  // A tutorial panel closes while the step still runs: still waiting.
  CloseOther();
  RunFrames(2);
  EXPECT_TRUE(CardOpen());
  // The end of the step alone triggers nothing. The card looks again when the next panel closes,
  // so a close has to follow.
  guide.running = false;
  CloseOther();
  ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr && !CardOpen(); }));
  EXPECT_EQ(Dialog()->talks, std::vector<std::string>{"71|0|你赢了"});
}

TEST_F(EnemyEventPanelTest, TaskFightEndTalkAndTheHiddenRewardsFly) {
  // For a task the list of finished tasks plays the part that the kill list plays for an enemy.
  model->finishedTaskIds = {kTask};
  ASSERT_NE(ShowTask(), nullptr);
  EXPECT_EQ(Part("txtDesc").Text(), "林中一战");
  RaiseResult(true);
  CloseBattleScreen();
  ASSERT_TRUE(RunUntil([&] { return Dialog() != nullptr && !CardOpen(); }));
  EXPECT_EQ(Dialog()->talks, std::vector<std::string>{"71|0|谢谢你"});
  // The task drops two kinds of item but one event is raised: the item shown on the card does not
  // fly, the one of sub-type 4 does.
  ASSERT_EQ(flies.size(), 1u);
  const auto* list = flies[0].As<std::vector<Payload>>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 4u);
  // The list is read by position, so listeners depend on this order: a number, the drop, the start
  // position and a flag.
  EXPECT_EQ((*list)[0].AsInt(), 4);
  const auto* drop = (*list)[1].As<DropVo>();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->itemId, kHiddenItem);
  EXPECT_EQ(drop->itemNum, 3);
  const auto* start = (*list)[2].As<Engine::Vector3>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(*start, (Engine::Vector3{0, 0, 0}));
  EXPECT_TRUE((*list)[3].AsBool());
  EXPECT_TRUE(defeats.empty());
}

// ---- The buff buttons.

TEST_F(EnemyEventPanelTest, BuffButtonsOpenTheBuffListForEachSide) {
  ASSERT_NE(Show(EnemyRow("16#0#1|1")), nullptr);
  ASSERT_TRUE(Part("btnBuff1").Click());
  ASSERT_TRUE(RunUntil([&] { return Panel<FixtureBuffPanel>(PANEL_ID::TanSuoBuffPanel) != nullptr; }));
  FixtureBuffPanel* buffs = Panel<FixtureBuffPanel>(PANEL_ID::TanSuoBuffPanel);
  ASSERT_EQ(buffs->calls.size(), 1u);
  EXPECT_EQ(buffs->calls[0].mapBuffs, (std::vector<int32_t>{kBuffB, kBuffA}));
  // The battle's buffs are handed over as bare ids, while the map's buffs come as rows in the
  // map's order.
  EXPECT_EQ(buffs->calls[0].battleBuffs, (std::vector<int32_t>{91, 92}));
  EXPECT_EQ(buffs->calls[0].camp, 1);
  ASSERT_TRUE(Part("btnBuff2").Click());
  RunFrames(2);
  // The second tap fills the panel that is already open: the same object now holds two calls, with
  // camp 1 for the first button and 2 for the second.
  ASSERT_EQ(buffs->calls.size(), 2u);
  EXPECT_EQ(buffs->calls[1].camp, 2);
}

TEST_F(EnemyEventPanelTest, OpeningRaisesPnOpenWithTheCard) {
  std::vector<int32_t> opened;
  listeners.Listen(GameEventTypeDefine::PnOpen, [&](const Payload& obj) {
    // A payload of another type or a reference to a panel that has gone is passed over instead of
    // being dereferenced.
    if (auto* ref = obj.As<Engine::Ref<BasePanel>>(); ref && ref->Get()) opened.push_back(ref->Get()->intPanelId);
  });
  // The card is opened without `Create`, so the event must come from the opening itself and not
  // from filling in a row.
  ASSERT_NE(OpenCard(), nullptr);
  EXPECT_EQ(opened, std::vector<int32_t>{PANEL_ID::TanSuoEnemyEventPanel});
}

}  // namespace
}  // namespace Veyrun::Testing
