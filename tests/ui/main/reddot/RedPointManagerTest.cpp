// The red-dot state over the real bus and the models of a login filled through the inbound
// dispatch; the record rules the hero, exhibit and map passes ask come from the model seams'
// stand-ins where a case needs one to answer true.

#include <gtest/gtest.h>
#include "support/JsonInstances.h"
#include "tables/TableTestSupport.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IModelFactory.h"
#include "core/services/StandIns.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/ModelsFixture.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChenLiePinVo.h"
#include "models/economy/PayModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/services/IChenLiePinRedPoint.h"
#include "models/services/IHeroRedPointTool.h"
#include "models/services/ITanSuoRedPoint.h"
#include "platform/engine/time/Player.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

using Flag = RedPointManager::Flag;
using Flags = std::set<Flag>;

// Builds one hero per index: for {7}, "a" is 1007 and "b" is 7. The same 7 is what
// FormationMessage puts in a cell, and that shared number is how a case places a hero inside or
// outside a formation.
Json HeroMessage(const std::vector<int32_t>& indexes) {
  Json heroes = Json::array();
  for (int32_t index : indexes)
    heroes.push_back({{"a", 1000 + index}, {"b", index}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 0}, {"g", 0}});
  return {{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"heros", heroes}};
}

// Formation `index` with the heroes in its first cells.
Json FormationMessage(int32_t index, const std::vector<int32_t>& heroIndexes) {
  // The message always carries 20 cells: {3, 7} gives 3, 7 and then eighteen zeros. A list longer
  // than 20 would be cut at the loop bound.
  Json cells = Json::array();
  for (int32_t cell = 0; cell < 20; ++cell)
    cells.push_back(cell < static_cast<int32_t>(heroIndexes.size()) ? heroIndexes[cell] : 0);
  return {{"pd", Opcodes::RESPONSE_BUZHEN}, {"a", Json::array({{{"a", index}, {"b", cells}, {"c", {0, 0, 0}}}})}};
}

// Each case gets its own manager, installed on the start sequence's seam for the length of the
// case. Cases that install the real layer take it off the seam first.
class RedPointManagerTest : public ModelsTest {
 protected:
  // The base fixture is set up first and torn down last, so the seam is filled and emptied while
  // the base's surroundings are still in place.
  void SetUp() override {
    ModelsTest::SetUp();
    RedPointSeam::Set(&manager);
  }
  void TearDown() override {
    // The seam holds the address of a member of this fixture, so it has to be emptied here, before
    // the fixture object and its manager are destroyed.
    RedPointSeam::Set(nullptr);
    ModelsTest::TearDown();
  }
  // The logic server's message, through the inbound queue and one frame.
  void Send(const Json& message) {
    // The message is queued as text and nothing has been handled yet; the single step on the next
    // line dispatches it. Expectations placed right after Send rely on that frame having run the
    // model and the bus handlers.
    pool->AddServerData(message.dump());
    Engine::Player::Step(1.0 / 60.0);
  }
  void StartSequenceEnds() { Send({{"pd", Opcodes::RESPONSE_STARTPACKET_END}}); }
  // Counts are compared instead of values, because a recompute that arrives at the same value
  // leaves no other trace.
  std::map<Flag, uint64_t> WritesNow() const {
    std::map<Flag, uint64_t> writes;
    for (int32_t i = 0; i < RedPointManager::kFlagCount; ++i)
      writes[static_cast<Flag>(i)] = manager.Writes(static_cast<Flag>(i));
    return writes;
  }
  // The flags written since `before`, each with how many times.
  std::map<Flag, uint64_t> WrittenSince(const std::map<Flag, uint64_t>& before) const {
    // Flags with an unchanged count are left out, so comparing the result with an expected map
    // also catches flags that should not have been written. A count going from 4 to 5 appears as
    // 1. The lookup with at() relies on `before` coming from WritesNow, which fills in every flag.
    std::map<Flag, uint64_t> written;
    for (auto [flag, count] : WritesNow())
      if (count != before.at(flag)) written[flag] = count - before.at(flag);
    return written;
  }
  // Fetched from the pool at each use, so a case that calls pool->Init() halfway does not go on
  // with a pointer taken earlier.
  ModelSet* models() const { return pool->models.get(); }

