// The advance trial: the level cell's refusals and kept results, the two fights of a level in
// one request, the saved first win across a restart, the daily box and the result panel.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "battle/core/BattleEndReport.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "features/FeaturesInstall.h"
#include "features/common/FightReport.h"
#include "features/pve/tower/advance/WuJinJinJieBoxPanels.h"
#include "features/pve/tower/advance/WuJinJinJiePanel.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/exploration/WuJinVo.h"
#include "models/formation/BuZhenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

using Guard = WuJinJinJieSkipCheckComponent;
using Report = std::shared_ptr<const BattleEndReport>;

// One packet as the filled SendPacket slot saw it. The JSON and both flags are copied at the
// moment of the call, so later changes to the packet don't show here.
struct JinJieSend {
  Json json;
  bool offlineSave = false;
  bool showWaitingPanel = true;
};

// The arguments of one InitJinJieShiLian call. An enemy of -1 means a null row was handed over, so
// a lookup that found nothing can be told from a real id.
struct JinJieStart {
  int32_t enemy1, enemy2;
  bool houTai, autoChallenge;
};

// Parses with exceptions off: a missing or malformed file gives a discarded value, which is no
// object, and ExpectForm then fails with "fixture unreadable". With the variable unset the
// expectation is recorded, but the path falls back to "." because a std::string can't be built
// from null.
Json ReadJinJieFixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  EXPECT_NE(root, nullptr) << "VEYRUN_FIXTURES is not set";
  std::ifstream in(std::string(root ? root : ".") + "/features/pve/tower/advance/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str(), nullptr, false);
}

// A report with just the four fields these tests read back. A jieJuType of 1 is a won fight and 2
// a lost one; a buZhenId of 700 marks the first team's fight and 701 the second's.
BattleEndReport Fight(int32_t jieJuType, int64_t frames, int32_t buZhenId, int32_t buff) {
  BattleEndReport report;
  report.jieJuType = jieJuType, report.battleFm = frames, report.buZhenId = buZhenId, report.wjBuff = buff;
  return report;
}

