/*
 * Exercises ChenLiePinModel and the classes around it: exhibits and bonuses from messages, suits,
 * power, spare fragments, the show for new exhibits, bonus percentages and awakening tasks. The
 * fixture fills small tables and puts fakes behind the holdings, red-point and screens seams. Most
 * tests build a message with Exhibit, Bonus and Message, pass it to Update and read the model or
 * the fakes. Suit figures need UpdateVo first, unless the query computes them itself. Tests that
 * loop over cases often create a fresh model, because the first message a model receives is
 * treated differently from later ones.
 */
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/services/IModelFactory.h"
#include "core/services/IResourceHoldings.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/collections/ChenLiePinJueXingModel.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/services/IChenLiePinRedPoint.h"
#include "models/services/IChenLiePinScreens.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroShuXingTool.h"

namespace Veyrun {
namespace {

using ModelServices::ChenLiePinRedPointSeam;
using ModelServices::ChenLiePinScreensSeam;

// Pretends the player owns one kind of item: only fragmentId has a count, and every other item and
// all resources are 0. A test sets both fields before it asks for spare fragments.
class FakeHoldings final : public IResourceHoldings {
 public:
  int64_t GetResByType(int32_t) override { return 0; }
  int32_t ItemCount(int32_t templateId) override { return templateId == fragmentId ? fragments : 0; }
  int32_t fragmentId = 0;
  int32_t fragments = 0;
};

// Suit 1: exhibits 101..104, tiers at 0 and 5 stars. Suit 2: exhibits 201..203 (a 3-member
// suit). Exhibit 301 of suit 3 has no suit row.
class ChenLiePinTest : public Testing::EntryTest {
 protected:
  // The order counts: the model layer is installed before Boot, and pool and model are fetched
  // only after it, because they point into what main holds. The seams are reset so that no request
  // or panel from an earlier test is still recorded.
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    Boot();
    pool = main->dataPool.get();
    model = pool->models->chenLiePinModel.get();
    ChenLiePinScreensSeam::standIn().Reset();
    ChenLiePinRedPointSeam::standIn().Reset();
    HoldingsSeam::Set(&holdings);
    tables = std::make_unique<StaticDataPool>();
    FillTables();
  }
  // Releases the tables first and ends the model layer last, after the base class has torn down
  // the entry. pool and model are plain pointers and must not be used past this point.
  void TearDown() override {
    tables.reset();
    ChenLiePinScreensSeam::standIn().Reset();
    ChenLiePinRedPointSeam::standIn().Reset();
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }

  // Builds the three tables in memory. The tests derive their expected numbers from these rows, so
  // changing a value here moves results in the suit, power and fragment tests.
  void FillTables() {
    auto exhibits = std::make_shared<StaticChenLiePinPool>();
    for (int32_t id : {101, 102, 103, 104, 201, 202, 203, 301}) {
      StaticChenLiePinVo row;
      row.id = id;
      // Integer division gives the suit: 203 / 100 = 2. The fragment id on the next line follows
      // the same way, 5101 for exhibit 101, and the star costs below name that item.
      row.taozhuangId = id / 100;
      row.suipianId = 5000 + id;
      exhibits->datapool.push_back(row);
    }
    tables->staticChenLiePinPool = exhibits;

    auto suits = std::make_shared<StaticChenLiePinTaoZhuangPool>();
    // One row is one tier of a suit, so suit 1 has two rows with the same members. The attack
    // values 100 and 5000 differ widely, which lets the power test tell which tier was counted.
    auto tier = [](int32_t set, std::vector<int32_t> ids, int32_t xingLevel, double attack) {
      StaticChenLiePinTaoZhuangVo row;
      row.taozhuangId = set;
      row.ids = std::move(ids);
      row.xingLevel = xingLevel;
      row.atts = {AttributeVo(12, attack)};
      return row;
    };
    suits->datapool.push_back(tier(1, {101, 102, 103, 104}, 0, 100));
    suits->datapool.push_back(tier(1, {101, 102, 103, 104}, 5, 5000));
    suits->datapool.push_back(tier(2, {201, 202, 203}, 0, 300));
    tables->staticChenLiePinTaoZhuangPool = suits;

    auto stars = std::make_shared<StaticChenLiePinStarPool>();
    // 26 rows, levels 0 to 25, and only for exhibit 101. Level 7, for instance, gives 1000 × 8 =
    // 8000 of attribute 10.
    for (int32_t level = 0; level <= 25; ++level) {
      StaticChenLiePinStarVo row;
      row.id = 101;
      row.level = level;
      row.atts = {AttributeVo(10, 1000.0 * (level + 1))};
      // Level 3 lists a gold cost before its fragment cost; the top level has no cost.
      if (level == 3)
        row.needResources = {DropVo(1, 0, 999), DropVo(5, 5101, 7)};
      else if (level < 25)
        row.needResources = {DropVo(5, 5101, 10)};
      stars->datapool.push_back(row);
    }
    tables->staticChenLiePinStarPool = stars;
  }