  RedPointManager manager;
};

TEST_F(RedPointManagerTest, EveryFlagIsFalseUntilTheFirstLogin) {
  // This manager is never initialised or put on the seam, so it shows the bare starting values.
  RedPointManager fresh;
  for (int32_t i = 0; i < RedPointManager::kFlagCount; ++i)
    EXPECT_FALSE(fresh.Value(static_cast<Flag>(i))) << RedPointManager::FlagName(static_cast<Flag>(i));
  // SetUp has already put this manager on the seam; a count of zero shows that installing it
  // computes nothing by itself.
  EXPECT_EQ(manager.Writes(Flag::blEmail), 0u);
}

// What each code's handler recomputes, one row per registration.
struct Row {
  int32_t code;
  // A set, so the order in a row carries no meaning. The same flag may stand in several rows:
  // blRoleHero is in five of them.
  Flags flags;
};
// The table is built on the first call and lives until the process ends, so the returned reference
// stays valid. The test below visits only the codes listed here, so a new registration needs its
// own row and a higher expected row count.
const std::vector<Row>& Rows() {
  using F = Flag;
  static const std::vector<Row> rows = {
      {1096, {F::blShenQiTask}},
      {1025, {F::blRoleHero, F::blRoleHeroQingYi, F::blTuJianHero, F::blQunXingZanGe, F::blPVP, F::blWuXianBoss, F::blJiTan}},
      {1208, {F::blRoleSkill}},
      {1204, {F::blChenLiePin}},
      {1003, {F::blChenLiePin, F::blRoleSkill, F::blRoleHero, F::blZhaoMu, F::blPackage, F::blDaZao}},
      {1202, {F::blTanSuoProgress, F::blEverydayTask, F::blTanSuoDiYuMode}},
      {1201, {F::blTanSuoProgress, F::blTanSuoDiYuMode}},
      {1050, {F::blEmail}},
      {1001, {F::blRoleSkill, F::blRoleHero, F::blTuJianHero, F::blEverydayTask, F::blEveryDayFuBen, F::blTanSuoDiYuMode,
              F::blCaiCai, F::blZJWXBoss}},
      {1026, {F::blFriend}},
      {1073, {F::blTuJianHero}},
      {1212, {F::blRoleHeroQingYi}},
      {1047, {F::blBuZhen, F::blXueZhanBuZhen, F::blRoleHero, F::blRoleHeroQingYi}},
      {1214, {F::blShenGeShiLian}},
      {1213, {F::blQunXingZanGe}},
      {1054, {F::blQianDao, F::blShouChong, F::blQiYue, F::blLeiChong, F::blMeiRiChongZhi, F::blTeHuiRiChongZhi, F::blActive15}},
      {1038, {F::blQianDao30}},
      {1217, {F::blEverydayTask}},
      {1221, {F::blShenHuaShiLian}},
      {1085, {F::blChengJiu, F::blWeiJieTarget}},
      {1140, {F::blActive30}},
      {1100, {F::blXueZhanBuZhen, F::blXueZhan}},
      {1101, {F::blXueZhanBiWu}},
      {1102, {F::blXueZhanEmail}},
      {1209, {F::blShenYuanCanZhan, F::blShenYuanEveryday}},
      {1222, {F::blWuJinTask}},
      {1012, {F::blPVP}},
      {1216, {F::blEveryDayFuBen}},
      {1219, {F::blXianDingZhaoMu, F::blXianDingZhaoMuZhuanJi, F::blXianDingZhaoMuShop}},
      {1220, {F::blXianDingZhaoMu2, F::blXianDingZhaoMuZhuanJi2, F::blXianDingZhaoMuShop2}},
      {1223, {F::blXianShiDaZao, F::blXianShiDaZaoZhuanJi, F::blXianShiDaZaoShop}},
      {100164, {F::blMobileAD}},
      {1052, {F::blXianDingZhaoMuShop, F::blXianDingZhaoMuShop2, F::blXianShiDaZaoShop}},
      {1008, {F::blXianDingZhaoMu, F::blXianDingZhaoMuZhuanJi, F::blXianDingZhaoMu2, F::blXianDingZhaoMuZhuanJi2,
              F::blXianShiDaZao, F::blXianShiDaZaoZhuanJi, F::blXianDingZhaoMuShop, F::blXianDingZhaoMuShop2,
              F::blXianShiDaZaoShop}},
      {1017, {F::blWuXianBoss}},
      {1142, {F::blCaiCai}},
      {1018, {F::blZJWXBoss}},
      {1133, {F::blWeiMianZhanBiWu}},
      {1134, {F::blWeiMianZhanBiWu, F::blWeiMianZhanBaoMing, F::blWeiMianZhanDailyReward, F::blWeiMianZhanDuanWeiReward}},
      {1132, {F::blWeiMianZhanEmail}},
      {1019, {F::blJiTan}},
      {1225, {F::blZhanLing, F::blZhanLingTask}},
      {1129, {F::blShuangMianBoss}},
      {1130, {F::blShuangMianBoss}},
      {100170, {F::blChengHao}},
      {100171, {F::blShouLingZhan}},
      {1146, {F::blShouLingZhanBoss}},
      {1147, {F::blShouLingZhan}},
      {1149, {F::blShouLingZhanEmail}},
      {1082, {F::blActive15}},
      {1228, {F::blBaoShi, F::blRoleHero}},
      {1227, {F::blWuJinJinJie}},
  };
  return rows;
}