// No fight is ever played here. Hot-fix slots record fight starts and packets, and the tests raise
// battle results and panel closings by hand, so each step of a level can be checked on its own.
class WuJinJinJiePanelTest : public ScreenTest {
 protected:
  // The highest level with a row, so kLevels + 1 is the first one without. The test for a missing
  // row spells out "level 41" in the expected error and must change along with this number.
  static constexpr int32_t kLevels = 40;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    models = DataPool::instance->models.get();
    features = Features::Install();
    MakeTables();
    // Replaces the fight start with a record of its arguments. The lambda captures the fixture, so
    // TearDown has to clear the slot before the fixture goes. The two Hook and tool arguments are
    // dropped.
    HotFix::MethodSlot<&BattleStartTool::InitJinJieShiLian>().Fill(
        [this](BattleStartTool*, BattleStartTool::EnemyRow e1, BattleStartTool::EnemyRow e2, bool houTai,
               BattleStartTool::Hook, bool autoChallenge) {
          starts.push_back({e1 ? e1->tempLateId : -1, e2 ? e2->tempLateId : -1, houTai, autoChallenge});
        });
    // Fixed team powers: 4200 for the first team, 3100 for the second, 0 for any other index. The
    // tests rely on the sum, 4200 + 3100 = 7300.
    HotFix::MethodSlot<&BuZhenModel::GetZhanLi>().Fill([this](BuZhenModel*, int32_t index) {
      return index == Guard::kTeam1 ? power700 : index == Guard::kTeam2 ? power701 : 0;
    });
    for (int32_t id : {PANEL_ID::WuJinJinJiePanel, PANEL_ID::WuJinJinJieBoxPanel, PANEL_ID::WuJinJinJieResultPanel,
                       PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel,
                       PANEL_ID::WuJinUpdateRecode3Panel})
      UsePrefab(PathOf(id));
    UsePrefab(SceneIds::GetSceneString(Scenes::WuJinJinJieScene));
    AddPublicPanels();
    // Bare BasePanel screens under the real ids. They let HadOpenPanel tell whether the code
    // opened or closed such a screen, without needing its content.
    for (int32_t id : {PANEL_ID::CheckDownloadPanel, PANEL_ID::BattleSimplePanel, PANEL_ID::ItemInfoPanel,
                       PANEL_ID::BattleInfoPanel, PANEL_ID::BattlePanel, PANEL_ID::BattleWinPanel})
      AddScreen(id, ScreenBuilder<BasePanel>(
                        {.name = "Stub" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    // Set so that levels above 30 are not held back. The downloader is reached through a shared
    // instance, so a test that turns this off is undone here for the next one.
    PackageDownloader::Instance()->downloadFinish = true;
    // The saved first win sits behind a static pointer. Without this reset, a win kept by an
    // earlier test would make the next one skip its first fight.
    Guard::instance.reset();
    StartAssets();
    CreateManager();
    CreateSceneManager();
    using Send = void (NetWebSocket::*)(BasePacket&);
    // The cast picks the SendPacket form that takes a BasePacket&. Packets end in the sends
    // vector, so no server answers: a test that needs the state after an answer writes it into the
    // model itself.
    VEYRUN_HOTFIX_SLOT_(static_cast<Send>(&NetWebSocket::SendPacket)).Fill([this](NetWebSocket*, BasePacket& pkt) {
      sends.push_back({pkt.GetData(), pkt.offlineSave, pkt.showWaitingPanel});
    });
    RunFrames(1);
  }
  // The sink and the three slots hold lambdas that capture this fixture. They must be removed
  // here, or a later call would write into vectors that no longer exist. The slots are cleared
  // after the frame below, so whatever the scene's removal still triggers is caught.
  void TearDown() override {
    if (sink) Engine::Debug::RemoveSink(sink);
    FightReport::StopWatching();
    Guard::instance.reset();
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::WuJinJinJieScene);
    RunFrames(1);
    HotFix::MethodSlot<&BattleStartTool::InitJinJieShiLian>().Clear();
    HotFix::MethodSlot<&BuZhenModel::GetZhanLi>().Clear();
    using Send = void (NetWebSocket::*)(BasePacket&);
    VEYRUN_HOTFIX_SLOT_(static_cast<Send>(&NetWebSocket::SendPacket)).Clear();
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }
  // Level n fights enemies 7000 + n and 8000 + n, needs tower floor n and gives n of item 10140 daily.
  void MakeTables() {
    // The pools are filled completely and attached to the tables at the end. Level 5, for example,
    // gets enemies 7005 and 8005, floor 5 and five of item 10140 a day.
    tables = std::make_unique<StaticDataPool>();
    auto levels = std::make_shared<StaticWuJinPool2>();
    auto enemies = std::make_shared<StaticBattleEnemyPool>();
    for (int32_t level = 1; level <= kLevels; ++level) {
      StaticWuJinVo2 row;
      row.level = level, row.battleId1 = 7000 + level, row.battleId2 = 8000 + level, row.manhuangLevel = level;
      row.everydayDrops = DropVo::GetList("5|10140|" + std::to_string(level));
      // A single drop per level, with an amount of 100 times the level: level 12 gets "2|0|1200".
      // One entry is why the cell test expects item0 shown and item1 hidden.
      row.drops = DropVo::GetList("2|0|" + std::to_string(100 * level));
      levels->datapool.push_back(row);
      for (int32_t id : {7000 + level, 8000 + level}) {
        StaticBattleEnemyVo enemy;
        enemy.tempLateId = id;
        enemies->datapool.push_back(enemy);
      }
    }
    tables->staticWuJinPool2 = levels;
    tables->staticBattleWuJin2Pool = enemies;
  }
  // Collects everything except plain Log lines, copied into strings because the view need not
  // outlive the call. Call it at most once per test: a second call would overwrite the sink id,
  // and TearDown could then remove only the later sink.
  void CaptureErrors() {
    sink = Engine::Debug::AddSink([this](Engine::LogType type, std::string_view text) {
      if (type != Engine::LogType::Log) errors.emplace_back(text);
    });
  }

  WuJinModel2& Trial() { return *models->wujinModel2; }
  // Both levels are set before the panel opens, so its first build already sees them. The default
  // tower floor of 50 is above the highest requirement in the table, 40, so the floor check
  // doesn't interfere unless a test passes a lower value.
  UiObject OpenTrial(int32_t level, int32_t towerLevel = 50) {
    Trial().nowLevel = level;
    models->wujinModel->nowLevel = towerLevel;
    UiObject screen = Open(PANEL_ID::WuJinJinJiePanel);
    RunFrames(2);
    return screen;
  }
  // Looked up on each call instead of being kept, because several tests destroy the panel and open
  // it again; a stored pointer would then refer to the old one.
  WuJinJinJiePanel* Screen() const {
    return ui->GetPanelComponentById<WuJinJinJiePanel>(PANEL_ID::WuJinJinJiePanel);
  }
  // The payload is built explicitly as Report, a shared pointer to a const report, so its type is
  // the alias and not the pointer type that make_shared returns. The report is copied, so the
  // caller's object may be changed or reused afterwards.
  static void Raise(const BattleEndReport& report) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult,
                                      Payload::Of(Report(std::make_shared<BattleEndReport>(report))));
  }
  // Announces the closing of a panel of type T without one being open in the UI manager. A
  // throwaway object carries the component and is destroyed only after the event, since the
  // payload refers to it. The two frames let the work that the event sets off run.
  template <class T>
  void Closed() {
    Engine::GameObject* go = Engine::GameObject::Create("Closed");
    T* panel = go->AddComponent<T>();
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(panel)));
    Engine::Object::Destroy(go);
    RunFrames(2);
  }
  // The object check has to come first, because value() throws on JSON that is not an object. The
  // copies keep the order of sending, so index 1 is the second request.
  std::vector<JinJieSend> Sends323() const {
    std::vector<JinJieSend> out;
    for (const JinJieSend& s : sends)
      if (s.json.is_object() && s.json.value("pktId", 0) == 323) out.push_back(s);
    return out;
  }
  // Walks the keys of the expected form only, so extra keys in the sent packet go unnoticed. A
  // failed ASSERT leaves this helper but not the calling test.
  static void ExpectForm(const Json& sent, const Json& form) {
    ASSERT_TRUE(form.is_object()) << "fixture unreadable";
    for (auto it = form.begin(); it != form.end(); ++it) {
      ASSERT_TRUE(sent.contains(it.key())) << it.key();
      EXPECT_EQ(sent[it.key()], it.value()) << it.key();
    }
  }
  // any_cast on a pointer gives null both for an empty slot and for a value of another type. A
  // null result therefore means "no Report held", which is why the tests store their results
  // wrapped in Report(...).
  Report Held(bool second) {
    const auto* held = std::any_cast<Report>(second ? &Trial().battle2Result : &Trial().battle1Result);
    return held ? *held : nullptr;
  }
  static std::string Saved() {
    return Store::PlayerPrefs::GetString(GameMain::AccountServerKey() + "_WuJinJinJieTeam1Info");
  }
  // A new device session: the models lose the trial's fight state; the main screen's start reads
  // the saved win back.
  void Restart() {
    // Memory only is cleared; the stored string under the account's key stays. With the power set
    // to 0 here, a later 4200 can only have come from Guard::Init reading that string.
    Guard::DestroyInstance();
    Trial().battle1Result.reset();
    Trial().battle2Result.reset();
    Trial().zhanliTeam1 = 0;
    Guard::Init();
  }

  // The GetZhanLi slot reads these at call time, so a test may change a team's power halfway
  // through.
  int32_t power700 = 4200, power701 = 3100;
  std::vector<JinJieStart> starts;
  std::vector<JinJieSend> sends;
  std::vector<std::string> errors;
  // The id from AddSink; 0 means no sink was added, and TearDown then has nothing to remove.
  int sink = 0;
  InstallScope modelLayer;
  InstallScope features;
  // Owned by the fixture and released in TearDown after the features end but before the model
  // layer does.
  std::unique_ptr<StaticDataPool> tables;
  // Not owned: it points into DataPool and is valid only once SetUp has fetched it.
  ModelSet* models = nullptr;
};