  // In the model "b" is starLevel, "c" juexingLevel and "d" hadGetNum.
  static Json Exhibit(int32_t id, int32_t star, int32_t juexing = 0, int32_t got = 0) {
    return Json{{"a", id}, {"b", star}, {"c", juexing}, {"d", got}};
  }
  // A complete message: "a" the exhibits, "b" the bonuses, "c" the diamonds already claimed. With
  // the defaults it still carries every key, so nothing counts as missing, and the empty bonus
  // list clears the bonuses held before.
  static Json Message(std::vector<Json> exhibits, Json bonuses = Json::array(), int32_t diamonds = 0) {
    Json items = Json::array();
    for (Json& e : exhibits) items.push_back(std::move(e));
    return Json{{"a", items}, {"b", bonuses}, {"c", diamonds}};
  }
  // The arguments do not follow the key order: the value goes to "c" and the added part to "b".
  static Json Bonus(int32_t code, int64_t value, int64_t added = 0) {
    return Json{{"a", code}, {"b", added}, {"c", value}};
  }
  // Keeps the model's own order, which the merge test relies on.
  std::vector<int32_t> OwnedIds() const {
    std::vector<int32_t> ids;
    for (const auto& vo : model->chenliepin) ids.push_back(vo->id);
    return ids;
  }
  std::vector<int32_t> QueuedIds() const {
    std::vector<int32_t> ids;
    for (const auto& vo : model->newChenLiePinVos) ids.push_back(vo->id);
    return ids;
  }
  // The panel's list grows with each show, so the ids include every exhibit shown since the last
  // reset.
  std::vector<int32_t> ShownIds() const {
    std::vector<int32_t> ids;
    for (const auto& vo : ChenLiePinScreensSeam::standIn().panel.shown) ids.push_back(vo->id);
    return ids;
  }

  // pool and model are borrowed from main. The fixture itself owns holdings, tables and
  // modelLayer.
  DataPool* pool = nullptr;
  ChenLiePinModel* model = nullptr;
  FakeHoldings holdings;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
};

TEST_F(ChenLiePinTest, DispatchedMessageMergesByIdInFirstArrivalOrder) {
  pool->AddServerData(R"({"pd":1204,"a":[{"a":102,"b":1,"c":0,"d":3},{"a":101,"b":2,"c":1,"d":4}],)"
                      R"("b":[{"a":105,"b":0,"c":12}],"c":7})");
  // The text sent with AddServerData reaches the model during this frame. Exhibit 102 occurs only
  // in that message, so its place in the list below proves the dispatch took place.
  Engine::Player::Step(1.0 / 60.0);
  ASSERT_TRUE(model->Update(Message({Exhibit(101, 9, 2, 40), Exhibit(103, 1)}, Json::array({Bonus(101, 5)}), 3)));

  // 101 keeps its second place although the later message names it first, and 103, being new, goes
  // to the end.
  EXPECT_EQ(OwnedIds(), (std::vector<int32_t>{102, 101, 103}));
  std::shared_ptr<ChenLiePinVo> vo = model->GetChenLiePin(101);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->starLevel, 9);
  EXPECT_EQ(vo->juexingLevel, 2);
  EXPECT_EQ(vo->hadGetNum, 40);
  EXPECT_EQ(model->GetChenLiePin(999), nullptr);
  // The bonus list is replaced, not merged.
  ASSERT_EQ(model->attributeVos.size(), 1u);
  EXPECT_EQ(model->attributeVos[0].attLogic, 101);
  EXPECT_EQ(model->GetChenLiePinShuXing(105), 0);
  EXPECT_EQ(model->GetChenLiePinShuXing(101), 5);
  EXPECT_EQ(model->lingquZuanShiNum, 3);
  EXPECT_FALSE(model->init);
}

TEST_F(ChenLiePinTest, BonusesPassThroughSinglePrecision) {
  // A float holds 24 significant bits. 16777217 is 2^24 + 1 and falls to 16777216; 33554435 lies
  // between 33554432 and 33554436, where floats are 4 apart, and goes to the nearer, 33554436.
  ASSERT_TRUE(model->Update(Message({}, Json::array({Bonus(120, 16777217, 33554435)}))));
  ASSERT_EQ(model->attributeVos.size(), 1u);
  EXPECT_EQ(model->attributeVos[0].attValue, 16777216.0);
  EXPECT_EQ(model->attributeVos[0].addValue, 33554436.0);
}