// A first login and three reconnections in the main scene: each code still runs its handler
// once, and that handler writes exactly its row's flags, each once.
TEST_F(RedPointManagerTest, AfterThreeReconnectionsEachCodeRecomputesOnlyItsRowOnce) {
  ASSERT_EQ(Rows().size(), 52u);
  std::map<int32_t, size_t> before;
  // Other listeners may already sit on these codes, so the counts are taken before the first login
  // and the test later asks for exactly one more.
  for (const Row& row : Rows()) before[row.code] = EventCenter::instance().ListenerCount(row.code);
  // The bus is not cleared between these four start sequences, so only the first may add
  // listeners, while all four recompute.
  for (int login = 0; login < 4; ++login) StartSequenceEnds();
  EXPECT_EQ(manager.Writes(Flag::blEmail), 4u) << "every start sequence recomputes every flag";

  for (const Row& row : Rows()) {
    // Registering again on each login would give four more listeners here instead of one.
    EXPECT_EQ(EventCenter::instance().ListenerCount(row.code), before[row.code] + 1) << row.code;
    // The snapshot is taken anew for each row; otherwise flags written by earlier rows would be
    // counted against this one.
    auto writes = WritesNow();
    // The event is raised straight on the bus without a message, so no model is filled and only
    // the handlers' own writes are counted.
    EventCenter::instance().CallEvent(row.code);
    std::map<Flag, uint64_t> expected;
    for (Flag flag : row.flags) expected[flag] = 1;
    // Comparing whole maps fails on a missing flag, on an extra one and on a flag written twice.
    EXPECT_EQ(WrittenSince(writes), expected) << "code " << row.code;
  }
  // The special-offer screen's week and month dots have no rule: nothing ever writes them.
  EXPECT_EQ(manager.Writes(Flag::blTeHuiZhouChongZhi), 0u);
  // Still zero after four start sequences and one call of each listed code: these two are the
  // exception to the message above about every flag being recomputed.
  EXPECT_EQ(manager.Writes(Flag::blTeHuiYueChongZhi), 0u);
  EXPECT_FALSE(manager.blTeHuiZhouChongZhi);
  EXPECT_FALSE(manager.blTeHuiYueChongZhi);
}

