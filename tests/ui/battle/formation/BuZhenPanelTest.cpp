/*
 * Drives the formation screen as a player or a battle mode would and checks what it shows, sends,
 * refuses and hands on. A test typically sets up heroes and stored formations, opens the panel,
 * taps or clicks, then compares the working copy in formations(), the labels, the recorded
 * requests and the handedOver list. A start either goes straight to the callback or waits for a
 * server record, and meanwhile video().loaded and the panel's closeable flag are false.
 * Preferences, the guide seam, a hot-fix slot and the goal guide's hook outlive a single test, so
 * the fixture resets them afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/ui/UIManager.h"
#include "models/competitive/XueZhanModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/economy/RecruitTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenHeroInfo.h"
#include "ui/battle/formation/BuZhenHeroSkillComponent.h"
#include "ui/battle/formation/BuZhenSaveList.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun::Testing {
namespace {

// Adds to the shared fixture what only these tests need: opening the screen for a given battle
// type, recording goal guide reports, and reading formation requests as plain number tuples.
class BuZhenPanelTest : public BuZhenFixture {
 protected:
  // Runs after a test that stopped at a failed ASSERT as well, so the resets here cover tests that
  // never reached their own clean-up. The goal guide hook is put back only if it was replaced;
  // otherwise an empty previousGoalGuide_ would overwrite the real one.
  void TearDown() override {
    if (listening_) UiToolkit::checks().muBiaoGuide = std::move(previousGoalGuide_);
    VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, nullptr);
    GuideSeam::Set(nullptr);
    Store::PlayerPrefs::DeleteAll();
    BuZhenFixture::TearDown();
  }
  // The screen as a mode set-up leaves it: battle type, enemy, start button and callback, then
  // the formation index.
  BuZhenPanel* OpenForBattle(int32_t type, int32_t index, bool autoStart = false) {
    // The battle type goes both to the panel and to the shared formation model. Init comes last,
    // so it runs with enemy, callback and autoChallenge already set. A test that needs
    // autoChallenge must therefore pass it here, not set it after opening.
    return OpenFormationFor([this, type, index, autoStart](BuZhenPanel& p) {
      p.battleType = type;
      formations().battleType = type;
      p.staticBattleEnemyVo = Wolves({{2, 4}});
      p.startBattleCallBack = Recorder();
      p.autoChallenge = autoStart;
      if (BuZhenScene* s = p.buZhenScene.Get()) s->InitBattle(type, p.staticBattleEnemyVo, nullptr);
      ShowObject(p.btnStart, true);
      p.Init(Payload(index));
    });
  }
  // What the goal guide's click hook is told from now on, and whether the start (its confirm or
  // its hand-over) had been handled by then; restored at the end of the test.
  struct GoalGuideReport {
    Engine::Transform* clicked;
    bool afterTheStart;
  };
  void ListenAsGoalGuide() {
    goalGuide.clear();
    // The hook captures this fixture, so it must not stay installed once the test object is gone;
    // TearDown takes it out. It notes at call time whether a confirm is up or a hand-over has
    // happened, which is how a test can tell report-before-start from report-after-start.
    auto hook = [this](Engine::Transform* clicked) {
      goalGuide.push_back({clicked, ui->HasConfirmPanel() || !handedOver.empty()});
    };
    // A second call in one test swaps in a new hook but leaves previousGoalGuide_ alone. Saving
    // again would store this fixture's own hook as the previous one, and TearDown would then
    // restore it.
    if (listening_) {
      UiToolkit::checks().muBiaoGuide = hook;
      return;
    }
    previousGoalGuide_ = std::exchange(UiToolkit::checks().muBiaoGuide, hook);
    listening_ = true;
  }
  std::vector<GoalGuideReport> goalGuide;

  // The BuZhenPacket requests as (operate, sysId, pos, heroIndex).
  std::vector<std::array<int32_t, 4>> Edits() const {
    // A key absent from a packet reads as -9, a value no expectation here uses, so a missing field
    // fails the comparison instead of passing as 0.
    std::vector<std::array<int32_t, 4>> out;
    for (const Json& j : Requests(kRequestBuZhen))
      out.push_back({j.value("operate", -9), j.value("sysId", -9), j.value("pos", -9), j.value("heroIndex", -9)});
    return out;
  }

 private:
  bool listening_ = false;
  std::function<void(Engine::Transform*)> previousGoalGuide_;
};

std::string LabelText(const Engine::Ref<Ui::Label>& label) { return label.Get() ? label.Get()->text : "<none>"; }
// A missing object counts as not shown, so EXPECT_FALSE(IsShown(...)) also passes when the
// reference is empty.
bool IsShown(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }

TEST_F(BuZhenPanelTest, OpenedByIdAloneShowsTheDefaultFormationOnTheMapsFormationMapAndNoStartButton) {
  Heroes(3);
  // Each triple is heroIndex, x, y: here hero 2 stands at x 2, y 0. The second list holds the
  // three skill slots, with 0 for an empty one, which is why the labels below read 1/7 and 1/3.
  StoreFormation(1, {{2, 2, 0}}, {kMainSkill, 0, 0});
  formations().defaultMainIndex = 1;
  BuZhenPanel* shown = OpenFormation();
  ASSERT_NE(shown, nullptr);

  EXPECT_EQ(shown->nowIndex, 1);
  EXPECT_EQ(formations().nowTempBuZhenVo->index, 1);
  ASSERT_NE(Own(2, 0), nullptr);
  EXPECT_EQ(Own(2, 0)->heroIndex, 2);
  EXPECT_FALSE(IsShown(shown->btnStart));
  EXPECT_FALSE(IsShown(shown->btnLianXuTiaoZhan));
  EXPECT_TRUE(IsShown(shown->groupSave));
  EXPECT_EQ(LabelText(shown->txtSaveName), "阵容1");
  EXPECT_EQ(LabelText(shown->txtUpNum), "1/7");
  EXPECT_EQ(LabelText(shown->txtSkillUpNum), "1/3");
  EXPECT_EQ(LabelText(shown->LabelStart), "开始挑战");
  EXPECT_TRUE(IsShown(shown->buzhenPt)) << "two more heroes can stand";
  EXPECT_TRUE(video().loaded);
  // Detects change only: recorded from the screen's own output.
  ExpectDump(UiObject(shown->gameObject()), "BuZhenPanel-opened-by-id.txt");
}

TEST_F(BuZhenPanelTest, TappingAPlacedHeroRemovesItAndAnUnplacedOneOnAFullGridOpensTheSwapPanel) {
  Heroes(8);
  // Seven of the eight heroes are placed, so the grid is at its limit and hero 8 is the only one
  // left over. The test then goes 7, 6, 7 and tries for an eighth.
  StoreFormation(1, {{1, 2, 0}, {2, 1, 0}, {3, 3, 0}, {4, 0, 0}, {5, 4, 0}, {6, 2, 1}, {7, 1, 1}});
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();

  TapHero(3);
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 1));
  EXPECT_EQ(formations().nowTempBuZhenVo->GetPosByHero(3), nullptr);
  EXPECT_EQ(Own(3, 0)->heroIndex, -1) << "its cell is emptied";
  EXPECT_EQ(LabelText(panel->txtUpNum), "6/7");

  TapHero(8);  // six stand: it takes a free cell
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 2));
  const BuZhenPosVo* placed = formations().nowTempBuZhenVo->GetPosByHero(8);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(Own(placed->x, placed->y)->heroIndex, 8);

  // Hero 3 is owned but no longer stands, so this tap means "place". With seven standing it only
  // opens the offer: the formation is unchanged and the edit count below stays at two.
  TapHero(3);  // seven stand again: the swap offer instead
  RunFrames(5);
  ASSERT_EQ(FormationOpenedScreens().size(), 1u);
  EXPECT_EQ(FormationOpenedScreens()[0].panelId, PANEL_ID::BuZhenTeamChangePanel);
  EXPECT_EQ(FormationOpenedScreens()[0].hero, Hero(3));
  EXPECT_EQ(formations().nowTempBuZhenVo->GetPosByHero(3), nullptr);

  // Operate 1 is a placement and 2 a removal. The cell was chosen by the screen, so the expected
  // position of hero 8 is computed from where it landed instead of being written as a constant.
  const std::vector<std::array<int32_t, 4>> edits = Edits();
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0], (std::array<int32_t, 4>{2, 1, 3, 3}));  // operate 2 at x 3 + 5·0
  EXPECT_EQ(edits[1], (std::array<int32_t, 4>{1, 1, placed->x + 5 * placed->y, 8}));
}

TEST_F(BuZhenPanelTest, EveryEditSendsTheWholeFormationPacket) {
  Heroes(2);
  // Hero 1 stands in the second row on purpose: its position is 2 + 5·1 = 7, so a packet that
  // dropped y or swapped the axes would show.
  StoreFormation(1, {{1, 2, 1}}, {kMainSkill, 0, 0});
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  TapHero(1);      // removal from x 2, y 1
  TapSkill(9003);  // into slot 2
  ASSERT_TRUE(Click(&BuZhenPanel::btnEditSaveName));
  ASSERT_TRUE(RunUntil([] { return !FormationOpenedScreens().empty(); }));
  ASSERT_EQ(FormationOpenedScreens()[0].panelId, PANEL_ID::BuZhenNameEditPanel);
  EXPECT_EQ(FormationOpenedScreens()[0].buZhenVo->index, 1);
  // Calls the callback the name editor was opened with, as if the player had confirmed a new name
  // there.
  FormationOpenedScreens()[0].onName("改过");
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 3));
  const std::vector<Json> sent = Requests(kRequestBuZhen);
  // Packs the six fields of one packet into a tuple so that a single comparison covers them. The
  // skills are compared as dumped text, which checks their order and the zeros of empty slots too.
  auto keys = [](const Json& j) {
    return std::make_tuple(j.value("operate", -9), j.value("sysId", -9), j.value("pos", -9), j.value("heroIndex", -9),
                           j.value("skills", Json::array()).dump(), j.value("bzName", std::string("<none>")));
  };
  // The removal carries the cell and hero, and also the untouched skills and name.
  EXPECT_EQ(keys(sent[0]),
            std::make_tuple(2, 1, 7, 1, "[" + std::to_string(kMainSkill) + ",0,0]", std::string("阵容1")));
  // A skill edit uses operate 3 with pos and heroIndex at 0, and sends all three slots, not just
  // the changed one.
  EXPECT_EQ(keys(sent[1]),
            std::make_tuple(3, 1, 0, 0, "[" + std::to_string(kMainSkill) + ",9003,0]", std::string("阵容1")));
  // Renaming shares operate 3 with the skill edit. It still carries 9003 from the edit before, so
  // the packet is built from the current working copy and not from the formation as it was stored.
  EXPECT_EQ(keys(sent[2]),
            std::make_tuple(3, 1, 0, 0, "[" + std::to_string(kMainSkill) + ",9003,0]", std::string("改过")));
}

TEST_F(BuZhenPanelTest, NothingIsSentWhileABattleRecordIsAwaitedOrForALocalFormation) {
  Heroes(3);
  StoreFormation(1, {{1, 2, 0}});
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  // The loaded flag is false while a start waits for its record; setting it by hand gives that
  // state without sending a start.
  video().loaded = false;
  TapHero(2);
  TapSkill(kMainSkill);
  video().loaded = true;
  // Index -2 selects a formation that exists only locally. Taps still edit it, but no request may
  // result.
  panel->Init(Payload(-2));
  RunFrames(2);
  TapHero(3);
  TapSkill(9002);
  EXPECT_NE(formations().nowTempBuZhenVo->GetPosByHero(3), nullptr) << "the local copy still changes";
  // A marker edit of formation 1 shows the connection carried everything before it.
  panel->Init(Payload(1));
  RunFrames(2);
  // Hero 1 stands at x 2, y 0 in formation 1, so this is a removal at position 2. Had one of the
  // earlier taps sent something, it would have arrived ahead of this request and the count would
  // not be one.
  TapHero(1);
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 1));
  const auto edits = Edits();
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0], (std::array<int32_t, 4>{2, 1, 2, 1}));
}

TEST_F(BuZhenPanelTest, AHeroNotListedIsRefusedBeforeSendingAndLogged) {
  Heroes(2);
  StoreFormation(1, {});
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  auto stranger = std::make_shared<HeroVo>();
  // The template is a valid one and only the index is foreign, so the refusal must come from the
  // lookup by index. The event is raised directly with this hero, since it is not in the list.
  stranger->templateId = kHeroTemplate, stranger->index = 99;
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHeroCellClick, Payload::Of(stranger));
  RunFrames(2);
  EXPECT_TRUE(formations().nowTempBuZhenVo->poses.empty());
  EXPECT_TRUE(log->Contains("hero index 99 is not among the listed heroes; not placed"));
  // An ordinary placement follows to prove that requests do go out here. Exactly one in total
  // means the stranger caused none.
  TapHero(1);
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 1));
  EXPECT_EQ(Edits().size(), 1u) << "only the owned hero's placement";
}

TEST_F(BuZhenPanelTest, TwoAlliedSlotsOfSevenLeaveFiveOwnHeroesAndTheFillKeepsTheirCellsAndTemplatesOut) {
  StaticDataPool& store = *StaticDataPool::instance;
  // A copy of the known hero row under id 77 gives a second valid template. The wolf's row is then
  // pointed at it, so the two allied wolves count as heroes of template 77, the same as hero 7.
  StaticHeroVo other = *store.staticHeroPool->GetStaticDataVo(kHeroTemplate);
  other.id = 77;
  store.staticHeroPool->datapool.push_back(other);
  for (StaticEnemyShuXingVo& row : store.staticEnemyShuXingPool->datapool)
    if (row.id == kWolf) row.heroId = 77;
  Heroes(7);
  Hero(7)->templateId = 77;  // the allied slots' template
  StoreFormation(1, {});
  ASSERT_NE(OpenFormationFor([this](BuZhenPanel& p) {
              // The allies are set on the panel, the formation model and the scene before Init, in
              // the same way as OpenForBattle does for enemies. They stand at x 2 and x 1 of row
              // 0.
              p.staticBattleAllyVo = Wolves({{2, 0}, {1, 0}});
              formations().allyVo = p.staticBattleAllyVo;
              if (BuZhenScene* s = p.buZhenScene.Get()) s->InitAlly(p.staticBattleAllyVo);
              p.Init(Payload(-2));
            }),
            nullptr);
  // Two allied units take two of the seven places, so five of these six taps place a hero and the
  // sixth is over the limit. The label still counts against seven.
  for (int32_t k = 1; k <= 6; ++k) TapHero(k);
  EXPECT_EQ(formations().nowTempBuZhenVo->poses.size(), 5u);
  EXPECT_EQ(LabelText(panel->txtUpNum), "5/7");
  EXPECT_FALSE(IsShown(panel->buzhenPt));
  ASSERT_EQ(FormationOpenedScreens().size(), 1u) << "the sixth opens the swap offer";
  EXPECT_EQ(FormationOpenedScreens()[0].panelId, PANEL_ID::BuZhenTeamChangePanel);

  // Emptied so that the automatic fill has to choose every hero and cell itself. The loop below
  // checks only what must stay out, hero 7 and the two allied cells, and not how many heroes the
  // fill places.
  formations().nowTempBuZhenVo->poses.clear();
  ASSERT_TRUE(Click(&BuZhenPanel::btnYiJianShangZhen));
  const auto& poses = formations().nowTempBuZhenVo->poses;
  EXPECT_FALSE(poses.empty());
  for (const BuZhenPosVo& pos : poses) {
    EXPECT_NE(pos.heroIndex, 7) << "a hero of the allied template";
    EXPECT_FALSE(pos.y == 0 && (pos.x == 2 || pos.x == 1)) << "an allied cell " << pos.x << "," << pos.y;
  }
}

TEST_F(BuZhenPanelTest, AFourthSkillIsRefusedAndTappingAHeldOneEmptiesExactlyItsSlot) {
  Heroes(1);
  StoreFormation(1, {{1, 2, 0}}, {kSkills[0], kSkills[1], kSkills[2]});
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  TapSkill(kSkills[3]);
  EXPECT_EQ(Tips(), std::vector<std::string>{"当前上阵技能已满。"});
  TapSkill(kSkills[1]);
  // The slot is set to 0 and the others do not move up: slots 1, 2, 3 become first skill, empty,
  // third skill. The request further down must show the same gap.
  EXPECT_EQ(formations().nowTempBuZhenVo->skills, (std::vector<int32_t>{kSkills[0], 0, kSkills[2]}));
  EXPECT_EQ(LabelText(panel->txtSkillUpNum), "2/3");
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 1));
  const std::vector<Json> sent = Requests(kRequestBuZhen);
  ASSERT_EQ(sent.size(), 1u) << "the refused skill sent nothing";
  EXPECT_EQ(sent[0].value("skills", Json::array()), Json::parse("[" + std::to_string(kMainSkill) + ",0,9003]"));
  ASSERT_TRUE(panel->buZhenSkillList.Get());
  // Two skills are still held, so the list given back for the skill drawer has two entries and
  // leaves the emptied slot out.
  EXPECT_EQ(panel->RestoreForOurSkillList().size(), 2u);
}

// Every refusal of the screen, each from its own situation.
struct RefusalCase {
  // act brings about one situation on a freshly opened screen and triggers the refusal; tip is the
  // exact and only message it may produce.
  const char* name;
  std::function<void()> act;
  std::string tip;
};

TEST_F(BuZhenPanelTest, EveryRefusalIsATipAndLeavesTheFormation) {
  const std::vector<RefusalCase> cases = {
      {"model loading",
       [this] {
         // Hero 1 stands at x 2, y 0, so this marks the one placed model as still loading.
         Own(2, 0)->modelLoadFinish = false;
         Click(&BuZhenPanel::btnStart);
       },
       "模型尚未加载完成，请稍后"},
      {"abyss hero at 0 hp",
       [this] {
         // The battle type is changed on the open panel, so the screen opens as an ordinary battle
         // and only the start check runs under the other mode.
         panel->battleType = BattleTypeDefine::SHENYUAN;
         HeroBattleDataVo dead;
         dead.templateId = kHeroTemplate, dead.hp = 0;
         models->shenYuanModel->shenYuanData.heros = {dead};
         Click(&BuZhenPanel::btnStart);
       },
       "场上有生命值为0的伙伴，请先下阵。"},
      {"advance trial fight 1 empty",
       [this] {
         panel->battleType = BattleTypeDefine::JINJIESHILIAN;
         // Formations 700 and 701 are the first and second fight of this mode. Only 700 is empty,
         // so the tip has to name fight 1.
         StoreFormation(700, {});
         StoreFormation(701, {{1, 2, 0}});
         Click(&BuZhenPanel::btnStart);
       },
       "第1战中，至少要上阵一个伙伴才可以开始战斗。"},
      {"nobody placed",
       [this] {
         // Takes the only placed hero off first. Tips raised by that step are thrown away, so the
         // comparison sees only what the start button says.
         TapHero(1);
         Tips();
         ui->ClearTips();
         Click(&BuZhenPanel::btnStart);
       },
       "至少要上阵一个伙伴才可以开始战斗。"},
      {"weekly arena locked",
       [this] {
         // Replaces the model's check with one that reports locked. The slot is global, so the
         // loop clears it after each case and TearDown clears it again.
         VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, [](XueZhanModel*) { return true; });
         panel->battleType = BattleTypeDefine::XUEZHAN;
         TapHero(2);
       },
       "当前阵容已锁定，产生巅峰三十二强后解锁。"},
      {"the dungeon's fixed hero",
       [this] {
         // Makes hero 1's template the one the dungeon requires; tapping the placed hero would
         // otherwise remove it.
         auto row = std::make_shared<StaticXianDingZhaoMuFuBenVo>();
         row->importantHeroId = kHeroTemplate;
         panel->staticXianDingZhaoMuFuBenVo = row;
         panel->battleType = BattleTypeDefine::XIANDINGZHAOMU;
         TapHero(1);
       },
       "当前伙伴不可下阵"},
      {"skills full",
       [this] {
         // Slot 1 is already taken by kSkills[0]. The first two taps fill slots 2 and 3 without a
         // tip, and the third is the one refused.
         for (int32_t id : {kSkills[1], kSkills[2], kSkills[3]}) TapSkill(id);
       },
       "当前上阵技能已满。"},
      {"renaming the background formation",
       [this] {
         formations().nowBZForHouTai = true;
         Click(&BuZhenPanel::btnEditSaveName);
       },
       "后台挑战阵容无法改名"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Heroes(3);
    StoreFormation(1, {{1, 2, 0}}, {kSkills[0], 0, 0});
    ASSERT_NE(OpenForBattle(BattleTypeDefine::FUBEN, 1), nullptr);
    const std::vector<BuZhenPosVo> before = formations().nowTempBuZhenVo->poses;
    c.act();
    EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
    // This case removes its hero itself before the start, so its formation is legitimately shorter
    // than at opening. For the rest the number of placed heroes must be unchanged.
    if (std::string(c.name) != "nobody placed") {
      EXPECT_EQ(formations().nowTempBuZhenVo->poses.size(), before.size());
    }
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(FormationOpenedScreens().size(), 0u);
    VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, nullptr);
    CloseFormation();
  }
}

// The modes the server resolves: one request each, the hand-over only after its record.
struct ServerModeCase {
  // One mode with the packet it must send on start and the operate value inside it. The packet ids
  // must differ between cases, because the test counts all requests of that id on one connection
  // and expects exactly one.
  int32_t battleType;
  int32_t pktId;
  int32_t operate;
};

TEST_F(BuZhenPanelTest, ServerResolvedModesSendOneRequestAndHandOverOnlyAfterTheRecord) {
  const std::vector<ServerModeCase> cases = {
      {BattleTypeDefine::JJC, 7, 2},
      {BattleTypeDefine::SHENYUAN, 53, 2},
      {BattleTypeDefine::SHENHUASHILIAN, 63, 1},
      {BattleTypeDefine::WUXIANBOSS, 65, 1},
      {BattleTypeDefine::ZHONGJIWUXIANBOSS, 67, 1},
      {BattleTypeDefine::SHUANGMIANBOSS, 299, 3},
      {BattleTypeDefine::BOSSRAID, 71, 3},
  };
  Connect();
  size_t seen = 0;
  for (const ServerModeCase& c : cases) {
    SCOPED_TRACE("battle type " + std::to_string(c.battleType));
    handedOver.clear();
    Heroes(1);
    // One owned hero who is placed, and three filled skill slots, leave the start nothing to ask
    // about, so the click sends the request at once.
    StoreFormation(5, {{1, 2, 0}}, {kSkills[0], kSkills[1], kSkills[2]});
    ASSERT_NE(OpenForBattle(c.battleType, 5), nullptr);
    ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
    EXPECT_EQ(Confirm(), nullptr) << "all placed, three skills: no confirm";
    ASSERT_TRUE(RunUntilRequests(c.pktId, 1));
    EXPECT_FALSE(video().loaded);
    EXPECT_FALSE(panel->closeable);
    EXPECT_TRUE(handedOver.empty());
    // Closing from the top must be refused while closeable is false. The frames that follow give a
    // wrongly started closing time to finish before the panel is checked.
    ui->DestroyTopPanel();  // the back key
    RunFrames(40);
    ASSERT_TRUE(panel) << "the back key closed the waiting screen";
    // The button can still be pressed, but the press must not produce a second request, which the
    // count of one below confirms.
    ASSERT_TRUE(Click(&BuZhenPanel::btnStart));  // ignored while waiting
    RunFrames(3);
    const std::vector<Json> sent = Requests(c.pktId);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("operate", -9), c.operate);
    EXPECT_EQ(sent[0].value("bzId", -9), 5);

    // The record names the battle type it belongs to. Only now may the callback run, once, with
    // the detached own and enemy models.
    Respond(R"({"pd":1011,"a":)" + std::to_string(c.battleType) + "}");
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0]->buzhenId, 5);
    EXPECT_EQ(handedOver[0]->myModels.size(), 1u);
    EXPECT_EQ(handedOver[0]->enemyModels.size(), 1u);
    EXPECT_TRUE(panel->closeable);
    seen += sent.size();
    EXPECT_TRUE(ui->DestroyTopPanel()) << "closeable again";
    CloseFormation();
  }
  // Guards the loop itself: one request from each of the seven modes, added up over all passes.
  EXPECT_EQ(seen, cases.size());
}

// Covers the three ways a waiting start can end without a record. Each must make the screen usable
// again, keep the start list until the screen closes, and ignore a record that comes afterwards.
TEST_F(BuZhenPanelTest, AnErrorNoticeOrTheTimeOutReleasesTheScreenAndALateRecordHandsNothingOn) {
  enum class Release { Notice, LostLink, TimeOut };
  for (Release cause : {Release::Notice, Release::LostLink, Release::TimeOut}) {
    const bool byNotice = cause != Release::TimeOut;
    SCOPED_TRACE(cause == Release::Notice ? "error notice" : cause == Release::LostLink ? "lost link" : "time-out");
    handedOver.clear();
    Heroes(1);
    StoreFormation(5, {{1, 2, 0}}, {kSkills[0], kSkills[1], kSkills[2]});
    ASSERT_NE(OpenForBattle(BattleTypeDefine::WUXIANBOSS, 5), nullptr);
    ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
    ASSERT_FALSE(panel->closeable);
    if (cause == Release::Notice) {
      // The field d names the packet the notice is about. 65 is this mode's request, so the notice
      // ends the wait.
      Respond(R"({"pd":1004,"a":7,"b":0,"c":"","d":65})");
    } else if (cause == Release::LostLink) {
      // What the connection raises when it finds the link dead: the request will get no record.
      EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, std::string("logicserver"));
      EXPECT_TRUE(log->Contains("the connection was lost before battle request 65 had its record"));
    } else {
      Respond(R"({"pd":1004,"a":7,"b":0,"c":"","d":66})");  // another request's notice
      EXPECT_FALSE(panel->closeable);
      // 1,260 frames without an answer, enough to pass the time-out. The unrelated notice for 66
      // just before must not have ended the wait already, or the time-out tip would not appear.
      RunFrames(60 * 21);
      EXPECT_EQ(Tips(), std::vector<std::string>{"战斗请求超时，请稍后重试"});
    }
    EXPECT_TRUE(panel->closeable);
    EXPECT_TRUE(video().loaded);
    ASSERT_NE(panel->battleStartArrayList, nullptr) << "held until the screen closes";
    Respond(R"({"pd":1011,"a":23})");
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(log->Contains("no start was waiting for it; nothing handed on"));
    Engine::GameObject* model = panel->battleStartArrayList->myModels.at(0).second;
    // The list holds a plain pointer, which cannot tell whether its object still exists. The Ref
    // turns false once the object is destroyed, so the fate of the model can be checked later.
    Engine::Ref<Engine::GameObject> detached(model);
    ASSERT_TRUE(detached);
    if (byNotice) {
      CloseFormation();
      EXPECT_FALSE(detached) << "the detached model goes with the screen";
    } else {
      // A second start holds a new list; the first one's models are not left behind.
      std::shared_ptr<FormationStartList> first = panel->battleStartArrayList;
      ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
      ASSERT_NE(panel->battleStartArrayList, first);
      RunFrames(2);
      EXPECT_FALSE(detached) << "the first request's models go when a second start replaces them";
      CloseFormation();
    }
  }
}

TEST_F(BuZhenPanelTest, DestroyingThePanelAfterARequestDestroysTheDetachedModels) {
  Heroes(1);
  StoreFormation(5, {{1, 2, 0}}, {kSkills[0], kSkills[1], kSkills[2]});
  ASSERT_NE(OpenForBattle(BattleTypeDefine::SHENYUAN, 5), nullptr);
  ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
  ASSERT_NE(panel->battleStartArrayList, nullptr);
  // Both references are taken before the panel goes, since the list can only be reached through
  // it.
  Engine::Ref<Engine::GameObject> mine(panel->battleStartArrayList->myModels.at(0).second);
  Engine::Ref<Engine::GameObject> theirs(panel->battleStartArrayList->enemyModels.at(0).second);
  ASSERT_TRUE(mine && theirs);
  // Destroying by id works even though the start is still waiting and closeable is false, unlike
  // the back key. The flag checked at the end must be released on this path too.
  ui->Destroy(PANEL_ID::BuZhenPanel);
  RunFrames(60);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(mine);
  EXPECT_FALSE(theirs);
  EXPECT_TRUE(video().loaded);
}

TEST_F(BuZhenPanelTest, AutoChallengeStartsWithoutConfirmsAndAStartByHandAsksThem) {
  Heroes(3);
  // One of three heroes placed and no skill carried: both start questions would apply, so the
  // automatic start has something to skip.
  StoreFormation(1, {{1, 2, 0}});
  ASSERT_NE(OpenForBattle(BattleTypeDefine::FUBEN, 1, /*autoStart=*/true), nullptr);
  RunFrames(3);
  ASSERT_EQ(handedOver.size(), 1u);
  EXPECT_EQ(handedOver[0]->buzhenId, 1);
  EXPECT_EQ(Confirm(), nullptr);
  CloseFormation();

  handedOver.clear();
  ASSERT_NE(OpenForBattle(BattleTypeDefine::FUBEN, 1), nullptr);
  ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
  TestConfirmPanel* ask = Confirm();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->request.desc, "有伙伴可上阵，是否开始战斗？");
  // Accepting the question about heroes brings up the one about skills. Nothing is handed on until
  // the second is accepted as well.
  ui->PressConfirmOK();
  ask = Confirm();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->request.desc, "有主角技能可以携带，是否开始战斗？");
  EXPECT_TRUE(handedOver.empty());
  ui->PressConfirmOK();
  RunFrames(3);
  EXPECT_EQ(handedOver.size(), 1u);
}

