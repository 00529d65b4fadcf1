/*
 * Drives the state pool through whole engine frames: texts go in with AddServerData, the next
 * frame parses and dispatches them, and the codes raised on the EventCenter are compared with the
 * expected ones. The fixture boots an entry object, borrows its pool and collects raised codes as
 * short strings, so one comparison checks both order and count. The later tests cover codes the
 * pool handles itself: clock and key, acknowledgement, login, start sequence and logout. Boot must
 * run before the pool is used, and a queued text has no effect until a frame has been stepped.
 */
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/NetWebSocket.h"
#include "core/Sha1.h"
#include "core/packets/BasePacket.h"
#include "core/services/StandIns.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

using Engine::Player;
using Names = std::vector<std::string>;

// main, sent, Boot and CaptureSends are inherited from EntryTest; this class adds the borrowed
// pool and the record of events.
class DataPoolTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    // The entry object owns the pool, so this pointer is valid only while main keeps that pool,
    // and Boot must have filled main first.
    pool = main->dataPool.get();
  }
  // Records every code raised among `codes`, with the message's "n" when it has one.
  void Listen(std::initializer_list<int32_t> codes) {
    // Each call adds new listeners that capture the fixture. Listening twice to one code would
    // record each of its events twice, and none of them may fire after the fixture is gone.
    for (int32_t code : codes)
      EventCenter::instance().AddListener(
          code, CallBackFunctionWithObject::Named(nullptr, "test", [this, code](const Payload& p) {
            const Json* json = p.AsJson();
            // {"pd":1500,"n":1} is recorded as "1500:1" and {"pd":1500} as "1500". dump() keeps
            // the JSON spelling, so a string in "n" appears with its quotes.
            raised.push_back(std::to_string(code) + (json && json->contains("n") ? ":" + json->at("n").dump() : ""));
          }));
  }
  void Step() { Player::Step(1.0 / 60.0); }

  DataPool* pool = nullptr;
  Names raised;
};

// --- The inbound queue

TEST_F(DataPoolTest, TextsAreDispatchedTheNextFrameInArrivalOrder) {
  Listen({1500, 1501});
  pool->AddServerData(R"({"pd":1500,"n":1})");
  // An empty text is dropped without an event, so four texts give three records.
  pool->AddServerData("");
  pool->AddServerData(R"({"pd":1501,"n":2})");
  pool->AddServerData(R"({"pd":1500,"n":3})");
  // Queuing alone raises nothing; the dispatch belongs to the frame.
  EXPECT_TRUE(raised.empty());
  Step();
  EXPECT_EQ(raised, (Names{"1500:1", "1501:2", "1500:3"}));
}

TEST_F(DataPoolTest, ATextArrivingDuringTheDispatchWaitsForTheNextFrame) {
  EventCenter::instance().AddListener(1500,
                                      CallBackFunctionWithObject::Named(nullptr, "producer", [this](const Payload&) {
                                        // Joining inside the handler makes sure the text is queued
                                        // while the batch is still being dispatched. If the pool
                                        // held a lock that AddServerData needs across the
                                        // dispatch, the join would never return.
                                        std::thread([this] { pool->AddServerData(R"({"pd":1501,"n":9})"); }).join();
                                      }));
  Listen({1500, 1501});
  pool->AddServerData(R"({"pd":1500})");
  pool->AddServerData(R"({"pd":1501,"n":1})");
  Step();
  // "1501:9" is missing here although it was queued before "1501:1" was dispatched: the frame
  // works on the batch it took at its start.
  EXPECT_EQ(raised, (Names{"1500", "1501:1"}));
  Step();
  EXPECT_EQ(raised, (Names{"1500", "1501:1", "1501:9"}));
}