// The exhibit messages: an exhibit merges by "a" and an element without it is skipped; another
// key that cannot be read keeps its value (a new exhibit its default), with a log line; only a
// message that is no object is refused.
// Attribute 100 holds the day's diamonds; the first entry counts. Values the server may send out
// of range stop at the limits, so the wait never overflows.
TEST_F(ChenLiePinTest, DailyDiamondsWaitFromTheFirstLoginRewardLessTheClaimed) {
  struct Case {
    std::vector<AttributeVo> atts;
    int32_t claimed, total, waiting;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 50.9 is cut to 50, and 50 - 20 leaves 30. NaN counts as 0. With 1e12 the total stops at
  // INT32_MAX, and taking off a claim of -5 would overflow, so the wait stops there too; the last
  // row is the same at the lower limit.
  const std::vector<Case> cases = {
      {{AttributeVo(100, 50.9)}, 20, 50, 30},
      {{AttributeVo(100, 50)}, 50, 50, 0},  // all claimed: nothing waits
      {{AttributeVo(3, 70), AttributeVo(100, 40), AttributeVo(100, 90)}, 0, 40, 40},
      {{AttributeVo(3, 70)}, 0, 0, 0},
      {{AttributeVo(100, nan)}, 0, 0, 0},
      {{AttributeVo(100, 1e12)}, -5, INT32_MAX, INT32_MAX},
      {{AttributeVo(100, -1e12)}, 5, INT32_MIN, INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " total, " + std::to_string(c.claimed) + " claimed");
    // Setting the fields directly lets a case hold NaN, which JSON text cannot express.
    model->attributeVos = c.atts;
    model->lingquZuanShiNum = c.claimed;
    EXPECT_EQ(model->DailyDiamonds(), c.total);
    EXPECT_EQ(model->DailyDiamondsWaiting(), c.waiting);
  }
}

TEST_F(ChenLiePinTest, APartialMessageAppliesWhatItCanRead) {
  struct Case {
    const char* text;
    const char* logged;
    std::vector<int32_t> owned;
    int32_t diamonds;
    double bonus105;
  };
  // Each row starts from exhibit 101, a bonus of 12 and 5 diamonds. An empty "b" is a valid list
  // and clears the bonus to 0, while a missing or mistyped one leaves 12. An empty "a" removes
  // nothing, because exhibits merge. In the last two rows exhibit 102 is added even though "c"
  // fails.
  const Case cases[] = {
      {R"({"b":[],"c":1})", "key \"a\" missing", {101}, 1, 0},
      {R"({"a":[],"c":1})", "key \"b\" missing", {101}, 1, 12},
      {R"({"a":[],"b":[]})", "key \"c\" missing", {101}, 5, 0},
      {R"({"a":{},"b":[],"c":1})", "key \"a\" is not an array", {101}, 1, 0},
      {R"({"a":[],"b":3,"c":1})", "key \"b\": not an array", {101}, 1, 12},
      {R"({"a":[{"a":102,"b":1,"c":0,"d":0}],"b":[],"c":1.5})", "key \"c\": not a 32-bit integer", {101, 102}, 5, 0},
      {R"({"a":[{"a":102,"b":1,"c":0,"d":0}],"b":[],"c":"1"})", "key \"c\": not a 32-bit integer", {101, 102}, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ChenLiePinModel fresh;
    ASSERT_TRUE(fresh.Update(Message({Exhibit(101, 1)}, Json::array({Bonus(105, 12)}), 5)));
    Engine::LogRecorder log;
    EXPECT_TRUE(fresh.Update(Json::parse(c.text)));
    EXPECT_TRUE(log.Contains(std::string("ChenLiePinModel.Update: response 1204: ") + c.logged)) << c.logged;
    std::vector<int32_t> owned;
    for (const auto& vo : fresh.chenliepin) owned.push_back(vo->id);
    EXPECT_EQ(owned, c.owned);
    EXPECT_EQ(fresh.lingquZuanShiNum, c.diamonds);
    EXPECT_EQ(fresh.GetChenLiePinShuXing(105), c.bonus105);
  }
  ASSERT_TRUE(model->Update(Message({Exhibit(101, 1)}, Json::array({Bonus(105, 12)}), 5)));
  // The screens fake is shared with the models of the loop, two of which received a new exhibit.
  // The count is therefore compared with its value just before the refused message, not with 0.
  const int32_t opened = ChenLiePinScreensSeam::standIn().openRequests;
  Engine::LogRecorder log;
  EXPECT_FALSE(model->Update(Json::parse(R"([1,2])")));
  EXPECT_TRUE(log.Contains("ChenLiePinModel.Update: response 1204: not a JSON object; nothing changed"));
  EXPECT_EQ(OwnedIds(), std::vector<int32_t>{101});
  EXPECT_EQ(model->lingquZuanShiNum, 5);
  EXPECT_EQ(ChenLiePinScreensSeam::standIn().openRequests, opened);
}

TEST_F(ChenLiePinTest, ElementsWithoutTheirIdAreSkippedAndTheOthersKeepWhatTheyCannotGive) {
  Engine::LogRecorder log;
  // Element 1 has its id as the text "102", which is not converted, so it is skipped like element
  // 0, which has none. Element 2 has an id and stays, with the default for the missing "d".
  Json items = Json::array({Json{{"b", 1}, {"c", 0}, {"d", 0}}, Json{{"a", "102"}, {"b", 1}, {"c", 0}, {"d", 0}},
                            Json{{"a", 103}, {"b", 1}, {"c", 0}}, Exhibit(104, 2)});
  // Only the entry without a code is dropped. 105 and 106 stay in the list with a value of 0,
  // which makes three entries in all.
  Json bonuses = Json::array(
      {Json{{"a", 105}, {"b", 0}}, Json{{"b", 3}, {"c", 4}}, Json{{"a", 106}, {"b", 0}, {"c", 1.5}}, Bonus(107, 8)});
  ASSERT_TRUE(model->Update(Json{{"a", items}, {"b", bonuses}, {"c", 2}}));
  EXPECT_EQ(OwnedIds(), (std::vector<int32_t>{103, 104}));
  EXPECT_EQ(model->GetChenLiePin(103)->hadGetNum, 0) << "a new exhibit keeps the default";
  EXPECT_EQ(model->GetChenLiePin(103)->starLevel, 1);
  ASSERT_EQ(model->attributeVos.size(), 3u);
  EXPECT_EQ(model->GetChenLiePinShuXing(105), 0);
  EXPECT_EQ(model->GetChenLiePinShuXing(106), 0);
  EXPECT_EQ(model->GetChenLiePinShuXing(107), 8);
  EXPECT_TRUE(log.Contains("response 1204: exhibit 0 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("response 1204: exhibit 1 skipped: key \"a\": not a 32-bit integer"));
  EXPECT_TRUE(log.Contains("response 1204: exhibit 2: key \"d\" missing; the rest applied"));
  EXPECT_TRUE(
      log.Contains("key \"b\" element 0: key \"c\" missing; key \"b\" element 1 skipped: key \"a\" missing; "
                   "key \"b\" element 2: key \"c\": not a whole number; the rest applied"));
}

TEST_F(ChenLiePinTest, RedDotIsAskedAtEveryUpdateOfTheRecord) {
  ChenLiePinRedPointSeam::standIn().tipIds = {102};
  ASSERT_TRUE(model->Update(Message({Exhibit(101, 1), Exhibit(102, 1)})));
  EXPECT_FALSE(model->GetChenLiePin(101)->tip);
  EXPECT_TRUE(model->GetChenLiePin(102)->tip);
  // The answer changes, but the next message names only 101, so 102 is not asked again. The
  // recorded calls are therefore 101, 102, 101.
  ChenLiePinRedPointSeam::standIn().tipIds = {101};
  ASSERT_TRUE(model->Update(Message({Exhibit(101, 2)})));
  EXPECT_TRUE(model->GetChenLiePin(101)->tip);
  EXPECT_EQ(ChenLiePinRedPointSeam::standIn().asked, (std::vector<int32_t>{101, 102, 101}));
  auto suit = model->GetChenLiePinTaoZhuangData(1);
  ASSERT_NE(suit, nullptr);
  // The suit's own red dot is only worked out here, from the members' dots.
  suit->UpdateVo();
  EXPECT_TRUE(suit->tip);
}

TEST_F(ChenLiePinTest, SuitStateAndCollectionDegree) {
  struct Case {
    const char* name;
    std::vector<Json> owned;
    int32_t suit;
    int32_t ownNum, starNum, juexingNum, minStar;
    bool manJueXing;
    float degree;
  };
  // The degree is 5.5 points per owned exhibit plus 0.06 × star × (star + 1) / 2 for each, divided
  // by 100. Stars 1, 2 and 5 give 16.5 + 0.06 × (1 + 3 + 15) = 17.64, so 0.1764. Three exhibits at
  // 25 stars would reach only 0.75 that way, yet the complete suit is expected to read 1. One
  // missing member makes minStar 0, and a single awakening level of 5 among sixes makes manJueXing
  // false.
  const Case cases[] = {
      {"three of four owned", {Exhibit(101, 1, 2), Exhibit(102, 2), Exhibit(103, 5)}, 1, 3, 8, 2, 0, false, 0.1764f},
      {"nothing owned", {}, 1, 0, 0, 0, 0, false, 0},
      {"full small suit at 25 stars caps",
       {Exhibit(201, 25, 6), Exhibit(202, 25, 6), Exhibit(203, 25, 6)},
       2,
       3,
       75,
       18,
       25,
       true,
       1},
      {"all four owned",
       {Exhibit(101, 3, 6), Exhibit(102, 4, 6), Exhibit(103, 5, 6), Exhibit(104, 6, 5)},
       1,
       4,
       18,
       23,
       3,
       false,
       (4 * 5.5f + 0.06f * (6 + 10 + 15 + 21)) / 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChenLiePinModel fresh;
    ASSERT_TRUE(fresh.Update(Message(c.owned)));
    auto suit = fresh.GetChenLiePinTaoZhuangData(c.suit);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->minStar, 999);  // never computed yet
    suit->UpdateVo();
    EXPECT_EQ(suit->ownNum, c.ownNum);
    EXPECT_EQ(suit->starNum, c.starNum);
    EXPECT_EQ(suit->juexingNum, c.juexingNum);
    EXPECT_EQ(suit->minStar, c.minStar);
    EXPECT_EQ(suit->manJueXing, c.manJueXing);
    EXPECT_FLOAT_EQ(suit->GetShouJiDu(), c.degree);
    // vos and staticVo both run parallel to the row's ids, so one index means the same exhibit in
    // all three.
    ASSERT_EQ(suit->vos.size(), suit->staticTaozhuangVo->ids.size());
    ASSERT_EQ(suit->staticVo.size(), suit->vos.size());
    for (size_t i = 0; i < suit->vos.size(); ++i) {
      ASSERT_NE(suit->staticVo[i], nullptr);
      EXPECT_EQ(suit->staticVo[i]->id, suit->staticTaozhuangVo->ids[i]);
      // An exhibit the player lacks leaves a null at its place in vos, whereas its table row is
      // present either way.
      if (suit->vos[i]) {
        EXPECT_EQ(suit->vos[i]->id, suit->staticTaozhuangVo->ids[i]);
      }
    }
  }
}

TEST_F(ChenLiePinTest, SuitListAndSuitQueries) {
  // The star query below divides each exhibit by 5 before adding: 5, 12 and 24 stars give 1 + 2 +
  // 4 = 7, where dividing the sum of 41 would give 8.
  ASSERT_TRUE(model->Update(Message({Exhibit(101, 5), Exhibit(103, 12), Exhibit(201, 24), Exhibit(104, 24)})));
  // Three tier rows give two suits, since both rows of suit 1 belong to one entry. Suit 3 has an
  // exhibit but no row, so asking for it returns null.
  ASSERT_EQ(model->taozhuangList().size(), 2u);
  EXPECT_EQ(model->taozhuangList()[0]->staticTaozhuangVo->taozhuangId, 1);
  EXPECT_EQ(model->taozhuangList()[1]->staticTaozhuangVo->taozhuangId, 2);
  EXPECT_EQ(model->GetChenLiePinTaoZhuangData(3), nullptr);

  std::vector<int32_t> ids;
  for (const auto& vo : model->GetChenLiePinByTaoZhuangId(1)) ids.push_back(vo->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{101, 103, 104}));

  // Computes the never-computed suit first: 5/5 + 12/5 + 24/5.
  EXPECT_EQ(model->GetItemStarNumChenLiePinTaoZhuang(1), 7);
  EXPECT_EQ(model->GetItemStarNumChenLiePinTaoZhuang(9), 0);
  // A suit need not be complete to count here: suit 1 has three of its four members and gives
  // true. Suit 2, with one of three, gives false, and so does the unknown suit 9.
  EXPECT_TRUE(model->GetIfHaveChenLiePinTaoZhuang(1));
  model->GetChenLiePinTaoZhuangData(2)->UpdateVo();
  EXPECT_FALSE(model->GetIfHaveChenLiePinTaoZhuang(2));
  EXPECT_FALSE(model->GetIfHaveChenLiePinTaoZhuang(9));
}

TEST_F(ChenLiePinTest, PreviewSuitCountsFourMembers) {
  // This constructor takes a table row and a star level and needs neither a model nor UpdateVo;
  // the figures are ready at once.
  ChenLiePinTaoZhuangData preview(
      tables->staticChenLiePinTaoZhuangPool->Hold(tables->staticChenLiePinTaoZhuangPool->GetStaticDataVo(2)), 7);
  // ownNum and starNum use four members, so 4 × 7 = 28, although the suit has three. vos and
  // staticVo below hold the real three.
  EXPECT_EQ(preview.ownNum, 4);
  EXPECT_EQ(preview.starNum, 28);
  EXPECT_EQ(preview.minStar, 7);
  ASSERT_EQ(preview.vos.size(), 3u);
  EXPECT_EQ(preview.vos[2]->id, 203);
  EXPECT_EQ(preview.vos[2]->starLevel, 7);
  ASSERT_EQ(preview.staticVo.size(), 3u);
  EXPECT_EQ(preview.staticVo[0]->id, 201);
}

TEST_F(ChenLiePinTest, PowerCountsStarRowsAndTheTierEachCompleteSuitReaches) {
  // Expected values go through the same power formula as the model, so the test does not depend on
  // how an attribute is weighted.
  auto power = [](double value, int32_t code) { return HeroShuXingTool::GetZhanLi({AttributeVo(code, value)}); };
  const int64_t setComplete = power(100, 12);
  const int64_t fiveStars = power(5000, 12);
  // If both tiers had the same power, the cases below could not tell which one was counted.
  ASSERT_NE(setComplete, fiveStars);
  struct Case {
    const char* name;
    std::vector<Json> owned;
    int64_t zhanli;  // only exhibit 101 has star rows
  };
  // Exhibit 101 adds 8000 at level 7 and 4000 at level 3. The tier follows the lowest star in the
  // suit: with 3 it is the first row, with exactly 5 the second. Only the tier reached is added,
  // not both. Level 40 has no star row and so adds nothing.
  const Case cases[] = {
      // No suit is complete, so none adds a tier, even though no screen computed them.
      {"one member missing", {Exhibit(101, 7), Exhibit(102, 7), Exhibit(103, 7)}, power(8000, 10)},
      {"complete below 5 stars",
       {Exhibit(101, 3), Exhibit(102, 7), Exhibit(103, 7), Exhibit(104, 7)},
       power(4000, 10) + setComplete},
      {"complete at 5 stars",
       {Exhibit(101, 7), Exhibit(102, 5), Exhibit(103, 7), Exhibit(104, 9)},
       power(8000, 10) + fiveStars},
      {"star level without a row", {Exhibit(101, 40)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChenLiePinModel fresh;
    ASSERT_TRUE(fresh.Update(Message(c.owned)));
    EXPECT_EQ(fresh.GetZhanLi(), c.zhanli);
  }
}

TEST_F(ChenLiePinTest, FullStarThresholds) {
  struct Case {
    int32_t star, got;
    bool full;
  };
  // Either limit is enough: 25 stars, or 1680 copies whatever the stars. One below both, 24 and
  // 1679, is not full.
  const Case cases[] = {{24, 1679, false}, {25, 0, true}, {0, 1680, true}, {30, 2000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.star << " stars, " << c.got << " copies");
    ChenLiePinModel fresh;
    ASSERT_TRUE(fresh.Update(Message({Exhibit(101, c.star, 0, c.got)})));
    EXPECT_EQ(fresh.GetThisChenLiePinIfManXing(101), c.full);
    // An exhibit the player does not own is never reported as full.
    EXPECT_FALSE(fresh.GetThisChenLiePinIfManXing(102));
  }
}

TEST_F(ChenLiePinTest, SpareFragmentsPayTheRemainingStarSteps) {
  // 5101 is the fragment of exhibit 101, so the bag count applies to the costs in its star rows.
  holdings.fragmentId = 5101;
  struct Case {
    int32_t star, bag, spare;
  };
  // Steps 20..24 cost 5 × 10; from 3 on, 7 + 21 × 10 = 217.
  const Case cases[] = {{20, 60, 10}, {20, 50, 0}, {20, 10, 0}, {25, 3, 3}, {3, 300, 83}, {3, 217, 0}};
  // At 20 stars a bag of 60 less 50 leaves 10, and a bag of 10 gives 0, not -40. At 25 stars no
  // step is left, so all 3 are spare. At 3 stars 300 - 217 leaves 83; counting the 999 gold of
  // that step as fragments would leave 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "star " << c.star << ", bag " << c.bag);
    holdings.fragments = c.bag;
    ChenLiePinVo vo;
    vo.id = 101;
    vo.starLevel = c.star;
    EXPECT_EQ(vo.GetXianJiNum(), c.spare);
  }
  ChenLiePinVo unknown;
  // An id without a table row has no fragment to count, so the answer is 0.
  unknown.id = 999;
  EXPECT_EQ(unknown.GetXianJiNum(), 0);
}

TEST_F(ChenLiePinTest, TableRowFollowsTheId) {
  ChenLiePinVo vo;
  vo.id = 101;
  ASSERT_NE(vo.staticChenLiePinVo(), nullptr);
  EXPECT_EQ(vo.staticChenLiePinVo()->suipianId, 5101);
  // The id changes after the row has been read once. A row remembered from the first call would
  // still be that of 101.
  vo.id = 202;
  ASSERT_NE(vo.staticChenLiePinVo(), nullptr);
  EXPECT_EQ(vo.staticChenLiePinVo()->id, 202);
  EXPECT_EQ(vo.staticChenLiePinVo()->taozhuangId, 2);
  vo.id = 999;
  EXPECT_EQ(vo.staticChenLiePinVo(), nullptr);
}

TEST_F(ChenLiePinTest, FirstMessageQueuesNothingAndLaterNewOnesShowInTurn) {
  auto& screens = ChenLiePinScreensSeam::standIn();
  // Whatever a player already owns arrives with the first message, so neither exhibit is
  // announced.
  ASSERT_TRUE(model->Update(Message({Exhibit(101, 1), Exhibit(102, 1)})));
  EXPECT_TRUE(model->newChenLiePinVos.empty());
  EXPECT_EQ(screens.openRequests, 0);

  // A known id is no news; two new ones queue in arrival order.
  ASSERT_TRUE(model->Update(Message({Exhibit(101, 2), Exhibit(104, 1), Exhibit(201, 1)})));
  EXPECT_EQ(QueuedIds(), (std::vector<int32_t>{104, 201}));
  EXPECT_TRUE(model->GetChenLiePin(104)->newTip);
  EXPECT_FALSE(model->GetChenLiePin(101)->newTip);
  // Playing is true as soon as the panel has been requested, before it exists. One request serves
  // the first of the two exhibits.
  EXPECT_TRUE(model->playingFirstGet);
  EXPECT_EQ(screens.openRequests, 1);
  // The queued exhibits' suits were recomputed for the panel.
  EXPECT_EQ(model->GetChenLiePinTaoZhuangData(1)->ownNum, 3);

  // The queue stays whole until the panel exists.
  EXPECT_EQ(QueuedIds().size(), 2u);
  // FinishOpen completes the pending request and returns whether there was one. Each show takes
  // one exhibit, so 201 is still waiting.
  ASSERT_TRUE(screens.FinishOpen());
  EXPECT_EQ(ShownIds(), std::vector<int32_t>{104});
  // Closing the panel is what asks for the next show, which is why FinishOpen succeeds a second
  // time.
  screens.panel.Close();
  ASSERT_TRUE(screens.FinishOpen());
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{104, 201}));
  EXPECT_TRUE(model->playingFirstGet);
  screens.panel.Close();
  EXPECT_FALSE(model->playingFirstGet);
  // With the queue empty, the last close made no new request, and playing by hand reports false.
  EXPECT_FALSE(screens.FinishOpen());
  EXPECT_FALSE(model->PlayNewChenLiePin());
}