TEST_F(BuZhenPanelTest, ABackgroundSetUpOpensTheBackgroundPanelUnlessARunIsInProgress) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running ? "run in progress" : "no run");
    handedOver.clear();
    FormationOpenedScreens().clear();
    Heroes(1);
    StoreFormation(160, {{1, 2, 0}}, {kSkills[0], kSkills[1], kSkills[2]});
    // With a background run in progress the start goes to the normal callback; without one it
    // opens the background panel and the formation screen closes on its own.
    models->wujinModel->battlehouTaiLianXu = running;
    ASSERT_NE(OpenForBattle(BattleTypeDefine::WUJIN, 160), nullptr);
    formations().nowBZForHouTai = true;
    ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
    RunFrames(10);
    if (running) {
      EXPECT_EQ(handedOver.size(), 1u);
      EXPECT_TRUE(FormationOpenedScreens().empty());
      CloseFormation();
    } else {
      EXPECT_TRUE(handedOver.empty());
      ASSERT_EQ(FormationOpenedScreens().size(), 1u);
      EXPECT_EQ(FormationOpenedScreens()[0].call, "WuJin3");
      EXPECT_TRUE(RunUntil([&] { return !panel; })) << "the formation screen closes itself";
      // Removes the panel this pass opened, so that the next pass starts without it.
      ui->Destroy(PANEL_ID::BattleSimplePanel);
      RunFrames(60);
    }
  }
}