// The same manager object lives through the clearing, so a mark in it saying that it has
// registered once would not be enough: the listener count would stay at 0 after the second login.
TEST_F(RedPointManagerTest, ALogoutClearingTheBusLetsTheNextLoginRegisterAgain) {
  StartSequenceEnds();
  EventCenter::instance().Clear();
  // Clear removes everyone's listeners, so the count further down can be the absolute 1. Of the
  // two start sequences in between, the first registers and the second must add nothing.
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL), 0u);
  StartSequenceEnds();
  StartSequenceEnds();
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL), 1u);
  auto writes = WritesNow();
  Send({{"pd", Opcodes::RESPONSE_QIANDAO}, {"a", 1}, {"b", 0}});
  EXPECT_EQ(WrittenSince(writes), (std::map<Flag, uint64_t>{{Flag::blQianDao30, 1}}));
}

// A screen registered after the start sequence reads, in its own handler of the same code, the
// value the manager has just recomputed.
TEST_F(RedPointManagerTest, TheManagersHandlerRunsBeforeAScreensOnTheSameCode) {
  models()->payModel->ifOpen30QianDao = true;
  // Signed already, so the start sequence computes false although the sign-in is open. The later
  // message with "b" at 0 is then the only thing that can turn the flag on.
  Send({{"pd", Opcodes::RESPONSE_QIANDAO}, {"a", 1}, {"b", 1}});
  StartSequenceEnds();
  // Without a false starting value, the true seen by the screen would prove nothing about the
  // order of the handlers.
  ASSERT_FALSE(manager.blQianDao30);
  std::vector<bool> seen;
  EventCenter::instance().AddListener(
      Opcodes::RESPONSE_QIANDAO,
      CallBackFunctionWithObject::Named(nullptr, "screen", [&](const Payload&) { seen.push_back(manager.blQianDao30); }));
  Send({{"pd", Opcodes::RESPONSE_QIANDAO}, {"a", 2}, {"b", 0}});
  // One entry means that the screen's handler ran once. Had it run ahead of the manager's, it
  // would have recorded the old false.
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(RedPointManagerTest, TheThirtyDaySignInShowsOnlyWhileOpen) {
  struct Case {
    bool open;
    int signedToday;
    bool expected;
  };
  StartSequenceEnds();
  // The one true case stands between false ones, so the flag has to rise and then fall again; a
  // value that sticks would fail the third case.
  for (const Case& c : {Case{false, 0, false}, Case{true, 0, true}, Case{true, 1, false}, Case{false, 1, false}}) {
    // The model is changed before the send because the flag is recomputed while the message is
    // handled; a change made afterwards would not show until the next recompute.
    models()->payModel->ifOpen30QianDao = c.open;
    Send({{"pd", Opcodes::RESPONSE_QIANDAO}, {"a", 3}, {"b", c.signedToday}});
    EXPECT_EQ(manager.blQianDao30, c.expected) << "open " << c.open << ", signed " << c.signedToday;
  }
}

// Inside the default main formation any growth dot counts; outside it only the star dot.
TEST_F(RedPointManagerTest, AHeroCountsForTheHeroTabByItsDotsAndTheDefaultFormation) {
  ModelServices::HeroRedPointToolStandIn rules;
  // The seam points at a local object, so it is emptied again at the end of the test, before
  // `rules` goes out of scope.
  ModelServices::HeroRedPointToolSeam::Set(&rules);
  StartSequenceEnds();
  for (const char* rule : {"HeroWeiJie", "HeroStar", "HeroShenQiUp", "HeroShenHua", "HeroEquip", "HeroShouHuXing", "BaoShi"}) {
    // One rule answers true per pass, so each result can be put down to that rule alone.
    rules.on = {rule};
    const int32_t defaultIndex = models()->buZhenModel->defaultMainIndex;
    // This also undoes the previous pass, which left hero 7 in the default formation. Hero 7 now
    // stands only in the neighbouring formation, and it is the only hero the account holds.
    Send(FormationMessage(defaultIndex, {3}));
    Send(FormationMessage(defaultIndex + 1, {7}));
    Send(HeroMessage({7}));
    EXPECT_EQ(manager.blRoleHero, std::string(rule) == "HeroStar") << rule << " outside the formation";
    // Only the formation changes here, so this response must recompute the hero tab too. For
    // HeroStar the flag was already true; for the other six rules it turns from false to true.
    Send(FormationMessage(defaultIndex, {3, 7}));
    EXPECT_TRUE(manager.blRoleHero) << rule << " in the formation";
  }
  ModelServices::HeroRedPointToolSeam::Set(nullptr);
}

TEST_F(RedPointManagerTest, TheGemResponseAsksOnlyTheGemRule) {
  ModelServices::HeroRedPointToolStandIn rules;
  ModelServices::HeroRedPointToolSeam::Set(&rules);
  StartSequenceEnds();
  Send(FormationMessage(models()->buZhenModel->defaultMainIndex, {7}));
  Send(HeroMessage({7}));
  EXPECT_FALSE(manager.blRoleHero);
  // Switching the rules on recomputes nothing. HeroEquip is on as well, so if the gem response
  // asked it, both the call list and the stored equipTip would show it.
  rules.on = {"BaoShi", "HeroEquip"};
  // Drops the calls made by the start sequence and the two sends, leaving only those of the gem
  // response.
  rules.calls.clear();
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_BAOSHI);
  EXPECT_EQ(rules.calls, std::vector<std::string>{"BaoShi"});
  EXPECT_TRUE(manager.blRoleHero);
  EXPECT_FALSE(models()->heroModel->heros.front()->equipTip) << "the other growth flags are read as stored";
  ModelServices::HeroRedPointToolSeam::Set(nullptr);
}