TEST_F(ChenLiePinTest, OpenScreensDecideTheShow) {
  struct Case {
    int32_t openPanel;
    bool keepsQueue;
  };
  const Case cases[] = {{31, false}, {33, false}, {444, false}, {2012, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openPanel);
    auto& screens = ChenLiePinScreensSeam::standIn();
    // Clears the request count and the shown list, so that every case starts from 0.
    screens.Reset();
    screens.openPanels = {c.openPanel};
    ChenLiePinModel fresh;
    // The empty message uses up the special treatment of the first one, so exhibit 103 in the next
    // message counts as new.
    ASSERT_TRUE(fresh.Update(Message({})));
    ASSERT_TRUE(fresh.Update(Message({Exhibit(103, 1)})));
    EXPECT_FALSE(fresh.playingFirstGet);
    EXPECT_EQ(screens.openRequests, 0);
    // Panels 31, 33 and 444 discard the new exhibit for good, while 2012 only postpones it.
    EXPECT_EQ(fresh.newChenLiePinVos.size(), c.keepsQueue ? 1u : 0u);
    // The result screen plays what was kept once its animation ends.
    EXPECT_EQ(fresh.PlayNewChenLiePin(), c.keepsQueue);
    // The kept exhibit plays although 2012 is still listed as open: the open panels are weighed
    // when a message arrives, not when PlayNewChenLiePin is called directly.
    EXPECT_EQ(screens.openRequests, c.keepsQueue ? 1 : 0);
    if (c.keepsQueue) {
      ASSERT_TRUE(screens.FinishOpen());
      ASSERT_EQ(screens.panel.shown.size(), 1u);
      EXPECT_EQ(screens.panel.shown[0]->id, 103);
    }
  }
}

