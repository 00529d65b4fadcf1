/*
 * Sends JSON responses through the state root, or straight into a model, and checks what the small
 * feature models hold afterwards. Most tests queue a message whose "pd" selects the model and run
 * one frame. They pin down how each model treats old data when a new message comes: overwrite,
 * rebuild, replace per record or append. They also cover unreadable keys, which leave a log line
 * and the values held before.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/collections/DaZaoModel.h"
#include "models/economy/LingYuanGouModel.h"
#include "models/events/DaTieModel.h"
#include "models/events/MuShenModel.h"
#include "models/hero/EquipModel.h"
#include "models/hero/JiTanModel.h"
#include "models/hero/QingYiModel.h"
#include "models/role/OpenSystemModel.h"
#include "models/role/QianDaoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"

namespace Veyrun {
namespace {

class SmallFeatureModelsTest : public Testing::ModelsTest {
 protected:
  // Caches a raw pointer into the pool's current set, so a test that calls Init must fetch it
  // again.
  void SetUp() override {
    ModelsTest::SetUp();
    models = pool->models.get();
  }
  // Queuing alone changes nothing; the message is handled during the frame stepped here, so the
  // models can be checked as soon as this returns.
  void Dispatch(const std::string& text) {
    pool->AddServerData(text);
    Engine::Player::Step(1.0 / 60.0);
  }

  ModelSet* models = nullptr;
};

// The two defaults that are not zero, empty or false are beishu 1 and openNum 6.
TEST_F(SmallFeatureModelsTest, NewModelsStartEmptyWithTheirTwoDefaults) {
  EXPECT_EQ(models->daTieModel->beishu, 1);
  EXPECT_EQ(models->daTieModel->luhuo, 0);
  EXPECT_EQ(models->jiTanModel->openNum, 6);
  EXPECT_EQ(models->jiTanModel->yinglingNum, 0);
  EXPECT_TRUE(models->daZaoModel->vos.empty());
  EXPECT_TRUE(models->openSystemModel->openIds.empty());
  EXPECT_EQ(models->mushenModel->level, 0);
  EXPECT_FALSE(models->qianDaoModel->todyHadget);
}

TEST_F(SmallFeatureModelsTest, FlatModelsOverwriteEveryFieldAndKeepThemOnABadMessage) {
  Dispatch(R"({"pd":1224,"a":150,"b":true,"c":false,"d":3,"e":900,"f":2,"g":1,"h":4})");
  const DaTieModel& tie = *models->daTieModel;
  EXPECT_EQ(tie.luhuo, 150);
  EXPECT_TRUE(tie.inGame);
  EXPECT_FALSE(tie.free);
  EXPECT_EQ(tie.gameTime, 3);
  EXPECT_EQ(tie.totalTie, 900);
  EXPECT_EQ(tie.beishu, 2);
  EXPECT_EQ(tie.zsBuyTime, 1);
  EXPECT_EQ(tie.jjBuyTime, 4);
  // "c" arrives as the number 1 and is read as true, so a flag may come as 0 or 1 as well as a
  // JSON boolean.
  Dispatch(R"({"pd":1019,"a":1200,"b":7,"c":1})");
  EXPECT_EQ(models->jiTanModel->yinglingNum, 1200);
  EXPECT_EQ(models->jiTanModel->openNum, 7);
  EXPECT_TRUE(models->jiTanModel->open);
  Dispatch(R"({"pd":1226,"a":4,"b":35})");
  EXPECT_EQ(models->mushenModel->level, 4);
  EXPECT_EQ(models->mushenModel->exp, 35);
  Dispatch(R"({"pd":1038,"a":12,"b":true})");
  EXPECT_EQ(models->qianDaoModel->lingQuTianShu, 12);
  EXPECT_TRUE(models->qianDaoModel->todyHadget);
}

// The small feature models have no ids but a bond record's template "a" and a forging slot's
// "a": such an element without its id is skipped; another key that cannot be read keeps its
// value (a new record its default) and the rest of the message applies, with a log line; only a
// message that is no object is refused.
TEST_F(SmallFeatureModelsTest, APartialMessageAppliesWhatItCanRead) {
  // The checks read the models member when they run, not when the table is built, so they see the
  // set that the loop creates for their case.
  struct Case {
    const char* text;
    const char* logged;
    std::function<void()> check;
  };
  const Case cases[] = {
      {R"({"pd":1224,"a":10,"b":true,"c":false,"d":3,"e":900,"f":"x","g":1,"h":4})",
       "DaTieModel.Update: response 1224: key \"f\": not a 32-bit integer; the rest applied",
       [&] {
         // The readable "a" replaces 150 with 10, while the text in "f" leaves the 2 of the
         // starting message.
         EXPECT_EQ(models->daTieModel->luhuo, 10);
         EXPECT_EQ(models->daTieModel->beishu, 2);
       }},
      {R"({"pd":1019,"a":5,"c":0})", "JiTanModel.Update: response 1019: key \"b\" missing; the rest applied",
       [&] {
         // "b" is absent, so openNum keeps 7; the 0 in "c" still turns the flag off.
         EXPECT_EQ(models->jiTanModel->yinglingNum, 5);
         EXPECT_EQ(models->jiTanModel->openNum, 7);
         EXPECT_FALSE(models->jiTanModel->open);
       }},
      {R"({"pd":1226,"b":36})", "MuShenModel.Update: response 1226: key \"a\" missing",
       [&] { EXPECT_EQ(std::pair(models->mushenModel->level, models->mushenModel->exp), std::pair(4, 36)); }},
      {R"({"pd":1038,"a":13,"b":"yes"})", "QianDaoModel.Update: response 1038: key \"b\": not 0 or 1",
       [&] {
         // The day count moves from 12 to 13 although the flag beside it cannot be read and stays
         // true.
         EXPECT_EQ(models->qianDaoModel->lingQuTianShu, 13);
         EXPECT_TRUE(models->qianDaoModel->todyHadget);
       }},
      {R"({"pd":1205,"a":[{"a":9,"b":0},{"b":1}],"c":72})",
       "DaZaoModel.Update: response 1205: key \"a\" element 0: key \"c\" missing; key \"a\" element 1 skipped: "
       "key \"a\" missing; key \"b\" missing; the rest applied",
       [&] {
         // The list is rebuilt, so the starting slot 1 is gone and only slot 9 remains. The
         // element without an id adds nothing, and the absent "b" leaves xuejingExp at 40.
         ASSERT_EQ(models->daZaoModel->vos.size(), 1u);
         EXPECT_EQ(models->daZaoModel->vos[0].endTime, 0) << "a new slot keeps the default";
         EXPECT_EQ(models->daZaoModel->xuejingExp, 40);
         EXPECT_EQ(models->daZaoModel->normalExp, 72);
       }},
      {R"({"pd":1212,"a":[{"a":1005,"b":"2"},{"b":[9]},{"a":1008}]})",
       "QingYiModel.Update: response 1212: hero 1 skipped: key \"a\" missing",
       [&] {
         // Text where a list belongs leaves the held indexes alone. Hero 1008 is new and has no
         // "b", so its record is created with an empty list.
         EXPECT_EQ(models->qingYiModel->GetQingYiVo(1005)->indexes, (std::vector<int32_t>{1, 2, 3}));
         ASSERT_NE(models->qingYiModel->GetQingYiVo(1008), nullptr);
         EXPECT_TRUE(models->qingYiModel->GetQingYiVo(1008)->indexes.empty());
       }},
      {R"({"pd":1081,"openIds":[5],"guankaIds":["x"],"openBtns":[8]})",
       "OpenSystemModel.Update: response 1081: key \"guankaIds\" element 0 skipped: not a 32-bit integer",
       [&] {
         // The ids add to the starting message's: 3 is joined by 5. The bad guankaIds element is
         // skipped without losing 101.
         EXPECT_EQ(models->openSystemModel->openIds, (std::vector<int32_t>{3, 5}));
         EXPECT_EQ(models->openSystemModel->guankaIds, (std::vector<int32_t>{101}));
         EXPECT_EQ(models->openSystemModel->openBtns, (std::vector<int32_t>{8}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new set of models per case keeps one case's values, above all the appended ids, out of the
    // next.
    pool->Init();
    models = pool->models.get();
    Dispatch(R"({"pd":1224,"a":150,"b":true,"c":false,"d":3,"e":900,"f":2,"g":1,"h":4})");
    Dispatch(R"({"pd":1019,"a":1200,"b":7,"c":1})");
    Dispatch(R"({"pd":1226,"a":4,"b":35})");
    Dispatch(R"({"pd":1038,"a":12,"b":true})");
    Dispatch(R"({"pd":1205,"a":[{"a":1,"b":2,"c":3}],"b":40,"c":70})");
    Dispatch(R"({"pd":1212,"a":[{"a":1005,"b":[1,2,3]}]})");
    Dispatch(R"({"pd":1081,"openIds":[3],"guankaIds":[101],"openBtns":[]})");
    // Recording starts after the starting messages, so only the case's own message can supply the
    // expected line.
    Engine::LogRecorder log;
    Dispatch(c.text);
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }
  Engine::LogRecorder log;
  // These values are no objects and so carry no "pd" to be routed by; the models are called
  // directly.
  EXPECT_FALSE(models->daTieModel->Update(Json::array()));
  EXPECT_FALSE(models->daZaoModel->Update(Json(1)));
  EXPECT_FALSE(models->qingYiModel->Update(Json("q")));
  EXPECT_EQ(log.Count("not a JSON object; nothing changed"), 3u);
  EXPECT_EQ(models->daTieModel->beishu, 2);
}

TEST_F(SmallFeatureModelsTest, TheForgingQueueIsRebuiltFromEveryMessage) {
  const DaZaoModel& hall = *models->daZaoModel;
  Engine::LogRecorder log;
  Dispatch(R"({"pd":1205,"a":[{"a":1,"b":1700000000000,"c":1700000360000},{"a":"2","b":0,"c":0},)"
           R"({"a":3,"b":5,"c":6}],"b":40,"c":70})");
  // The middle element has a text id and is skipped, so slot 3 moves up to position 1. Positions
  // in vos therefore need not match those in the message.
  ASSERT_EQ(hall.vos.size(), 2u);
  // The end time comes from "c", in a range that needs 64 bits.
  EXPECT_EQ(hall.vos[0].endTime, 1700000360000);
  EXPECT_EQ(hall.vos[1].id, 3);
  EXPECT_TRUE(
      log.Contains("DaZaoModel.Update: response 1205: key \"a\" element 1 skipped: key \"a\": not a 32-bit integer"));
  EXPECT_EQ(hall.xuejingExp, 40);
  EXPECT_EQ(hall.normalExp, 70);
  // An empty list is a real answer and clears the queue, unlike a missing key, which keeps the old
  // value.
  Dispatch(R"({"pd":1205,"a":[],"b":41,"c":71})");
  EXPECT_TRUE(hall.vos.empty());
  EXPECT_EQ(hall.normalExp, 71);
}

TEST_F(SmallFeatureModelsTest, AnAffectionRecordKeepsExactlyItsLatestIndexes) {
  const QingYiModel& model = *models->qingYiModel;
  Dispatch(R"({"pd":1212,"a":[{"a":1005,"b":[1,2,3]},{"a":1007,"b":[1]}]})");
  // Hero 1005 goes from {1,2,3} to exactly {2}. Hero 1007 is not mentioned and keeps its record,
  // and the element without an id creates none.
  Dispatch(R"({"pd":1212,"a":[{"a":1005,"b":[2]},{"b":[9]}]})");
  ASSERT_EQ(model.qingYiVos.size(), 2u);
  EXPECT_EQ(model.qingYiVos[0]->templateId, 1005);
  EXPECT_EQ(model.GetQingYiVo(1005)->indexes, (std::vector<int32_t>{2}));
  EXPECT_EQ(model.GetQingYiVo(1007)->indexes, (std::vector<int32_t>{1}));
  EXPECT_EQ(model.GetQingYiVo(1), nullptr);
}

// Each list is added to the end of the held one without removing duplicates, and an empty list
// takes nothing away.
TEST_F(SmallFeatureModelsTest, UnlockAnnouncementsOnlyEverAppend) {
  const OpenSystemModel& model = *models->openSystemModel;
  Dispatch(R"({"pd":1081,"openIds":[3,4],"guankaIds":[101],"openBtns":[]})");
  Dispatch(R"({"pd":1081,"openIds":[4],"guankaIds":[],"openBtns":[7]})");
  EXPECT_EQ(model.openIds, (std::vector<int32_t>{3, 4, 4})) << "an id sent twice stands twice";
  EXPECT_EQ(model.guankaIds, (std::vector<int32_t>{101}));
  EXPECT_EQ(model.openBtns, (std::vector<int32_t>{7}));
}

TEST(LingYuanGouModel, ReadsTimesAtThePositionsOfTheOffers) {
  LingYuanGouModel model;
  // A value held beforehand shows that a list which does arrive replaces the old one.
  model.lingquId = {99};
  Engine::LogRecorder log;
  ASSERT_TRUE(model.Update(Json::parse(R"({"a":[11,"x",12,13],"b":[1700000000000,5,"t"],"c":[21,22]})")));
  EXPECT_EQ(model.buyId, (std::vector<int32_t>{11, 12, 13}));
  // Times are matched by position in the message, before bad offers drop out. Offer 11 takes
  // position 0. The skipped "x" takes its 5 with it, so that does not slide to 12. Offer 12 meets
  // the text "t" and 13 has no entry, so both get 0. buyId and buyTime stay equally long.
  EXPECT_EQ(model.buyTime, (std::vector<int64_t>{1700000000000, 0, 0}));
  EXPECT_EQ(model.lingquId, (std::vector<int32_t>{21, 22}));
  EXPECT_TRUE(log.Contains("LingYuanGouModel.Update: \"b\" has no time at 3: 0"));
  EXPECT_TRUE(log.Contains("LingYuanGouModel.Update: offer 1 of \"a\" skipped"));
  ASSERT_TRUE(model.Update(Json::parse(R"({"a":[1],"b":[2]})")));
  EXPECT_EQ(model.buyId, std::vector<int32_t>{1});
  EXPECT_EQ(model.lingquId, (std::vector<int32_t>{21, 22})) << "a list the message lacks is kept";
  EXPECT_TRUE(log.Contains("LingYuanGouModel.Update: key \"c\" missing; the rest applied"));
  EXPECT_FALSE(model.Update(Json::array()));
}

TEST(EquipModel, FindsTheFirstRecordWithAnIndex) {
  EquipModel model;
  model.equips = {std::make_shared<EquipVo>(EquipVo{5001, 2, 1}), std::make_shared<EquipVo>(EquipVo{5002, 2, 9})};
  // Both records have index 2, so the order of the list decides.
  EXPECT_EQ(model.GetEquipVoByIndex(2)->templateId, 5001);
  EXPECT_EQ(model.GetEquipVoByIndex(3), nullptr);
}

}  // namespace
}  // namespace Veyrun