TEST_F(BuZhenPanelTest, ASecondTapOnTheSameUnitClosesTheCardAndATapOnGroundTogglesTheDrawer) {
  Heroes(1);
  StoreFormation(1, {{1, 2, 0}});
  ASSERT_NE(OpenFormation(), nullptr);
  BuZhenHeroInfo* card = panel->buZhenHeroInfo.Get();
  ASSERT_NE(card, nullptr);
  // Sends the event a tap on the field raises. A hero as payload means a unit was tapped, an empty
  // payload means the ground.
  auto show = [](Payload p) { EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenShowHeroInfo, p); };
  show(Payload::Of(Hero(1)));
  EXPECT_TRUE(card->blOpen);
  show(Payload::Of(Hero(1)));
  EXPECT_FALSE(card->blOpen);
  show(Payload());
  ASSERT_NE(panel->buZhenHeroSkillComponent.Get(), nullptr);
  EXPECT_TRUE(panel->buZhenHeroSkillComponent.Get()->blOpen);
  show(Payload::Of(Hero(1)));
  EXPECT_TRUE(card->blOpen);
  EXPECT_FALSE(panel->buZhenHeroSkillComponent.Get()->blOpen) << "a unit closes the drawer";
  // The end of a formation change closes the card as well, without another tap on the unit.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenChangeEnd);
  EXPECT_FALSE(card->blOpen);
}