TEST_F(ChenLiePinTest, QueuedExhibitWithoutRowIsLeftOutAndTheRestShow) {
  auto& screens = ChenLiePinScreensSeam::standIn();
  ASSERT_TRUE(model->Update(Message({})));
  Engine::LogRecorder log;
  ASSERT_TRUE(model->Update(Message({Exhibit(777, 1), Exhibit(102, 1)})));
  EXPECT_TRUE(log.Contains("new exhibit 777 has no row"));
  // Only the row-less exhibit leaves the queue. Left in, it would stand before 102 in the order of
  // the show.
  EXPECT_EQ(QueuedIds(), std::vector<int32_t>{102});
  EXPECT_NE(model->GetChenLiePin(777), nullptr);  // still owned
  ASSERT_TRUE(screens.FinishOpen());
  EXPECT_EQ(ShownIds(), std::vector<int32_t>{102});
}

TEST_F(ChenLiePinTest, PanelThatFailsToOpenKeepsTheQueue) {
  auto& screens = ChenLiePinScreensSeam::standIn();
  ASSERT_TRUE(model->Update(Message({})));
  ASSERT_TRUE(model->Update(Message({Exhibit(101, 1)})));
  // After a failed open playingFirstGet must go back to false, or the model would claim a show
  // that is not running. The exhibit was not shown, so it stays queued.
  ASSERT_TRUE(screens.FinishOpen(/*fail=*/true));
  EXPECT_FALSE(model->playingFirstGet);
  EXPECT_EQ(QueuedIds(), std::vector<int32_t>{101});
}