TEST_F(DataPoolTest, UnusableTextsAreLoggedAndSkippedAndTheBatchGoesOn) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // "pd" must be a JSON integer that fits 32 bits: a numeric string, a fraction and 99999999999
  // are refused with the same reason as a missing key.
  const Case cases[] = {
      {"not json", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"a":1})", "no integer \"pd\""},
      {R"({"pd":"1500"})", "no integer \"pd\""},
      {R"({"pd":1.5})", "no integer \"pd\""},
      {R"({"pd":99999999999})", "no integer \"pd\""},
  };
  Listen({1500});
  Engine::LogRecorder log;
  // The bad texts go in ahead of the good one, so its event proves that none of them ended the
  // batch.
  for (const Case& c : cases) pool->AddServerData(c.text);
  pool->AddServerData(R"({"pd":1500})");
  Step();
  EXPECT_EQ(raised, (Names{"1500"}));
  for (const Case& c : cases)
    EXPECT_TRUE(log.Contains(std::string("logicserver: ") + c.reason + ": " + c.text)) << c.text;
}

TEST_F(DataPoolTest, ATextTheFastParserDeclinesIsDispatchedAsTheTreeParserReadsIt) {
  Listen({1500});
  Engine::LogRecorder log;
  // Past 64 bits: the tree parser's real.
  pool->AddServerData(R"({"pd":1500,"n":18446744073709551616})");
  // The key "a" occurs twice in the inner object; the last value wins, so only the second one is
  // expected below.
  pool->AddServerData(R"({"pd":1500,"n":[1,-2,{"a":"甲","a":"乙"}]})");
  // Parsing a text handed over from another thread must give the same result as one from the
  // test's own thread.
  std::thread([this] { pool->AddServerData(R"({"pd":1500,"n":"parsed elsewhere"})"); }).join();
  Step();
  // 18446744073709551616 is 2 to the 64th, one more than an unsigned 64-bit integer holds, so it
  // comes back as a double.
  EXPECT_EQ(raised, (Names{"1500:1.8446744073709552e+19", R"(1500:[1,-2,{"a":"乙"}])", "1500:\"parsed elsewhere\""}));
  EXPECT_EQ(log.Count("logicserver: "), 0u);
}

TEST_F(DataPoolTest, AMessageNestedTooDeepIsRefusedWithOneLineAndTheBatchGoesOn) {
  // Valid JSON a million levels deep inside a message of a known code.
  const std::string deep = R"({"pd":1500,"n":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
  // The outer object is one level and the 511 arrays are the rest, which makes exactly 512, the
  // deepest message still accepted.
  const std::string atLimit = R"({"pd":1500,"n":)" + std::string(511, '[') + std::string(511, ']') + "}";
  Listen({1500});
  Engine::LogRecorder log;
  pool->AddServerData(deep);
  pool->AddServerData(atLimit);
  pool->AddServerData(R"({"pd":1500,"n":3})");
  Step();
  ASSERT_EQ(raised.size(), 2u) << "the message at the limit and the one after it";
  EXPECT_EQ(raised[1], "1500:3");
  // One line for the whole refused message, not one for each level or bracket.
  EXPECT_EQ(log.Count("logicserver: "), 1u);
  EXPECT_TRUE(log.Contains("logicserver: nested deeper than 512 levels: {\"pd\":1500,\"n\":[[[["));
}