TEST_F(BuZhenPanelTest, PlacingInOneAdvanceTrialFightFirstTakesTheHeroOutOfTheOtherThereOnly) {
  Heroes(2);
  // Hero 1 already stands in fight 1, and the screen is opened on fight 2, so placing him means
  // leaving the other fight first.
  StoreFormation(700, {{1, 2, 0}}, {kSkills[0], 0, 0});
  StoreFormation(701, {});
  ASSERT_NE(OpenForBattle(BattleTypeDefine::JINJIESHILIAN, 701), nullptr);
  Connect();
  TapHero(1);
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 2));
  const std::vector<Json> sent = Requests(kRequestBuZhen);
  ASSERT_EQ(sent.size(), 2u);
  // The removal for formation 700 must come before the placement in 701. It carries the position,
  // skills and name of 700, not those of the formation on screen.
  EXPECT_EQ(sent[0].value("operate", -9), 2);
  EXPECT_EQ(sent[0].value("sysId", -9), 700);
  EXPECT_EQ(sent[0].value("pos", -9), 2);
  EXPECT_EQ(sent[0].value("heroIndex", -9), 1);
  EXPECT_EQ(sent[0].value("skills", Json::array()), Json::parse("[" + std::to_string(kSkills[0]) + ",0,0]"));
  EXPECT_EQ(sent[0].value("bzName", std::string()), "阵容700");
  EXPECT_EQ(sent[1].value("operate", -9), 1);
  EXPECT_EQ(sent[1].value("sysId", -9), 701);
  EXPECT_NE(formations().GetSavedBuZhenVo(700)->GetPosByHero(1), nullptr) << "the local copy of fight 1 stays";
}

