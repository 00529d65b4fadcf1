/*
 * Tests the hymn model, which sorts hero and skill entries from response 1213 under the hymns that
 * list them and keeps a running hero level for each hymn. HymnTables supplies three hymns whose
 * overlaps and gaps the tests rely on; Apply feeds JSON text to Update, and Of flattens the
 * resulting lists into id and level pairs for comparison. The model finds the tables through the
 * live StaticDataPool, so a test can take them away and bring them back between messages. A last
 * test sends the response through the data pool instead of calling the model directly.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../ModelsFixture.h"
#include "support/JsonInstances.h"

#include "core/DataPool.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/QunXingZanGeModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"

// Fixture rows name only the fields a test sets; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace Veyrun {
namespace {

using Entries = std::vector<std::pair<int32_t, int32_t>>;  // id, level

// Hymn 10: heroes 2001 (top stage 3) and 2002 (top stage 5), skill 501.
// Hymn 11: heroes 2002 (already in hymn 10) and 2003 (top stage 2), skills 502 and 501.
// Hymn 12: hero 2004, which has no stage rows, and no skill.
std::unique_ptr<StaticDataPool> HymnTables() {
  auto store = std::make_unique<StaticDataPool>();
  auto sets = std::make_shared<StaticQunXingZanGePool>();
  sets->datapool.push_back({.id = 10, .heroId = {2001, 2002}, .skillId = {501}});
  sets->datapool.push_back({.id = 11, .heroId = {2002, 2003}, .skillId = {502, 501}});
  sets->datapool.push_back({.id = 12, .heroId = {2004}, .skillId = {}});
  auto stages = std::make_shared<StaticQunXingZanGeHeroPool>();
  // Levels start at 0, so a hero with top stage 3 has four rows. The expected full levels
  // therefore add up the highest level of each hero, not the number of rows.
  for (auto [hero, top] : {std::pair{2001, 3}, std::pair{2002, 5}, std::pair{2003, 2}})
    for (int32_t level = 0; level <= top; ++level) stages->datapool.push_back({.id = hero, .level = level});
  store->staticQunXingZanGePool = sets;
  store->staticQunXingZanGeHeroPool = stages;
  // Present but empty: skills are matched to hymns through the skillId lists above, so these tests
  // need no skill rows.
  store->staticQunXingZanGeSkillPool = std::make_shared<StaticQunXingZanGeSkillPool>();
  return store;
}

// Keeps the list's order, so comparing the result also checks the order in which entries are
// stored.
Entries Of(const std::vector<QunXingZanGeEntry>& list) {
  Entries out;
  for (const QunXingZanGeEntry& e : list) out.emplace_back(e->id, e->level);
  return out;
}

class HymnModelTest : public ::testing::Test {
 protected:
  bool Apply(const char* text) { return model.Update(Json::parse(text)); }

  // Declared before model, so the tables exist before the model is built and outlive it.
  std::unique_ptr<StaticDataPool> store = HymnTables();
  QunXingZanGeModel model;
};

TEST_F(HymnModelTest, TheFirstMessageBuildsOneHymnPerRowWithItsFullLevel) {
  // Two empty lists are enough to create the hymns; no entry has to arrive first.
  ASSERT_TRUE(Apply(R"({"a":[],"b":[]})"));
  ASSERT_EQ(model.vos.size(), 3u);
  std::vector<std::pair<int32_t, int32_t>> rows;  // row id, full level
  for (const auto& vo : model.vos) {
    rows.emplace_back(vo->staticQunXingZanGeVo->id, vo->totalLevel);
    EXPECT_EQ(vo->heroLevel, 0) << "no entries yet";
    EXPECT_TRUE(vo->heros.empty());
  }
  // Hymn 10 is 3 + 5 = 8 and hymn 11 is 5 + 2 = 7, so hero 2002 counts towards the full level of
  // both, unlike the credit for its entries. Hymn 12's hero has no stage rows and gives 0.
  EXPECT_EQ(rows, (std::vector<std::pair<int32_t, int32_t>>{{10, 8}, {11, 7}, {12, 0}}));

  // Keeps the address, not a copy, so the last check fails if a later message rebuilds the hymns.
  const QunXingZanGeVo* first = model.vos[0].get();
  ASSERT_TRUE(Apply(R"({"a":[{"a":2001,"b":1}],"b":[]})"));
  EXPECT_EQ(model.vos.size(), 3u);
  EXPECT_EQ(model.vos[0].get(), first) << "later messages keep the hymns";
}

TEST_F(HymnModelTest, EachEntryJoinsTheFirstHymnThatListsIt) {
  // Hero 2002 and skill 501 are each listed by both hymn 10 and hymn 11. Sending 2002 ahead of
  // 2001 also shows that lists follow arrival order, not id or table order.
  ASSERT_TRUE(Apply(R"({"a":[{"a":2002,"b":2},{"a":2001,"b":1},{"a":2003,"b":1}],
                        "b":[{"a":501,"b":1},{"a":502,"b":2}]})"));
  EXPECT_EQ(Of(model.heros), (Entries{{2002, 2}, {2001, 1}, {2003, 1}}));
  EXPECT_EQ(Of(model.skills), (Entries{{501, 1}, {502, 2}}));

  QunXingZanGeVo* hymn10 = model.vos[0].get();
  QunXingZanGeVo* hymn11 = model.vos[1].get();
  EXPECT_EQ(Of(hymn10->heros), (Entries{{2002, 2}, {2001, 1}}));
  // 2 from hero 2002 plus 1 from hero 2001.
  EXPECT_EQ(hymn10->heroLevel, 3);
  EXPECT_EQ(Of(hymn10->skills), (Entries{{501, 1}}));
  EXPECT_EQ(Of(hymn11->heros), (Entries{{2003, 1}})) << "2002 is credited to hymn 10 only";
  EXPECT_EQ(hymn11->heroLevel, 1);
  EXPECT_EQ(Of(hymn11->skills), (Entries{{502, 2}})) << "501 is credited to hymn 10 only";

  EXPECT_EQ(model.GetVoByHero(2002), hymn10);
  EXPECT_EQ(model.GetVoBySkill(502), hymn11);
  EXPECT_EQ(model.GetVoByHero(9999), nullptr);
  // Compares the returned entries themselves, not their values: a level changed through the
  // model's list must show in the hymn too.
  EXPECT_EQ(hymn10->GetHero(2002), model.GetHero(2002)) << "one record, shared";
  // The model holds skill 502, but a hymn's own lookup covers just the entries credited to that
  // hymn.
  EXPECT_EQ(hymn10->GetSkill(502), nullptr);
  EXPECT_EQ(model.GetSkill(777), nullptr);
}

TEST_F(HymnModelTest, AnEntryArrivingAgainChangesInPlaceAndMovesTheHymnLevelByTheDifference) {
  ASSERT_TRUE(Apply(R"({"a":[{"a":2001,"b":1},{"a":2002,"b":2}],"b":[{"a":501,"b":1}]})"));
  // Hero 2003 is new and is sent first, yet it lands behind the two held heroes, which keep their
  // places. Hero 2001 goes from 1 to 3, so hymn 10 moves from 3 to 5; adding the new level in full
  // would give 6.
  ASSERT_TRUE(Apply(R"({"a":[{"a":2003,"b":2},{"a":2001,"b":3}],"b":[{"a":501,"b":4}]})"));
  EXPECT_EQ(Of(model.heros), (Entries{{2001, 3}, {2002, 2}, {2003, 2}}));
  EXPECT_EQ(Of(model.vos[0]->heros), (Entries{{2001, 3}, {2002, 2}}));
  EXPECT_EQ(model.vos[0]->heroLevel, 5) << "1 + 2, raised by 2";
  EXPECT_EQ(Of(model.vos[0]->skills), (Entries{{501, 4}}));
  EXPECT_EQ(model.vos[1]->heroLevel, 2);
}

TEST_F(HymnModelTest, AHeroOfIdZeroIsIgnoredButASkillIsTakenWhateverItsId) {
  Engine::LogRecorder log;
  // Both lists carry id 0. The hero is dropped without a log line, while the skill is stored like
  // any other.
  ASSERT_TRUE(Apply(R"({"a":[{"a":0,"b":4}],"b":[{"a":0,"b":1}]})"));
  EXPECT_TRUE(model.heros.empty());
  EXPECT_EQ(Of(model.skills), (Entries{{0, 1}}));
  EXPECT_FALSE(log.Contains("hero 0"));
}

TEST_F(HymnModelTest, AnEntryNoHymnListsIsKeptWithoutAHymnAndLogged) {
  Engine::LogRecorder log;
  // The unlisted hero stands before 2001, which shows that it does not end the loop. Hymn 10's
  // level of 1 comes from 2001 alone.
  ASSERT_TRUE(Apply(R"({"a":[{"a":9999,"b":2},{"a":2001,"b":1}],"b":[{"a":888,"b":1}]})"));
  ASSERT_NE(model.GetHero(9999), nullptr);
  ASSERT_NE(model.GetSkill(888), nullptr);
  for (const auto& vo : model.vos) {
    EXPECT_EQ(vo->GetHero(9999), nullptr);
    EXPECT_EQ(vo->GetSkill(888), nullptr);
  }
  EXPECT_EQ(model.vos[0]->heroLevel, 1) << "the entries after it still apply";
  EXPECT_TRUE(log.Contains("hero 9999"));
  EXPECT_TRUE(log.Contains("skill 888"));
}

// A hero or skill entry merges by its id "a": one without it is skipped; another key that
// cannot be read keeps its value (a new entry its default), an array the message lacks changes
// nothing, each with a log line; only a message that is no object is refused.
TEST_F(HymnModelTest, APartialMessageAppliesWhatItCanRead) {
  // Here heros and skills are the model's complete lists after the message in text, so an unwanted
  // extra entry fails the case as well.
  struct Case {
    const char* text;
    const char* logged;
    Entries heros;
    Entries skills;
  };
  // The keys repeat at two depths: at the top "a" holds heroes and "b" skills, inside an element
  // "a" is the id and "b" the level. Cases start from hero 2001 and skill 3001, both at level 1. A
  // new hero without a level gets 0, as 2002 does, and 1.5 is rejected, not rounded, so 2001 stays
  // at 1.
  const Case cases[] = {
      {R"({"a":[{"a":2001,"b":3}]})", "key \"b\" missing", {{2001, 3}}, {{3001, 1}}},
      {R"({"b":[]})", "key \"a\" missing", {{2001, 1}}, {{3001, 1}}},
      {R"({"a":{"a":2001},"b":[]})", "key \"a\" is not an array", {{2001, 1}}, {{3001, 1}}},
      {R"({"a":[{"a":2001,"b":3}],"b":5})", "key \"b\" is not an array", {{2001, 3}}, {{3001, 1}}},
      {R"({"a":[{"b":2},{"a":2003,"b":1}],"b":[]})",
       "key \"a\" element 0 skipped: key \"a\" missing",
       {{2001, 1}, {2003, 1}},
       {{3001, 1}}},
      {R"({"a":[{"a":2002},{"a":2001,"b":2}],"b":[]})",
       "key \"a\" element 0: key \"b\" missing; the rest applied",
       {{2001, 2}, {2002, 0}},
       {{3001, 1}}},
      {R"({"a":[{"a":2001,"b":1.5}],"b":[]})",
       "key \"a\" element 0: key \"b\": not a 32-bit integer",
       {{2001, 1}},
       {{3001, 1}}},
      {R"({"a":[],"b":[{"b":3},{"a":3001,"b":4}]})",
       "key \"b\" element 0 skipped: key \"a\" missing",
       {{2001, 1}},
       {{3001, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new model per case keeps one case's entries out of the next one's expected lists.
    QunXingZanGeModel fresh;
    ASSERT_TRUE(fresh.Update(Json::parse(R"({"a":[{"a":2001,"b":1}],"b":[{"a":3001,"b":1}]})")));
    // Starts after the opening message, which has log output of its own to give: no hymn lists
    // skill 3001.
    Engine::LogRecorder log;
    EXPECT_TRUE(fresh.Update(Json::parse(c.text)));
    EXPECT_TRUE(log.Contains(std::string("QunXingZanGeModel.Update: response 1213: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_EQ(Of(fresh.heros), c.heros);
    EXPECT_EQ(Of(fresh.skills), c.skills);
  }
  // The loop used its own models, so the fixture's model is still empty and gets one entry here to
  // prove that a refused message leaves both the list and the hymn level alone.
  ASSERT_TRUE(Apply(R"({"a":[{"a":2001,"b":1}],"b":[]})"));
  Engine::LogRecorder log;
  EXPECT_FALSE(model.Update(Json::array()));
  EXPECT_TRUE(log.Contains("QunXingZanGeModel.Update: response 1213: not a JSON object; nothing changed"));
  EXPECT_EQ(Of(model.heros), (Entries{{2001, 1}}));
  EXPECT_EQ(model.vos[0]->heroLevel, 1);
}

TEST_F(HymnModelTest, WithoutTheTableEntriesAreKeptAndTheHymnsComeWithTheTable) {
  // Removes the tables before the first message; the model then has nothing to build hymns from
  // but still stores the entry.
  store.reset();
  ASSERT_TRUE(Apply(R"({"a":[{"a":2001,"b":1}],"b":[]})"));
  EXPECT_TRUE(model.vos.empty());
  EXPECT_EQ(Of(model.heros), (Entries{{2001, 1}}));

  store = HymnTables();
  // Hero 2001 was held at level 1 with no hymn. Once the tables are back, hymn 10 counts its whole
  // level of 2, not just the rise of 1.
  ASSERT_TRUE(Apply(R"({"a":[{"a":2001,"b":2}],"b":[]})"));
  ASSERT_EQ(model.vos.size(), 3u);
  EXPECT_EQ(model.vos[0]->heroLevel, 2);
}

TEST_F(HymnModelTest, TheBonusListStartsWithFourZeroAttributes) {
  std::vector<std::pair<int32_t, double>> atts;
  // Copies code and value into pairs, so the comparison covers the order of the four codes as well
  // as their zeros.
  for (const AttributeVo& a : model.InitAtt()) atts.emplace_back(a.attLogic, a.attValue);
  EXPECT_EQ(atts, (std::vector<std::pair<int32_t, double>>{{12, 0}, {10, 0}, {18, 0}, {14, 0}}));
}

// Uses the shared models fixture for its data pool, where HymnModelTest builds a model of its own.
class HymnDispatchTest : public Testing::ModelsTest {};

TEST_F(HymnDispatchTest, Response1213FillsTheModel) {
  // "pd" carries the response number that selects the model, beside the same "a" and "b" lists
  // that Update reads.
  pool->AddServerData(R"({"pd":1213,"a":[{"a":2001,"b":2}],"b":[{"a":501,"b":1}]})");
  // The lists are read after one step of a sixtieth of a second. Only the model's own lists are
  // checked, and those fill even when no hymn tables are loaded.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(Of(pool->models->qunXingZanGeModel->heros), (Entries{{2001, 2}}));
  EXPECT_EQ(Of(pool->models->qunXingZanGeModel->skills), (Entries{{501, 1}}));
}

}  // namespace
}  // namespace Veyrun