TEST_F(WuJinJinJiePanelTest, TheCellShowsTheCurrentLevelItsRewardsAndBothSkipBoxes) {
  Trial().jianBuff = 15;
  // Only the animation box gets a stored 1. The formation box has no stored value, so the two
  // checks further down also show that each box reads its own key.
  Store::PlayerPrefs::SetInt(GameMain::AccountServerKey() + "_WuJin2LianXuSkipAnim", 1);
  UiObject screen = OpenTrial(12);
  UiObject cell = screen.Find("wujinCell");
  EXPECT_EQ(cell.Find("txtLevel0").Text(), "12");
  EXPECT_EQ(cell.Find("txtJianDesc").Text(), "次日削弱该层怪物5%属性");
  EXPECT_EQ(cell.Find("txtJianbuff").Text(), "15%");
  // Item 10140 and gems 1 to 4; the row's 12 of item 10140 joins the first.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(cell.Find("widgetEverydayItem/everydayItem" + std::to_string(i)).Active(), i < 5) << i;
  EXPECT_TRUE(cell.Find("widgetItem/item0").Active());
  EXPECT_FALSE(cell.Find("widgetItem/item1").Active());
  EXPECT_TRUE(Screen()->wujinCell.Get()->ckeckSkipAnim.Get()->Selected());
  EXPECT_FALSE(Screen()->wujinCell.Get()->checkSkipBuZhen.Get()->Selected());
  // Pins only that the layout has not changed.
  ExpectDump(screen, "features/pve/tower/advance/WuJinJinJiePanel-level12.txt");
}