TEST_F(BuZhenPanelTest, AdvanceTrialConfirmsNameTheFightAndCancelSwitchesToIt) {
  // Fight 1 holds seven of eight heroes and no skill, fight 2 one hero and three skills.
  Heroes(8);
  StoreFormation(700, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {5, 4, 0}, {6, 0, 1}, {7, 1, 1}});
  StoreFormation(701, {{8, 2, 0}}, {kSkills[0], kSkills[1], kSkills[2]});
  ASSERT_NE(OpenForBattle(BattleTypeDefine::JINJIESHILIAN, 701), nullptr);
  ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
  TestConfirmPanel* ask = Confirm();
  ASSERT_NE(ask, nullptr);
  // Heroes and skills are judged per fight. Fight 2 carries three skills, so the question can only
  // be about fight 1, whose three slots are all empty.
  EXPECT_EQ(ask->request.desc, "第1战中，还有可以上阵的技能。是否仍然开始挑战")
      << "seven heroes: no question about heroes, though one more is owned";
  ui->PressConfirmCancel();
  RunFrames(3);
  EXPECT_EQ(panel->nowIndex, 700);
  EXPECT_FALSE(IsShown(panel->btnStart));
  EXPECT_TRUE(IsShown(panel->btnJinJieShiLianGoNext));
  EXPECT_TRUE(handedOver.empty());
  ASSERT_TRUE(RunUntilReady());
  // On fight 1 the screen offers "go next" in place of the start button. It is shown by hand here
  // so that a start can be pressed from this fight.
  ShowObject(panel->btnStart, true);
  ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
  ASSERT_NE(Confirm(), nullptr);
  ui->PressConfirmOK();
  RunFrames(3);
  ASSERT_EQ(handedOver.size(), 1u);
  EXPECT_EQ(handedOver[0]->buzhenId, 700) << "fight 1 not won yet";
  EXPECT_TRUE(handedOver[0]->myModels.empty()) << "the battle loads its own models";
  EXPECT_TRUE(handedOver[0]->enemyModels.empty());
}