TEST_F(DataPoolTest, LogExcerptsHideSecretsAndStayShort) {
  struct Case {
    std::string text;
    std::string excerpt;
  };
  // The value after a sensitive key is replaced whole, whether it is a string, a number or an
  // object. An unterminated string is hidden up to the end of the text, and 100 characters are cut
  // to 80 plus an ellipsis.
  const Case cases[] = {
      {R"({"pd":1006,"a":5,"b":"S3cr3t"})", R"({"pd":1006,"a":5,"b":"<hidden>"})"},
      {R"({"key": "abc" ,"passWord":123})", R"({"key": "<hidden>" ,"passWord":"<hidden>"})"},
      {R"({"b":"unterminated)", R"({"b":"<hidden>")"},
      {R"({"b":{"x":1}})", R"({"b":"<hidden>"})"},
      {std::string(100, 'x'), std::string(80, 'x') + "…"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogExcerpt(c.text), c.excerpt);
}

TEST_F(DataPoolTest, ARejectingStepStopsTheCodeAndItsEventButNotTheBatch) {
  Listen({1006, 1500});
  pool->key = "before";
  int64_t before = pool->serverTime;
  Engine::LogRecorder log;
  pool->AddServerData(R"({"pd":1006,"a":"soon","b":"K"})");
  // "a" is valid here but "b" is missing. The clock must still not move, so both fields have to be
  // checked before either is applied.
  pool->AddServerData(R"({"pd":1006,"a":5000})");
  pool->AddServerData(R"({"pd":1500})");
  Step();
  EXPECT_EQ(raised, (Names{"1500"}));
  EXPECT_EQ(pool->key, "before");
  EXPECT_EQ(pool->serverTime, before);
  EXPECT_EQ(log.Count("response 1006 rejected by DataPool.Note"), 2u);
  EXPECT_FALSE(log.Contains("\"K\"")) << "the key never reaches the log";
}

// --- The state root's own codes

TEST_F(DataPoolTest, TheNoteRestartsTheClockAndReplacesTheSigningKey) {
  pool->AddServerData(R"({"pd":1006,"a":1999999,"b":"K2"})");
  Step();
  EXPECT_EQ(pool->key, "K2");
  EXPECT_EQ(pool->GetServerTime(), 1'999'999);
  Player::Step(0.5);
  EXPECT_EQ(pool->GetServerTime(), 2'000'499);
  BasePacket pkt;
  // The signature is built from the key and the server time in whole seconds: 2,000,499 ms gives
  // 2000, so the hashed text is "K2" followed by "2000", and the first six hex digits are sent.
  EXPECT_EQ(pkt.GetData()["key"], Sha1UpperHex("K22000").substr(0, 6));
}

TEST_F(DataPoolTest, AServerTimeOutsideTheEpochTo2100IsLoggedAndTheClockKeepsItsTime) {
  constexpr int64_t kYear = 31'556'952'000;  // mean Gregorian year, ms
  constexpr int64_t kNow = kWallClockMs;
  struct Case {
    const char* label;
    std::string a;  // as the server writes it
    int64_t expected;
  };
  // The accepted range runs from 0 up to, but not including, 4102444800000. Both edges are tried
  // from each side.
  const Case cases[] = {
      {"int64 maximum", "9223372036854775807", kNow},
      {"near the int64 maximum", "9223372036854770000", kNow},
      {"int64 minimum", "-9223372036854775808", kNow},
      {"100 years ahead", std::to_string(kNow + 100 * kYear), kNow},
      {"100 years back", std::to_string(kNow - 100 * kYear), kNow},
      {"just before the epoch", "-1", kNow},
      {"the first ms of 2100", "4102444800000", kNow},
      {"the epoch", "0", 0},
      {"the last ms of 2099", "4102444799999", 4'102'444'799'999},
      {"a year ahead", std::to_string(kNow + kYear), kNow + kYear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Clock and key are set again for each case, so a refused time shows as kNow and not as the
    // result of the case before.
    pool->SetServerTime(kNow);
    pool->key = "old";
    Engine::LogRecorder log;
    // Dispatched without a frame, so no real time passes.
    pool->UpdateModels(R"({"pd":1006,"a":)" + c.a + R"(,"b":"K3"})");
    EXPECT_EQ(pool->GetServerTime(), c.expected);
    // A log line is due exactly when the clock did not take the value sent, so the expected time
    // also tells whether to look for one.
    EXPECT_EQ(log.Contains("server time " + c.a + " ms is outside"), c.expected != std::stoll(c.a));
    EXPECT_EQ(pool->key, "K3") << "the key is taken either way";
    BasePacket pkt;
    EXPECT_EQ(pkt.GetData()["keyTime"], static_cast<int32_t>(c.expected / 1000));
  }
}

TEST_F(DataPoolTest, TheServerClockRunsOnRealTimeEvenWhenTheGameIsPaused) {
  pool->SetServerTime(1'000'000);
  Engine::Time::SetTimeScale(0);
  // With a time scale of 0 game time stands still, yet two real seconds must add 2000 ms.
  Player::Step(2.0);
  EXPECT_EQ(pool->GetServerTime(), 1'002'000);
  Engine::Time::SetTimeScale(1);
}

TEST_F(DataPoolTest, TheAcknowledgementSetsTheAnsweredSequenceNumberAndLetsGoOfItsRequest) {
  Listen({1114});
  UnacknowledgedRequests& kept = main->net->unacknowledged;
  kept.Sent(7, "seven", true, 29);
  kept.Sent(8, "eight", true, 29);
  pool->AddServerData(R"({"pd":1114,"a":7})");
  // A boolean is not a sequence number: this answer is rejected, so the index stays 7, only one
  // event comes and request 8 is still kept.
  pool->AddServerData(R"({"pd":1114,"a":true})");
  Step();
  EXPECT_EQ(pool->responsePktIndex, 7);
  EXPECT_EQ(raised, (Names{"1114"}));
  EXPECT_EQ(kept.Texts(), (std::vector<std::string>{"eight"}));
}

TEST_F(DataPoolTest, AFailedLoginAnswerChangesOnlyTheRoleName) {
  struct Case {
    const char* text;
    const char* roleName;
  };
  // The cases build on each other: the last one sends a number as the role name, which is ignored,
  // so "R2" from the case before remains.
  for (const Case& c :
       {Case{R"({"pd":1000,"a":false,"roleName":"R1"})", "R1"}, Case{R"({"pd":1000,"a":"yes","roleName":"R2"})", "R2"},
        Case{R"({"pd":1000,"a":false,"roleName":7})", "R2"}}) {
    raised.clear();
    // Without clearing the bus, the recorders of earlier rounds would stay and "1000" would be
    // recorded more than once.
    EventCenter::instance().Clear();
    Listen({1000});
    pool->AddServerData(c.text);
    Step();
    EXPECT_EQ(pool->roleName, c.roleName) << c.text;
    EXPECT_FALSE(pool->callLogin);
    EXPECT_EQ(raised, (Names{"1000"})) << "the event still comes";
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "StartScene");
  }
}

TEST_F(DataPoolTest, ASuccessfulLoginLoadsTheMainSceneThroughTheLoadingScene) {
  Engine::SceneManager::RegisterScene("PreLoadScene", [](Engine::Scene&) {});
  // Due after 0.5 s, this call fails the test if it survives the scene change; the 60 frames at
  // the end run for a full second to give it the chance.
  auto pending = TimeLineCall::Named(nullptr, "pending", [](const Payload&) { FAIL() << "dropped by the scene move"; });
  main->timeLine->AddTimeEvent(pending, 0.5f, {}, main->gameObject());
  CaptureSends();
  pool->AddServerData(R"({"pd":1000,"a":true,"roleName":"R"})");
  Step();
  EXPECT_TRUE(pool->callLogin);
  EXPECT_EQ(GameMain::CurLoadLevelName, "MainScene");
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "PreLoadScene");
  // Nothing is sent yet, because the main scene is not shown at this point.
  EXPECT_TRUE(sent.empty());
  Player::RunFrames(60, 1.0 / 60.0);
}

TEST_F(DataPoolTest, ALoginAnswerWhileTheMainSceneIsShownEntersTheWorldAgain) {
  // With the main scene already current there is nothing to load, so the answer leads straight to
  // packet 2.
  GameMain::CurLoadLevelName = "MainScene";
  CaptureSends();
  pool->AddServerData(R"({"pd":1000,"a":true,"roleName":"R"})");
  Step();
  EXPECT_TRUE(main->reOnline);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Json::parse(sent[0])["pktId"], 2);
}