TEST_F(WuJinJinJiePanelTest, ALevelWithoutARowShowsItsNumberAndRefusesTheFight) {
  CaptureErrors();
  UiObject screen = OpenTrial(kLevels + 1);
  EXPECT_EQ(screen.Find("wujinCell/txtLevel0").Text(), std::to_string(kLevels + 1));
  ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
  // The click itself succeeds, since the button is there and can be pressed. The refusal shows in
  // the empty start list and in the logged error.
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find("level 41 has no row in Config/PaTa2") != std::string::npos;
  }));
}

TEST_F(WuJinJinJiePanelTest, ALevelAboveTheTowerFloorRefusesEveryChallenge) {
  // One short of the limit: the row of level 21 asks for floor 21 and the tower stands at 20.
  UiObject screen = OpenTrial(21, 20);
  for (const char* button : {"btnChallenge", "btnLianXuChallenge", "btnHouTaiLianXu"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(screen.Find(std::string("wujinCell/") + button).Click());
    RunFrames(1);
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().back(), "通过蛮荒试炼第20层开启");
  }
  EXPECT_TRUE(starts.empty());
}

// The first win is kept when its stored power is not 0 and the button is not the background one.
// The second result is dropped in every case. With a power of 0 even a won first report is thrown
// away.
TEST_F(WuJinJinJiePanelTest, AKeptFirstWinSurvivesTheChallengeButtonsButNotTheBackgroundOne) {
  struct Case {
    const char* button;
    int32_t zhanliTeam1;
    bool firstKept, lianXu, houTai;
  };
  const Case cases[] = {
      {"btnChallenge", 4200, true, false, false},   {"btnLianXuChallenge", 4200, true, true, false},
      {"btnHouTaiLianXu", 4200, false, false, true}, {"btnChallenge", 0, false, false, false},
      {"btnLianXuChallenge", 0, false, true, false},
  };
  UiObject screen = OpenTrial(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " zhanliTeam1 " + std::to_string(c.zhanliTeam1));
    Trial().zhanliTeam1 = c.zhanliTeam1;
    Trial().battle1Result = Report(std::make_shared<BattleEndReport>(Fight(1, 900, 700, 0)));
    Trial().battle2Result = Report(std::make_shared<BattleEndReport>(Fight(2, 600, 701, 0)));
    // Set to the opposite of what is expected, so the check passes only if the button really
    // writes the flag.
    Trial().lianXu = !c.lianXu;
    starts.clear();
    ASSERT_TRUE(screen.Find(std::string("wujinCell/") + c.button).Click());
    EXPECT_EQ(Held(false) != nullptr, c.firstKept);
    EXPECT_EQ(Held(true), nullptr);
    EXPECT_EQ(Trial().lianXu, c.lianXu);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].enemy1, 7005);
    EXPECT_EQ(starts[0].enemy2, 8005);
    EXPECT_EQ(starts[0].houTai, c.houTai);
    EXPECT_FALSE(starts[0].autoChallenge);
    // The start was only recorded, so no result will come to end the watch. It is stopped by hand,
    // or it would still be running when the next case clicks.
    FightReport::StopWatching();
  }
}

