/*
 * Checks how the title, achievement and mail models merge server messages into lists of records
 * keyed by id, and which input they skip or refuse. The tests hand parsed JSON to Update, then
 * compare the held records in list order and the lines caught by Engine::LogRecorder. Achievement
 * records also resolve rows of a static table, so their fixture puts a small store behind the
 * global StaticDataPool::instance and restores the old pointer afterwards. The last test takes the
 * longer path: raw texts are queued on the pool and one player step carries them to the models by
 * their "pd" code.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "ModelsFixture.h"

#include "core/DataPool.h"
#include "models/ChengHaoModel.h"
#include "models/ChengJiuModel.h"
#include "models/EmailModel.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Player.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/TitleTables.h"

namespace Veyrun {
namespace {

using Title = std::tuple<int32_t, int32_t, int64_t>;  // id, level, limitTime

// Flattens the records to tuples so that one comparison covers ids, values and list order.
// newChengHao is not in the tuple and has to be checked on its own.
std::vector<Title> Titles(const ChengHaoModel& model) {
  std::vector<Title> out;
  for (const auto& vo : model.chengHaoVos) out.emplace_back(vo->id, vo->level, vo->limitTime);
  return out;
}

TEST(ChengHaoModel, MergesTitlesByIdAndSetsTheTitleInUse) {
  ChengHaoModel model;
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"a":3,"b":1,"c":5000},{"a":7,"b":2,"c":0}],"a":7})")));
  model.GetChengHaoVo(3)->newChengHao = true;
  // Title 3 is updated in its place, title 7 is absent and stays, and title 9 is appended. The
  // limit 9000000000 does not fit in 32 bits, so it also proves that limitTime is read as a 64-bit
  // value.
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"a":3,"b":2,"c":9000000000},{"a":9,"b":1,"c":1}],"a":0})")));
  EXPECT_EQ(Titles(model), (std::vector<Title>{{3, 2, 9000000000LL}, {7, 2, 0}, {9, 1, 1}}));
  EXPECT_TRUE(model.GetChengHaoVo(3)->newChengHao);  // not the server's to clear
  EXPECT_EQ(model.nowUseId, 0);
  EXPECT_EQ(model.GetChengHaoVo(4), nullptr);
}

TEST(ChengHaoModel, BadElementsAreSkippedAndBadMessagesRejected) {
  ChengHaoModel model;
  {
    Engine::LogRecorder log;
    // One bad element must not cost the others: the first has no id, the second has its id as
    // text, the third is a bare number, and only title 6 is kept. The log names elements by their
    // position in "als", counted from 0.
    ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"b":4},{"a":"5","b":1},7,{"a":6,"b":1}],"a":6})")));
    EXPECT_EQ(Titles(model), (std::vector<Title>{{6, 1, 0}}));
    EXPECT_TRUE(log.Contains("ChengHaoModel.Update: response 1086: title 0 skipped: key \"a\" missing"));
    EXPECT_TRUE(log.Contains("title 1 skipped: key \"a\""));
    EXPECT_TRUE(log.Contains("title 2 skipped: not a JSON object"));
  }
  // Each text spoils one of the two top-level keys: list absent, "a" absent, "a" fractional, list
  // given as an object. The second and third carry a readable title 2, so the unchanged list shows
  // that a refused message merges nothing, not even its good part.
  for (const char* text :
       {R"({"a":2})", R"({"als":[{"a":2,"b":1}]})", R"({"als":[{"a":2}],"a":1.5})", R"({"als":{"a":2},"a":2})"}) {
    SCOPED_TRACE(text);
    Engine::LogRecorder log;
    EXPECT_FALSE(model.Update(Json::parse(text)));
    EXPECT_TRUE(log.Contains("ChengHaoModel.Update: response 1086: key"));
    EXPECT_EQ(Titles(model), (std::vector<Title>{{6, 1, 0}}));
    EXPECT_EQ(model.nowUseId, 6);
  }
}

// Supplies four achievement rows through the global static store. Records reach their rows through
// that global, so it has to be in place before any test asks for one.
class ChengJiuModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old pointer is saved before the new store is built, so building it cannot affect the
    // value that TearDown puts back.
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
    // The store is destroyed first, which makes the restored pointer the last write to instance
    // whatever the destructor does with it.
    store_.reset();
    StaticDataPool::instance = previous_;
  }
  // Ids of one category in the order the model lists them, so expectations cover the order as well
  // as the membership.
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
  // Six elements, of which four are kept: position 3 lacks its id, and position 5, id 201, has its
  // number as text. Id 999 is well formed but has no row in the table.
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"id":301,"num":1,"param":0,"hadGetReward":false},
      {"id":999,"num":4},{"id":101,"num":2},{"num":3},{"id":102,"num":20,"hadGetReward":true},
      {"id":201,"num":"1"}]})")));
  EXPECT_TRUE(log.Contains("ChengJiuModel.Update: response 1085: achievement 3 skipped: key \"id\" missing"));
  EXPECT_TRUE(log.Contains("achievement 5 skipped: key \"num\""));
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"id":101,"num":10,"param":7,"hadGetReward":true}]})")));

  std::vector<int32_t> order;
  for (const auto& vo : model.cells) order.push_back(vo->id);
  // Arrival order is kept: 101 stays third although the second message updated it last, and the
  // skipped 201 left no record.
  EXPECT_EQ(order, (std::vector<int32_t>{301, 999, 101, 102}));
  auto first = model.GetChengJiuVo(101);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->num, 10);
  EXPECT_EQ(first->param, 7);
  EXPECT_TRUE(first->hadGetReward);
  ASSERT_NE(first->staticChengJiuVo(), nullptr);
  EXPECT_EQ(first->staticChengJiuVo()->targetNum, 10);

  // The record's own row decides; 999 has none and is held but listed nowhere.
  const std::pair<int32_t, std::vector<int32_t>> cases[] = {{3, {301, 101}}, {5, {102}}, {4, {}}, {0, {}}};
  // 102 shares type 7 with 101, yet is listed under its own category 5. Category 4 is empty
  // because its only row, 201, was skipped above, and category 0 shows that the rowless 999 does
  // not land in a default group.
  for (const auto& [group, ids] : cases) EXPECT_EQ(Group(group), ids) << group;
  EXPECT_NE(model.GetChengJiuVo(999), nullptr);
  EXPECT_EQ(model.GetChengJiuVo(999)->staticChengJiuVo(), nullptr);
}

TEST_F(ChengJiuModelTest, AChangedIdResolvesItsRowAgain) {
  ChengJiuVo vo;
  ASSERT_TRUE(vo.Update(Json::parse(R"({"id":101})")));
  ASSERT_NE(vo.staticChengJiuVo(), nullptr);
  EXPECT_EQ(vo.staticChengJiuVo()->name, "a");
  // The id is assigned directly, without Update, so the next lookup itself has to notice that the
  // held row belongs to another id.
  vo.id = 301;
  ASSERT_NE(vo.staticChengJiuVo(), nullptr);
  EXPECT_EQ(vo.staticChengJiuVo()->name, "d");
  store_.reset();  // a record keeps the row it holds; without a store a new id finds none
  EXPECT_EQ(vo.staticChengJiuVo()->name, "d");
  vo.id = 101;
  EXPECT_EQ(vo.staticChengJiuVo(), nullptr);
}

TEST_F(ChengJiuModelTest, AMessageWithoutTheListIsRejected) {
  ASSERT_TRUE(model.Update(Json::parse(R"({"als":[{"id":101,"num":1}]})")));
  // An absent list and a list given as an object are refused alike, and the one achievement
  // already held survives both.
  for (const char* text : {R"({})", R"({"als":{"id":2}})"}) {
    Engine::LogRecorder log;
    EXPECT_FALSE(model.Update(Json::parse(text))) << text;
    EXPECT_TRUE(log.Contains("ChengJiuModel.Update: response 1085: key \"als\"")) << text;
    EXPECT_EQ(model.cells.size(), 1u);
  }
}

using Mail = std::tuple<int32_t, int32_t, std::string, std::string, std::string, int64_t, bool, bool>;

// Leaves reward out of the tuple, so tests that care about attachments must look at them
// separately.
std::vector<Mail> Mails(const EmailModel& model) {
  std::vector<Mail> out;
  for (const auto& vo : model.cells)
    out.emplace_back(vo->id, vo->eType, vo->title, vo->content, vo->sendName, vo->sendTime, vo->getReward, vo->read);
  return out;
}

// A body is fixed once it is not empty: mail 1 keeps "First body", while mail 2, which came with
// an empty one, accepts "Late body". Keys absent from a later message keep their values, so mail 2
// is still type 3 from "Lord". A new mail with only "a" and "c" takes defaults for the rest.
TEST(EmailModel, MergeKeepsTheFirstBodyAndTakesEveryOtherField) {
  EmailModel model;
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[
      {"a":1,"b":2,"c":"Hi","d":"First body","e":"1|2|30#5|6|7","f":1700000000000,"g":false,"h":"","i":false},
      {"a":2,"b":3,"c":"Raid","d":"","e":"","f":5,"g":false,"h":"Lord","i":true}]})")));
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[
      {"a":1,"b":4,"c":"Hello","d":"Second body","e":"1|2|40","f":9,"g":true,"h":"Ann","i":true},
      {"a":2,"d":"Late body"},{"a":3,"c":"New"}]})")));
  EXPECT_EQ(Mails(model), (std::vector<Mail>{{1, 4, "Hello", "First body", "Ann", 9, true, true},
                                             {2, 3, "Raid", "Late body", "Lord", 5, false, true},
                                             {3, 0, "New", "", "系统", 0, false, false}}));
  auto first = model.GetEmail(1);
  // Attachments are replaced, not appended: the first message held two entries split by "#", the
  // second holds one, whose third number, 40, is the itemNum.
  ASSERT_EQ(first->reward.size(), 1u);
  EXPECT_EQ(first->reward[0].itemNum, 40);
  std::vector<int32_t> kind3;
  for (const auto& vo : model.GetEmails(3)) kind3.push_back(vo->id);
  // Mail 1 moved from type 2 to type 4 in the merge, so the filter has to use the current eType;
  // only mail 2 is of type 3.
  EXPECT_EQ(kind3, (std::vector<int32_t>{2}));
  EXPECT_TRUE(model.GetEmails(8).empty());
  EXPECT_EQ(model.GetEmail(4), nullptr);
}

// The replacement applies to a new mail and also to a held one, where the empty name overwrites
// "Ann".
TEST(EmailModel, AnEmptySenderIsTheSystem) {
  EmailModel model;
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":1,"h":"Ann"},{"a":2,"h":""}]})")));
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":1,"h":""}]})")));
  EXPECT_EQ(model.GetEmail(1)->sendName, "系统");
  EXPECT_EQ(model.GetEmail(2)->sendName, "系统");
}

// The accepted column is the result of Update, not whether a mail went away: an unknown id or
// another operate returns true and changes nothing. Operates 1 and 2 need "emails" to be a list,
// while operate 3 is accepted without it. In the "element without id" case only {"a":3} removes a
// mail; the text "2" does not match mail 2.
TEST(EmailModel, RemovalTakesTheListedMailsAndNothingElse) {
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
      {"removal without mails", R"({"operate":2})", false, {1, 2, 3}},
      {"merge with mails not a list", R"({"operate":1,"emails":{"a":7}})", false, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EmailModel model;
    // Each case starts from a new model holding mails 1, 2 and 3, so no removal carries over to
    // the next case.
    ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":1},{"a":2},{"a":3}]})")));
    EXPECT_EQ(model.Update(Json::parse(c.message)), c.accepted);
    std::vector<int32_t> left;
    for (const auto& vo : model.cells) left.push_back(vo->id);
    EXPECT_EQ(left, c.left);
  }
}

TEST(EmailModel, BadMailsAreSkippedWithTheirKey) {
  EmailModel model;
  Engine::LogRecorder log;
  // Mails 2 and 3 have good ids but one mistyped field each. Such a mail is dropped whole instead
  // of being kept with a default in that field.
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"c":"no id"},{"a":2,"d":5},{"a":3,"g":"yes"},
      {"a":4,"c":"ok"}]})")));
  ASSERT_EQ(model.cells.size(), 1u);
  EXPECT_EQ(model.cells[0]->id, 4);
  EXPECT_TRUE(log.Contains("EmailModel.Update: response 1050: mail 0 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("mail 1 skipped: key \"d\""));
  EXPECT_TRUE(log.Contains("mail 2 skipped: key \"g\""));
}

// Mail 2 is the only unread one, so the tip turns on while it is held and off once it is removed,
// each time not before UpdateTip runs.
TEST(EmailModel, TipFollowsUnreadMail) {
  EmailModel model;
  model.UpdateTip();
  EXPECT_FALSE(model.tip);
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":1,"emails":[{"a":1,"i":true},{"a":2,"i":false}]})")));
  EXPECT_FALSE(model.tip);  // only UpdateTip decides
  model.UpdateTip();
  EXPECT_TRUE(model.tip);
  ASSERT_TRUE(model.Update(Json::parse(R"({"operate":2,"emails":[{"a":2}]})")));
  model.UpdateTip();
  EXPECT_FALSE(model.tip);
}

class TitleMailDispatchTest : public Testing::ModelsTest {};

TEST_F(TitleMailDispatchTest, ServerMessagesReachTheModels) {
  pool->AddServerData(R"({"pd":1086,"als":[{"a":3,"b":1,"c":0}],"a":3})");
  pool->AddServerData(R"({"pd":1085,"als":[{"id":101,"num":2}]})");
  pool->AddServerData(R"({"pd":1050,"operate":1,"emails":[{"a":8,"c":"Hi"}]})");
  // The three texts are only queued until here; a single step is enough to deliver all of them,
  // each to the model of its "pd" code.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(pool->models->chengHaoModel->nowUseId, 3);
  ASSERT_NE(pool->models->chengjiuModel->GetChengJiuVo(101), nullptr);
  EXPECT_EQ(pool->models->chengjiuModel->GetChengJiuVo(101)->num, 2);
  ASSERT_NE(pool->models->emailModel->GetEmail(8), nullptr);
  EXPECT_EQ(pool->models->emailModel->GetEmail(8)->title, "Hi");
}

}  // namespace
}  // namespace Veyrun