TEST_F(DataPoolTest, TheEndOfTheStartSequenceRunsItsStepsInOrder) {
  CaptureSends();
  // 99 is a value the hook cannot record by chance, so a hook that never ran is told apart from
  // one that saw 0 sends.
  size_t sentBeforeResend = 99;
  VEYRUN_HOTFIX_FILL(&GameMain::CheckOfflinePackets, [&](GameMain*) {
    // The hook writes into the model factory's own list, which puts the resend check in one
    // sequence with the two factory steps.
    ModelFactorySeam::standIn().calls.push_back("offline");
    sentBeforeResend = sent.size();
  });
  int32_t seenAtEvent = -1;
  EventCenter::instance().AddListener(1139, CallBackFunctionWithObject::Named(nullptr, "end", [&](const Payload&) {
                                        seenAtEvent = pool->sendPktIndex;
                                      }));
  // Starting at 40 rather than 0 shows that numbering continues: the nine requests get 41 to 49.
  pool->sendPktIndex = 40;
  pool->waitPktIndex = 40;
  pool->AddServerData(R"({"pd":1139})");
  Step();
  EXPECT_TRUE(pool->startPacketEnd);
  EXPECT_EQ(ModelFactorySeam::standIn().calls, (Names{"BeforeStartPackets", "offline", "AfterStartPackets"}));
  EXPECT_EQ(RedPointSeam::standIn().registrations, 1);
  EXPECT_EQ(AccountSeam::standIn().calls, (Names{"QuickSdkCreateRole", "QuickSdkEnterGame"}));
  struct Expected {
    int32_t pktId;
    int operate;  // -1: no "operate" key
  };
  const Expected expected[] = {{29, 5}, {11, 12}, {272, 4}, {271, 3}, {303, -1}, {301, 3}, {300, 4}, {299, 1}, {71, 0}};
  EXPECT_EQ(sentBeforeResend, 0u) << "what waits to go out again goes before the start requests";
  ASSERT_EQ(sent.size(), 9u);
  for (size_t i = 0; i < sent.size(); ++i) {
    Json data = Json::parse(sent[i]);
    // A number of this login may still come again as a resent request: numbering goes on.
    EXPECT_EQ(data["pIn"], static_cast<int>(40 + i + 1));
    EXPECT_EQ(data["pktId"], expected[i].pktId);
    EXPECT_EQ(data.contains("operate") ? data["operate"].get<int>() : -1, expected[i].operate) << i;
  }
  // The listener already sees 49, so the event is raised after the last start request was
  // numbered.
  EXPECT_EQ(seenAtEvent, 49);
  EXPECT_EQ(pool->waitPktIndex, 49) << "the waiting indicator waits for the last start request";
}