TEST_F(WuJinJinJiePanelTest, LevelsAbove30WaitForTheDownload) {
  PackageDownloader::Instance()->downloadFinish = false;
  // Both sides of the limit: level 30 starts its fight although the download is unfinished, while
  // 31 opens the download panel and starts nothing.
  for (int32_t level : {30, 31}) {
    SCOPED_TRACE(level);
    starts.clear();
    UiObject screen = OpenTrial(level);
    ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
    RunFrames(2);
    EXPECT_EQ(starts.size(), level == 30 ? 1u : 0u);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::CheckDownloadPanel), level == 31);
    ui->Destroy(PANEL_ID::CheckDownloadPanel);
    ui->Destroy(PANEL_ID::WuJinJinJiePanel);
    RunFrames(2);
  }
}

TEST_F(WuJinJinJiePanelTest, BothFightsOfAWonLevelGoInOneRequest) {
  UiObject screen = OpenTrial(5);
  ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
  BattleEndReport first = Fight(1, 900, 700, 3);
  Raise(first);
  ASSERT_NE(Guard::instance, nullptr) << "the won first fight is kept";
  // Compared as text, so the order of the keys and the lack of spaces count too. The fight's buff
  // of 3 is not part of the saved string, which matters after a restart.
  EXPECT_EQ(Saved(), R"({"winType1":1,"time1":900,"buzhenId1":700,"zhanli":4200})");
  EXPECT_TRUE(Sends323().empty());

  Closed<BattleWinPanel>();
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BattlePanel)) << "the second fight starts at once";
  Raise(Fight(1, 1200, 701, 4));
  const std::vector<JinJieSend> sent = Sends323();
  ASSERT_EQ(sent.size(), 1u);
  ExpectForm(sent[0].json, ReadJinJieFixture("WuJinPacket2-challenge.json"));
  EXPECT_TRUE(sent[0].offlineSave);
  EXPECT_FALSE(sent[0].showWaitingPanel);
  EXPECT_EQ(Guard::instance, nullptr) << "a won level drops the saved win";
  // The entry is not removed but reduced to a power of 0, the value that stands for no kept first
  // win.
  EXPECT_EQ(Saved(), R"({"zhanli":0})");
  // Both fights added up: 900 + 1200 = 2100 frames, and a power of 4200 + 3100 = 7300 on the next
  // line.
  EXPECT_EQ(Screen()->lastTime, 2100);
  EXPECT_EQ(Screen()->lastZhanLi, 7300);
}

TEST_F(WuJinJinJiePanelTest, ALostSecondFightReportsBothAndKeepsTheFirstWin) {
  const std::string skipKey = GameMain::AccountServerKey() + "_SkipBuZhenBattleType30";
  Store::PlayerPrefs::SetInt(skipKey, 1);
  UiObject screen = OpenTrial(5);
  ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
  Raise(Fight(1, 900, 700, 3));
  Closed<BattleWinPanel>();
  Raise(Fight(2, 1500, 701, 4));
  const std::vector<JinJieSend> sent = Sends323();
  ASSERT_EQ(sent.size(), 1u);
  const Json& json = sent[0].json;
  EXPECT_EQ(json["win"], false);
  EXPECT_EQ(json["time1"], 900);
  EXPECT_EQ(json["bzId1"], 700);
  EXPECT_EQ(json["time2"], 1500);
  EXPECT_EQ(json["bzId2"], 701);
  // The fights carried buffs of 3 and 4, yet a lost level reports 0 for both.
  EXPECT_EQ(json["buff1"], 0);
  EXPECT_EQ(json["buff2"], 0);
  EXPECT_NE(Guard::instance, nullptr);
  EXPECT_EQ(Trial().zhanliTeam1, 4200);
  // The default of -1 tells a stored 0 from a missing key: the skip setting has to be written back
  // as 0, and the box on the open screen has to follow.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(skipKey, -1), 0);
  SelfCheckBox* box = Screen()->wujinCell.Get()->checkSkipBuZhen.Get();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->Selected());

  // The next attempt keeps the first win and fights only the second.
  ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
  EXPECT_NE(Held(false), nullptr);
  // A single report is enough now. It is taken as the second fight, and the request pairs it with
  // the kept 900 frames of the first.
  Raise(Fight(1, 1000, 701, 5));
  ASSERT_EQ(Sends323().size(), 2u);
  EXPECT_EQ(Sends323()[1].json["win"], true);
  EXPECT_EQ(Sends323()[1].json["time1"], 900);
}

