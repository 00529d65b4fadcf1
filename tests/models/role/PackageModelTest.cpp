/*
 * Exercises PackageModel, the bag that applies update messages to an ordered list of item records,
 * along with its lookups, its tip flag and the item count RoleHoldings reads from it. Tests feed
 * JSON through Apply and compare the resulting list as index, item id and count. Item rows come
 * from a static table that a test loads only when the behaviour depends on it. The fixture
 * installs the model layer, boots, and then borrows the pool and bag, so a test that replaces the
 * bag must point the fixture at the new one.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "core/DataPool.h"
#include "core/services/IModelFactory.h"
#include "core/services/IResourceHoldings.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "models/services/RoleHoldings.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun {
namespace {

using Entry = std::tuple<int32_t, int32_t, int32_t>;  // index, item id, count

class PackageModelTest : public Testing::EntryTest {
 protected:
  // The model layer is installed before Boot, and the borrowed pointers are read only once Boot
  // has run.
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    Boot();
    pool = main->dataPool.get();
    bag = pool->models->packageModel.get();
  }
  // Both seams are cleared so that nothing a test installed reaches the next one. The model layer
  // ends last, after the base teardown.
  void TearDown() override {
    store.reset();
    ModelFactorySeam::Set(nullptr);
    HoldingsSeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }
  // Item rows: id, subType, canUse, useLevel, name.
  void LoadItems(std::vector<std::tuple<int32_t, int32_t, bool, int32_t, std::string>> rows) {
    store = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    for (auto& [id, subType, canUse, useLevel, name] : rows) {
      StaticItemVo row;
      row.recordId = id;
      row.subType = subType;
      row.canUse = canUse;
      row.useLevel = useLevel;
      row.name = name;
      items->datapool.push_back(row);
    }
    store->staticItemPool = items;
  }
  // Wraps the element list in a complete message and returns what Update returns; true does not
  // mean that every element was applied.
  bool Apply(const char* elements) {
    return bag->Update(Json::parse(std::string(R"({"pd":1003,"a":)") + elements + "}"));
  }
  std::vector<Entry> Entries() const {
    std::vector<Entry> out;
    for (const auto& vo : bag->items) out.emplace_back(vo->index, vo->recordId, vo->num);
    return out;
  }

  // Resetting this takes the item table away, which is how the tip test gets its "table not
  // loaded" case.
  std::unique_ptr<StaticDataPool> store;
  DataPool* pool = nullptr;
  PackageModel* bag = nullptr;
  InstallScope modelLayer;
};

TEST_F(PackageModelTest, EntriesMergeByIndexAndKeepFirstArrivalOrder) {
  // The indexes arrive as 5, 1, 9, so sorting by index would be noticed. In the second message
  // index 1 changes its count in place and index 2 goes to the end.
  ASSERT_TRUE(Apply(R"([{"a":5,"b":300,"c":2},{"a":1,"b":301,"c":7},{"a":9,"b":300,"c":4}])"));
  ASSERT_TRUE(Apply(R"([{"a":1,"b":301,"c":8},{"a":2,"b":302,"c":1}])"));
  EXPECT_EQ(Entries(), (std::vector<Entry>{{5, 300, 2}, {1, 301, 8}, {9, 300, 4}, {2, 302, 1}}));
  EXPECT_EQ(bag->GetItemByIndex(9)->num, 4);
  EXPECT_EQ(bag->GetItemByIndex(3), nullptr);
  EXPECT_EQ(bag->GetItemByTemplateId(300)->index, 5) << "the first record of the item";
  EXPECT_EQ(bag->GetItemByTemplateId(399), nullptr);
}

TEST_F(PackageModelTest, CountZeroRemovesAndANewItemIdMovesTheEntryInPlace) {
  LoadItems({{300, 1, false, 0, "Potion"}, {301, 1, false, 0, "Scroll"}});
  ASSERT_TRUE(Apply(R"([{"a":5,"b":300,"c":2},{"a":6,"b":301,"c":1},{"a":9,"b":300,"c":4}])"));
  // Reads the row while the id is still 301, so a row remembered from here would show up as
  // "Scroll" in the later check for "Potion".
  ASSERT_EQ(bag->GetItemByIndex(6)->staticItemVo()->name, "Scroll");

  // Unknown index with count 0: added and gone at once.
  ASSERT_TRUE(Apply(R"([{"a":7,"b":300,"c":0}])"));
  EXPECT_EQ(Entries(), (std::vector<Entry>{{5, 300, 2}, {6, 301, 1}, {9, 300, 4}}));

  // Known index with count 0: gone, and the item's next record answers.
  ASSERT_TRUE(Apply(R"([{"a":5,"b":300,"c":0}])"));
  EXPECT_EQ(bag->GetItemByIndex(5), nullptr);
  EXPECT_EQ(bag->GetItemByTemplateId(300)->index, 9);

  // A new item id keeps the list position and its row follows the id.
  ASSERT_TRUE(Apply(R"([{"a":6,"b":300,"c":3}])"));
  EXPECT_EQ(Entries(), (std::vector<Entry>{{6, 300, 3}, {9, 300, 4}}));
  EXPECT_EQ(bag->GetItemByIndex(6)->staticItemVo()->name, "Potion");

  // Removal by record, without a message, must leave the other entry for the same item alone.
  bag->RemoveItem(bag->GetItemByIndex(9));
  EXPECT_EQ(Entries(), (std::vector<Entry>{{6, 300, 3}}));
}

// A bag entry merges by its index "a": an element without it is skipped; another key that
// cannot be read keeps its value (a new entry its default: one of a count), with a log line; a
// message without the list changes nothing and one that is no object is refused.
TEST_F(PackageModelTest, APartialMessageAppliesWhatItCanRead) {
  ASSERT_TRUE(Apply(R"([{"a":1,"b":300,"c":2},{"a":5,"b":305,"c":9}])"));
  Engine::LogRecorder log;
  // Log lines number elements from 0 and count skipped ones too, so the bare 7 is entry 3 and the
  // element for index 5 is entry 6.
  ASSERT_TRUE(Apply(R"([{"a":1,"b":300,"c":"3"},{"b":301,"c":1},{"a":2,"b":"302","c":1},7,{"a":3,"b":303,"c":1.5},
                        {"a":4,"b":304,"c":6},{"a":5,"b":306}])"));
  // Index 1 keeps count 2 because "3" is text, and index 5 takes id 306 but keeps 9. Index 2 is
  // new with an unreadable id, so it gets 0. Index 3 gets the default count of 1; the 1.5 is
  // rejected, not rounded.
  EXPECT_EQ(Entries(), (std::vector<Entry>{{1, 300, 2}, {5, 306, 9}, {2, 0, 1}, {3, 303, 1}, {4, 304, 6}}));
  EXPECT_TRUE(
      log.Contains("PackageModel.Update: response 1003: entry 0: key \"c\": not a 32-bit integer; the rest applied"));
  EXPECT_TRUE(log.Contains("entry 1 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("entry 2: key \"b\": not a 32-bit integer"));
  EXPECT_TRUE(log.Contains("entry 3 skipped: not a JSON object"));
  EXPECT_TRUE(log.Contains("entry 4: key \"c\": not a 32-bit integer"));
  EXPECT_TRUE(log.Contains("entry 6: key \"c\" missing"));

  for (const char* text : {R"({"pd":1003})", R"({"pd":1003,"a":{"a":1}})"}) {
    EXPECT_TRUE(bag->Update(Json::parse(text))) << text;
    // Position 10 is the closing brace in the first text and a comma in the second, which selects
    // the expected ending.
    EXPECT_TRUE(log.Contains(std::string("PackageModel.Update: response 1003: key \"a\" ") +
                             (text[10] == '}' ? "missing" : "is not an array")))
        << text;
  }
  // Only this shape returns false. The array carries no "pd", yet the log still names response
  // 1003, so that number is not taken from the message.
  EXPECT_FALSE(bag->Update(Json::array()));
  EXPECT_TRUE(log.Contains("PackageModel.Update: response 1003: not a JSON object; nothing changed"));
  EXPECT_EQ(Entries().size(), 5u);
}

TEST_F(PackageModelTest, TheTipNeedsAUsableItemWithinTheRoleLevel) {
  // The unloaded case would pass on its own values, usable at level 0, so only the absent row can
  // keep its tip off.
  struct Case {
    const char* label;
    bool tableLoaded;
    bool canUse;
    int32_t useLevel;
    bool tip;
  };
  const Case cases[] = {
      {"table not loaded", false, true, 0, false},
      {"usable at the role's level", true, true, 10, true},
      {"use level above the role", true, true, 11, false},
      {"not usable", true, false, 0, false},
  };
  pool->models->roleVo->level = 10;
  for (const Case& c : cases) {
    store.reset();
    // Item 300 is never usable, so the tip depends on item 301 alone.
    if (c.tableLoaded) LoadItems({{300, 1, false, 0, "Stone"}, {301, 1, c.canUse, c.useLevel, "Box"}});
    // A new model starts each case with an empty list, and bag must follow it because Apply and
    // the checks go through that pointer.
    pool->models->packageModel = std::make_shared<PackageModel>();
    bag = pool->models->packageModel.get();
    ASSERT_TRUE(Apply(R"([{"a":1,"b":300,"c":1},{"a":2,"b":301,"c":1}])"));
    EXPECT_EQ(bag->tip, c.tip) << c.label;
    // Leaves just the unusable item, so a tip that was on must go off again.
    ASSERT_TRUE(Apply(R"([{"a":2,"b":301,"c":0}])"));
    EXPECT_FALSE(bag->tip) << c.label << ": recomputed once the item is gone";
  }
}

TEST_F(PackageModelTest, ListsByItemTypeKeepListOrder) {
  LoadItems({{300, 2, false, 0, "A"}, {301, 3, false, 0, "B"}, {302, 2, false, 0, "C"}});
  (*store->staticItemPool).datapool[1].itemType = 7;
  // Item 999 has no table row and must appear in none of the lists. Row 1 of the table, item 301,
  // is the one given item type 7.
  ASSERT_TRUE(Apply(R"([{"a":1,"b":302,"c":1},{"a":2,"b":301,"c":1},{"a":3,"b":300,"c":1},{"a":4,"b":999,"c":1}])"));
  auto indexes = [](const std::vector<PackageModel::Item>& list) {
    std::vector<int32_t> out;
    for (const auto& vo : list) out.push_back(vo->index);
    return out;
  };
  // Index 1 holds item 302, the last table row, so the result {1, 3} follows the bag's order and
  // not the table's.
  EXPECT_EQ(indexes(bag->GetItemByTypeint(2)), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(indexes(bag->GetItemByItemType(7)), (std::vector<int32_t>{2}));
  EXPECT_TRUE(bag->GetItemByTypeint(9).empty());
}

TEST_F(PackageModelTest, TheResourceCheckCountsTheFirstRecordOfAnItem) {
  HoldingsSeam::Set(&RoleHoldings::instance());
  ASSERT_TRUE(Apply(R"([{"a":1,"b":300,"c":2},{"a":2,"b":300,"c":9}])"));
  // Item 300 has records of 2 and 9; the answer is the first record's 2, not the sum of 11.
  EXPECT_EQ(HoldingsSeam::Get().ItemCount(300), 2);
  EXPECT_EQ(HoldingsSeam::Get().ItemCount(301), 0);
  // From here on bag must not be used. The count has to fall back to 0 with a log line when the
  // pool has no bag.
  pool->models->packageModel.reset();
  Engine::LogRecorder log;
  EXPECT_EQ(HoldingsSeam::Get().ItemCount(300), 0);
  EXPECT_TRUE(log.Contains("RoleHoldings.ItemCount: no bag"));
}

}  // namespace
}  // namespace Veyrun
