/*
 * Sends one message for each of a group of response codes through the data pool and checks the
 * state it leaves in the models, along with the call to the code's listener. Where two models
 * share a class, it also checks that the message reached the right one. A second test covers what
 * the end of the start sequence restores from the stored preferences, the server time and the
 * review flag.
 */
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "ModelsFixture.h"
#include "base/EventCenter.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanEmailModel.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/bosses/ZuDuiModel.h"
#include "models/collections/TuJianModel.h"
#include "models/economy/ShopModel.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/hero/ShenQiModel.h"
#include "platform/engine/time/Player.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {
namespace {

class FeatureDispatchTest : public Testing::ModelsTest {
 protected:
  // The listeners capture a test's local variable by reference. If a dispatch throws, the Clear in
  // the loop is skipped, and this one removes the listener whose variable is already gone.
  void TearDown() override {
    EventCenter::instance().Clear();
    ModelsTest::TearDown();
  }
};

TEST_F(FeatureDispatchTest, EachResponseCodeReachesItsModelAndIsRaised) {
  // Body for the codes listed below with "pd" alone. The 7 under "b" is the value their checks
  // look for, as nowHeroId or nowTaoZhuangId. The extra braces around the entry in "a" make it an
  // array holding one object.
  const Json event = {{"a", {{{"a", 1}, {"b", 1}, {"c", 0}, {"d", false}}}},
                      {"b", 7},
                      {"c", 1},
                      {"d", 1},
                      {"e", 1},
                      {"f", 2},
                      {"g", {1}}};
  Json shop = {{"pd", 1052}, {"a", {1}}, {"f", 0}};
  // Gives the remaining keys a one-element array. "f" is left out because it was set to a number
  // above.
  for (const char* key : {"b", "c", "d", "e", "g", "h", "i", "j", "k", "l", "m", "n"}) shop[key] = {1};
  // The check receives the model set only after the message was handled, so it reads the resulting
  // state.
  struct Case {
    Json message;
    std::function<bool(ModelSet&)> landed;
  };
  // Each check looks for a value its own message carries, such as boss 6 for 1146 or map 3 for
  // 1067. Empty lists are spelled Json::array() because an empty brace pair doesn't stand for an
  // empty array.
  const Case cases[] = {
      {shop, [](ModelSet& m) { return m.shopModel->dayList.size() == 1; }},
      {{{"pd", 1073},
        {"tujians",
         {{{"a", 5},
           {"b", true},
           {"c", Json::array()},
           {"d", Json::array()},
           {"e", Json::array()},
           {"f", Json::array()},
           {"g", Json::array()}}}}},
       [](ModelSet& m) { return m.tuJianModel->GetTuJianHeroVo(5) != nullptr; }},
      {{{"pd", 1095}, {"shenqis", {3}}}, [](ModelSet& m) { return m.shenQiModel->shenqis.size() == 1; }},
      {{{"pd", 1096}, {"id", 4}, {"tasks", Json::array()}}, [](ModelSet& m) { return m.shenQiModel->id == 4; }},
      {{{"pd", 1146}, {"bossList", Json::array()}, {"a", 6}, {"b", 1}, {"c", 1}},
       [](ModelSet& m) { return m.shouLingZhanModel->nowBossId == 6; }},
      {{{"pd", 1147}, {"a", 2}, {"b", 1}, {"c", Json::array()}},
       [](ModelSet& m) { return !m.shouLingZhanModel->init; }},
      {{{"pd", 1149}, {"operate", 1}, {"emails", {{{"a", 9}}}}},
       [](ModelSet& m) { return m.shouLingZhanEmailModel->GetEmail(9) != nullptr; }},
      {{{"pd", 1214},
        {"a", {{{"a", 1}, {"b", 4}, {"c", 0}, {"d", true}, {"e", 0}, {"f", Json::array()}}}},
        {"b", Json::array()}},
       [](ModelSet& m) { return m.shenGeShiLianModel->totalChallengeLevel == 4; }},
      {{{"pd", 1221}, {"a", {{{"a", 1}, {"b", 3}, {"c", 0}, {"d", true}}}}},
       [](ModelSet& m) { return m.shenHuaShiLianModel->todayChallengeTime == 3; }},
      {{{"pd", 1219}}, [](ModelSet& m) { return m.xianDingZhaoMuModel->nowHeroId == 7; }},
      {{{"pd", 1220}}, [](ModelSet& m) { return m.xianDingZhaoMu2Model->nowHeroId == 7; }},
      {{{"pd", 1223}}, [](ModelSet& m) { return m.xianShiDaZaoModel->nowTaoZhuangId == 7; }},
      {{{"pd", 1067},
        {"a", Json::array()},
        {"b", Json::array()},
        {"c", 3},
        {"d", 0},
        {"e", Json::array()},
        {"f", Json::array()},
        {"g", 0},
        {"h", 0}},
       [](ModelSet& m) { return m.zuDuiModel->mapId == 3; }},
      {{{"pd", 1069}, {"groupList", {{{"a", 1}, {"b", "x"}, {"c", 0}, {"d", 1}, {"e", 0}, {"f", "l"}}}}},
       [](ModelSet& m) { return m.zuDuiModel->jtList.size() == 1; }},
  };
  for (const Case& c : cases) {
    // The table is const, and a short message still has to be extended, so the loop works on a
    // copy.
    Json message = c.message;
    if (message.size() == 1) message.update(event);  // the limited events share one shape
    const int32_t code = message["pd"];
    bool raised = false;
    // Registered before the message is added and removed after the frame, so the flag can only be
    // set by this case.
    EventCenter::instance().AddListener(
        code, CallBackFunctionWithObject::Named(nullptr, "seen", [&raised](const Payload&) { raised = true; }));
    pool->AddServerData(message.dump());
    Engine::Player::Step(1.0 / 60.0);
    EventCenter::instance().Clear();
    EXPECT_TRUE(raised) << code;
    EXPECT_TRUE(c.landed(*pool->models)) << code;
  }
  // The other recruitment event and the forging event kept their own state.
  EXPECT_EQ(pool->models->xianDingZhaoMuModel->taskList.size(), 1u);
  // The entry carries its owner's number, so 2 shows that the task list of 1220 was built by the
  // second model.
  EXPECT_EQ(pool->models->xianDingZhaoMu2Model->taskList[0]->modelId, 2);
}

TEST_F(FeatureDispatchTest, TheEndOfTheStartSequenceRestoresTheVisitMarkAndTheReviewEnd) {
  // Account and number form the start of the preference key used below, "acc_12_".
  SignIn("acc", 12);
  // Noon at UTC+8, so the day is the same as in the stored mark. The mark writes month and day
  // without leading zeros.
  pool->SetServerTime(1709784000000);  // 7 March 2024 at UTC+8
  Store::PlayerPrefs::SetString("acc_12_ShenGeShiLianTip", "2024_3_7");
  // Has to be set before 1139 is handled, since the review end time is worked out during that
  // dispatch.
  main->inReview = true;
  pool->AddServerData(R"({"pd":1139})");
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_TRUE(pool->models->shenGeShiLianModel->clickTip);
  // 604800000 ms are seven days. Only the second recruitment model gets this end time; the first
  // stays at 0.
  EXPECT_EQ(pool->models->xianDingZhaoMu2Model->endTime, pool->GetServerTime() + 604800000);
  EXPECT_EQ(pool->models->xianDingZhaoMuModel->endTime, 0);
  main->inReview = false;
}

}  // namespace
}  // namespace Veyrun
