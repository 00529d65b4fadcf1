/*
 * Feeds draw messages, response 1035, to the draw model and checks what it keeps for each pool:
 * the counters, the rewards as sent and the list to show. A message is queued as text and handled
 * when the frame steps, so results are read after that. The list to show depends on two things the
 * tests set up: the heroes already owned, and a hero table that gives the fragment id and number
 * for 5001 and 5002.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "base/EventCenter.h"
#include "models/ModelSet.h"
#include "models/economy/ChouJiangModel.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

// The fields of a drop that the tests compare, in the order of the reward text: type, id, number.
struct Item {
  int32_t type, id;
  int64_t num;
  bool operator==(const Item&) const = default;
};

std::vector<Item> Items(const std::vector<DropVo>& drops) {
  std::vector<Item> items;
  for (const DropVo& d : drops) items.push_back({d.itemType, d.itemId, d.itemNum});
  return items;
}

class DrawModelTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    store = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    for (int32_t id : {5001, 5002}) {
      StaticHeroVo row;
      row.id = id;
      row.suipianId = id + 10000;
      row.suipianNum = 30;
      heroes->datapool.push_back(row);
    }
    store->staticHeroPool = heroes;
    model = pool->models->choujiangModel.get();
  }
  void TearDown() override {
    store.reset();
    ModelsTest::TearDown();
  }
  void Own(int32_t templateId) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = templateId;
    pool->models->heroModel->heros.push_back(hero);
  }
  // Through the dispatch, as the server's message arrives.
  void Receive(const std::string& text) {
    pool->AddServerData(text);
    Engine::Player::Step(1.0 / 60.0);
  }

  std::unique_ptr<StaticDataPool> store;
  ChouJiangModel* model = nullptr;
};

// Drops are split at "#" and their fields at "|". 5001 is not owned, so its first copy stays a
// hero and its second becomes 5|15001|30; 5002 is owned, so its only copy becomes 5|15002|30; the
// type 3 drop passes through. `reward` keeps all four as sent.
TEST_F(DrawModelTest, TheRevealShowsTheFirstCopyOfANewHeroAndFragmentsForTheRest) {
  Own(5002);
  Receive(R"({"pd":1035,"a":[{"a":1,"b":10,"c":3,"d":0,"e":1,"f":"8|5001|1#8|5001|1#8|5002|1#3|1|50","g":1}]})");
  std::shared_ptr<ChouJiangVo> vo = model->GetZhaoMuVo(1);
  EXPECT_EQ(vo->time, 10);
  EXPECT_EQ(vo->baodiTime, 3);
  EXPECT_EQ(Items(vo->reward), (std::vector<Item>{{8, 5001, 1}, {8, 5001, 1}, {8, 5002, 1}, {3, 1, 50}}));
  EXPECT_EQ(Items(vo->showReward), (std::vector<Item>{{8, 5001, 1}, {5, 15001, 30}, {5, 15002, 30}, {3, 1, 50}}));
  EXPECT_EQ(model->choujiangVos.size(), 1u);
}

// The second message has no "f": its counters replace the old ones, and the list shown for the
// first message is still there.
TEST_F(DrawModelTest, WithoutRewardsTheCountersChangeAndTheLastRewardsStay) {
  Receive(R"({"pd":1035,"a":[{"a":2,"b":1,"c":1,"d":0,"e":0,"f":"8|5001|1","g":0}]})");
  Receive(R"({"pd":1035,"a":[{"a":2,"b":2,"c":2,"d":1,"e":0,"g":5}]})");
  std::shared_ptr<ChouJiangVo> vo = model->GetZhaoMuVo(2);
  EXPECT_EQ(vo->time, 2);
  EXPECT_EQ(vo->tihuanTime, 1);
  EXPECT_EQ(vo->shilianTime, 5);
  EXPECT_EQ(Items(vo->showReward), (std::vector<Item>{{8, 5001, 1}}));
}

// Asking for a pool creates its record and keeps it. A message then fills that same object, so a
// caller holding it sees the new counters. Pool 4 was asked for first and so stays ahead of 3,
// although the message lists 3 first.
TEST_F(DrawModelTest, APoolNeverSentIsAZeroRecordThatLaterMessagesFill) {
  std::shared_ptr<ChouJiangVo> early = model->GetZhaoMuVo(4);
  EXPECT_EQ(early->time, 0);
  EXPECT_TRUE(early->reward.empty());
  EXPECT_EQ(model->GetZhaoMuVo(4), early);
  Receive(R"({"pd":1035,"a":[{"a":3,"b":1,"c":0,"d":0,"e":0,"g":0},{"a":4,"b":7,"c":0,"d":0,"e":0,"g":0}]})");
  EXPECT_EQ(early->time, 7);
  ASSERT_EQ(model->choujiangVos.size(), 2u);
  EXPECT_EQ(model->choujiangVos[0]->id, 4) << "pools keep the order they were first seen";
}

// Owning 7777 makes this copy a duplicate, but with no row there is no fragment id or number to
// turn it into.
TEST_F(DrawModelTest, AHeroWithoutATemplateStaysAHeroWithALogLine) {
  Own(7777);
  Engine::LogRecorder log;
  Receive(R"({"pd":1035,"a":[{"a":1,"b":1,"c":0,"d":0,"e":0,"f":"8|7777|1","g":0}]})");
  EXPECT_EQ(Items(model->GetZhaoMuVo(1)->showReward), (std::vector<Item>{{8, 7777, 1}}));
  EXPECT_TRUE(log.Contains("hero 7777 has no template row"));
}

// A pool merges by its id "a": an element without it is skipped; another key that cannot be
// read keeps its value (a new pool its default), with a log line; the rest of the message applies.
TEST_F(DrawModelTest, APartialMessageAppliesWhatItCanRead) {
  struct Case {
    const char* text;
    const char* logged;
    std::vector<int32_t> ids;
    int32_t time;         // of pool 1
    int32_t shilianTime;  // of the last pool
  };
  // Pool 1 starts every case with time 1 and shilianTime 7, so those numbers mean "kept". In the
  // second case "b" is text and leaves 1, while "g" moves to 3. The number in a log line is the
  // position in the array, not the id: in the first case "pool 1" is the pool with id 5, which is
  // new and so gets 0.
  const Case cases[] = {
      {R"({"pd":1035,"a":[{"a":1,"b":9,"c":0,"d":0,"e":0,"g":0},{"a":5,"b":1,"c":0,"d":0,"e":0}]})",
       "pool 1: key \"g\" missing; the rest applied",
       {1, 5},
       9,
       0},
      {R"({"pd":1035,"a":[{"a":1,"b":"9","c":0,"d":0,"e":0,"g":3}]})",
       "pool 0: key \"b\": not a 32-bit integer",
       {1},
       1,
       3},
      {R"({"pd":1035,"a":[{"a":1,"b":9,"c":0,"d":0,"e":0,"f":5,"g":0}]})", "pool 0: key \"f\": not a text", {1}, 9, 0},
      {R"({"pd":1035,"a":[{"b":9,"g":1},{"a":"2","b":9},{"a":1,"b":4,"g":2}]})",
       "pool 0 skipped: key \"a\" missing",
       {1},
       4,
       2},
      {R"({"pd":1035,"a":[7,{"a":1,"b":4,"g":2}]})", "pool 0 skipped: not a JSON object", {1}, 4, 2},
      {R"({"pd":1035,"a":[{"a":"2","b":9},{"a":1,"b":4,"g":2}]})",
       "pool 0 skipped: key \"a\": not a 32-bit integer",
       {1},
       4,
       2},
      {R"({"pd":1035,"a":{}})", "key \"a\" is not an array", {1}, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A pool that a case added, such as 5, must not remain for the next.
    model->choujiangVos.clear();
    Receive(R"({"pd":1035,"a":[{"a":1,"b":1,"c":0,"d":0,"e":0,"f":"","g":7}]})");
    Engine::LogRecorder log;
    Receive(c.text);
    EXPECT_TRUE(log.Contains(std::string("ChouJiangModel.Update: response 1035: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_FALSE(log.Contains("rejected"));
    std::vector<int32_t> ids;
    for (const auto& vo : model->choujiangVos) ids.push_back(vo->id);
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(model->GetZhaoMuVo(1)->time, c.time);
    EXPECT_EQ(model->choujiangVos.back()->shilianTime, c.shilianTime);
  }
  Engine::LogRecorder log;
  EXPECT_FALSE(model->Update(Json::array()));
  EXPECT_TRUE(log.Contains("ChouJiangModel.Update: response 1035: not a JSON object; nothing changed"));
}

}  // namespace
}  // namespace Veyrun
