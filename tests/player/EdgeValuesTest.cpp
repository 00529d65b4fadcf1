// Server values at the ends of their range: every model reader takes a message whose integers all
// sit at one end value (0, -1 and the ends of the 32- and 64-bit ranges, each integer held to the
// width its reader reads), and then every screen the player registers opens over those models and
// runs a few frames. The messages are learnt from the readers (support/MessageShapes.h), so a new
// reader or key is fed without a line here, and the screens are those of the panel ids. In the
// sanitizer build a signed overflow anywhere on the way stops the run with its place; elsewhere the
// test holds that nothing crashes.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "ShippedPackage.h"
#include "ShippedScreenFixture.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/ResponseTable.h"
#include "core/services/IModelFactory.h"
#include "framework/ui/IPanelGates.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"
#include "support/MessageShapes.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

constexpr int64_t kNow = 1'800'000'000'000;

// Every screen opens whatever the role's level and the arena's hours: the screens are what is
// tried, not their locks.
class EveryScreenOpen final : public IPanelGates {
 public:
  bool PvpCheckTime() override { return true; }
  bool CheckOpen(int32_t) override { return true; }
};

class EdgeValuesTest : public ShippedScreenTest, public ::testing::WithParamInterface<int64_t> {
 protected:
  void SetUp() override {
    ShippedScreenTest::SetUp();
    PanelGatesSeam::Set(&open);
    // The entry object booted before the tables' layer was installed: its store is this one.
    tables = std::make_unique<StaticDataPool>();
    ASSERT_TRUE(package.Open(Settings::Current()));
    package.LoadTables(*tables);
    CreateManager();
    CreateSceneManager();
    pool = DataPool::instance;
    ASSERT_NE(pool, nullptr);
    pool->Init();
    pool->SetServerTime(kNow);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    tables.reset();
    layers.End();
  }

  // Every code the model layer reads but those of the connection's own state (the login, the
  // clock, the sequence numbers, the start sequence's end), whose readers are not the models'.
  static std::vector<int32_t> ModelCodes() {
    std::vector<int32_t> codes;
    const ResponseTable& root = ResponseTable::StateRoot();
    for (const ResponseTable::Row& row : ModelFactorySeam::Get().Responses().rows())
      if (root.Find(row.code).empty()) codes.push_back(row.code);
    return codes;
  }

  // The messages of every model code, in the order of the table.
  void Feed(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) pool->AddServerData(message);
    pool->Update();
  }

  // Every registered screen, opened over the models, run with the messages arriving again while
  // it is open (a screen may read them itself or refresh on them), and closed.
  void OpenEveryScreen(const std::vector<std::string>& messages) {
    for (const PanelEntry& entry : PanelIds::All()) {
      const std::string path = PanelCatalogue::GetPanelString(entry.code);
      if (path.empty() || !Assets::PrefabRegistry::Contains(path)) continue;
      SCOPED_TRACE(path);
      Engine::Ref<Engine::GameObject> screen(OpenAsync(entry.code));
      RunFrames(2);
      Feed(messages);
      RunFrames(2);
      if (screen) ui->DestroyInt(entry.code);
      RunFrames(2);
    }
  }

  EveryScreenOpen open;
  ShippedPackage package;
  std::unique_ptr<StaticDataPool> tables;
  DataPool* pool = nullptr;
};

TEST_P(EdgeValuesTest, EveryReaderAndScreenTakesIntegersAtTheEndsOfTheirRange) {
  const int64_t value = GetParam();
  // Each code's message with every integer at the value, then once more with the integers that
  // gate a reader kept sane, so that what lies behind them takes the value too.
  std::vector<std::string> messages;
  for (int32_t code : ModelCodes()) {
    const MessageShape shape = LearnShape(*pool, code);
    EXPECT_TRUE(shape.settled) << "response " << code << " still grew after " << shape.rounds << " rounds";
    EXPECT_EQ(shape.thrown, "") << "response " << code;
    messages.push_back(shape.WithIntegers(value).dump());
    const std::vector<std::string> gates = Gates(*pool, shape, value);
    if (!gates.empty()) messages.push_back(shape.WithIntegers(value, gates).dump());
  }
  pool->Init();
  pool->SetServerTime(kNow);
  Feed(messages);
  RunFrames(2);
  OpenEveryScreen(messages);
}

INSTANTIATE_TEST_SUITE_P(Ends, EdgeValuesTest,
                         ::testing::Values(int64_t{0}, int64_t{-1}, int64_t{std::numeric_limits<int32_t>::min()},
                                           int64_t{std::numeric_limits<int32_t>::max()},
                                           std::numeric_limits<int64_t>::min(),
                                           std::numeric_limits<int64_t>::max()));

}  // namespace
}  // namespace Veyrun::Testing

#endif
