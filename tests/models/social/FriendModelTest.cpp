/*
 * Drives the friend model with response texts and checks the state they leave behind. The builders
 * at the top make the JSON for a role, a hero and the 1026 lists; Send hands the text to the pool,
 * which routes it to the model, and the assertions read the model's fields and lookups. Messages
 * within a test build on one another, so their order matters: a later add merges into what an
 * earlier one left. Where a message is incomplete, a log recorder set up before it captures the
 * line written.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/hero/HeroVo.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Ids = std::vector<std::string>;

// "b" is read back as the role's id, "c" as name, "d" as level, "e" as chenghaoId, and an "f" of 1
// as online.
Json Role(const std::string& id, const std::string& name, int32_t level = 10) {
  Json role = Json::parse(R"({"a":3,"b":"","c":"","d":0,"e":0,"f":1})");
  role["b"] = id;
  role["c"] = name;
  role["d"] = level;
  return role;
}

// Response 1026 with its counters and the lists given in `lists` (a JSON object text).
std::string ListMessage(int32_t operate, const std::string& lists, int32_t zengsongTime = 0) {
  Json msg = Json::parse(lists);
  msg["pd"] = 1026;
  msg["operate"] = operate;
  msg["zengsongTime"] = zengsongTime;
  msg["lingquTime"] = 0;
  msg["qiecuoTime"] = 2;
  return msg.dump();
}

// applyTimes is matched to applyIds by position, and a shorter one is passed on as it is, which
// lets a test leave requests without a time. blackList is null unless the caller replaces it.
std::string Adding(const Ids& friends, const Ids& applyIds = {}, const std::vector<int64_t>& applyTimes = {}) {
  Json lists = {{"roleList", Json::array()}, {"friends", friends},   {"zengsongs", Json::array()},
                {"lingqus", Json::array()},  {"applyIds", applyIds}, {"applyTimes", applyTimes},
                {"blackList", nullptr}};
  return lists.dump();
}

Json Hero(int32_t templateId, int32_t index) {
  Json hero = Json::parse(R"({"a":0,"b":0,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6,"i":7,
      "attProVos":[],"skills":[],"j":100,"k":8,"l":9,"n":10})");
  hero["a"] = templateId;
  hero["b"] = index;
  return hero;
}

// Send goes through the pool and not straight to FriendModel, so parsing the text and choosing the
// handler are covered too. friends() looks the model up at each call, so a check that runs after
// pool->Init() does not rest on a reference taken before it.
class FriendModelTest : public Testing::ModelsTest {
 protected:
  FriendModel& friends() { return *pool->models->friendModel; }
  void Send(const std::string& text) { pool->UpdateModels(text); }
};

// f1 stands twice in the id list and twice in the role list. It gives one id and one record, which
// ends with the later name and level, Ann2 at 11.
TEST_F(FriendModelTest, AddingMergesRolesAndAppendsEachIdOnce) {
  Json lists = Json::parse(Adding({"f1", "f2", "f1"}));
  lists["roleList"] = Json::array({Role("f1", "Ann"), Role("f2", "Bob"), Role("f1", "Ann2", 11)});
  lists["blackList"] = Json::array({"b1"});
  Send(ListMessage(FriendModel::ACTION_ADD, lists.dump(), 4));
  EXPECT_EQ(friends().friends, (Ids{"f1", "f2"}));
  ASSERT_EQ(friends().roles.size(), 2u);
  EXPECT_EQ(friends().GetRoleById("f1")->name, "Ann2");  // merged, read again
  EXPECT_EQ(friends().GetRoleById("f1")->level, 11);
  EXPECT_TRUE(friends().GetRoleById("f2")->online);
  EXPECT_EQ(friends().GetRoleById("f3"), nullptr);
  EXPECT_EQ(friends().blacklist, (Ids{"b1"}));
  EXPECT_EQ(friends().zengsongTime, 4);
  EXPECT_EQ(friends().qiecuoTime, 2);
  // Deleting keeps the role records.
  Send(ListMessage(FriendModel::ACTION_DELETE,
                   R"({"friends":["f1"],"applyIds":[],"zengsongs":[],"lingqus":[],"blackList":["b1"]})"));
  EXPECT_EQ(friends().friends, (Ids{"f2"}));
  EXPECT_TRUE(friends().blacklist.empty());
  EXPECT_NE(friends().GetRoleById("f1"), nullptr);
}

// Ids and times are two lists matched by position. The second message repeats b with 999, but b
// keeps 200 and only c is added. Removing b must take 200 out as well, or c would be paired with
// the wrong time.
TEST_F(FriendModelTest, RequestsKeepTheirFirstTimeAndTheirPlaceWhenOthersGo) {
  Send(ListMessage(1, Adding({}, {"a", "b"}, {100, 200})));
  Send(ListMessage(1, Adding({}, {"b", "c"}, {999, 300})));
  EXPECT_EQ(friends().applyIds, (Ids{"a", "b", "c"}));
  EXPECT_EQ(friends().applyTimes, (std::vector<int64_t>{100, 200, 300}));
  Send(ListMessage(3, R"({"friends":[],"applyIds":["b"],"zengsongs":[],"lingqus":[],"blackList":[]})"));
  EXPECT_EQ(friends().applyIds, (Ids{"a", "c"}));
  EXPECT_EQ(friends().applyTimes, (std::vector<int64_t>{100, 300}));
}

// A message of many ids looks them up in a set built once; each new id is still appended once,
// in the order met, after those held, and a request keeps its first time.
TEST_F(FriendModelTest, ALongAddAppendsEachNewIdOnceInTheOrderMet) {
  Send(ListMessage(1, Adding({"f0"}, {"a0"}, {5})));
  Ids added, applied;
  std::vector<int64_t> times;
  // 7 and 5 share no factor with 12, so the first 12 steps meet each number once and the last 8
  // only repeat. For i = 1 the request is a5 with time 101; it comes again at i = 13 with 113,
  // which must be ignored.
  for (int i = 0; i < 20; ++i) {
    added.push_back("f" + std::to_string((i * 7) % 12));  // f0 held; f7, f2, f9 … each met again
    applied.push_back("a" + std::to_string((i * 5) % 12));
    times.push_back(100 + i);
  }
  Send(ListMessage(1, Adding(added, applied, times)));
  EXPECT_EQ(friends().friends, (Ids{"f0", "f7", "f2", "f9", "f4", "f11", "f6", "f1", "f8", "f3", "f10", "f5"}));
  EXPECT_EQ(friends().applyIds, (Ids{"a0", "a5", "a10", "a3", "a8", "a1", "a6", "a11", "a4", "a9", "a2", "a7"}));
  EXPECT_EQ(friends().applyTimes, (std::vector<int64_t>{5, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}));
}

// One time for three requests: a gets 100, b and c get 0. Without the zeros applyTimes would be
// shorter than applyIds, and reading both at one position would run past its end.
TEST_F(FriendModelTest, ARequestWithoutItsTimeGetsZeroAndTheListsStayParallel) {
  Engine::LogRecorder log;
  Send(ListMessage(1, Adding({}, {"a", "b", "c"}, {100})));
  EXPECT_EQ(friends().applyTimes, (std::vector<int64_t>{100, 0, 0}));
  EXPECT_TRUE(log.Contains("FriendModel.AddData: response 1026: request 1 has no time in \"applyTimes\"; 0 kept"));
}

// The page count is the rows divided by 7 and rounded up, with a minimum of 1: no rows still give
// 1 page, 8 give 2 and 21 give 3.
TEST_F(FriendModelTest, PagesOfSevenRows) {
  struct Case {
    int friends;
    int32_t pages;
  } cases[] = {{0, 1}, {7, 1}, {8, 2}, {21, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friends);
    Ids ids;
    for (int i = 0; i < c.friends; ++i) ids.push_back("p" + std::to_string(i) + "-" + std::to_string(c.friends));
    // An add merges, and the suffix makes the ids differ from case to case, so rows left from the
    // case before would count too: 7 and 8 make 15, which is 3 pages instead of 2.
    friends().friends.clear();
    Send(ListMessage(1, Adding(ids)));
    EXPECT_EQ(friends().friendPage, c.pages);
    EXPECT_EQ(friends().applyPage, 1);
    EXPECT_EQ(friends().blackPage, 1);
  }
}

TEST_F(FriendModelTest, AnotherOperateOnlyTakesTheCounters) {
  Send(ListMessage(1, Adding({"f1"})));
  Send(ListMessage(2, Adding({"f2"}, {"a"}, {5}), 6));
  EXPECT_EQ(friends().friends, (Ids{"f1"}));
  EXPECT_TRUE(friends().applyIds.empty());
  EXPECT_EQ(friends().zengsongTime, 6);
}

// CanZengSong depends on two things, a friend missing from zengsongs and a counter low enough, and
// the steps fail them one at a time.
TEST_F(FriendModelTest, GiftsCanBeSentWhileSomeFriendHasNone) {
  Json lists = Json::parse(Adding({"f1", "f2"}));
  lists["zengsongs"] = Json::array({"f1"});
  lists["lingqus"] = Json::array({"f2"});
  Send(ListMessage(1, lists.dump(), 3));
  EXPECT_TRUE(friends().CanZengSong());
  EXPECT_TRUE(friends().CanLingQu());
  // This adds to zengsongs instead of replacing it: f1 is kept from the first message, so the list
  // now holds both friends.
  lists["zengsongs"] = Json::array({"f2"});
  Send(ListMessage(1, lists.dump(), 3));
  EXPECT_FALSE(friends().CanZengSong());  // every friend has one, gifts left
  // Set directly, because an add could not take f2 out again. f2 is without a gift once more, so
  // the counter alone makes the answer false.
  friends().zengsongs = {"f1"};
  friends().zengsongTime = 20;
  EXPECT_FALSE(friends().CanZengSong());
  friends().lingquTime = 20;
  EXPECT_FALSE(friends().CanLingQu());
}

// The social messages: a role merges by its id "b" and an element without it is skipped, as is a
// listed role id that is no text; another key that cannot be read keeps its value (a new role
// its default), with a log line; 1026 without its operate, or a message that is no object, is
// refused unchanged.
TEST_F(FriendModelTest, APartialMessageAppliesWhatItCanRead) {
  // update() replaces whole top-level keys, so a case names just the lists it changes and the rest
  // stay as Adding gives them.
  auto adding = [](Json lists) {
    Json base = Json::parse(Adding({"f1"}));
    base.update(lists);
    return base;
  };
  using Case = Testing::PartialCase;
  const Case cases[] = {
      {"a role without its id",
       ListMessage(1, adding({{"roleList", Json::array({Json::parse(R"({"a":3,"c":"Nobody"})"), Role("f3", "Cy")})}}).dump()),
       "FriendModel.AddData: response 1026: role 0 skipped: key \"b\" missing",
       [&] {
         ASSERT_EQ(friends().roles.size(), 2u);
         EXPECT_EQ(friends().GetRoleById("f3")->name, "Cy");
       }},
      {"a new role without its name",
       ListMessage(1, adding({{"roleList", Json::array({Json::parse(R"({"b":"f2"})")})}}).dump()),
       "FriendModel.AddData: response 1026: role 0: key \"a\" missing; key \"c\" missing",
       [&] {
         ASSERT_NE(friends().GetRoleById("f2"), nullptr);
         EXPECT_EQ(friends().GetRoleById("f2")->name, "");
       }},
      {"a held role's level of the wrong kind",
       ListMessage(1, adding({{"roleList", Json::array({Json{{"b", "f1"}, {"c", "Ann2"}, {"d", "9"}}})}}).dump()),
       "role 0: key \"a\" missing; key \"d\": not a 32-bit integer",
       [&] {
         // The text "9" is not turned into a number: the level stays at the 10 from the setup
         // message, while the name in the same element is applied.
         EXPECT_EQ(friends().GetRoleById("f1")->level, 10);
         EXPECT_EQ(friends().GetRoleById("f1")->name, "Ann2");
       }},
      {"a listed id that is no text", ListMessage(1, adding({{"friends", Json::array({"f1", 7, "f2"})}}).dump()),
       "FriendModel.AddData: response 1026: \"friends\" element 1 skipped: not a role id",
       [&] { EXPECT_EQ(friends().friends, (Ids{"f1", "f2"})); }},
      {"a counter missing", R"({"pd":1026,"operate":1,"lingquTime":4,"qiecuoTime":0,"friends":["x"]})",
       "FriendModel.Update: response 1026: key \"zengsongTime\" missing; the rest applied",
       [&] {
         EXPECT_EQ(friends().zengsongTime, 3);
         EXPECT_EQ(friends().lingquTime, 4);
         EXPECT_EQ(friends().friends, (Ids{"f1", "x"}));
       }},
      {"the lists without their operate", R"({"pd":1026,"zengsongTime":9,"lingquTime":4,"qiecuoTime":0,"friends":["x"]})",
       "FriendModel.Update: response 1026: key \"operate\" missing; nothing changed",
       [&] {
         EXPECT_EQ(friends().zengsongTime, 3);
         EXPECT_EQ(friends().friends, (Ids{"f1"}));
       }},
      {"recommendations without their roles", R"({"pd":1027,"tuijians":["c"]})",
       "FriendModel.UpdateTuiJian: response 1027: key \"roleList\" missing",
       [&] {
         // The two keys are handled apart: the new ids replace t1 while the old role records stay,
         // so an id can be listed without a record.
         EXPECT_EQ(friends().tuijians, (Ids{"c"}));
         EXPECT_NE(friends().GetTuiJianRoleById("t1"), nullptr);
       }},
      {"a search result without its id", R"({"pd":1042,"role":{"a":1,"c":"Nobody"}})",
       "FriendModel.UpdateFriendFindVo: response 1042: key \"role\": key \"b\" missing; the rest applied",
       [&] { EXPECT_EQ(friends().friendFindVo->name, "Sue"); }},
      {"no duel opponent", R"({"pd":1028})", "FriendModel.UpdateQieCuo: response 1028: key \"a\" missing",
       [&] { EXPECT_EQ(friends().qiecuoVo->roleId, "r9"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Starts the models over, as cases would otherwise see each other's friends: the case before
    // "a counter missing" adds f2, which would then stand between f1 and x.
    pool->Init();
    // These four messages give the model something to lose: friend f1, recommendation t1, search
    // result Sue and opponent r9. The checks above look for such values to show that a bad message
    // left them alone.
    Send(ListMessage(1, adding({{"roleList", Json::array({Role("f1", "Ann")})}}).dump(), 3));
    Send(R"({"pd":1027,"tuijians":["t1"],"roleList":[{"a":1,"b":"t1","c":"T","d":1,"e":0,"f":0}]})");
    Send(R"({"pd":1042,"role":{"a":1,"b":"s1","c":"Sue","d":30,"e":5,"f":0}})");
    Send(R"({"pd":1028,"a":{"a":0,"b":"Rin","c":40,"d":"r9","e":1,"f":3,"g":[0,7],"h":[],"i":[]}})");
    Engine::LogRecorder log;
    Send(c.text);
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }
  Engine::LogRecorder log;
  // Called directly to see the return value, which Send does not pass on. The array and the number
  // are each refused with one line.
  EXPECT_FALSE(friends().Update(Json::array()));
  EXPECT_FALSE(friends().UpdateTuiJian(Json(2)));
  EXPECT_EQ(log.Count("not a JSON object; nothing changed"), 2u);
}

// Into an empty list the roles are read once each, into held ones looked up first: the records
// and the log lines come out alike either way.
TEST_F(FriendModelTest, RolesMergeAlikeIntoAnEmptyListAndIntoHeldOnes) {
  // Elements 0 to 2 have no usable id and are skipped. Elements 3 to 5 are f2 three times: the
  // first creates the record, the second sets Bea and 12, and the third has an unreadable level,
  // so 12 stays.
  Json roles = Json::array({Json(5), Json::parse(R"({"a":3,"c":"Nobody"})"), Json{{"b", 7}, {"c", "Seven"}},
                            Json::parse(R"({"b":"f2","d":4})"), Role("f2", "Bea", 12), Json{{"b", "f2"}, {"d", "x"}}});
  const char* logged[] = {
      "FriendModel.AddData: response 1026: role 0 skipped: not a JSON object",
      "FriendModel.AddData: response 1026: role 1 skipped: key \"b\" missing",
      "FriendModel.AddData: response 1026: role 2 skipped: key \"b\": not a text",
      "FriendModel.AddData: response 1026: role 3: key \"a\" missing; key \"c\" missing; key \"e\" missing; key \"f\" "
      "missing; the rest applied",
      "FriendModel.AddData: response 1026: role 5: key \"a\" missing; key \"c\" missing; key \"d\": not a 32-bit "
      "integer; key \"e\" missing; key \"f\" missing; the rest applied",
  };
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "empty");
    pool->Init();
    if (held) {
      Json first = Json::parse(Adding({}));
      first["roleList"] = Json::array({Role("f1", "Ann")});
      Send(ListMessage(1, first.dump()));
    }
    Json lists = Json::parse(Adding({"f2"}));
    lists["roleList"] = roles;
    Engine::LogRecorder log;
    Send(ListMessage(1, lists.dump()));
    for (const char* line : logged) EXPECT_TRUE(log.Contains(line)) << line;
    ASSERT_EQ(friends().roles.size(), held ? 2u : 1u);
    const std::shared_ptr<FriendVo> f2 = friends().GetRoleById("f2");
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(f2, friends().roles.back());
    EXPECT_EQ(f2->name, "Bea");
    EXPECT_EQ(f2->level, 12) << "the last readable level";
    // Compares the pointers, so an index entry that held a copy of the record would fail even with
    // equal contents.
    const FriendModel::RoleIndex& index = friends().IndexRoles();
    ASSERT_NE(index.Find("f2"), nullptr);
    EXPECT_EQ(*index.Find("f2"), f2);
  }
}

// The index follows the roles however they change: appended by a merge, or rewritten, shortened
// and replaced from outside; a merge after that still finds the record held.
TEST_F(FriendModelTest, TheRoleIndexFollowsTheRolesAsTheyChange) {
  Json lists = Json::parse(Adding({"f1", "f2"}));
  lists["roleList"] = Json::array({Role("f1", "Ann"), Role("f2", "Bob")});
  Send(ListMessage(1, lists.dump()));
  FriendModel& model = friends();
  // Asks for the index again on each call, since the roles change in between. Find gives null for
  // an unknown id, shown here as "-".
  auto found = [&](const char* id) {
    const std::shared_ptr<FriendVo>* at = model.IndexRoles().Find(id);
    return at ? (*at)->name : std::string("-");
  };
  EXPECT_EQ(found("f2"), "Bob");
  // Looked for near a place: there, elsewhere, past the end, or nowhere.
  const struct {
    const char* id;
    size_t near;
    const char* name;
  } nearCases[] = {{"f2", 1, "Bob"}, {"f2", 0, "Bob"}, {"f1", 1, "Ann"}, {"f1", 7, "Ann"}, {"f3", 0, "-"}};
  for (const auto& c : nearCases) {
    const std::shared_ptr<FriendVo>* at = model.IndexRoles().FindNear(c.id, c.near);
    EXPECT_EQ(at ? (*at)->name : std::string("-"), c.name) << c.id << " near " << c.near;
  }
  // The list keeps its length and its pointers here, so an index that watched just those would
  // miss the change and go on finding f2.
  model.roles[1]->roleId = "f9";
  EXPECT_EQ(found("f9"), "Bob") << "an id rewritten";
  EXPECT_EQ(found("f2"), "-");
  model.roles.push_back(std::make_shared<FriendVo>());
  model.roles.back()->roleId = "f3";
  model.roles.back()->name = "Cy";
  EXPECT_EQ(found("f3"), "Cy") << "a record appended";
  model.roles.resize(1);
  EXPECT_EQ(found("f3"), "-") << "the list shortened";
  EXPECT_EQ(found("f1"), "Ann");
  // The length is 1 before and after, so the size alone does not give the replacement away.
  model.roles = {std::make_shared<FriendVo>()};
  model.roles[0]->roleId = "g1";
  model.roles[0]->name = "Gus";
  EXPECT_EQ(found("g1"), "Gus") << "the list replaced";
  EXPECT_EQ(found("f1"), "-");
  Json again = Json::parse(Adding({}));
  again["roleList"] = Json::array({Role("g1", "Gus2")});
  Send(ListMessage(1, again.dump()));
  ASSERT_EQ(model.roles.size(), 1u) << "merged into the record held";
  EXPECT_EQ(found("g1"), "Gus2");
}

// The second message drops both the id and the record of a, unlike 1026, where an add merges into
// what is held.
TEST_F(FriendModelTest, RecommendationsAreReplacedWhole) {
  Send(R"({"pd":1027,"tuijians":["a","b","a"],"roleList":[{"a":1,"b":"a","c":"A","d":1,"e":0,"f":0}]})");
  Send(R"({"pd":1027,"tuijians":["c"],"roleList":[{"a":1,"b":"c","c":"C","d":1,"e":0,"f":true}]})");
  EXPECT_EQ(friends().tuijians, (Ids{"c"}));
  ASSERT_EQ(friends().tuijianRoles.size(), 1u);
  EXPECT_EQ(friends().GetTuiJianRoleById("c")->name, "C");
  EXPECT_EQ(friends().GetTuiJianRoleById("a"), nullptr);
}

TEST_F(FriendModelTest, SearchResultAndDuelOpponentAreReplaced) {
  Send(R"({"pd":1042,"role":{"a":1,"b":"s1","c":"Sue","d":30,"e":5,"f":0}})");
  ASSERT_NE(friends().friendFindVo, nullptr);
  EXPECT_EQ(friends().friendFindVo->chenghaoId, 5);
  Engine::LogRecorder log;
  Send(R"({"pd":1042,"role":{"a":1}})");
  EXPECT_EQ(friends().friendFindVo->name, "Sue");
  EXPECT_TRUE(log.Contains("FriendModel.UpdateFriendFindVo: response 1042: key \"role\": key \"b\" missing"));

  Json duel = Json::parse(R"({"pd":1028,"a":{"a":0,"b":"Rin","c":40,"d":"r9","e":1,"f":3,"g":[0,7],"h":[],"i":[]}})");
  duel["a"]["h"].push_back(Hero(1001, 7));
  Send(duel.dump());
  ASSERT_NE(friends().qiecuoVo, nullptr);
  EXPECT_EQ(friends().qiecuoVo->roleId, "r9");
  EXPECT_EQ(friends().qiecuoVo->heros.size(), 1u);
}

// The card and its title are taken before the first message so that the pointers can be compared
// later: they must stay the same objects, so code that keeps one sees the new values.
TEST_F(FriendModelTest, ThePlayerCardIsUpdatedInPlaceWithItsHeroesRebuilt) {
  std::shared_ptr<RoleSimpleInfo> card = friends().otherRoleInfo;
  std::shared_ptr<ChengHaoVo> title = card->chengHao;
  Json msg = Json::parse(R"({"pd":1071,"a":2,"b":"r1","c":"Kai","d":50,"e":1200,"f":7,"g":"公会","h":[],
      "ch1":31,"ch2":2})");
  msg["h"] = Json::array({Hero(1001, 1), Hero(1002, 2)});
  Send(msg.dump());
  msg["c"] = "Kai2";
  msg["ch2"] = 3;
  // Two heroes are held at this point. Only 1003 can be read from the new list, so a count of 1
  // shows that the old two are gone and the incomplete one was left out.
  msg["h"] = Json::array({Hero(1003, 5), Json::parse(R"({"a":1})")});
  Engine::LogRecorder log;
  Send(msg.dump());
  EXPECT_EQ(friends().otherRoleInfo, card);
  EXPECT_EQ(card->roleName, "Kai2");
  EXPECT_EQ(card->gonghuiName, "公会");
  ASSERT_EQ(card->maxZhanliHeros.size(), 1u);
  EXPECT_EQ(card->maxZhanliHeros[0]->templateId, 1003);
  EXPECT_EQ(card->chengHao, title);
  EXPECT_EQ(title->id, 31);
  EXPECT_EQ(title->level, 3);
  EXPECT_TRUE(log.Contains("FriendModel.UpdateOtherRoleInfo"));
  log.Clear();
  msg.erase("ch1");
  msg["c"] = "Kai3";
  Send(msg.dump());
  EXPECT_EQ(card->roleName, "Kai3");
  EXPECT_EQ(title->id, 31) << "the title keeps what the card cannot give";
  EXPECT_TRUE(log.Contains("FriendModel.UpdateOtherRoleInfo: response 1071: key \"ch1\" missing; the rest applied"));
}

// A missing templateId is noted but is no failure: Update returns true and 1001 stays. Input that
// is not an object gives false. star stays 0 although 5 was sent, because that key is not read.
TEST(SimpleHeroVo, ReadsItsTemplateOnly) {
  SimpleHeroVo hero;
  EXPECT_TRUE(hero.Update(Json::parse(R"({"templateId":1001,"star":5})")));
  EXPECT_EQ(hero.templateId, 1001);
  EXPECT_EQ(hero.star, 0);
  std::string notes;
  EXPECT_TRUE(hero.Update(Json::parse(R"({"star":5})"), &notes));
  EXPECT_EQ(notes, "key \"templateId\" missing");
  EXPECT_EQ(hero.templateId, 1001);
  EXPECT_FALSE(hero.Update(Json::array()));
}

}  // namespace
}  // namespace Veyrun