// 1204 refreshes the exhibits' tips up to the first dot (the model refreshed those it carried);
// 1003 refreshes every one, then the same stopping pass.
TEST_F(RedPointManagerTest, ExhibitTipsRefreshUpToTheFirstDotOn1204AndAllOn1003) {
  ModelServices::ChenLiePinRedPointStandIn& rule = ModelServices::ChenLiePinRedPointSeam::standIn();
  rule.Reset();
  StartSequenceEnds();
  auto& exhibits = models()->chenLiePinModel->chenliepin;
  for (int32_t id : {1, 2, 3}) {
    exhibits.push_back(std::make_shared<ChenLiePinVo>());
    exhibits.back()->id = id;
  }
  rule.tipIds = {2, 3};
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHENLIEPIN);
  // Exhibit 1 has no dot, exhibit 2 has one and ends the pass, so 3 is never asked although its
  // rule would answer true.
  EXPECT_EQ(rule.asked, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(manager.blChenLiePin);
  EXPECT_FALSE(exhibits[2]->tip) << "past the first dot a tip is kept";

  rule.asked.clear();
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_PACKAGE);
  // Five questions: 1, 2, 3 from the full refresh, then 1, 2 from the pass that stops at the first
  // dot. Exhibit 3 can only have got its tip from the full refresh.
  EXPECT_EQ(rule.asked, (std::vector<int32_t>{1, 2, 3, 1, 2}));
  EXPECT_TRUE(exhibits[2]->tip);

  rule.tipIds = {};
  rule.asked.clear();
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_INFO);
  // A single full pass, with no stopping pass after it. Exhibit 2 loses its tip, yet the flag
  // keeps the true it got from the package response.
  EXPECT_EQ(rule.asked, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(exhibits[1]->tip);
  EXPECT_TRUE(manager.blChenLiePin) << "the role response sets the tips and leaves the flag";
  rule.Reset();
}