TEST_F(WuJinJinJiePanelTest, AfterARestartOnlyTheSecondFightIsFoughtWithTheStoredFirst) {
  UiObject screen = OpenTrial(5);
  ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
  Raise(Fight(1, 900, 700, 3));
  // Ends the watch and closes the screen before the restart, so that nothing but the stored string
  // carries the first win over.
  FightReport::StopWatching();
  ui->Destroy(PANEL_ID::WuJinJinJiePanel);
  RunFrames(2);
  Restart();
  ASSERT_NE(Guard::instance, nullptr);
  EXPECT_EQ(Trial().zhanliTeam1, 4200);

  screen = OpenTrial(5);
  ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
  Raise(Fight(1, 1200, 701, 4));
  const std::vector<JinJieSend> sent = Sends323();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].json["time1"], 900);
  EXPECT_EQ(sent[0].json["bzId1"], 700);
  // The first fight had a buff of 3, but the saved string has no field for it, so the restored
  // result yields 0. The second fight's 4 comes from a live report and is sent as it is.
  EXPECT_EQ(sent[0].json["buff1"], 0) << "a restored first result has three items";
  EXPECT_EQ(sent[0].json["buff2"], 4);
  EXPECT_EQ(sent[0].json["win"], true);
}

TEST_F(WuJinJinJiePanelTest, AStoredTimeBeyond32BitsIsSentSaturated) {
  Store::PlayerPrefs::SetString(GameMain::AccountServerKey() + "_WuJinJinJieTeam1Info",
                                R"({"winType1":1,"time1":5000000000,"buzhenId1":700,"zhanli":4200})");
  Restart();
  // Added after the restart, so the expected message has to come from the steps below and not from
  // reading the string back.
  CaptureErrors();
  UiObject screen = OpenTrial(5);
  ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
  Raise(Fight(1, 1200, 701, 4));
  ASSERT_EQ(Sends323().size(), 1u);
  // 5000000000 does not fit into 32 signed bits. Cutting off the high bits would give 705032704, a
  // plausible but wrong time; the largest value, 2147483647, is sent and the original number is
  // logged.
  EXPECT_EQ(Sends323()[0].json["time1"], 2147483647);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("time1 5000000000"), std::string::npos) << errors.back();
}

TEST_F(WuJinJinJiePanelTest, AResultOfAFightTheScreenDidNotStartChangesNothing) {
  OpenTrial(5);
  BattleEndReport tower = Fight(1, 700, 160, 2);  // a tower (type 3) floor fought over the screen
  // No challenge button was clicked, so the screen is not waiting for a result. The report is a
  // win and would otherwise be kept as the first fight.
  Raise(tower);
  EXPECT_FALSE(Trial().battle1Result.has_value());
  EXPECT_FALSE(Trial().battle2Result.has_value());
  EXPECT_EQ(Guard::instance, nullptr);
  EXPECT_TRUE(Sends323().empty());
}

