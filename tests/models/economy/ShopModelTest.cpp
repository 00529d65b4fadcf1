/*
 * Feeds ShopModel::Update with JSON messages built in memory and checks what its lists, its daily
 * values and GetShopBuyVo give afterwards. Required supplies a complete base message, and a test
 * overrides, adds or erases keys in it to make its case. Where keeping a value matters, one Update
 * builds the held state and a second one changes it, so that a kept value can be told from a newly
 * applied one.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "models/economy/ShopModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Every required pair with one good each: goods id = 100 × pair number + 1, count = pair number.
Json Required() {
  Json json = {{"a", {11, 12}}, {"f", 3}};
  const char* pairs[][2] = {{"b", "c"}, {"d", "e"}, {"g", "h"}, {"i", "j"}, {"k", "l"}, {"m", "n"}};
  int32_t n = 1;
  for (auto& pair : pairs) {
    json[pair[0]] = {100 * n + 1};
    json[pair[1]] = {n};
    ++n;
  }
  return json;
}

TEST(ShopModelTest, EachShopTypeReadsTheListOfItsGroup) {
  ShopModel shop;
  Json json = Required();
  json["o"] = {901};
  json["p"] = {9};
  json["w"] = {1501};
  json["x"] = {15};
  ASSERT_TRUE(shop.Update(json));
  EXPECT_EQ(shop.dayShop, (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(shop.dayFleshTime, 3);
  struct Case {
    int32_t shopType;
    int32_t goods;
    int32_t count;  // 0: not found
  };
  // Several types share a pair: 2, 3, 4 and 13 read "d" and "e", so good 201 comes back with count
  // 2 for each. Type 2 finds nothing for 101 although "b" holds that id, because a lookup stays
  // inside the list of its own type.
  const Case cases[] = {{1, 101, 1},  {2, 201, 2},    {3, 201, 2}, {4, 201, 2},   {13, 201, 2}, {5, 301, 3},
                        {12, 301, 3}, {6, 401, 4},    {0, 401, 4}, {16, 401, 4},  {7, 501, 5},  {8, 601, 6},
                        {9, 901, 9},  {15, 1501, 15}, {2, 101, 0}, {10, 1001, 0}, {14, 1, 0}};
  for (const Case& c : cases) {
    const auto vo = shop.GetShopBuyVo(c.shopType, c.goods);
    if (c.count == 0) {
      EXPECT_EQ(vo, nullptr) << "type " << c.shopType;
    } else {
      ASSERT_NE(vo, nullptr) << "type " << c.shopType;
      EXPECT_EQ(vo->num, c.count) << "type " << c.shopType;
    }
  }
}

TEST(ShopModelTest, OptionalListsStayUntilTheirKeyComesAgainAndTheFirstRepeatIsFound) {
  ShopModel shop;
  Json json = Required();
  // The same id twice with counts 4 and 5: both entries are held, and the lookup returns the
  // first, with 4.
  json["w"] = {1501, 1501};
  json["x"] = {4, 5};
  ASSERT_TRUE(shop.Update(json));
  EXPECT_EQ(shop.GetShopBuyVo(15, 1501)->num, 4);

  Json later = Required();
  // An empty array is a value and clears its list, while the absent "w" and "x" leave the two
  // goods from the first message in place.
  later["b"] = Json::array();
  later["c"] = Json::array();
  ASSERT_TRUE(shop.Update(later));
  EXPECT_EQ(shop.baoshiShopList.size(), 2u);
  EXPECT_TRUE(shop.dayList.empty());

  later["w"] = Json::array();
  later["x"] = Json::array();
  ASSERT_TRUE(shop.Update(later));
  EXPECT_TRUE(shop.baoshiShopList.empty());
}

TEST(ShopModelTest, IdsWithoutACountAreLeftOutAndAKeyThatCannotBeReadIsKept) {
  ShopModel shop;
  Json json = Required();
  // Ids and counts are matched by position: 201 gets 7, while 202 and 203 have no count at their
  // position.
  json["d"] = {201, 202, 203};
  json["e"] = {7};
  Engine::LogRecorder log;
  ASSERT_TRUE(shop.Update(json));
  EXPECT_TRUE(log.Contains("key \"e\" has 1 counts for 3 ids in \"d\""));
  ASSERT_EQ(shop.monthList.size(), 1u);
  EXPECT_EQ(shop.monthList[0]->num, 7);

  // The shop message has no ids: a key that cannot be read keeps its value and the rest applies,
  // with a log line; a count that cannot be read leaves its good out with it.
  struct Case {
    const char* key;
    Json value;  // null: the key is removed
    const char* logged;
  };
  const Case cases[] = {
      {"a", nullptr, "key \"a\" missing"},
      {"f", "3", "key \"f\": not a 32-bit integer"},
      {"n", nullptr, "key \"n\" missing"},
      {"v", Json::array({"1", 2}), "key \"u\": 1 element(s) left out with the unreadable ones in step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ShopModel held;
    Json first = Required();
    // These values differ from those in the second message: the month count goes from 5 to 2 and
    // "f" from 3 to 4.
    first["d"] = {201};
    first["e"] = {5};
    ASSERT_TRUE(held.Update(first));
    Json next = Required();
    next["a"] = {13};
    next["f"] = 4;
    next["u"] = {1, 2};
    next["v"] = {8, 9};
    if (c.value.is_null())
      next.erase(c.key);
    else
      next[c.key] = c.value;
    // Lines left from the previous case could otherwise satisfy this one's check.
    log.Clear();
    ASSERT_TRUE(held.Update(next));
    EXPECT_TRUE(log.Contains(std::string("ShopModel.Update: response 1052: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_EQ(held.dayShop, (std::string(c.key) == "a" ? std::vector<int32_t>{11, 12} : std::vector<int32_t>{13}));
    EXPECT_EQ(held.dayFleshTime, std::string(c.key) == "f" ? Required()["f"].get<int32_t>() : 4);
    ASSERT_EQ(held.monthList.size(), 1u);
    EXPECT_EQ(held.monthList[0]->num, 2);
    // With "v" as ["1", 2] the first count is unreadable, so id 1 goes with it and only id 2 is
    // left; the other cases hold both ids.
    ASSERT_EQ(held.shuangmianShopList.size(), std::string(c.key) == "v" ? 1u : 2u);
    EXPECT_EQ(held.shuangmianShopList.back()->id, 2);
  }
  // A message that is no object is refused whole, so the lists from this model's first Update
  // remain.
  EXPECT_FALSE(shop.Update(Json::array()));
  EXPECT_EQ(shop.monthList.size(), 1u);
  EXPECT_EQ(shop.dayShop, (std::vector<int32_t>{11, 12}));
}

}  // namespace
}  // namespace Veyrun
