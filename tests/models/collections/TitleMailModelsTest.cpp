/*
 * Feeds JSON messages to the title, achievement and mail models and checks both the state they
 * hold afterwards and the log lines written on the way. Most tests call Update on a local model;
 * the last one hands raw server text to the data pool and runs a frame, so the same three kinds of
 * message take the whole route. The models merge by id, so many tests send two messages and look
 * at what the second left alone. The achievement tests also build a small static table, because a
 * record finds its row through the StaticDataPool in force at that moment.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../ModelsFixture.h"
#include "support/JsonInstances.h"

#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChengHaoModel.h"
#include "models/collections/ChengJiuModel.h"
#include "models/social/EmailModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"

namespace Veyrun {
namespace {

using Title = std::tuple<int32_t, int32_t, int64_t>;  // id, level, limitTime

// Flattens the titles in list order, so one comparison covers the fields and the order. The
// newChengHao flag is not in the tuple and has to be checked on its own.
std::vector<Title> Titles(const ChengHaoModel& model) {
  std::vector<Title> out;
  for (const auto& vo : model.chengHaoVos) out.emplace_back(vo->id, vo->level, vo->limitTime);
  return out;
}

TEST(ChengHaoModel, MergesTitlesByIdAndSetsTheTitleInUse) {
  ChengHaoModel model;
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"a":3,"b":1,"c":5000},{"a":7,"b":2,"c":0}],"a":7})")));
  // Set by hand because no message carries it: if the second update built a new record for id 3
  // instead of changing the held one, the flag would be lost.
  model.GetChengHaoVo(3)->newChengHao = true;
  // Id 3 changes in place, id 7 is not named and stays, id 9 is appended. The limit 9000000000
  // does not fit in 32 bits, so a narrowed field would show in the comparison.
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"a":3,"b":2,"c":9000000000},{"a":9,"b":1,"c":1}],"a":0})")));
  EXPECT_EQ(Titles(model), (std::vector<Title>{{3, 2, 9000000000LL}, {7, 2, 0}, {9, 1, 1}}));
  EXPECT_TRUE(model.GetChengHaoVo(3)->newChengHao);  // not the server's to clear
  EXPECT_EQ(model.nowUseId, 0);
  EXPECT_EQ(model.GetChengHaoVo(4), nullptr);
}

class ChengJiuModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be read before the store is built, since building it is all that makes the new store
    // the current one. TearDown goes the other way round: it destroys the store first and then
    // puts this pointer back, so the destruction cannot undo the restore.
    previous_ = StaticDataPool::instance;
    store_ = std::make_unique<StaticDataPool>();
    auto pool = std::make_shared<StaticChengJiuPool>();
    // id, groupId, type: type 7 opens with category 3, so row 102 of category 5 stands in it.
    pool->AddData(
        StaticDataPool::LoadData("h\r\n101,3,7,0|10,,a,,,0\r\n201,4,8,0|1,,b,,,0\r\n"
                                 "102,5,7,0|20,,c,,,0\r\n301,3,9,0|3,,d,,,0\r\n"));
    store_->staticChengJiuPool = pool;
  }
  void TearDown() override {
    store_.reset();
    StaticDataPool::instance = previous_;
  }
  // Keeps the order GetChengJiuVoByGroup returns, so the expected lists also fix the order inside
  // a category.
  std::vector<int32_t> Group(int32_t groupId) const {
    std::vector<int32_t> ids;
    for (const auto& vo : model.GetChengJiuVoByGroup(groupId)) ids.push_back(vo->id);
    return ids;
  }

  ChengJiuModel model;
  std::unique_ptr<StaticDataPool> store_;
  StaticDataPool* previous_ = nullptr;
};

TEST_F(ChengJiuModelTest, MergesProgressByIdAndListsByTheRowsCategory) {
  Engine::LogRecorder log;
  // Elements are counted from 0 and a skipped one still counts: the element without an id is
  // number 3, and id 201 with its text "1" is number 5. Both numbers appear in the expected log
  // lines.
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"id":301,"num":1,"param":0,"hadGetReward":false},
      {"id":999,"num":4},{"id":101,"num":2},{"num":3},{"id":102,"num":20,"hadGetReward":true},
      {"id":201,"num":"1"}]})")));
  EXPECT_TRUE(log.Contains("ChengJiuModel.Update: response 1085: achievement 3 skipped: key \"id\" missing"));
  EXPECT_TRUE(log.Contains("achievement 5: key \"num\": not a 32-bit integer; the rest applied"));
  // Id 101 already sits third in the list; being updated last must not move it, which the order
  // check below shows.
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"id":101,"num":10,"param":7,"hadGetReward":true}]})")));

  std::vector<int32_t> order;
  for (const auto& vo : model.cells) order.push_back(vo->id);
  EXPECT_EQ(order, (std::vector<int32_t>{301, 999, 101, 102, 201}));
  // The text "1" is not converted to a number. The record is still created, because its id could
  // be read.
  EXPECT_EQ(model.GetChengJiuVo(201)->num, 0) << "a new record keeps the default";
  auto first = model.GetChengJiuVo(101);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->num, 10);
  EXPECT_EQ(first->param, 7);
  EXPECT_TRUE(first->hadGetReward);
  ASSERT_NE(first->staticChengJiuVo(), nullptr);
  EXPECT_EQ(first->staticChengJiuVo()->targetNum, 10);

  // The record's own row decides; 999 has none and is held but listed nowhere.
  const std::pair<int32_t, std::vector<int32_t>> cases[] = {{3, {301, 101}}, {5, {102}}, {4, {201}}, {0, {}}};
  // Category 3 gives {301, 101}, the order of arrival and not that of the table. Id 102 is listed
  // under its own category 5 although its type opens with category 3, and asking for 0 does not
  // turn up id 999, which has no row.
  for (const auto& [group, ids] : cases) EXPECT_EQ(Group(group), ids) << group;
  EXPECT_NE(model.GetChengJiuVo(999), nullptr);
  EXPECT_EQ(model.GetChengJiuVo(999)->staticChengJiuVo(), nullptr);
}

TEST_F(ChengJiuModelTest, AChangedIdResolvesItsRowAgain) {
  ChengJiuVo vo;
  ASSERT_TRUE(vo.Update(Json::parse(R"({"id":101})")));
  ASSERT_NE(vo.staticChengJiuVo(), nullptr);
  EXPECT_EQ(vo.staticChengJiuVo()->name, "a");
  // Just the id is assigned and no Update follows, so the next staticChengJiuVo call has to notice
  // the change itself and not repeat the row of 101.
  vo.id = 301;
  ASSERT_NE(vo.staticChengJiuVo(), nullptr);
  EXPECT_EQ(vo.staticChengJiuVo()->name, "d");
  store_.reset();  // a record keeps the row it holds; without a store a new id finds none
  EXPECT_EQ(vo.staticChengJiuVo()->name, "d");
  // Going back to an id that resolved earlier does not bring its old row back: the lookup runs
  // again, finds no store and gives null.
  vo.id = 101;
  EXPECT_EQ(vo.staticChengJiuVo(), nullptr);
}

using Mail = std::tuple<int32_t, int32_t, std::string, std::string, std::string, int64_t, bool, bool>;

// Leaves the reward list out of the tuple; tests that care about rewards read them from the mail
// itself.
std::vector<Mail> Mails(const EmailModel& model) {
  std::vector<Mail> out;
  for (const auto& vo : model.cells)
    out.emplace_back(vo->id, vo->eType, vo->title, vo->content, vo->sendName, vo->sendTime, vo->getReward, vo->read);
  return out;
}

TEST(EmailModel, MergeKeepsTheFirstBodyAndTakesEveryOtherField) {
  EmailModel model;
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[
      {"a":1,"b":2,"c":"Hi","d":"First body","e":"1|2|30#5|6|7","f":1700000000000,"g":false,"h":"","i":false},
      {"a":2,"b":3,"c":"Raid","d":"","e":"","f":5,"g":false,"h":"Lord","i":true}]})")));
  // Mail 1 already has a body and keeps it while its other fields change. Mail 2 was held with an
  // empty body, so it takes "Late body" and keeps the fields this message leaves out. Mail 3 is
  // new and shows the defaults, with the system as sender.
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[
      {"a":1,"b":4,"c":"Hello","d":"Second body","e":"1|2|40","f":9,"g":true,"h":"Ann","i":true},
      {"a":2,"d":"Late body"},{"a":3,"c":"New"}]})")));
  EXPECT_EQ(Mails(model), (std::vector<Mail>{{1, 4, "Hello", "First body", "Ann", 9, true, true},
                                             {2, 3, "Raid", "Late body", "Lord", 5, false, true},
                                             {3, 0, "New", "", "系统", 0, false, false}}));
  auto first = model.GetEmail(1);
  // The rewards are replaced, not added to: the second text "1|2|40" gives one entry with itemNum
  // 40, and nothing remains of the first text with its two parts around '#'.
  ASSERT_EQ(first->reward.size(), 1u);
  EXPECT_EQ(first->reward[0].itemNum, 40);
  std::vector<int32_t> kind3;
  for (const auto& vo : model.GetEmails(3)) kind3.push_back(vo->id);
  // Mail 1 moved from kind 2 to kind 4 in the merge, so the filter reads the current eType and
  // finds mail 2 alone.
  EXPECT_EQ(kind3, (std::vector<int32_t>{2}));
  EXPECT_TRUE(model.GetEmails(8).empty());
  EXPECT_EQ(model.GetEmail(4), nullptr);
}

// The first fill of an empty box reads a message as a merge into a held box does: an id the
// message repeats is one mail that takes the later element's keys (and keeps the first body),
// an element without its id is skipped, a key of the wrong kind keeps its value; each logged once.
TEST(EmailModel, AnEmptyBoxFillsAsAMergeReads) {
  const Json message = Json::parse(R"({"operate":1,"emails":[
      {"a":5,"c":"One","d":"First","i":false},
      {"c":"no id"},
      {"a":5,"c":"Again","d":"Second","g":"yes","i":true},
      {"a":6,"b":"3"}]})");
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "a mail held" : "an empty box");
    EmailModel model;
    // One held mail is enough to make the same message a merge instead of a first fill. Its id 9
    // does not occur in the message, so it must come through unchanged and stay first.
    if (held) {
      ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":9}]})")));
    }
    // Created after the setup message, so the exact line count below covers the tested message
    // alone.
    Engine::LogRecorder log;
    ASSERT_TRUE(model.Update(message));
    // Mail 5 takes "Again" and the read flag from its second element, keeps the body "First", and
    // stays unrewarded because "yes" is no boolean. Mail 6 keeps kind 0 because "3" is text.
    std::vector<Mail> expected = {{5, 0, "Again", "First", "系统", 0, false, true},
                                  {6, 0, "", "", "系统", 0, false, false}};
    if (held) expected.insert(expected.begin(), Mail{9, 0, "", "", "系统", 0, false, false});
    EXPECT_EQ(Mails(model), expected);
    EXPECT_EQ(log.Count("response 1050: mail 1 skipped: key \"a\" missing"), 1u);
    EXPECT_EQ(log.Count("response 1050: mail 2: key \"g\": not true or false; the rest applied"), 1u);
    EXPECT_EQ(log.Count("response 1050: mail 3: key \"b\": not a 32-bit integer; the rest applied"), 1u);
    // The total shows that absent keys other than the id are silent here: the first element lacks
    // "b", "e", "f", "g" and "h" and adds no line.
    EXPECT_EQ(log.Lines().size(), 3u);
  }
}

TEST(EmailModel, AnEmptySenderIsTheSystem) {
  EmailModel model;
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":1,"h":"Ann"},{"a":2,"h":""}]})")));
  // An empty sender is a value and not an absence: it replaces "Ann" with the system's name,
  // whereas a message without "h" would leave "Ann" in place.
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":1,"h":""}]})")));
  EXPECT_EQ(model.GetEmail(1)->sendName, "系统");
  EXPECT_EQ(model.GetEmail(2)->sendName, "系统");
}

TEST(EmailModel, RemovalTakesTheListedMailsAndNothingElse) {
  // The accepted field is what Update returns. It is true even when nothing is removed, and false
  // just for the message without its operate. In "element without id" the text "2" does not count
  // as id 2 and the bare 5 is passed over, so mail 3 alone goes. In "removal without mails" the
  // absent list removes nothing.
  const struct {
    const char* name;
    const char* message;
    bool accepted;
    std::vector<int32_t> left;
  } cases[] = {
      {"removes listed", R"({"operate":2,"emails":[{"a":2},{"a":1}]})", true, {3}},
      {"unknown id", R"({"operate":2,"emails":[{"a":9}]})", true, {1, 2, 3}},
      {"element without id", R"({"operate":2,"emails":[{"b":1},{"a":"2"},5,{"a":3}]})", true, {1, 2}},
      {"other operate", R"({"operate":5,"emails":[{"a":1}]})", true, {1, 2, 3}},
      {"other operate without mails", R"({"operate":3})", true, {1, 2, 3}},
      {"no operate", R"({"emails":[{"a":1}]})", false, {1, 2, 3}},
      {"removal without mails", R"({"operate":2})", true, {1, 2, 3}},
      {"merge with mails not a list", R"({"operate":1,"emails":{"a":7}})", true, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EmailModel model;
    // A new model per case, so a removal in one row cannot change the start of the next.
    ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":1},{"a":2},{"a":3}]})")));
    EXPECT_EQ(model.Update(Json::parse(c.message)), c.accepted);
    std::vector<int32_t> left;
    for (const auto& vo : model.cells) left.push_back(vo->id);
    EXPECT_EQ(left, c.left);
  }
}

// Titles, achievements and mail merge by id ("a", "id", "a"): an element without its id is
// skipped; another key that cannot be read keeps its value (a new record its default), with a
// log line; a message that is no object, or mail without its operate, is refused unchanged.
TEST(TitleMailModels, APartialMessageAppliesWhatItCanRead) {
  ChengHaoModel titles;
  ChengJiuModel achievements;
  EmailModel mail;
  // The send function returns whether Update answered as the case expects, so the refusal cases
  // negate the result and the loop can ask for true throughout. The logged text is one line that
  // must occur, not the whole log.
  struct Case {
    const char* label;
    std::function<bool()> send;
    const char* logged;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"titles without their list", [&] { return titles.Update(Json::parse(R"({"a":2})")); },
       "ChengHaoModel.Update: response 1086: key \"als\" missing",
       [&] {
         // The missing list does not hold back the other key. The title in use becomes 2 although
         // no title 2 is held, so the id is stored without being matched against the list.
         EXPECT_EQ(Titles(titles), (std::vector<Title>{{6, 1, 0}}));
         EXPECT_EQ(titles.nowUseId, 2);
       }},
      {"the title in use of the wrong kind",
       [&] { return titles.Update(Json::parse(R"({"als":[{"a":2,"b":3},{"a":6,"b":"4"}],"a":1.5})")); },
       "ChengHaoModel.Update: response 1086: title 1: key \"b\": not a 32-bit integer; the rest applied",
       [&] {
         // Title 2 is new and goes after the held 6; the text "4" leaves the level of 6 at 1. The
         // fraction 1.5 is no integer, so the title in use stays 6 as well.
         EXPECT_EQ(Titles(titles), (std::vector<Title>{{6, 1, 0}, {2, 3, 0}}));
         EXPECT_EQ(titles.nowUseId, 6);
       }},
      {"titles without their ids",
       [&] { return titles.Update(Json::parse(R"({"als":[{"b":4},{"a":"5","b":1},7,{"a":8,"b":1}],"a":6})")); },
       "ChengHaoModel.Update: response 1086: title 1 skipped: key \"a\": not a 32-bit integer",
       [&] {
         // Of four elements just the one with id 8 can be used: one has no id, one has a text id
         // and one is a bare number.
         EXPECT_EQ(Titles(titles), (std::vector<Title>{{6, 1, 0}, {8, 1, 0}}));
       }},
      {"achievements without their list", [&] { return achievements.Update(Json::parse(R"({"als":{"id":2}})")); },
       "ChengJiuModel.Update: response 1085: key \"als\" is not an array",
       [&] { EXPECT_EQ(achievements.cells.size(), 1u); }},
      {"an achievement count of the wrong kind",
       [&] {
         return achievements.Update(Json::parse(R"({"als":[{"id":101,"num":"9"},{"num":4},{"id":5,"num":"1"}]})"));
       },
       "ChengJiuModel.Update: response 1085: achievement 1 skipped: key \"id\" missing",
       [&] {
         // Id 101 is held and keeps its 1 against the text "9"; id 5 is new and starts from 0. The
         // element between them has no id and creates nothing.
         ASSERT_EQ(achievements.cells.size(), 2u);
         EXPECT_EQ(achievements.GetChengJiuVo(101)->num, 1);
         EXPECT_EQ(achievements.GetChengJiuVo(5)->num, 0);
       }},
      {"mail whose keys cannot be read",
       [&] {
         return mail.Update(Json::parse(R"({"operate":1,"emails":[{"c":"no id"},{"a":1,"d":5},{"a":3,"g":"yes"}]})"));
       },
       "EmailModel.Update: response 1050: mail 0 skipped: key \"a\" missing",
       [&] {
         // The number 5 is no text, so the held body stays. Mail 3 is created all the same, with
         // its reward flag at the default.
         ASSERT_EQ(mail.cells.size(), 2u);
         EXPECT_EQ(mail.GetEmail(1)->content, "held");
         EXPECT_FALSE(mail.GetEmail(3)->getReward);
       }},
      {"mail without its operate", [&] { return !mail.Update(Json::parse(R"({"emails":[{"a":1}]})")); },
       "EmailModel.Update: response 1050: key \"operate\" missing; nothing changed",
       [&] { EXPECT_EQ(mail.cells.size(), 1u); }},
      {"no object",
       [&] { return !titles.Update(Json::array()) && !achievements.Update(Json(1)) && !mail.Update(Json("m")); },
       "ChengJiuModel.Update: response 1085: not a JSON object; nothing changed",
       [&] {
         // The chained && in send gives true only if all three models refuse, and these values are
         // the ones the loop's setup left.
         EXPECT_EQ(titles.nowUseId, 6);
         EXPECT_EQ(achievements.cells.size(), 1u);
         EXPECT_EQ(mail.cells.size(), 1u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Fresh objects are assigned into the same variables, because the functions in the table
    // captured those variables by reference.
    titles = ChengHaoModel();
    achievements = ChengJiuModel();
    mail = EmailModel();
    ASSERT_TRUE(titles.Update(Json::parse(R"({"als":[{"a":6,"b":1}],"a":6})")));
    ASSERT_TRUE(achievements.Update(Json::parse(R"({"als":[{"id":101,"num":1}]})")));
    ASSERT_TRUE(mail.Update(Json::parse(R"({"operate":1,"emails":[{"a":1,"d":"held"}]})")));
    // Starts after the three setup messages, so a line they wrote cannot satisfy the case.
    Engine::LogRecorder log;
    EXPECT_TRUE(c.send());
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }
}

TEST(EmailModel, TipFollowsUnreadMail) {
  EmailModel model;
  model.UpdateTip();
  EXPECT_FALSE(model.tip);
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":1,"i":true},{"a":2,"i":false}]})")));
  EXPECT_FALSE(model.tip);  // only UpdateTip decides
  model.UpdateTip();
  EXPECT_TRUE(model.tip);
  // Takes away the one unread mail; the mail left over has been read, so the next UpdateTip turns
  // the tip off.
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":2,"emails":[{"a":2}]})")));
  model.UpdateTip();
  EXPECT_FALSE(model.tip);
}

class TitleMailDispatchTest : public Testing::ModelsTest {};

TEST_F(TitleMailDispatchTest, ServerMessagesReachTheModels) {
  // The "pd" number picks the model: 1086 goes to titles, 1085 to achievements and 1050 to mail.
  pool->AddServerData(R"({"pd":1086,"als":[{"a":3,"b":1,"c":0}],"a":3})");
  pool->AddServerData(R"({"pd":1085,"als":[{"id":101,"num":2}]})");
  pool->AddServerData(R"({"pd":1050,"operate":1,"emails":[{"a":8,"c":"Hi"}]})");
  // Runs one frame of a sixtieth of a second; the models are looked at after it, not straight
  // after AddServerData.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(pool->models->chengHaoModel->nowUseId, 3);
  ASSERT_NE(pool->models->chengjiuModel->GetChengJiuVo(101), nullptr);
  EXPECT_EQ(pool->models->chengjiuModel->GetChengJiuVo(101)->num, 2);
  ASSERT_NE(pool->models->emailModel->GetEmail(8), nullptr);
  EXPECT_EQ(pool->models->emailModel->GetEmail(8)->title, "Hi");
}

}  // namespace
}  // namespace Veyrun
