/*
 * Checks the two ways models get wired up. The first test joins rows of response steps from
 * several contributors onto the root's table and compares the step names per code. The fixture
 * tests then run a booted pool: each new set of models passes through the battle seam, and a
 * message that arrives without a set is rejected.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelsFixture.h"

#include "base/Payload.h"
#include "core/ResponseTable.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/services/IBattleModels.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"

namespace Veyrun {
namespace {

using Names = std::vector<std::string>;

// Fills the step slot only; the table test compares names and never runs a step.
bool Accept(DataPool&, const JsonMessage&) { return true; }

// A code without a row gives an empty list, which case 1999 relies on.
Names StepNames(const ResponseTable& table, int32_t code) {
  Names names;
  for (const ResponseStep& step : table.Find(code)) names.emplace_back(step.name);
  return names;
}

TEST(ResponseRowsTest, ContributionsJoinTheStateRootsRowsAfterItsOwnStepsAndADuplicateCodeIsLogged) {
  const ResponseTable root{{1000, {{"Root.Login", &Accept}}}, {1006, {{"Root.Note", &Accept}}}};
  const std::vector<ResponseTable::Row> first{{1500, {{"First.Update", &Accept}, {"First.Check", &Accept}}},
                                              {1000, {{"First.AfterLogin", &Accept}}}};
  const std::vector<ResponseTable::Row> second{{1400, {{"Second.Update", &Accept}}},
                                               {1500, {{"Second.Update", &Accept}}}};
  const Models::RowContribution contributions[] = {{"First", first}, {"Second", second}};
  Engine::LogRecorder log;
  ResponseTable table = Models::AssembleResponses(root, contributions);

  struct Case {
    int32_t code;
    Names steps;
  };
  const Case cases[] = {
      {1000, {"Root.Login", "First.AfterLogin"}},
      {1006, {"Root.Note"}},
      {1400, {"Second.Update"}},
      {1500, {"First.Update", "First.Check"}},
      {1999, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(StepNames(table, c.code), c.steps) << c.code;
  // Rows come out in ascending code order, although 1500 was contributed before 1400.
  std::vector<int32_t> codes;
  for (const ResponseTable::Row& row : table.rows()) codes.push_back(row.code);
  EXPECT_EQ(codes, (std::vector<int32_t>{1000, 1006, 1400, 1500}));
  EXPECT_TRUE(log.Contains("response table: code 1500 answered by both First and Second"));
  // One error only: adding to the root's code 1000 is no clash, while Second's steps for 1500 are
  // dropped whole.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
}

// ---- the set of models of a login

// Stands for the battle layer: sees each set before DataPool holds it.
class RecordingBattleModels final : public IBattleModels {
 public:
  void CreateModels(ModelSet& set) override {
    sets.push_back(&set);
    ownModelsFirst = ownModelsFirst && set.roleVo && set.wujinModel2;
  }
  // Compared by address only: the first set is already destroyed when the second is checked.
  std::vector<const ModelSet*> sets;
  bool ownModelsFirst = true;
};

class ModelSetTest : public Testing::ModelsTest {
 protected:
  // The recorder is a local of the test body and is gone by now, so the seam must let go of it
  // before the base teardown runs.
  void TearDown() override {
    ModelServices::BattleModelsSeam::Set(nullptr);
    ModelsTest::TearDown();
  }
};

TEST_F(ModelSetTest, EachNewSetGoesToTheBattleLayerAfterTheModelLayersOwnModels) {
  RecordingBattleModels battle;
  ModelServices::BattleModelsSeam::Set(&battle);
  pool->Init();
  ASSERT_EQ(battle.sets.size(), 1u);
  EXPECT_EQ(battle.sets[0], pool->models.get());
  // A weak pointer does not keep the old set alive, so its expiry shows that nothing else still
  // owns it.
  std::weak_ptr<ModelSet> before = pool->models;
  main->Quit(Payload());
  ASSERT_EQ(battle.sets.size(), 2u);
  EXPECT_EQ(battle.sets[1], pool->models.get());
  EXPECT_TRUE(before.expired());
  EXPECT_TRUE(battle.ownModelsFirst);
}

TEST_F(ModelSetTest, AStepWithoutASetOfModelsRejectsItsMessageWithALogLine) {
  pool->models.reset();
  Engine::LogRecorder log;
  pool->AddServerData(R"({"pd":1025,"a":[]})");
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_TRUE(log.Contains("models: heroModel has no model"));
  EXPECT_TRUE(log.Contains("response 1025 rejected by HeroModel.Update"));
}

}  // namespace
}  // namespace Veyrun