TEST_F(WuJinJinJiePanelTest, AWonSingleChallengeShowsTheRecordItBeat) {
  struct Case {
    const char* name;
    int32_t clear;
    int64_t power;
    int32_t panel;  // 0: none
  };
  // The run takes 2100 frames at a power of 7300. A stored 2101 or 7301 is beaten by one; an equal
  // value is not a record, so both comparisons are strict.
  const Case cases[] = {
      {"faster and weaker", 2101, 7301, PANEL_ID::WuJinUpdateRecode1Panel},
      {"faster only", 2101, 7300, PANEL_ID::WuJinUpdateRecode2Panel},
      {"weaker only", 2100, 7301, PANEL_ID::WuJinUpdateRecode3Panel},
      {"neither", 2100, 7300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The models outlive a case, so the earlier record has to go before the new one is added for
    // the same level.
    Trial().levels.clear();
    auto vo = std::make_shared<WuJinVo>();
    vo->level = 5;
    vo->fastInfoVo = std::make_shared<WuJinBattleInfoVo>();
    vo->fastInfoVo->clearTime = c.clear;
    vo->zhanliInfoVo = std::make_shared<WuJinBattleInfoVo>();
    vo->zhanliInfoVo->zhanli = c.power;
    Trial().levels.push_back(vo);
    UiObject screen = OpenTrial(5);
    ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
    Raise(Fight(1, 900, 700, 3));
    Closed<BattleWinPanel>();
    Raise(Fight(1, 1200, 701, 4));
    // 2100 frames and power 4200 + 3100 = 7300 together.
    EXPECT_EQ(Screen()->CheckRecord(), c.panel != 0);
    // The second closing of the victory panel. The first one started the second fight; this one
    // comes after the level is decided and brings up the record panel, if there is one.
    Closed<BattleWinPanel>();
    RunFrames(3);
    for (int32_t id : {PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel,
                       PANEL_ID::WuJinUpdateRecode3Panel}) {
      EXPECT_EQ(ui->HadOpenPanel(id), id == c.panel) << id;
      ui->Destroy(id);
    }
    ui->Destroy(PANEL_ID::BattlePanel);
    ui->Destroy(PANEL_ID::WuJinJinJiePanel);
    RunFrames(2);
  }
}

TEST_F(WuJinJinJiePanelTest, TheBoxClaimsTodaysRewardThenShowsTomorrowsOfTheCurrentLevel) {
  OpenTrial(7);
  // A filled reward string means today's reward is still to be claimed; the empty string set
  // further down means it has been.
  Trial().reward = "5|10140|3";
  UiObject box = Open(PANEL_ID::WuJinJinJieBoxPanel);
  RunFrames(2);
  EXPECT_EQ(box.Find("txtDesc").Text(), "今日奖励");
  EXPECT_TRUE(box.Find("btnLingQu").Active());
  EXPECT_FALSE(box.Find("btnYiLingQu").Active());
  EXPECT_TRUE(box.Find("widget/item0").Active());
  EXPECT_FALSE(box.Find("widget/item1").Active());
  ASSERT_TRUE(box.Find("btnLingQu").Click());
  RunFrames(2);
  const std::vector<JinJieSend> sent = Sends323();
  ASSERT_EQ(sent.size(), 1u);
  ExpectForm(sent[0].json, ReadJinJieFixture("WuJinPacket2-reward.json"));
  EXPECT_TRUE(sent[0].showWaitingPanel);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::WuJinJinJieBoxPanel));

  // The answer: claimed, and the player is on level 8 now.
  Trial().reward = "";
  Trial().nowLevel = 8;
  box = Open(PANEL_ID::WuJinJinJieBoxPanel);
  RunFrames(2);
  EXPECT_EQ(box.Find("txtDesc").Text(), "明日预计奖励");
  EXPECT_FALSE(box.Find("btnLingQu").Active());
  ASSERT_TRUE(box.Find("btnYiLingQu").Click());
  RunFrames(1);
  EXPECT_EQ(Tips().back(), "今日奖励已领取");
  ExpectDump(box, "features/pve/tower/advance/WuJinJinJieBoxPanel-tomorrow.txt");
}

TEST_F(WuJinJinJiePanelTest, ASingleChallengesResultPanelShowsNoCountdownAndStays) {
  OpenTrial(8);
  Trial().lianXu = false;
  UiObject result = Open(PANEL_ID::WuJinJinJieResultPanel);
  RunFrames(2);
  EXPECT_FALSE(result.Find("groupWuJinLianXu").Active());
  EXPECT_TRUE(result.Find("dropLast/item0").Active());
  EXPECT_TRUE(result.Find("dropNow/item0").Active());
  // Twice as long as the five-second countdown of a continuous run, so a countdown that ran here
  // by mistake would have closed the panel.
  RunFrames(600);  // 10 s
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::WuJinJinJieResultPanel));
  // Pins only that the layout has not changed.
  ExpectDump(result, "features/pve/tower/advance/WuJinJinJieResultPanel-single.txt");
}

TEST_F(WuJinJinJiePanelTest, AContinuousRunsResultPanelCountsDownAndClosesTheVictoryPanel) {
  Trial().nowLevel = 8;  // no trial screen: no record to show, only the countdown
  Trial().lianXu = true;
  Open(PANEL_ID::BattleWinPanel);
  UiObject result = Open(PANEL_ID::WuJinJinJieResultPanel);
  RunFrames(2);
  EXPECT_TRUE(result.Find("groupWuJinLianXu").Active());
  EXPECT_EQ(result.Find("groupWuJinLianXu/txtWuJinLianXu").Text(), "5秒后挑战下一关");
  EXPECT_FALSE(result.Find("BtnClose").Active());
  // With the 2 frames above this makes 262. At the 600 frames for 10 s used in the test before,
  // that is about 4.4 s, so both panels have to be gone before five full seconds are over.
  RunFrames(260);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::WuJinJinJieResultPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattleWinPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
