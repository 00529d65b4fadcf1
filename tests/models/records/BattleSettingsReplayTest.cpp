/*
 * Checks the battle settings kept on the device, the replay record with its text form, and the
 * best records of a stage. A shared fixture boots the client with the real models, a server and an
 * account name; messages go either through the state root, as in play, or straight to a model.
 * Much of the checking concerns input that is only partly readable: which fields apply, which keep
 * their value, which fall to a default, and what is logged. Several tests first set fields to
 * values they do not expect, so that an untouched field is noticed.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/StaticServerListVo.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/formation/BattlePlayModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleInfoVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/records/BestDataModel.h"
#include "models/services/IReplayFighters.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

constexpr int32_t kServerId = 12;

// Shared setup for the tests below. The model layer is installed before Boot so that the data pool
// comes up with its models. The account name and server id set here together form the storage key
// of the battle settings.
class BattleModelsTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    Boot();
    pool = main->dataPool.get();
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = kServerId;
    main->serverVo = server;
    main->loginName = "acc1";
  }
  void TearDown() override {
    // A test may have installed a factory that lives on its own stack, so the seam is cleared
    // before the rest is torn down.
    ModelServices::ReplayFightersSeam::Set(nullptr);
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    // The model layer ends last, after the base fixture has torn down what was booted on top of
    // it.
    modelLayer.End();
  }
  // Sends the message through the state root; true when its event was raised.
  bool Dispatch(const Json& message) {
    bool raised = false;
    int32_t code = message["pd"];
    EventCenter::instance().AddListener(
        code, CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload&) { raised = true; }));
    // The message is handed to the pool and one frame is stepped, so that it has been handled
    // before the result is read.
    pool->AddServerData(message.dump());
    Engine::Player::Step(1.0 / 60.0);
    // The listener refers to the local flag, so it must be gone before this function returns.
    EventCenter::instance().Clear();
    return raised;
  }

  // Borrowed from main, which owns the pool.
  DataPool* pool = nullptr;
  InstallScope modelLayer;
};

// ---- Battle play settings ----

using BattlePlayModelTest = BattleModelsTest;

TEST_F(BattlePlayModelTest, StoredSettingsApplyOnlyOnceTheTaskIsFinished) {
  struct Case {
    const char* label;
    bool taskFinished;
    const char* stored;
    bool autoPlay;
    float pve;
    float pvp;
  };
  // Fewer than three fields discard the whole entry: "1|2" leaves auto play off and both speeds at
  // 1. With three or more, every field is judged alone: "1|nan|2" turns auto play on, sets the bad
  // PVE speed to 1 and still takes 2 for PVP.
  const Case cases[] = {
      {"three fields, a zero speed", true, "1|2|0", true, 2, 1},
      {"two fields", true, "1|2", false, 1, 1},
      {"nothing stored", true, "", false, 1, 1},
      {"task not finished", false, "1|2|3", false, 1, 1},
      {"extra fields ignored", true, "0|0.5|1.5|9", false, 0.5f, 1.5f},
      {"speeds that are no number", true, "1|fast|", true, 1, 1},
      {"negative and non-finite speeds", true, "1|-2|1e999", true, 1, 1},
      {"not-a-number speed", true, "1|nan|2", true, 1, 2},
  };
  // Spelled out by hand, giving "acc112ZiDongAndSpeed", so that the test does not lean on the
  // model's own StorageKey.
  const std::string key = std::string("acc1") + std::to_string(kServerId) + "ZiDongAndSpeed";
  for (const Case& c : cases) {
    // Task 11000004 is the one that unlocks the stored settings; task 5 shows that having finished
    // some other task is not enough.
    pool->models->tanSuoModel->finishedTaskIds =
        c.taskFinished ? std::vector<int32_t>{5, 11000004} : std::vector<int32_t>{5};
    localStorage::setItem(key, c.stored);
    BattlePlayModel model;
    // What the battle screen set before the first battle does not survive the first consult.
    model.ifPVEZiDong = !c.autoPlay;
    // No case expects a speed of 7, so a speed left alone would fail the checks below.
    model.battleSpeedPVE = 7;
    model.battleSpeedPVP = 7;
    model.UpdateJiaSuBeiShu(false, false);
    // The flag is set even when nothing was stored or the task is unfinished: the consult counts
    // as done whatever it found.
    EXPECT_TRUE(model.ifHaveRem) << c.label;
    EXPECT_EQ(model.ifPVEZiDong, c.autoPlay) << c.label;
    EXPECT_EQ(model.battleSpeedPVE, c.pve) << c.label;
    EXPECT_EQ(model.battleSpeedPVP, c.pvp) << c.label;
  }
}

TEST_F(BattlePlayModelTest, TheDeviceIsReadOncePerLogin) {
  pool->models->tanSuoModel->finishedTaskIds = {11000004};
  localStorage::setItem(BattlePlayModel::StorageKey(), "1|2|3");
  BattlePlayModel& model = *pool->models->battlePlayModel;
  model.UpdateJiaSuBeiShu(true, true);
  // The stored text changes behind the model's back. The next consult must still answer from the
  // first read, "1|2|3".
  localStorage::setItem(BattlePlayModel::StorageKey(), "0|4|4");
  model.UpdateJiaSuBeiShu(false, true);
  EXPECT_TRUE(model.ifPVEZiDong);
  EXPECT_EQ(model.battleSpeedPVE, 2.0f);
  EXPECT_EQ(model.battleSpeedPVP, 3.0f);

  // A fresh model has not consulted the device yet, so it picks up "0|4|4".
  BattlePlayModel afterLogout;
  afterLogout.UpdateJiaSuBeiShu(false, false);
  EXPECT_FALSE(afterLogout.ifPVEZiDong);
  EXPECT_EQ(afterLogout.battleSpeedPVE, 4.0f);
}

TEST_F(BattlePlayModelTest, SavedSettingsKeepTheStoredFormAndReadBack) {
  pool->models->tanSuoModel->finishedTaskIds = {11000004};
  BattlePlayModel model;
  model.ifPVEZiDong = true;
  model.battleSpeedPVE = 2;
  model.battleSpeedPVP = 1.5f;
  model.SaveItemSting();
  // A whole speed is written without decimals, so 2 is stored as "2" and not as "2.0".
  EXPECT_EQ(localStorage::getItem("acc112ZiDongAndSpeed"), "1|2|1.5");

  // The key runs name and id together: this other account reads the same settings.
  main->loginName = "acc11";
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 2;
  main->serverVo = server;
  BattlePlayModel other;
  other.UpdateJiaSuBeiShu(false, false);
  EXPECT_TRUE(other.ifPVEZiDong);
  EXPECT_EQ(other.battleSpeedPVE, 2.0f);
  EXPECT_EQ(other.battleSpeedPVP, 1.5f);
}

TEST_F(BattlePlayModelTest, WithoutAServerNothingIsStoredAndDefaultsApply) {
  pool->models->tanSuoModel->finishedTaskIds = {11000004};
  // Without a server there is no id to build the key from, so both the save and the read are
  // turned down and logged.
  main->serverVo = nullptr;
  Engine::LogRecorder logs;
  BattlePlayModel model;
  model.ifPVEZiDong = true;
  model.SaveItemSting();
  model.UpdateJiaSuBeiShu(false, false);
  // The value set before the save is back at its default: the consult resets the settings even
  // when it cannot read any.
  EXPECT_FALSE(model.ifPVEZiDong);
  EXPECT_TRUE(logs.Contains("BattlePlayModel.SaveItemSting"));
  EXPECT_TRUE(logs.Contains("BattlePlayModel.UpdateJiaSuBeiShu"));
}

TEST_F(BattlePlayModelTest, BattlesAreNumberedFrom101) {
  BattlePlayModel& model = *pool->models->battlePlayModel;
  EXPECT_EQ(model.NextUseIndex(), 101);
  EXPECT_EQ(model.NextUseIndex(), 102);
  // The field holds the number last handed out, not the next one.
  EXPECT_EQ(model.nowUseIndex, 102);
}

// ---- Replays ----

Json Assist(int32_t templateId, int32_t index) {
  // Going through HeroVo's own writer gives the assist the same keys and key order the record will
  // write, which the exact text comparison in the 1011 test relies on.
  HeroVo hero;
  hero.templateId = templateId;
  hero.index = index;
  hero.level = 20;
  hero.xing = 3;
  hero.zhanli = 4321;
  return hero.GetJsonData();
}

// A fighter in whatever form the battle writes: nested values, reals and large integers.
Json Fighter(int32_t id) {
  // The keys are deliberately not in alphabetical order, and the large integer is 2^53 + 1, which
  // a double cannot hold. Sorting the keys or passing the number through a double would therefore
  // change the dumped text.
  return Json::parse(R"({"z":1,"id":)" + std::to_string(id) +
                     R"(,"hp":1234.5,"spd":0.1,"big":9007199254740993,"buffs":[{"k":3,"v":[1,2.25]}],"a":"x"})");
}

Json Side(const std::string& name, bool withAssists) {
  Json side = Json::object();
  side["a"] = 30001;
  side["b"] = name;
  side["c"] = 55;
  side["d"] = "r-" + name;
  side["e"] = 98765;
  side["f"] = {0, 6, 12};
  side["g"] = {Fighter(1), Fighter(2)};
  side["h"] = Json::array({{{"a", 60001}, {"b", 3}}, {{"a", 60002}, {"b", 0}}});
  // The explicit array keeps a single assist a list of one.
  if (withAssists) side["i"] = Json::array({Assist(101, 7)});
  // Json{4} is the array [4], not the number 4.
  side["j"] = withAssists ? Json{4} : Json::array();
  side["k"] = 12;
  side["l"] = 2700;
  side["m"] = 40;
  return side;
}

Json Replay(bool assistsA = true) {
  Json replay = Json::object();
  replay["pd"] = 1011;
  replay["a"] = 7;
  // Close to the top of the signed 32-bit range, which ends at 2147483647, so a seed that lost
  // digits on the way would be noticed.
  replay["b"] = 2147480000;
  replay["c"] = 2;
  replay["d"] = Side("A", assistsA);
  replay["e"] = 0.125;
  // Side B never has assists, so a replay covers the empty case even when side A has them.
  replay["f"] = Side("B", false);
  replay["g"] = 0.3;
  replay["h"] = "1|1001|5";
  replay["i"] = "";
  replay["j"] = 321;
  replay["n"] = "round 1\nround 2";
  return replay;
}

// Returns the names in iteration order, so comparing with a list checks the order of the keys as
// well as their presence.
std::vector<std::string> Keys(const Json& obj) {
  std::vector<std::string> keys;
  for (auto it = obj.begin(); it != obj.end(); ++it) keys.push_back(it.key());
  return keys;
}

using BattleVideoModelTest = BattleModelsTest;

TEST_F(BattleVideoModelTest, Response1011FillsTheWholeRecordAndKeepsFightersAsSent) {
  BattleVideoModel& model = *pool->models->battleVideoModel;
  // Both flags start opposite to what a 1011 response must leave behind.
  model.loaded = false;
  model.end = true;
  const Json replay = Replay();
  ASSERT_TRUE(Dispatch(replay));

  EXPECT_TRUE(model.loaded);
  EXPECT_FALSE(model.end);
  EXPECT_EQ(model.battleType, 7);
  EXPECT_EQ(model.seed, 2147480000);
  EXPECT_EQ(model.winCamp, 2);
  EXPECT_EQ(model.roleVo_A_Debuff, 0.125);
  EXPECT_EQ(model.roleVo_B_Debuff, 0.3);
  EXPECT_EQ(model.A_dropData, "1|1001|5");
  EXPECT_EQ(model.surplusFrame, 321);
  EXPECT_EQ(model.logData, "round 1\nround 2");
  ASSERT_TRUE(model.roleVo_A && model.roleVo_B);
  const BatVideoRoleVo& a = *model.roleVo_A;
  EXPECT_EQ(a.roleName, "A");
  EXPECT_EQ(a.roleId, "r-A");
  EXPECT_EQ(a.poses, (std::vector<int32_t>{0, 6, 12}));
  ASSERT_EQ(a.heros.size(), 2u);
  // Comparing the dumped text checks key order and number formatting too, not just equal values.
  EXPECT_EQ(a.heros[1]->GetJsonData().dump(), Fighter(2).dump());
  ASSERT_EQ(a.skills.size(), 2u);
  EXPECT_EQ(a.skills[1].templateId, 60002);
  ASSERT_EQ(a.zhuZhanheros.size(), 1u);
  EXPECT_EQ(a.zhuZhanheros[0]->templateId, 101);
  EXPECT_EQ(a.zhuZhanheros[0]->camp, 1);
  EXPECT_EQ(a.zhuZhanIndexs, (std::vector<int32_t>{4}));
  EXPECT_EQ(a.suoTotalBattleTime, 2700);
  EXPECT_EQ(a.chuShiNuQi, 40);
  // Reading a side without assists leaves the list empty; the default assists come in only when a
  // side is written.
  EXPECT_TRUE(model.roleVo_B->zhuZhanheros.empty());
  // The side record writes back what it read, key for key.
  Json sideA = replay["d"];
  // Side A brought its own assists, so no defaults are added and the texts can match exactly.
  EXPECT_EQ(a.GetJsonData().dump(), sideA.dump());
}

TEST_F(BattleVideoModelTest, Response1016RefreshesOnlyTheResult) {
  BattleVideoModel& model = *pool->models->battleVideoModel;
  ASSERT_TRUE(Dispatch(Replay()));
  // Kept to prove afterwards that the model still holds the very same side object, not a rebuilt
  // one.
  const std::shared_ptr<BatVideoRoleVo> sideA = model.roleVo_A;
  model.loaded = false;
  model.end = true;
  // The keys of the sides and their debuffs, d to g, are absent, and what the model holds for them
  // must survive.
  const Json reward = {{"pd", 1016},    {"a", 9},       {"b", 5},  {"c", 1},
                       {"h", "3|0|50"}, {"i", "1|0|9"}, {"j", 12}, {"n", "log"}};
  ASSERT_TRUE(model.UpdateReward(reward));
  EXPECT_EQ(model.battleType, 9);
  EXPECT_EQ(model.winCamp, 1);
  EXPECT_EQ(model.B_dropData, "1|0|9");
  EXPECT_EQ(model.logData, "log");
  EXPECT_EQ(model.roleVo_A, sideA);
  EXPECT_EQ(model.roleVo_A_Debuff, 0.125);
  // Unlike a 1011 response, this one leaves both flags as they were.
  EXPECT_FALSE(model.loaded);
  EXPECT_TRUE(model.end);
}

TEST_F(BattleVideoModelTest, ReplayTextKeepsItsKeyOrderAndRoundTrips) {
  BattleVideoModel source;
  ASSERT_TRUE(source.UpdateResult(Replay()));
  source.isUseSkill = true;
  // Frames and skills are read as pairs, so both lists need the same length to survive the round
  // trip.
  source.frames = {90, 450};
  source.skills = {60001, 60002};
  const std::string text = source.GetStrByVideoModel();
  const Json written = Json::parse(text);
  // The order is part of the stored form: the request fields come first, and a1, b1 and c1 stand
  // between e and f.
  EXPECT_EQ(Keys(written), (std::vector<std::string>{"requestRoleId",
                                                     "requestBattleId",
                                                     "requestSystem",
                                                     "mapDataId",
                                                     "hadLoseBossGuan",
                                                     "allloseHp",
                                                     "a",
                                                     "b",
                                                     "c",
                                                     "d",
                                                     "e",
                                                     "a1",
                                                     "b1",
                                                     "c1",
                                                     "f",
                                                     "g",
                                                     "h",
                                                     "i",
                                                     "j",
                                                     "n"}));
  // The test never sets the request fields, so these are values the model supplies itself. The
  // role id is text while the system is a number.
  EXPECT_EQ(written["requestRoleId"], "1111");
  EXPECT_EQ(written["requestSystem"], 1002);

  BattleVideoModel copy;
  ASSERT_TRUE(copy.UpdateByIntStr(text));
  // The copy writes the same text although its side B now really holds two assists, because the
  // source had already written the defaults in their place.
  EXPECT_EQ(copy.GetStrByVideoModel(), text);
  EXPECT_EQ(copy.seed, source.seed);
  EXPECT_EQ(copy.roleVo_B_Debuff, 0.3);
  EXPECT_TRUE(copy.isUseSkill);
  EXPECT_EQ(copy.frames, (std::vector<int32_t>{90, 450}));
  EXPECT_EQ(copy.skills, (std::vector<int32_t>{60001, 60002}));
  ASSERT_EQ(copy.roleVo_A->heros.size(), 2u);
  EXPECT_EQ(copy.roleVo_A->heros[0]->GetJsonData().dump(), Fighter(1).dump());
  // Side B had no assists: it comes back with the two written for it.
  ASSERT_EQ(copy.roleVo_B->zhuZhanheros.size(), 2u);
  EXPECT_EQ(copy.roleVo_B->zhuZhanIndexs, (std::vector<int32_t>{1, 3}));
}

TEST_F(BattleVideoModelTest, ASideWithoutAssistsWritesTheTwoDefaults) {
  BatVideoRoleVo side;
  ASSERT_TRUE(side.Update(Side("B", false)));
  const Json written = side.GetJsonData();
  EXPECT_EQ(Keys(written), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"}));
  ASSERT_EQ(written["i"].size(), 2u);
  // The defaults carry 1 and 3 under "b", the same numbers that "j" lists.
  EXPECT_EQ(written["i"][0]["a"], 80000003);
  EXPECT_EQ(written["i"][0]["b"], 1);
  EXPECT_EQ(written["i"][0]["c"], 10);
  EXPECT_EQ(written["i"][0]["d"], 1);
  EXPECT_EQ(written["i"][0]["g"], 1);
  EXPECT_EQ(written["i"][1]["a"], 80000014);
  EXPECT_EQ(written["i"][1]["b"], 3);
  EXPECT_EQ(written["j"], Json({1, 3}));
  // Only the output carries the defaults.
  EXPECT_TRUE(side.zhuZhanIndexs.empty());
  EXPECT_TRUE(side.zhuZhanheros.empty());

  // Reading the output back turns the defaults into real assists of the new side.
  BatVideoRoleVo back;
  ASSERT_TRUE(back.Update(written));
  ASSERT_EQ(back.zhuZhanheros.size(), 2u);
  for (const auto& hero : back.zhuZhanheros) EXPECT_EQ(hero->camp, 1);
  EXPECT_EQ(back.zhuZhanheros[1]->templateId, 80000014);
}

TEST_F(BattleVideoModelTest, ASideWithoutSkillsOrAssistsReadsEmptyLists) {
  Json record = Side("A", true);
  record.erase("h");
  record.erase("i");
  BatVideoRoleVo side;
  ASSERT_TRUE(side.Update(Side("A", true)));
  // The second update runs on a side that already holds two skills and an assist. Missing keys "h"
  // and "i" empty these lists instead of keeping the old entries.
  ASSERT_TRUE(side.Update(record));
  EXPECT_TRUE(side.skills.empty());
  EXPECT_TRUE(side.zhuZhanheros.empty());
  // The empty list is still written as an array, so the key does not vanish from the output.
  EXPECT_EQ(side.GetJsonData()["h"], Json::array());
}

TEST_F(BattleVideoModelTest, EachReplayTextCarriesOnlyItsOwnManualSkills) {
  BattleVideoModel base;
  ASSERT_TRUE(base.UpdateResult(Replay()));
  // Builds a fresh text from the base for each call; with keep false the skills key is dropped
  // while the frames stay.
  auto textWith = [&](std::vector<int32_t> frames, std::vector<int32_t> skills, bool keep) {
    Json text = Json::parse(base.GetStrByVideoModel());
    text["b1"] = frames;
    text["c1"] = skills;
    if (!keep) text.erase("c1");
    return text.dump();
  };
  BattleVideoModel model;
  ASSERT_TRUE(model.UpdateByIntStr(textWith({10, 20}, {60001, 60002}, true)));
  ASSERT_TRUE(model.UpdateByIntStr(textWith({30}, {60003}, true)));
  // The lists are replaced, not appended to: 10 and 20 from the first text are gone.
  EXPECT_EQ(model.frames, (std::vector<int32_t>{30}));
  EXPECT_EQ(model.skills, (std::vector<int32_t>{60003}));
  // One frame without a skills key cannot be paired, so both lists end up empty instead of keeping
  // 30 and 60003 from before.
  ASSERT_TRUE(model.UpdateByIntStr(textWith({40}, {}, false)));
  EXPECT_TRUE(model.frames.empty());
  EXPECT_TRUE(model.skills.empty());
}

// Nested arrays `levels` deep inside a fighter of side A.
std::string DeepText(const std::string& valid, int levels) {
  // The text's object, side d, list g and its first fighter already make four levels. With 61
  // arrays inside, the depth is 65, one above the limit of 64; with 60 it is exactly 64.
  Json text = Json::parse(valid);
  std::string nest = std::string(levels, '[') + std::string(levels, ']');
  text["d"]["g"][0]["deep"] = 0;
  std::string out = text.dump();
  // The placeholder "deep":0, quotes included, is 8 characters long, which is the length replaced.
  // Splicing the brackets in as text avoids building the nested value.
  out.replace(out.find("\"deep\":0"), 8, "\"deep\":" + nest);
  return out;
}

TEST_F(BattleVideoModelTest, ReplayTextThatIsNoObjectIsRefusedAndChangesNothing) {
  BattleVideoModel base;
  ASSERT_TRUE(base.UpdateResult(Replay()));
  const std::string valid = base.GetStrByVideoModel();
  struct Case {
    const char* label;
    std::string text;
    const char* logged;
  };
  // The oversized text is a valid replay followed by spaces, which JSON allows, so its size is the
  // sole reason to refuse it.
  const Case cases[] = {
      {"not JSON", "{\"a\":1,", "not JSON"},
      {"not an object", "[1,2]", "not a JSON object"},
      {"too deep", DeepText(valid, 61), "nested deeper than 64"},
      {"too large", valid + std::string(BattleVideoModel::kMaxReplayTextBytes, ' '), "above the limit"},
  };
  for (const Case& c : cases) {
    BattleVideoModel model;
    Json text = Json::parse(valid);
    text["b1"] = {5, 6};
    text["c1"] = {60001, 60002};
    // Loads a replay with manual skills first, so that a refused text has something it could
    // wrongly clear.
    ASSERT_TRUE(model.UpdateByIntStr(text.dump()));
    model.loaded = false;
    model.end = true;
    // Comparing the written text covers the fields that go into it. The flags loaded and end are
    // not part of the text, so they are checked separately.
    const std::string before = model.GetStrByVideoModel();
    Engine::LogRecorder logs;
    EXPECT_FALSE(model.UpdateByIntStr(c.text)) << c.label;
    EXPECT_EQ(model.GetStrByVideoModel(), before) << c.label;
    EXPECT_FALSE(model.loaded) << c.label;
    EXPECT_TRUE(model.end) << c.label;
    EXPECT_TRUE(logs.Contains("BattleVideoModel.UpdateByIntStr")) << c.label;
    EXPECT_TRUE(logs.Contains(c.logged)) << c.label << ": " << (logs.Lines().empty() ? "" : logs.Lines().back().text);
  }
  // The deepest nesting allowed still reads.
  BattleVideoModel deep;
  EXPECT_TRUE(deep.UpdateByIntStr(DeepText(valid, 60)));
}

// The replay records have no ids: a key that cannot be read keeps its field (an update its
// current value, a new side or element its default), an element of a list that cannot be read
// is skipped, each with a log line, and the rest of the record applies.
TEST_F(BattleVideoModelTest, APartialReplayAppliesWhatItCanRead) {
  BattleVideoModel base;
  ASSERT_TRUE(base.UpdateResult(Replay()));
  // The second text differs from the first in seed, log, side A's name and manual skills. Each
  // check can thus tell a new value that was applied from an old one that was kept.
  Json next = Json::parse(base.GetStrByVideoModel());
  next["b"] = 77;
  next["n"] = "second";
  next["d"]["b"] = "A2";
  next["b1"] = {7};
  next["c1"] = {60003};
  struct Case {
    const char* label;
    std::function<void(Json&)> edit;
    const char* logged;
    std::function<void(const BattleVideoModel&)> check;
  };
  const Case cases[] = {
      {"seed as text", [](Json& t) { t["b"] = "5"; }, "key \"b\": not a 32-bit integer",
       [](const BattleVideoModel& m) {
         // The unreadable seed keeps its value from the first text, while the log after it is
         // taken from the second.
         EXPECT_EQ(m.seed, 2147480000);
         EXPECT_EQ(m.logData, "second");
       }},
      {"log missing", [](Json& t) { t.erase("n"); }, "key \"n\" missing",
       [](const BattleVideoModel& m) {
         EXPECT_EQ(m.logData, "round 1\nround 2");
         EXPECT_EQ(m.seed, 77);
       }},
      {"side missing", [](Json& t) { t.erase("d"); }, "key \"d\" missing",
       [](const BattleVideoModel& m) { EXPECT_EQ(m.roleVo_A->roleName, "A"); }},
      {"a new side without its name", [](Json& t) { t["d"].erase("b"); }, "key \"d\": key \"b\" missing",
       [](const BattleVideoModel& m) {
         // Side A is made anew rather than updated, so the name is empty and not the "A" held
         // before.
         EXPECT_EQ(m.roleVo_A->roleName, "");
         EXPECT_EQ(m.roleVo_A->roleId, "r-A");
       }},
      {"fighter not an object", [](Json& t) { t["d"]["g"][1] = 3; },
       "key \"d\": key \"g\" element 1 skipped: a fighter is not a JSON object",
       [](const BattleVideoModel& m) {
         // Only the bad element is dropped; the fighter before it and the rest of the side still
         // apply.
         EXPECT_EQ(m.roleVo_A->heros.size(), 1u);
         EXPECT_EQ(m.roleVo_A->roleName, "A2");
       }},
      {"skill without its id", [](Json& t) { t["f"]["h"][0].erase("a"); },
       "key \"f\": key \"h\" element 0 skipped: key \"a\" missing",
       [](const BattleVideoModel& m) {
         // A skill is dropped without its id, whereas the assist in the next case stays with
         // template 0 and keeps its readable fields.
         ASSERT_EQ(m.roleVo_B->skills.size(), 1u);
         EXPECT_EQ(m.roleVo_B->skills[0].templateId, 60002);
       }},
      {"assist template of the wrong kind", [](Json& t) { t["d"]["i"][0]["a"] = "x"; },
       "key \"d\": key \"i\" element 0: key \"a\": not a 32-bit integer",
       [](const BattleVideoModel& m) {
         ASSERT_EQ(m.roleVo_A->zhuZhanheros.size(), 1u);
         EXPECT_EQ(m.roleVo_A->zhuZhanheros[0]->templateId, 0);
         EXPECT_EQ(m.roleVo_A->zhuZhanheros[0]->index, 7);
       }},
      {"frames and skills differ",
       [](Json& t) {
         t["c1"] = {1, 2};
       },
       "keys \"b1\" and \"c1\" differ in length, so no manual skill is read",
       [](const BattleVideoModel& m) {
         // One frame against two skills cannot be paired, so neither list is used, yet the seed
         // still applies.
         EXPECT_TRUE(m.frames.empty() && m.skills.empty());
         EXPECT_EQ(m.seed, 77);
       }},
      {"flag as text", [](Json& t) { t["a1"] = "yes"; }, "key \"a1\": not true or false",
       [](const BattleVideoModel& m) {
         // The flag keeps its current false, and its failure does not stop the frames and skills
         // from being read.
         EXPECT_FALSE(m.isUseSkill);
         EXPECT_EQ(m.frames, std::vector<int32_t>{7});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BattleVideoModel model;
    // Each case starts from the same first replay, so nothing carries over from the case before.
    ASSERT_TRUE(model.UpdateByIntStr(base.GetStrByVideoModel()));
    Json text = next;
    c.edit(text);
    Engine::LogRecorder logs;
    // A partly readable text still counts as a success; the loss shows only in the log.
    EXPECT_TRUE(model.UpdateByIntStr(text.dump()));
    EXPECT_TRUE(model.loaded);
    // The logged text leads to the spot: each enclosing key or list element is named in turn, then
    // the reason.
    EXPECT_TRUE(logs.Contains(std::string("BattleVideoModel.UpdateByIntStr: replay text: ") + c.logged))
        << (logs.Lines().empty() ? "" : logs.Lines().back().text);
    c.check(model);
  }
}

TEST_F(BattleVideoModelTest, AResponse1011WithAGarbledListStillAppliesAndRaisesItsEvent) {
  BattleVideoModel& model = *pool->models->battleVideoModel;
  ASSERT_TRUE(Dispatch(Replay()));
  // This replay has no assists on side A, so the assist held from the first one must disappear.
  Json next = Replay(false);
  next["f"]["g"] = "none";
  next["c"] = 1;
  model.loaded = false;
  Engine::LogRecorder logs;
  EXPECT_TRUE(Dispatch(next));
  EXPECT_TRUE(model.loaded);
  EXPECT_EQ(model.winCamp, 1);
  EXPECT_TRUE(model.roleVo_A->zhuZhanheros.empty());
  // The two fighters of the first replay do not linger, because the side is a new object.
  EXPECT_TRUE(model.roleVo_B->heros.empty()) << "a new side without readable fighters has none";
  EXPECT_TRUE(logs.Contains(
      "BattleVideoModel.UpdateResult: response 1011: key \"f\": key \"g\": not an array; the rest applied"));
}

// A battle layer that tags the fighters it makes and refuses those without an id.
class TaggingFighters final : public IReplayFighters {
  class Tagged final : public IReplayFighter {
   public:
    explicit Tagged(int32_t id) : id_(id) {}
    // Writes just the id and a tag, dropping the other fields, so the output shows that the
    // fighters came from this factory.
    Json GetJsonData() const override { return {{"id", id_}, {"by", "battle"}}; }

   private:
    int32_t id_;
  };

 public:
  // A refusal is a null result with the reason filled in; the side skips that element and puts its
  // key and position in front of the reason.
  std::shared_ptr<IReplayFighter> CreateByJsonData(const Json& obj, std::string* reason) override {
    if (!obj.is_object() || !obj.contains("id")) {
      *reason = "no fighter id";
      return nullptr;
    }
    return std::make_shared<Tagged>(obj["id"].get<int32_t>());
  }
};

TEST_F(BattleVideoModelTest, FightersAreMadeAndWrittenByTheInstalledFactory) {
  TaggingFighters factory;
  // The seam is given a plain pointer, so the factory has to outlive its use by the sides in this
  // test.
  ModelServices::ReplayFightersSeam::Set(&factory);
  BatVideoRoleVo side;
  ASSERT_TRUE(side.Update(Side("A", true)));
  EXPECT_EQ(side.GetJsonData()["g"], Json::parse(R"([{"id":1,"by":"battle"},{"id":2,"by":"battle"}])"));
  Json noId = Side("A", true);
  noId["g"][0].erase("id");
  std::string reason;
  // The refused fighter does not fail the update: the reason is filled in although the result is
  // true.
  EXPECT_TRUE(side.Update(noId, &reason));
  EXPECT_EQ(reason, "key \"g\" element 0 skipped: no fighter id");
  ASSERT_EQ(side.heros.size(), 1u);
  EXPECT_EQ(side.GetJsonData()["g"], Json::parse(R"([{"id":2,"by":"battle"}])"));
}

// ---- Best records ----

using BestDataModelTest = BattleModelsTest;

Json BestRecord(const std::string& name, int32_t clearTime, int64_t zhanli) {
  // The explicit array keeps the single skill id a list.
  return {{"a", name},   {"b", 30002},      {"c", clearTime},           {"d", zhanli},
          {"e", {1, 7}}, {"f", {101, 102}}, {"g", Json::array({60001})}};
}

TEST_F(BestDataModelTest, Response1215StampsBothRecordsWithItsSystemType) {
  BestDataModel& model = *pool->models->bestDataModel;
  // Before any response the model holds no record.
  EXPECT_FALSE(model.fastInfoVo);
  const Json message = {
      {"pd", 1215},
      {"a", {{"a", 4005}, {"b", BestRecord("fast", 900, 120000)}, {"c", BestRecord("low", 2400, 5000000000)}}},
      {"b", 19}};
  ASSERT_TRUE(Dispatch(message));
  EXPECT_EQ(model.systemType, 19);
  EXPECT_EQ(model.id, 4005);
  ASSERT_TRUE(model.fastInfoVo && model.zhanliInfoVo);
  // The records carry no battle type of their own; both take it from the outer key "b" of the
  // response.
  EXPECT_EQ(model.fastInfoVo->battleType, 19);
  EXPECT_EQ(model.zhanliInfoVo->battleType, 19);
  EXPECT_EQ(model.fastInfoVo->roleName, "fast");
  EXPECT_EQ(model.fastInfoVo->clearTime, 900);
  // The value lies beyond 32 bits, so it must be read as a 64-bit integer.
  EXPECT_EQ(model.zhanliInfoVo->zhanli, 5000000000);
  EXPECT_EQ(model.zhanliInfoVo->heroIds, (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(model.zhanliInfoVo->skillId, std::vector<int32_t>{60001});
}

TEST_F(BestDataModelTest, AStageNobodyClearedLeavesItsRecordsNull) {
  BestDataModel& model = *pool->models->bestDataModel;
  ASSERT_TRUE(model.Update({{"a", {{"a", 1}, {"b", BestRecord("x", 1, 1)}, {"c", BestRecord("y", 1, 1)}}}, {"b", 19}}));
  // An explicit null clears a record that was held. A missing key is a different case and keeps
  // it, as the next test shows.
  ASSERT_TRUE(model.Update({{"a", {{"a", 2}, {"b", nullptr}, {"c", nullptr}}}, {"b", 20}}));
  EXPECT_EQ(model.id, 2);
  EXPECT_FALSE(model.fastInfoVo);
  EXPECT_FALSE(model.zhanliInfoVo);
}

TEST_F(BestDataModelTest, WithoutItsIdsAResponseChangesNothingAndAnotherKeyIsKept) {
  const Json good = {{"a", {{"a", 1}, {"b", BestRecord("x", 1, 1)}, {"c", BestRecord("y", 1, 1)}}}, {"b", 19}};
  // Edits a copy, so each message differs from the good one in a single point.
  auto edited = [&](auto edit) {
    Json m = good;
    edit(m);
    return m;
  };
  // The system type and the stage id say whose records these are.
  struct Refused {
    const char* label;
    Json message;
    const char* logged;
  };
  const Refused refused[] = {
      {"no system type", edited([](Json& m) { m.erase("b"); }), "key \"b\" missing"},
      {"system type as text", edited([](Json& m) { m["b"] = "19"; }), "key \"b\": not a 32-bit integer"},
      {"stage not an object", edited([](Json& m) { m["a"] = 3; }), "key \"a\": not a JSON object"},
      {"no stage id", edited([](Json& m) { m["a"].erase("a"); }), "key \"a\": key \"a\" missing"},
      {"no object", Json::array({good}), "not a JSON object"},
  };
  // Gives a model already filled with system 3, stage 9 and records named "old", none of which
  // match the good message.
  auto held = [] {
    BestDataModel model;
    EXPECT_TRUE(
        model.Update({{"a", {{"a", 9}, {"b", BestRecord("old", 5, 5)}, {"c", BestRecord("old", 5, 5)}}}, {"b", 3}}));
    return model;
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.label);
    BestDataModel model = held();
    // Keeping the pointer lets the checks tell an untouched record from a replaced one, and also
    // catch an edit made in place.
    const std::shared_ptr<BattleInfoVo> fast = model.fastInfoVo;
    Engine::LogRecorder logs;
    EXPECT_FALSE(model.Update(c.message));
    EXPECT_EQ(model.systemType, 3);
    EXPECT_EQ(model.id, 9);
    EXPECT_EQ(model.fastInfoVo, fast);
    EXPECT_EQ(fast->roleName, "old");
    EXPECT_TRUE(logs.Contains(std::string("BestDataModel.Update: response 1215: ") + c.logged + "; nothing changed"));
  }

  // Without the lowest-power record the model keeps the one it holds.
  BestDataModel model = held();
  const std::shared_ptr<BattleInfoVo> lowPower = model.zhanliInfoVo;
  Engine::LogRecorder logs;
  ASSERT_TRUE(model.Update(edited([](Json& m) { m["a"].erase("c"); })));
  // The absent record is kept as the same object while the fast one and the system type move on,
  // so the two records can come from different responses.
  EXPECT_EQ(model.zhanliInfoVo, lowPower);
  EXPECT_EQ(model.fastInfoVo->roleName, "x");
  EXPECT_EQ(model.systemType, 19);
  EXPECT_TRUE(logs.Contains("BestDataModel.Update: response 1215: key \"a\": key \"c\" missing; the rest applied"));
  // A new record keeps the default of a key it cannot read.
  ASSERT_TRUE(model.Update(edited([](Json& m) { m["a"]["b"]["c"] = 1.5; })));
  // The reading 1.5 is not cut down to 1, and the 1 of the record held before is not carried over
  // either: the new record has its default 0.
  EXPECT_EQ(model.fastInfoVo->clearTime, 0);
  EXPECT_EQ(model.fastInfoVo->roleName, "x");
  EXPECT_TRUE(logs.Contains("key \"a\": key \"b\": key \"c\": not a 32-bit integer; the rest applied"));
}

TEST_F(BestDataModelTest, GetDataAsksForTheStage) {
  // Capturing must start before GetData, or the request would not be found in sent.
  CaptureSends();
  pool->models->bestDataModel->GetData(19, 4005);
  ASSERT_EQ(sent.size(), 1u);
  const Json packet = Json::parse(sent[0]);
  // The system type travels as "operate" and the stage as "id".
  EXPECT_EQ(packet["operate"], 19);
  EXPECT_EQ(packet["id"], 4005);
}

}  // namespace
}  // namespace Veyrun
