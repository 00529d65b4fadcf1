/*
 * Sends server messages as JSON text through the data pool and checks which operations a response
 * code runs, in which order, and whether listeners for that code are called afterwards. Hot-fix
 * fills and a replacement analytics object append names to one shared list, so the order of that
 * list is the order of the dispatch. A test sends a message, steps the engine by one frame and
 * compares the list, the model state or the log. Tests of rejection and failure put their own fill
 * over a recorder, and the last two look at the response table and at logout.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/ResponseTable.h"
#include "core/defines/Opcodes.h"
#include "core/services/IEntryObjects.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/economy/PayModel.h"
#include "models/events/Active15Model.h"
#include "models/events/EverydayTaskModel.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/events/ZhanLingModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "models/social/ChatModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

using Names = std::vector<std::string>;

// The entry object's analytics facade, writing its account set-up into the steps.
class RecordingAnalytics final : public ITalkingDataManager {
 public:
  // Keeps a reference to the fixture's list, so its entry falls in sequence with those written by
  // the fills.
  explicit RecordingAnalytics(Names& steps) : steps_(steps) {}
  void InitTDGAAccount() override { steps_.push_back("TalkingDataManager.InitTDGAAccount"); }

 private:
  Names& steps_;
};

class DispatchTest : public Testing::EntryTest {
 protected:
  // The order matters: the model layer is installed before Boot, the pool is taken from the booted
  // entry object, and recording starts last. Operations that run during Boot are therefore not
  // replaced by recorders.
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    Boot();
    pool = main->dataPool.get();
    Record();
  }
  // Not a plain mirror of SetUp: the factory seam is emptied first, and the install scope stays
  // open until the base teardown has finished.
  void TearDown() override {
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }
  // Every model operation these tests watch writes its name (and which object ran it).
  void Record();
  // Returns a copy of the names recorded for this one message. The list is cleared first, so
  // several calls in one test don't mix their results.
  Names Dispatch(const std::string& text) {
    steps.clear();
    int32_t code = Json::parse(text)["pd"];
    // Listens on the message's own code, so "event" shows both that the code was raised and where
    // it came among the steps.
    EventCenter::instance().AddListener(
        code,
        CallBackFunctionWithObject::Named(nullptr, "event", [this](const Payload&) { steps.push_back("event"); }));
    pool->AddServerData(text);
    Engine::Player::Step(1.0 / 60.0);
    // The listener must not outlive this call. Tests send the same code repeatedly, such as 1002
    // three times, and expect a single "event" each time.
    EventCenter::instance().Clear();
    return steps;
  }

  // Borrowed from main->dataPool, which owns it.
  DataPool* pool = nullptr;
  Names steps;
  InstallScope modelLayer;
};

// For operations that take the message. It needs a local named Which at the place of use, for the
// suffix. The fill returns true because false counts as a rejection and would stop the remaining
// steps of the code.
#define RECORD_MSG(Class, op, label)                                       \
  VEYRUN_HOTFIX_FILL(&Class::op, [this, Which](Class* self, const auto&) { \
    steps.push_back(std::string(label) + Which(self));                     \
    return true;                                                           \
  })
// For operations without a message argument. The label is written without a suffix, so it can't
// tell two objects of one class apart.
#define RECORD(Class, op, label) VEYRUN_HOTFIX_FILL(&Class::op, [this](Class*) { steps.push_back(label); })

void DispatchTest::Record() {
  // Two classes have a second object in the model set, told apart here by address: 1145 gives
  // "WeiMianZhanBattleModel.Update#2", while 1131 gives the name alone. The models are looked up
  // when a step runs, not when the fill is made.
  auto Which = [this](const void* self) -> std::string {
    if (self == pool->models->weiMianZhanBiWuBattleModel.get() || self == pool->models->xianDingZhaoMu2Model.get())
      return "#2";
    return "";
  };
  RECORD_MSG(RoleVo, Update, "RoleVo.Update");
  RECORD(SystemOpenModel, Update, "SystemOpenModel.Update");
  RECORD(EverydayTaskModel, CheckOpen, "EverydayTaskModel.CheckOpen");
  RECORD(Active15Model, CheckOpen, "Active15Model.CheckOpen");
  RECORD(TanSuoModel, UpdateRoleLevel, "TanSuoModel.UpdateRoleLevel");
  RECORD(BuZhenModel, UpdateZhenNum, "BuZhenModel.UpdateZhenNum");
  RECORD(TanSuoModel, CheckTaskFinish, "TanSuoModel.CheckTaskFinish");
  RECORD_MSG(WuJinModel, Update, "WuJinModel.Update");
  RECORD_MSG(BattleVideoModel, UpdateReward, "BattleVideoModel.UpdateReward");
  RECORD_MSG(DravikCCCModel, UpdateReward, "DravikCCCModel.UpdateReward");
  RECORD_MSG(WeiMianZhanBattleModel, Update, "WeiMianZhanBattleModel.Update");
  RECORD_MSG(XianDingZhaoMuModel, Update, "XianDingZhaoMuModel.Update");
  RECORD(ChatModel, InitPivateChat, "ChatModel.InitPivateChat");
  RECORD_MSG(PackageModel, Update, "PackageModel.Update");
  RECORD_MSG(TanSuoModel, UpdateMap, "TanSuoModel.UpdateMap");
  RECORD_MSG(TanSuoModel, UpdateTask, "TanSuoModel.UpdateTask");
  RECORD(BuZhenModel, GetDefaultMainIndex, "BuZhenModel.GetDefaultMainIndex");
  RECORD(ShenYuanModel, CheckOpen, "ShenYuanModel.CheckOpen");
  RECORD(WeiMianZhanModel, SetTargetTime, "WeiMianZhanModel.SetTargetTime");
  RECORD(ShenGeShiLianModel, InitClickTip, "ShenGeShiLianModel.InitClickTip");
  RECORD(ZhanLingModel, CheckClickTip, "ZhanLingModel.CheckClickTip");
  // Written out because neither macro fits: the operation takes no message, yet its entry needs
  // the suffix that shows which of the two objects ran.
  VEYRUN_HOTFIX_FILL(&XianDingZhaoMuModel::InitReview, [this, Which](XianDingZhaoMuModel* self) {
    steps.push_back("XianDingZhaoMuModel.InitReview" + Which(self));
  });
  RECORD(PayModel, CheckReportPay, "PayModel.CheckReportPay");
  RECORD(DataPool, SendStartPacket, "DataPool.SendStartPacket");
  // This call goes through an interface held by the entry object, so a replacement object does the
  // work of a fill.
  main->talkingDataManager = std::make_unique<RecordingAnalytics>(steps);
}

TEST_F(DispatchTest, EachCodeRunsItsStepsInOrderBeforeItsEvent) {
  struct Case {
    const char* text;
    Names steps;
  };
  // Each list is complete: an extra, missing or swapped step fails the case. The recorders replace
  // the real operations, so a bare "pd" is enough for codes such as 1001. Code 1999 shows that the
  // event is raised even when no recorded step runs.
  const Case cases[] = {
      {R"({"pd":1001})",
       {"RoleVo.Update", "SystemOpenModel.Update", "EverydayTaskModel.CheckOpen", "Active15Model.CheckOpen",
        "TanSuoModel.UpdateRoleLevel", "BuZhenModel.UpdateZhenNum", "TanSuoModel.CheckTaskFinish", "event"}},
      {R"({"pd":1008})", {"WuJinModel.Update", "TanSuoModel.CheckTaskFinish", "SystemOpenModel.Update", "event"}},
      {R"({"pd":1003})", {"PackageModel.Update", "TanSuoModel.CheckTaskFinish", "event"}},
      {R"({"pd":1004,"a":2})", {"TanSuoModel.CheckTaskFinish", "event"}},
      {R"({"pd":1201})", {"TanSuoModel.UpdateMap", "event"}},
      {R"({"pd":1202})",
       {"TanSuoModel.UpdateTask", "EverydayTaskModel.CheckOpen", "Active15Model.CheckOpen", "SystemOpenModel.Update",
        "TanSuoModel.CheckTaskFinish", "event"}},
      {R"({"pd":1139})",
       {"BuZhenModel.GetDefaultMainIndex", "TanSuoModel.CheckTaskFinish", "ShenYuanModel.CheckOpen",
        "WeiMianZhanModel.SetTargetTime", "ShenGeShiLianModel.InitClickTip", "ZhanLingModel.CheckClickTip",
        "DataPool.SendStartPacket", "XianDingZhaoMuModel.InitReview#2", "PayModel.CheckReportPay", "event"}},
      {R"({"pd":1016})", {"BattleVideoModel.UpdateReward", "DravikCCCModel.UpdateReward", "event"}},
      {R"({"pd":1131})", {"WeiMianZhanBattleModel.Update", "event"}},
      {R"({"pd":1145})", {"WeiMianZhanBattleModel.Update#2", "event"}},
      {R"({"pd":1219})", {"XianDingZhaoMuModel.Update", "event"}},
      {R"({"pd":1220})", {"XianDingZhaoMuModel.Update#2", "event"}},
      {R"({"pd":1000,"a":false})", {"ChatModel.InitPivateChat", "TalkingDataManager.InitTDGAAccount", "event"}},
      {R"({"pd":1999})", {"event"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Dispatch(c.text), c.steps) << c.text;
}

TEST_F(DispatchTest, ARejectedMessageEndsItsCodeWithALogLineAndNoEvent) {
  // Takes the place of the recorder set in SetUp, so it has to write the name itself. Returning
  // false must keep SystemOpenModel.Update, the next step of 1001, and the event out of the list.
  VEYRUN_HOTFIX_FILL(&RoleVo::Update, [this](RoleVo*, const JsonView&) {
    steps.push_back("RoleVo.Update");
    return false;
  });
  Engine::LogRecorder log;
  EXPECT_EQ(Dispatch(R"({"pd":1001,"x":1})"), (Names{"RoleVo.Update"}));
  EXPECT_TRUE(log.Contains("logicserver: response 1001 rejected by RoleVo.Update: {\"pd\":1001,\"x\":1}"));
}

TEST_F(DispatchTest, AnExceptionInAStepCountsAsARejection) {
  // The message holds only "pd", so at("missing") throws. This fill records nothing, and the empty
  // list shows that neither TanSuoModel.CheckTaskFinish nor the event followed. The log says
  // "failed in" here, where a false result gives "rejected by".
  VEYRUN_HOTFIX_FILL(&WuJinModel::Update,
                     [](WuJinModel*, const JsonView& json) { return json.ToTree().at("missing").get<bool>(); });
  Engine::LogRecorder log;
  EXPECT_EQ(Dispatch(R"({"pd":1008})"), (Names{}));
  EXPECT_TRUE(log.Contains("response 1008 failed in WuJinModel.Update"));
}

TEST_F(DispatchTest, CreatingTheRoleWritesNameAndTemplateOnlyOnSuccess) {
  struct Case {
    const char* text;
    const char* name;
    int32_t templateId;
    bool event;
  };
  // The rows share one role and their order counts. The refused creation comes first, while name
  // and template still have their initial values; after the last row they would be "B" and 4. A
  // refusal by the server still raises the event, unlike a rejected message.
  const Case cases[] = {
      {R"({"pd":1002,"ok":false,"roleName":"A","templateId":3})", "", 0, true},
      // A name of the wrong kind is kept; the template still applies.
      {R"({"pd":1002,"ok":true,"roleName":7,"templateId":3})", "", 3, true},
      {R"({"pd":1002,"ok":true,"roleName":"B","templateId":4})", "B", 4, true},
  };
  for (const Case& c : cases) {
    Names seen = Dispatch(c.text);
    EXPECT_EQ(pool->models->roleVo->roleName, c.name) << c.text;
    EXPECT_EQ(pool->models->roleVo->templateId, c.templateId) << c.text;
    EXPECT_EQ(seen == Names{"event"}, c.event) << c.text;
  }
}

TEST_F(DispatchTest, ANoticeReadsAKeyOfTheWrongTypeAsEmptyAsItDoesAnAbsentOne) {
  // Fills all four fields, so the later messages have old values to overwrite: param1 must go from
  // 10 to 0 and param2 from "x" to empty.
  Dispatch(R"({"pd":1004,"a":2,"b":10,"c":"x","d":31})");
  EXPECT_EQ(pool->tipData->successType, 2);
  EXPECT_EQ(pool->tipData->param1, 10);
  EXPECT_EQ(pool->tipData->param2, "x");
  EXPECT_EQ(pool->tipData->requestId, 31);
  Engine::LogRecorder log;
  // The bad "b" doesn't reject the message: "a" is still applied, and the log names the key.
  Dispatch(R"({"pd":1004,"a":4,"b":"ten"})");
  EXPECT_EQ(pool->tipData->successType, 4);
  EXPECT_EQ(pool->tipData->param1, 0);
  EXPECT_TRUE(
      log.Contains("ResponseSuccessData.Update: response 1004: key \"b\": not a 32-bit integer; the rest applied"));
  Dispatch(R"({"pd":1004,"a":3})");
  EXPECT_EQ(pool->tipData->successType, 3);
  EXPECT_EQ(pool->tipData->param2, "") << "an absent \"c\" reads as empty";
}

TEST_F(DispatchTest, TheTableListsEightyNineResponseCodesOnce) {
  const ResponseTable& table = ModelFactorySeam::Get().Responses();
  std::set<int32_t> codes;
  for (const ResponseTable::Row& row : table.rows()) {
    EXPECT_FALSE(Opcodes::ResponseName(row.code).empty()) << row.code;
    EXPECT_FALSE(row.steps.empty()) << row.code;
    codes.insert(row.code);
  }
  // Both sizes are needed. With 90 rows and one code listed twice, the set would still hold 89
  // codes, and only the row count would show the duplicate. A newly added code changes both
  // numbers.
  EXPECT_EQ(codes.size(), 89u);
  EXPECT_EQ(table.rows().size(), 89u);
}

TEST_F(DispatchTest, LogoutBuildsFreshModelsAndKeepsTheSettings) {
  // Weak pointers don't keep the models alive, so their expiry proves that the old objects were
  // destroyed and not just replaced in the set.
  std::weak_ptr<RoleVo> role = pool->models->roleVo;
  std::weak_ptr<WuJinModel2> last = pool->models->wujinModel2;
  // Kept only to compare addresses after Quit: the settings object has to be the same one, not an
  // equal copy.
  ConfigVoBase* config = pool->configVo.get();
  main->Quit(Payload());
  EXPECT_TRUE(role.expired());
  EXPECT_TRUE(last.expired());
  EXPECT_NE(pool->models->wujinModel2, nullptr);
  EXPECT_EQ(pool->models->xianDingZhaoMuModel->modelId, 1);
  EXPECT_EQ(pool->models->xianDingZhaoMu2Model->modelId, 2);
  // The battle layer creates the formation map model; the model layer alone leaves it empty.
  EXPECT_EQ(pool->models->battleBZMapModel, nullptr);
  EXPECT_EQ(pool->models->battleCeShiModel->ceShiCamp2Pfb, 100);
  EXPECT_EQ(pool->configVo.get(), config);
}

}  // namespace
}  // namespace Veyrun
