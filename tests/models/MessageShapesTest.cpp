// The messages learnt from the readers themselves (support/MessageShapes.h), which the edge-value
// sweep over every reader and screen relies on: they hold the keys the readers read, at the kinds
// they read them, down into their lists, and the end values reach the models at each key's width.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/social/EmailModel.h"
#include "support/MessageShapes.h"

namespace Veyrun {
namespace {

class MessageShapesTest : public Testing::ModelsTest {
 protected:
  ModelSet& Models() { return *pool->models; }
  void Receive(const Json& message) {
    pool->AddServerData(message.dump());
    pool->Update();
  }
};

JsonKind KindAt(const Testing::MessageShape& shape, const std::string& at) {
  for (const auto& [pointer, kind] : shape.values)
    if (pointer == at) return kind;
  ADD_FAILURE() << "response " << shape.code << " has no value at " << at;
  return JsonKind::Text;
}

TEST_F(MessageShapesTest, TheTowersMessageHoldsItsKeysAtTheirKindsDownToTheFloorRecords) {
  const Testing::MessageShape shape = Testing::LearnShape(*pool, 1008);
  EXPECT_TRUE(shape.settled);
  EXPECT_EQ(shape.thrown, "");
  struct Case {
    const char* at;
    JsonKind kind;
  };
  const Case cases[] = {
      {"/a", JsonKind::Int32},         // the floor to fight
      {"/h", JsonKind::Int64},         // the last claim time
      {"/e", JsonKind::FloatNumber},   // an hourly rate
      {"/c/0/a", JsonKind::Int32},     // a floor of the record list
      {"/c/0/b/a", JsonKind::Text},    // its fastest clear's holder
      {"/c/0/b/f", JsonKind::Int32List},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    EXPECT_EQ(KindAt(shape, c.at), c.kind);
  }

  // Each integer at the end value, held to its width; other values keep their sane ones; each
  // list holds its element twice.
  const Json top = shape.WithIntegers(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(top["a"], std::numeric_limits<int32_t>::max());
  EXPECT_EQ(top["h"], std::numeric_limits<int64_t>::max());
  constexpr int32_t kTop32 = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(top["c"][1]["b"]["f"], Json::array({kTop32, kTop32}));
  EXPECT_EQ(top["e"], shape.message->at("e"));
  Receive(top);
  const WuJinModel& tower = *Models().wujinModel;
  EXPECT_EQ(tower.nowLevel, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(tower.lastGuaJiTime, std::numeric_limits<int64_t>::max());
  ASSERT_TRUE(tower.GetWuJinVo(std::numeric_limits<int32_t>::max()));
}

TEST_F(MessageShapesTest, AnOperateNamingNothingGatesTheMailsAndKeptSaneLetsThemIn) {
  const Testing::MessageShape shape = Testing::LearnShape(*pool, 1050);
  const int64_t value = std::numeric_limits<int32_t>::min();
  const std::vector<std::string> gates = Testing::Gates(*pool, shape, value);
  EXPECT_EQ(gates, std::vector<std::string>{"/operate"});

  pool->Init();
  Receive(shape.WithIntegers(value));
  EXPECT_TRUE(Models().emailModel->cells.empty());
  Receive(shape.WithIntegers(value, gates));
  ASSERT_EQ(Models().emailModel->cells.size(), 1u);
  EXPECT_TRUE(Models().emailModel->GetEmail(std::numeric_limits<int32_t>::min()));
}

}  // namespace
}  // namespace Veyrun
