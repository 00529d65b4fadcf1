// Merging a message's list into held records by key: a short message scans the held list for
// each element, a longer one looks its keys up in a map built once. Both find the first held
// record of a key, find a record the message itself appended, keep the held order and log the
// elements they skip.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/Json.h"
#include "models/KeyedMerge.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

struct Item {
  int32_t id = 0;
  std::string text;
  int reads = 0;
};
using Items = std::vector<std::shared_ptr<Item>>;

std::shared_ptr<Item> Held(int32_t id, std::string text) {
  auto item = std::make_shared<Item>();
  item->id = id;
  item->text = std::move(text);
  return item;
}

class KeyedMergeTest : public Testing::EngineTest {};

TEST_F(KeyedMergeTest, ShortAndLongMessagesMergeAlike) {
  for (int extra : {0, 20}) {
    SCOPED_TRACE(extra == 0 ? "scanned" : "indexed");
    Engine::LogRecorder log;
    // Key 1 is held twice: the first record with it takes the update.
    Items held = {Held(1, "x"), Held(2, "y"), Held(1, "second 1")};
    Json message = Json::array({{{"a", 2}, {"b", "y2"}},
                                {{"a", 3}, {"b", "z"}},
                                {{"a", 3}, {"b", "z2"}},  // the record the element before appended
                                "no object",
                                {{"a", 1}, {"b", "x2"}}});
    for (int i = 0; i < extra; ++i) message.push_back({{"a", 100 + i}, {"b", "n"}});
    ASSERT_EQ(message.size() > KeyedMerge::kScannedElements, extra > 0);
    std::vector<int32_t> appended;
    KeyedMerge::MergeEach(
        held, message, [](const Item& item) { return item.id; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](Item& item, const Json& element, std::string*) {
          item.id = element["a"].get<int32_t>();
          item.text = element["b"].get<std::string>();
          ++item.reads;
          return true;
        },
        {"KeyedMergeTest", 1, "item"}, [&](std::shared_ptr<Item>& item) { appended.push_back(item->id); });
    ASSERT_EQ(held.size(), 4u + static_cast<size_t>(extra));
    EXPECT_EQ(held[0]->text, "x2");
    EXPECT_EQ(held[1]->text, "y2");
    EXPECT_EQ(held[2]->text, "second 1");
    EXPECT_EQ(held[2]->reads, 0);
    EXPECT_EQ(held[3]->id, 3);
    EXPECT_EQ(held[3]->text, "z2");
    EXPECT_EQ(held[3]->reads, 2);
    std::vector<int32_t> expected = {3};
    for (int i = 0; i < extra; ++i) {
      expected.push_back(100 + i);
      EXPECT_EQ(held[4 + static_cast<size_t>(i)]->id, 100 + i);
    }
    EXPECT_EQ(appended, expected);
    EXPECT_TRUE(log.Contains("KeyedMergeTest: response 1: item 3 skipped: not a JSON object"));
  }
}

}  // namespace
}  // namespace Veyrun