TEST_F(BuZhenPanelTest, TheSkipFlagReportsTheStartToTheGoalGuideThenPressesItThroughItsChecks) {
  struct Case {
    const char* label;
    int flag;
    size_t reports;
  };
  // In the second pass ListenAsGoalGuide clears the earlier reports, so each count covers one
  // opening only. It has to be called before the screen opens, because the automatic press belongs
  // to the opening.
  for (const Case& c : {Case{"skipped", 1, 1}, Case{"not skipped", 0, 0}}) {
    SCOPED_TRACE(c.label);
    ListenAsGoalGuide();
    Heroes(3);
    StoreFormation(1, {{1, 2, 0}});
    Store::PlayerPrefs::SetInt("_0_SkipBuZhenBattleType1", c.flag);
    BuZhenPanel* shown = OpenForBattle(BattleTypeDefine::FUBEN, 1);
    ASSERT_NE(shown, nullptr);
    RunFrames(5);
    ASSERT_EQ(goalGuide.size(), c.reports);
    if (c.reports) {
      // The guide is told the start button's own transform, as if a player had clicked it.
      EXPECT_EQ(goalGuide[0].clicked, shown->btnStart.Get()->transform());
      EXPECT_FALSE(goalGuide[0].afterTheStart) << "told before the start is handled";
      TestConfirmPanel* ask = Confirm();
      ASSERT_NE(ask, nullptr) << "the start checks still ask";
      EXPECT_EQ(ask->request.desc, "有伙伴可上阵，是否开始战斗？");
    } else {
      EXPECT_EQ(Confirm(), nullptr);
    }
    EXPECT_TRUE(handedOver.empty());
    CloseFormation();
    // Stored preferences outlast the screen; without this the next pass would not begin from an
    // empty store.
    Store::PlayerPrefs::DeleteAll();
  }
}