TEST_F(ChenLiePinTest, ShowOutlivingTheModelDoesNothing) {
  auto& screens = ChenLiePinScreensSeam::standIn();
  {
    ChenLiePinModel fresh;
    ASSERT_TRUE(fresh.Update(Message({})));
    ASSERT_TRUE(fresh.Update(Message({Exhibit(101, 1)})));
  }
  // The request outlives the model that made it and still completes. Its completion must notice
  // that the model is gone and show nothing.
  EXPECT_TRUE(screens.FinishOpen());
  EXPECT_TRUE(screens.panel.shown.empty());
}

TEST_F(ChenLiePinTest, BattleBonusByBattleType) {
  struct Case {
    std::vector<Json> bonuses;
    int32_t battleType;
    float percent;
  };
  // The percentage is 1 + value / 100 for the code the battle type maps to: type 3 reads code 105,
  // so 12 gives 1.12. Without an entry for that code it is 1. Type 0 stays at 1 even when code 0
  // has a bonus. Of two entries with the same code the first counts, so 12 wins over 40.
  const Case cases[] = {
      {{Bonus(105, 12)}, 3, 1.12f},
      {{}, 3, 1.0f},
      {{Bonus(105, 12)}, 2, 1.0f},
      {{Bonus(101, 30)}, 1, 1.3f},
      {{Bonus(103, 5)}, 5, 1.05f},
      {{Bonus(106, 6)}, 11, 1.06f},
      {{Bonus(107, 7)}, 17, 1.07f},
      {{Bonus(102, 2)}, 19, 1.02f},
      {{Bonus(104, 4)}, 22, 1.04f},
      {{Bonus(0, 50)}, 0, 1.0f},
      {{Bonus(0, 50)}, 2, 1.5f},  // every unlisted type reads code 0
      {{Bonus(105, 12), Bonus(105, 40)}, 3, 1.12f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "battle type " << c.battleType);
    // ChenLiePinAttTool takes no model as an argument, so the bonuses go into the pool's model
    // rather than a fresh one. Each message replaces the whole list, and an empty vector becomes
    // an empty array, so no case sees the bonuses of the one before.
    ASSERT_TRUE(model->Update(Message({}, Json(c.bonuses))));
    EXPECT_FLOAT_EQ(ChenLiePinAttTool::GetBattleAttUpPercent(c.battleType), c.percent);
  }
}