// A refused response raises no event, so nothing is recomputed; one with a skipped element is
// applied and recomputes from what the model holds.
TEST_F(RedPointManagerTest, ARefusedResponseRecomputesNothingAndAPartlyReadOneRecomputes) {
  ModelServices::HeroRedPointToolStandIn rules;
  // The star dot counts outside the default formation too, so this case needs no formation
  // message.
  rules.on = {"HeroStar"};
  ModelServices::HeroRedPointToolSeam::Set(&rules);
  StartSequenceEnds();
  auto writes = WritesNow();
  Json unreadCode = HeroMessage({7});
  // The code is text instead of a number, and the next message is an array instead of an object.
  // Neither may reach the handlers.
  unreadCode["pd"] = "1025";
  Send(unreadCode);
  Send(Json::array({1025, HeroMessage({7})}));
  EXPECT_TRUE(WrittenSince(writes).empty());
  EXPECT_FALSE(manager.blRoleHero);

  Json partly = HeroMessage({7});
  // The text element is skipped while hero 7 before it is kept: the model ends with one hero and
  // the flag is written once.
  partly["heros"].push_back("not a hero");
  Send(partly);
  EXPECT_EQ(WrittenSince(writes).at(Flag::blRoleHero), 1u);
  EXPECT_TRUE(manager.blRoleHero);
  ASSERT_EQ(models()->heroModel->heros.size(), 1u);
  ModelServices::HeroRedPointToolSeam::Set(nullptr);
}

// The flags are the previous account's until the next start sequence, then the new account's:
// the same as a manager that never saw the first account.
TEST_F(RedPointManagerTest, AfterALogoutAndAnotherLoginEveryFlagIsTheNewAccounts) {
  ModelServices::HeroRedPointToolStandIn rules;
  rules.on = {"HeroStar"};
  ModelServices::HeroRedPointToolSeam::Set(&rules);
  models()->payModel->ifOpen30QianDao = true;
  Send({{"pd", Opcodes::RESPONSE_QIANDAO}, {"a", 1}, {"b", 0}});
  Send(HeroMessage({7}));
  StartSequenceEnds();
  ASSERT_TRUE(manager.blRoleHero);
  ASSERT_TRUE(manager.blQianDao30);

  // These two calls stand for the logout: listeners go first, then the models are set up anew.
  // Neither writes a flag, so the old account's values remain readable.
  EventCenter::instance().Clear();
  pool->Init();
  EXPECT_TRUE(manager.blRoleHero) << "logout keeps the flags";
  // The manager has no listeners at this point, so the message only fills the model; the start
  // sequence that follows does the computing. The second account gets no hero message, so the hero
  // dot must go out.
  Send({{"pd", Opcodes::RESPONSE_QIANDAO}, {"a", 1}, {"b", 1}});
  StartSequenceEnds();
  EXPECT_FALSE(manager.blRoleHero);
  EXPECT_FALSE(manager.blQianDao30);
  RedPointManager fresh;
  // Computed from the same models by a manager with no past, so a flag left over from the first
  // account shows up as a difference in the loop.
  fresh.Init();
  for (int32_t i = 0; i < RedPointManager::kFlagCount; ++i)
    EXPECT_EQ(manager.Value(static_cast<Flag>(i)), fresh.Value(static_cast<Flag>(i)))
        << RedPointManager::FlagName(static_cast<Flag>(i));
  ModelServices::HeroRedPointToolSeam::Set(nullptr);
}