TEST_F(BuZhenPanelTest, TheScreenAnnouncesItsOpeningAndClosingOnceAndTakesItsSceneAlong) {
  int opened = 0, closed = 0;
  auto count = [](int& n) {
    // Both events carry a reference to the panel concerned. Panels of other types are not counted,
    // so another screen opening or closing cannot change the numbers.
    return CallBackFunctionWithObject::Named(nullptr, "count", [&n](const Payload& p) {
      const auto* shown = p.As<Engine::Ref<BasePanel>>();
      if (shown && dynamic_cast<BuZhenPanel*>(shown->Get())) ++n;
    });
  };
  // Held in named constants so that RemoveListener gets the same callbacks that were added.
  const CallBackFunctionWithObject onOpen = count(opened), onClose = count(closed);
  EventCenter::instance().AddListener(GameEventTypeDefine::PnOpen, onOpen);
  EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, onClose);
  Heroes(1);
  StoreFormation(1, {});
  ASSERT_NE(OpenFormation(), nullptr);
  EXPECT_EQ(opened, 1);
  CloseFormation();  // also waits until the formation scene is gone
  EXPECT_EQ(closed, 1);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnOpen, onOpen);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, onClose);
}

TEST_F(BuZhenPanelTest, TheBuffAndReplacementButtonsOpenTheirScreensAndTheSaveListSlides) {
  struct Case {
    // A pointer to the panel's button field, so one loop can press different buttons. Camp 0 marks
    // the replacement screen, for which no buffs are checked.
    Engine::Ref<Engine::GameObject> BuZhenPanel::*button;
    int32_t panelId;
    int32_t camp;
  };
  const Case cases[] = {
      {&BuZhenPanel::btnBuff1, PANEL_ID::TanSuoBuffPanel, 1},
      {&BuZhenPanel::btnBuff2, PANEL_ID::TanSuoBuffPanel, 2},
      {&BuZhenPanel::btnWeiMianZhanZhengTiHuan, PANEL_ID::WeiMianZhanBuZhenPanel, 0},
  };
  Heroes(1);
  StoreFormation(1, {{1, 2, 0}});
  ASSERT_NE(OpenForBattle(BattleTypeDefine::FUBEN, 1), nullptr);
  // The buff ids are written to a separate copy of the wolves' row. Both buff buttons must pass on
  // the same two ids, whichever camp they are for.
  panel->staticBattleEnemyVo = [] {
    auto row = std::make_shared<StaticBattleEnemyVo>(*Wolves({{2, 4}}));
    row->battleBuffIds = {41, 42};
    return row;
  }();
  // The groups are turned on by hand, so the test does not depend on whether this battle type
  // shows them.
  ShowObject(panel->groupBuff, true);
  ShowObject(panel->groupWeiMianZhan, true);
  for (const Case& c : cases) {
    FormationOpenedScreens().clear();
    ASSERT_TRUE(Click(c.button));
    ASSERT_TRUE(RunUntil([] { return !FormationOpenedScreens().empty(); }));
    EXPECT_EQ(FormationOpenedScreens()[0].panelId, c.panelId);
    EXPECT_EQ(FormationOpenedScreens()[0].camp, c.camp);
    if (c.camp) {
      EXPECT_EQ(FormationOpenedScreens()[0].enemyBuffs, (std::vector<int32_t>{41, 42}));
    }
    ui->Destroy(c.panelId);
    RunFrames(40);
  }
  // Opening the list swaps the single down button for two up buttons; either press of the pair is
  // meant to close it, and the second one is tried here.
  ASSERT_TRUE(Click(&BuZhenPanel::btnSaveDown));
  EXPECT_TRUE(panel->buZhenSaveList.Get()->open);
  EXPECT_TRUE(IsShown(panel->btnSaveUp1) && IsShown(panel->btnSaveUp2));
  EXPECT_FALSE(IsShown(panel->btnSaveDown));
  ASSERT_TRUE(Click(&BuZhenPanel::btnSaveUp2));
  EXPECT_FALSE(panel->buZhenSaveList.Get()->open);
  EXPECT_TRUE(IsShown(panel->btnSaveDown));
}