TEST_F(ChenLiePinTest, RewardBonusScalesAmountsButNotRoleExperience) {
  ASSERT_TRUE(model->Update(Message({}, Json::array({Bonus(120, 50), Bonus(121, 15)}))));
  EXPECT_FLOAT_EQ(ChenLiePinAttTool::GetPercent(120), 1.5f);
  // A missing code is neutral in each form: a factor of 1 for GetPercent, an amount of 0 for
  // GetValue.
  EXPECT_FLOAT_EQ(ChenLiePinAttTool::GetPercent(999), 1.0f);
  EXPECT_FLOAT_EQ(ChenLiePinAttTool::GetValue(121), 15.0f);
  EXPECT_FLOAT_EQ(ChenLiePinAttTool::GetValue(999), 0.0f);

  struct Case {
    int32_t attType;
    DropVo item;
    int64_t amount;
  };
  // Amounts are cut to whole numbers: 3 × 1.5 = 4.5 gives 4. Item type 14 is left at 3. 1.15 has
  // no exact binary form, and 1.15 × 100 cut in double precision would give 114, so the 115 is
  // worth keeping. 100000000001 fits neither 32 bits nor the 24-bit precision of a float, yet its
  // last digit must survive with and without a bonus.
  const Case cases[] = {
      {120, DropVo(5, 3001, 3), 4},
      {120, DropVo(14, 0, 3), 3},
      {121, DropVo(1, 0, 100), 115},
      {999, DropVo(1, 0, 100000000001), 100000000001},
      {120, DropVo(1, 0, 100000000001), 150000000001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item.itemType << "|" << c.item.itemNum);
    std::vector<DropVo> drops = ChenLiePinAttTool::GetDrops({c.item}, c.attType);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].itemType, c.item.itemType);
    EXPECT_EQ(drops[0].itemId, c.item.itemId);
    EXPECT_EQ(drops[0].itemNum, c.amount);
  }
}

