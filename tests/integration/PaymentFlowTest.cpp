// The payment model against a scripted logic server over a real socket: a pending purchase
// report goes out once the server's recharge list shows the payment, and the newbie-pack
// request reaches the server.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/services/IADSDKManager.h"
#include "models/services/IHuaWeiADSDKManager.h"
#include "models/services/ITapADSDKManager.h"
#include "platform/engine/objects/Scene.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {
namespace {

using Testing::ScriptedLogicServer;

constexpr int64_t kNow = 1'700'000'000'000;

// The recharge message with the recharges `c` and the newbie packs 1 and 2, bought at `kNow`.
std::string Recharges(const std::string& c) {
  // `c` is pasted in as JSON text, so it must be a complete array such as "[1,2]"; anything else
  // breaks the whole message. With `kNow` spliced in the same way, "g" reads [0,1700000000000].
  return R"({"pd":1054,"pays":[],"payIds":[1,2],"c":)" + c +
         R"(,"d":[],"weekPayIds":[],"a":[],"b":[],"f":[1,2],"g":[0,)" + std::to_string(kNow) +
         R"(],"h":[],"lastQianDao":0,"lastQianDaoDay":0,"leijiXiaoFeiReward":[],"rmb":6,"vipLevel":0,"zuanshi":0,
         "rewardShouChong":false,"yuekaEndTime":0,"yuekaGet":false,"jikaEndTime":0,"jikaGet":false,"zskaEndTime":0,
         "zskaGet":false,"isdanchong":false,"danchongGet":false,"qiandaoReward":false,"linkLoginTime":0,
         "linkLoginReward":false,"jijin":false,"jijinGet":false,"vipReward":[],"share":false,"chengzhangjihua":false,
         "chengzhangReward":[],"danChongReward":[],"leijiChongReward":[],"i":[]})";
}

class PaymentFlowTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    for (const char* scene : {"PreLoadScene", "MainScene"})
      Engine::SceneManager::RegisterScene(scene, [](Engine::Scene&) {});
    // The request with pktId 0 gets these five messages in this order; a request without a pktId
    // counts as -99 and, like other ids, gets an empty reply. The recharge list here holds one
    // payment, so the second has to come from a later Send.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      if (Json::parse(text, nullptr, false).value("pktId", -99) == 0)
        reply.texts = {R"({"pd":1006,"a":1999999000,"b":"K"})", R"({"pd":1000,"a":true,"roleName":"R"})",
                       Testing::kWholeRoleInfo, Recharges("[1]"), R"({"pd":1139})"};
      return reply;
    });
    Boot();
    store = std::make_unique<StaticDataPool>();
    auto crystals = std::make_shared<StaticChongZhiJieJingPool>();
    // The first line is a header. Row 2 has 30 in its second column, the number that also ends the
    // pending record the test stores.
    crystals->AddData(StaticDataPool::LoadData("h\r\n1,6,60,0,a,i,q1\r\n2,30,300,0,b,i,q2\r\n"));
    store->staticChongZhiJieJingPool = crystals;
    pool = main->dataPool.get();
    pool->logicIp = "127.0.0.1";
    pool->logicPort = server->port();
    main->loginName = "player01";
  }
  // The server and the tables go first, then the factory seam is emptied, then the game is taken
  // down, and the model layer, installed before Boot, ends last. `pool` points into `main` and
  // must not be used past this.
  void TearDown() override {
    server.reset();
    store.reset();
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }
  // Parses everything received on connection 0 afresh at each call, so it can be polled. The order
  // of arrival is kept, and a request without a pktId compares as null and is left out.
  std::vector<Json> Requests(int pktId) const {
    std::vector<Json> found;
    for (const std::string& text : server->Received(0)) {
      Json data = Json::parse(text);
      if (data["pktId"] == pktId) found.push_back(std::move(data));
    }
    return found;
  }

  std::unique_ptr<ScriptedLogicServer> server;
  std::unique_ptr<StaticDataPool> store;
  DataPool* pool = nullptr;
  InstallScope modelLayer;
};

TEST_F(PaymentFlowTest, TheServersRechargeListReleasesThePendingReportAndTheNewbiePackRequestArrives) {
  auto& ad = ModelServices::ADSDKManagerSeam::standIn();
  auto& tap = ModelServices::TapADSDKManagerSeam::standIn();
  auto& huawei = ModelServices::HuaWeiADSDKManagerSeam::standIn();
  ad.reports.clear();
  tap.rows.clear();
  huawei.rows.clear();
  // The role of the whole role message, "r1", has paid once; its second payment is pending.
  localStorage::setItem("paylogr12info", "pay##1#2ABCDEQuickABCDE30");
  main->LinkServer(false);
  ASSERT_TRUE(RunUntil([&] { return pool->startPacketEnd; }));
  EXPECT_TRUE(ad.reports.empty()) << "one recharge on the server: the second is not confirmed yet";

  // The list now shows two payments, which confirms the second. The stored record splits at
  // "ABCDE" into pay##1#2, Quick and 30: the first two come back as order id and channel.
  server->Send(0, Recharges("[1,2]"));
  ASSERT_TRUE(RunUntil([&] { return !ad.reports.empty(); }));
  ASSERT_EQ(ad.reports.size(), 1u);
  EXPECT_EQ(ad.reports[0].orderId, "pay##1#2");
  EXPECT_EQ(ad.reports[0].payChannel, "Quick");
  EXPECT_EQ(ad.reports[0].row.id, 2);
  ASSERT_EQ(tap.rows.size(), 1u);
  ASSERT_EQ(huawei.rows.size(), 1u);
  // The record is used up with the report, which leaves nothing for later messages to report
  // again.
  EXPECT_EQ(localStorage::getItem("paylogr12info"), "");

  // A fixed clock, 3'600'000 past the `kNow` in "g". Pack 3 is the one asked for because the
  // server's lists hold 1 and 2 as bought.
  VEYRUN_HOTFIX_FILL(&DataPool::GetServerTime, [](DataPool*) { return kNow + 3'600'000; });
  pool->models->payModel->CheckShouFaLiBao(3);
  ASSERT_TRUE(RunUntil([&] { return !Requests(35).empty(); }));
  Json request = Requests(35)[0];
  EXPECT_EQ(request["oprate"], 21);
  EXPECT_EQ(request["id"], 3);
  EXPECT_EQ(ad.reports.size(), 1u);
}

}  // namespace
}  // namespace Veyrun