// A tutorial step of one guide running.
class RunningGuide final : public GuideCommonManagerBase {
 public:
  int32_t guideId = 12;
  bool HasCurrentStep() const override { return true; }
  StepState NowGuideStep() const override { return {guideId, 0}; }
};

TEST_F(BuZhenPanelTest, AForcedTutorialStepFillsTheFormationAndStartsWithoutConfirmsOrTheSkipFlag) {
  RunningGuide guide;
  // The seam is given the address of a local object, so it is cleared before the test returns.
  GuideSeam::Set(&guide);
  auto rows = std::make_shared<StaticGuideOpenPool>();
  StaticGuideOpenVo row;
  // The id must equal the guideId reported above, since that links the running step to its
  // forceGuide setting.
  row.id = 12, row.forceGuide = true;
  rows->datapool.push_back(row);
  StaticDataPool::instance->staticGuideOpenPool = rows;
  // The same flag that presses the start automatically in an ordinary opening. It is set here to
  // show that a forced step overrides it.
  Store::PlayerPrefs::SetInt("_0_SkipBuZhenBattleType1", 1);
  Heroes(3);
  StoreFormation(1, {{1, 2, 0}});
  ListenAsGoalGuide();
  BuZhenPanel* shown = OpenForBattle(BattleTypeDefine::FUBEN, 1);
  ASSERT_NE(shown, nullptr);
  // One hero was stored and three are owned, so two were added while the screen opened.
  EXPECT_EQ(formations().nowTempBuZhenVo->poses.size(), 3u) << "guide 12 fills the formation";
  EXPECT_TRUE(handedOver.empty()) << "the skip flag waits for a press during a forced step";
  EXPECT_TRUE(goalGuide.empty()) << "nor is a start reported to the goal guide";
  ASSERT_TRUE(Click(&BuZhenPanel::btnStart));
  EXPECT_EQ(Confirm(), nullptr) << "no skill is carried, yet nothing is asked";
  EXPECT_EQ(handedOver.size(), 1u);
  CloseFormation();
  Store::PlayerPrefs::DeleteAll();
  GuideSeam::Set(nullptr);
}
}  // namespace
}  // namespace Veyrun::Testing