// With the layer's own rules: a hero at level 11 whose one dot is a weapon step (a stone in the
// bag), its clothes capped and no other growth table loaded.
TEST_F(RedPointManagerTest, WithTheLayersRulesAnEquipmentStepCountsOnlyInTheDefaultFormation) {
  constexpr int32_t kHero = 1001, kWeapon = 900, kClothes = 901, kStone = 701;
  // The fixture's manager has to leave the seam before the install, so that the start sequence
  // reaches the layer's own state.
  RedPointSeam::Set(nullptr);
  InstallScope layer = UiMain::Install();
  RedPointManager& state = RedPointManager::Instance();
  // The case brings its own static tables and requires that no other pool is live before it
  // creates them.
  ASSERT_EQ(StaticDataPool::instance, nullptr);
  auto tables = std::make_unique<StaticDataPool>();
  StaticDataPool* store = tables.get();
  auto heroes = std::make_shared<StaticHeroPool>();
  StaticHeroVo row;
  row.id = kHero, row.color = 3, row.wuqiId = kWeapon, row.yifuId = kClothes, row.maxLevel = 200;
  heroes->datapool.push_back(row);
  store->staticHeroPool = heroes;
  // Eight rows, levels 0 to 3 for each of the two pieces; the first reads
  // 900,0,0,0,0,5|701|1,icon,desc,w,,0. Both pieces get the same levels and the same stone, so the
  // difference between them lies in the hero's data.
  std::string equipRows;
  for (int32_t id : {kWeapon, kClothes})
    for (int32_t lv = 0; lv <= 3; ++lv)
      equipRows += std::to_string(id) + "," + std::to_string(lv) + ",0,0,0,5|" + std::to_string(kStone) + "|1,icon,desc,w,,0\r\n";
  Tables::TableReport report("Config/HeroEquip");
  store->staticEquipPool = Tables::Testing::LoadPool<StaticEquipPool>(equipRows, report);
  // A row that failed to load would otherwise surface later as a missing dot, far from its cause.
  ASSERT_TRUE(report.empty()) << Tables::Testing::Describe(report);

  const int32_t defaultIndex = models()->buZhenModel->defaultMainIndex;
  Send(FormationMessage(defaultIndex, {3}));
  Send({{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", Json::array({{{"a", kStone}, {"b", kStone}, {"c", 1}}})}});
  Json hero = {{"a", kHero}, {"b", 7}, {"c", 11}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}, {"h", 3}, {"i", 0}};
  Send({{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO}, {"heros", Json::array({hero})}});
  StartSequenceEnds();
  // Checked first so that the false flag below comes from the formation and not from a dot that
  // was never lit. The star tip must be off for the same reason: it would count outside the
  // formation as well.
  ASSERT_TRUE(models()->heroModel->heros.front()->equipTip);
  EXPECT_FALSE(models()->heroModel->heros.front()->starTip);
  EXPECT_FALSE(state.blRoleHero) << "outside the default formation";
  Send(FormationMessage(defaultIndex, {3, 7}));
  EXPECT_TRUE(state.blRoleHero) << "placed in it";
}

// The main-screen install puts the real state on the start sequence's seam and the red-dot rules
// on the model seams; ending it puts the stand-ins back.
TEST_F(RedPointManagerTest, TheStartSequenceReachesTheInstalledStateAndAfterItsEndTheStandIn) {
  RedPointSeam::Set(nullptr);
  auto& standIn = RedPointSeam::standIn();
  standIn = StandIns::RedPointManager();
  {
    InstallScope layer = UiMain::Install();
    EXPECT_EQ(RedPointSeam::Current(), &RedPointManager::Instance());
    EXPECT_TRUE(ModelServices::HeroRedPointToolSeam::Installed());
    EXPECT_TRUE(ModelServices::ChenLiePinRedPointSeam::Installed());
    EXPECT_TRUE(ModelServices::TanSuoRedPointSeam::Installed());
    // The installed state is one shared instance that earlier cases may have written to, so the
    // counts are compared with a value taken now instead of with zero.
    const uint64_t before = RedPointManager::Instance().Writes(Flag::blEmail);
    const size_t listeners = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL);
    StartSequenceEnds();
    EXPECT_EQ(RedPointManager::Instance().Writes(Flag::blEmail), before + 1);
    EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL), listeners + 1);
    EXPECT_EQ(standIn.registrations, 0);
  }
  EXPECT_FALSE(RedPointSeam::Installed());
  EXPECT_FALSE(ModelServices::HeroRedPointToolSeam::Installed());
  EXPECT_FALSE(ModelServices::ChenLiePinRedPointSeam::Installed());
  EXPECT_FALSE(ModelServices::TanSuoRedPointSeam::Installed());
  const uint64_t before = RedPointManager::Instance().Writes(Flag::blEmail);
  StartSequenceEnds();
  EXPECT_EQ(standIn.registrations, 1);
  EXPECT_EQ(RedPointManager::Instance().Writes(Flag::blEmail), before);
}

}  // namespace
}  // namespace Veyrun::Testing