TEST_F(ChenLiePinTest, AwakeningTasksAndAwakenedIds) {
  ChenLiePinJueXingModel& juexing = *pool->models->chenLiePinJueXingModel;
  Engine::LogRecorder log;
  // Id 11 occurs twice. Both tasks stay in the list, which makes four, and GetActive returns the
  // earlier one.
  ASSERT_TRUE(juexing.UpdateTask(Json::parse(
      R"({"id":4,"tasks":[{"a":11,"b":2,"c":30},{"a":12,"b":1},{"a":13,"b":0,"c":0},{"a":11,"b":9,"c":9}]})")));
  EXPECT_TRUE(log.Contains("UpdateTask: response 1206: key \"tasks\" element 1: key \"c\" missing; the rest applied"));
  EXPECT_EQ(juexing.id, 4);
  ASSERT_EQ(juexing.tasks.size(), 4u);
  auto task = juexing.GetActive(11);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->num, 2);  // the first match
  EXPECT_EQ(task->param, 30);
  ASSERT_NE(juexing.GetActive(12), nullptr);
  EXPECT_EQ(juexing.GetActive(12)->param, 0) << "a new task keeps the default";

  // The list is rebuilt, not merged.
  ASSERT_TRUE(juexing.UpdateTask(Json::parse(R"({"id":5,"tasks":[{"a":13,"b":1,"c":2}]})")));
  // Tasks 11 and 12 are gone because the new message lists only 13.
  EXPECT_EQ(juexing.tasks.size(), 1u);
  EXPECT_EQ(juexing.GetActive(11), nullptr);

  // A key that cannot be read keeps its value; the other applies.
  struct Case {
    const char* text;
    int32_t id;
    size_t tasks;
  } cases[] = {{R"({"tasks":[]})", 5, 0},
               {R"({"id":6})", 6, 1},
               {R"({"id":"6","tasks":[]})", 5, 0},
               {R"({"id":6,"tasks":{}})", 6, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Puts id 5 and one task back before each case, so that a kept value can be told from an
    // applied one.
    ASSERT_TRUE(juexing.UpdateTask(Json::parse(R"({"id":5,"tasks":[{"a":13,"b":1,"c":2}]})")));
    EXPECT_TRUE(juexing.UpdateTask(Json::parse(c.text)));
    EXPECT_EQ(juexing.id, c.id);
    EXPECT_EQ(juexing.tasks.size(), c.tasks);
  }
  EXPECT_FALSE(juexing.UpdateTask(Json::array()));

  // Awakened ids are replaced as a whole: after the second message 101 and 203 are gone.
  ASSERT_TRUE(juexing.UpdateJueXing(Json::parse(R"({"a":[101,203]})")));
  ASSERT_TRUE(juexing.UpdateJueXing(Json::parse(R"({"a":[102]})")));
  EXPECT_EQ(juexing.chenliepin, std::vector<int32_t>{102});
  for (const char* kept : {R"({})", R"({"a":5})"}) {
    SCOPED_TRACE(kept);
    // A missing or mistyped list is not an empty one. The call still returns true, and the former
    // ids stay.
    EXPECT_TRUE(juexing.UpdateJueXing(Json::parse(kept)));
    EXPECT_EQ(juexing.chenliepin, std::vector<int32_t>{102});
  }
  // Here the list itself can be read, so it replaces the old one and only the text element "2" is
  // left out.
  ASSERT_TRUE(juexing.UpdateJueXing(Json::parse(R"({"a":[1,"2",3]})")));
  EXPECT_EQ(juexing.chenliepin, (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(log.Contains("UpdateJueXing: response 1207: key \"a\" element 1 skipped: not a 32-bit integer"));
}

}  // namespace
}  // namespace Veyrun