TEST_F(DataPoolTest, RedDotsRegisterAgainAfterALogoutClearedTheBus) {
  pool->AddServerData(R"({"pd":1139})");
  // The second end message in the same session must not register the red dots again.
  pool->AddServerData(R"({"pd":1139})");
  Step();
  EXPECT_EQ(RedPointSeam::standIn().registrations, 1);
  main->Quit(Payload());
  Step();
  main->dataPool->AddServerData(R"({"pd":1139})");
  Step();
  EXPECT_EQ(RedPointSeam::standIn().registrations, 2);
}

TEST_F(DataPoolTest, LogoutDropsPendingTextsAndResetsTheLoginState) {
  Listen({1500});
  pool->AddServerData(R"({"pd":1500})");
  pool->sendPktIndex = 5;
  pool->waitPktIndex = 5;
  pool->responsePktIndex = 4;
  pool->key = "server";
  pool->tixiaxian = true;
  // Kept to compare addresses afterwards: the settings object must be the same one, not an equal
  // copy.
  ConfigVoBase* config = pool->configVo.get();
  main->Quit(Payload());
  Step();
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(pool->sendPktIndex, 0);
  EXPECT_EQ(pool->waitPktIndex, 0);
  EXPECT_EQ(pool->responsePktIndex, 0);
  EXPECT_EQ(pool->key, pool->defaultKey);
  EXPECT_FALSE(pool->tixiaxian);
  EXPECT_EQ(pool->configVo.get(), config);
}

}  // namespace
}  // namespace Veyrun
