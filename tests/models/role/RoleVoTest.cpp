#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/services/IModelFactory.h"
#include "core/services/IResourceHoldings.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/TaskVo.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "models/services/IFangChenMiHelper.h"
#include "models/services/ILoginManager.h"
#include "models/services/IQuickSDKManager.h"
#include "models/services/RoleHoldings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"
#include "support/UpdateServer.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "tables/login/ServerTables.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;
using ModelServices::FangChenMiHelperSeam;
using ModelServices::LoginManagerSeam;
using ModelServices::QuickSDKManagerSeam;

// The literal report targets further down carry the same number as serverId=12, so a change here
// has to be made there too.
constexpr int32_t kServerId = 12;

// A complete role message: every required key, no optional one.
Json RoleInfo() {
  // The values of g, i, x and a3 do not fit in 32 bits, so a field narrowed to int32_t would fail
  // the width checks. Optional keys such as year, sfz and a9 are left out; the tests that need
  // them add them.
  return Json::parse(R"({"pd":1001,
    "a":3,"b":"r100","c":"Hero","e":40,"f":500,"g":5000000000,"h":7,"i":1234567890123,"j":20,"k":9,
    "m":[101,102],"o":8,"t":11,"u":12,"v":13,"w":"10.0.0.1","x":1700000000000,
    "a1":4,"a2":2,"a3":1690000000000,"a5":1,"a6":0,"a7":15,"a8":16,"z":99,
    "platUserName":"plat-7","jjJifen":1000,"jjcTime":5,"buyJjcTimes":1,"rongyu":44,"youqingdian":45,
    "ronglian":46,"jiban":47,"xuejing":19,"totalRmb":648,"tzSuiPian":29,"shenqiSuiPian":32})");
}

// Boots the entry with the model layer installed and keeps plain pointers into the pool it brings
// up. Every test starts with server 12, login acc1 and user user1, from which the list entries and
// reports are built.
class RoleVoTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    ResetSeams();
    // The layer goes in before Boot, because pool->models is read straight afterwards and needs
    // the models in place.
    modelLayer = Models::Install();
    Boot();
    pool = main->dataPool.get();
    role = pool->models->roleVo.get();
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = kServerId;
    main->serverVo = server;
    main->loginName = "acc1";
    main->userName = "user1";
  }
  void TearDown() override {
    ModelFactorySeam::Set(nullptr);
    // One test puts RoleHoldings behind this seam; clearing it here keeps that from reaching the
    // next test.
    HoldingsSeam::Set(nullptr);
    ResetSeams();
    EntryTest::TearDown();
    // Ended only after the base class has torn down, so the model layer is still installed while
    // that runs.
    modelLayer.End();
  }
  static void ResetSeams() {
    FangChenMiHelperSeam::Set(nullptr);
    QuickSDKManagerSeam::Set(nullptr);
    LoginManagerSeam::Set(nullptr);
    FangChenMiHelperSeam::standIn() = {};
    QuickSDKManagerSeam::standIn() = {};
    LoginManagerSeam::standIn() = {};
  }
  // Sends the message through the state root; true when its event was raised.
  bool Dispatch(const Json& message) {
    bool raised = false;
    // The listener writes to a local by reference, which is why the event center is cleared before
    // returning. A listener that a test adds itself should not be expected to survive a Dispatch.
    EventCenter::instance().AddListener(
        1001, CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload&) { raised = true; }));
    pool->AddServerData(message.dump());
    // One frame is stepped between adding the message and reading the flag, since the result is
    // looked at only after a frame has run.
    Engine::Player::Step(1.0 / 60.0);
    EventCenter::instance().Clear();
    return raised;
  }
  // With exceptions switched off, text that does not parse gives a discarded value, so a broken
  // list shows up as a failed comparison and not as a throw.
  static Json StoredList() { return Json::parse(localStorage::getItem(RoleVo::kMyServerKey), nullptr, false); }

  DataPool* pool = nullptr;
  // Owned by pool->models. After pool->Init the models are new ones, so a test that calls it has
  // to fetch this pointer again.
  RoleVo* role = nullptr;
  InstallScope modelLayer;
};

TEST_F(RoleVoTest, TheRoleMessageFillsTheRecordWithExactWidths) {
  // Gives the record an experience value before the message, so the test can see 77 move to
  // _lastjingyan while the message's i takes its place in jingyan.
  role->jingyan = 77;
  ASSERT_TRUE(Dispatch(RoleInfo()));
  EXPECT_EQ(role->templateId, 3);
  EXPECT_EQ(role->roleId, "r100");
  EXPECT_EQ(role->roleName, "Hero");
  EXPECT_EQ(role->jinbi, 5'000'000'000);
  EXPECT_EQ(role->jingyan, 1'234'567'890'123);
  EXPECT_EQ(role->_lastjingyan, 77);
  EXPECT_EQ(role->tili, 40);
  EXPECT_EQ(role->lastAddTiLiTime, 1'700'000'000'000);
  EXPECT_EQ(role->defeatBossId, (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(role->platUserId, "plat-7");
  EXPECT_EQ(role->GetPlatUserId(), "plat-7");
  EXPECT_EQ(role->jingjibi, 44);
  EXPECT_EQ(role->kaifuTime, 1'690'000'000'000);
  EXPECT_EQ(role->weimianjiejing, 99);
  EXPECT_TRUE(role->init);
  EXPECT_EQ(role->lastLevel, 7);
  // No level was held before the first message, so this stays 0 while lastLevel already has the 7.
  EXPECT_EQ(role->_lastLevel, 0);
  EXPECT_EQ(role->lastName, "Hero");

  // The boss list is rebuilt, not merged.
  Json next = RoleInfo();
  next["m"] = Json::array({103});
  ASSERT_TRUE(role->Update(next));
  EXPECT_EQ(role->defeatBossId, (std::vector<int32_t>{103}));
  // The same i came a second time, yet _lastjingyan went from 77 to the first message's value: it
  // moves along even when the experience does not change.
  EXPECT_EQ(role->_lastjingyan, 1'234'567'890'123);
}

TEST_F(RoleVoTest, TheTutorialIdNeverGoesBack) {
  struct Case {
    int32_t held, incoming, expected;
  };
  // The larger of the held and the incoming id wins: 50 then 40 stays 50, 50 then 60 becomes 60.
  // The held value is set anew for each case, so the cases do not build on each other.
  for (const Case& c : {Case{50, 40, 50}, Case{50, 50, 50}, Case{50, 60, 60}}) {
    role->guideId = c.held;
    Json message = RoleInfo();
    message["j"] = c.incoming;
    ASSERT_TRUE(role->Update(message));
    EXPECT_EQ(role->guideId, c.expected) << c.held << " then " << c.incoming;
  }
}

TEST_F(RoleVoTest, AbsentOptionalKeysAndNullIdentityKeysKeepTheirValues) {
  Json full = RoleInfo();
  full.update(Json::parse(R"({"a9":1,"b1":2,"b2":3,"b3":4,"b4":5,"p":1,"q":1600000000000,"r":2,"y":3,
                              "a4":"sdk-1","sfz":"110101199001011234","sfzName":"Zhang","year":30,"onlineTime":3600})"));
  ASSERT_TRUE(role->Update(full));
  // Two kinds of absence are tried at once. The keys a9, b1 to b4, p, q, r and y are missing
  // altogether, while a4, sfz, sfzName, year and onlineTime are present as null. Both must leave
  // the values of the full message standing.
  Json sparse = RoleInfo();
  sparse.update(Json::parse(R"({"a4":null,"sfz":null,"sfzName":null,"year":null,"onlineTime":null})"));
  ASSERT_TRUE(role->Update(sparse));
  EXPECT_EQ(role->wuxianbi, 1);
  EXPECT_EQ(role->datiebi, 2);
  EXPECT_EQ(role->weimianbi, 3);
  EXPECT_EQ(role->shuangmianbi, 4);
  EXPECT_EQ(role->shoulingbi, 5);
  EXPECT_EQ(role->gm, 1);
  EXPECT_EQ(role->createTime, 1'600'000'000'000);
  EXPECT_EQ(role->zhengying, 2);
  EXPECT_EQ(role->renameCount, 3);
  EXPECT_EQ(role->sdkRoleID, "sdk-1");
  EXPECT_EQ(role->sfz, "110101199001011234");
  EXPECT_EQ(role->sfzName, "Zhang");
  EXPECT_EQ(role->year, 30);
  EXPECT_EQ(role->onlineTime, 3600);
  EXPECT_EQ(FangChenMiHelperSeam::standIn().ages, (std::vector<int32_t>{30})) << "a null age is not handed on";
}

// The role message has no ids: a key that is missing or of the wrong kind keeps its field's
// value, with a log line, and the rest of the message applies; only a message that is no object
// is refused, the record unchanged.
TEST_F(RoleVoTest, APartialMessageKeepsWhatItCannotGiveAndAppliesTheRest) {
  // Each case spoils a single key of an otherwise good second message; kept then checks the one
  // field that key feeds.
  struct Case {
    const char* label;
    const char* key;
    Json value;  // null with `remove` set: the key is left out
    bool remove;
    std::function<void(const RoleVo&)> kept;
  };
  // A value that does not fit is left out, never converted: 5,000,000,000 for h exceeds
  // 2,147,483,647, so the level stays 7 and is not a wrapped number. A list is judged element by
  // element: [103,"2"] still replaces the held [101,102], but only with 103.
  const Case cases[] = {
      {"required key missing", "h", nullptr, true, [](const RoleVo& r) { EXPECT_EQ(r.level, 7); }},
      {"required key null", "c", nullptr, false, [](const RoleVo& r) { EXPECT_EQ(r.roleName, "Hero"); }},
      {"text for an integer", "f", "600", false, [](const RoleVo& r) { EXPECT_EQ(r.zuanshi, 500); }},
      {"real for an integer", "i", 1.5, false, [](const RoleVo& r) { EXPECT_EQ(r.jingyan, 1'234'567'890'123); }},
      {"integer beyond 32 bits", "h", 5'000'000'000, false, [](const RoleVo& r) { EXPECT_EQ(r.level, 7); }},
      {"integer for a text", "b", 100, false, [](const RoleVo& r) { EXPECT_EQ(r.roleId, "r100"); }},
      {"text inside the boss list", "m", Json::array({103, "2"}), false,
       [](const RoleVo& r) { EXPECT_EQ(r.defeatBossId, std::vector<int32_t>{103}); }},
      {"malformed optional key", "a9", "many", false, [](const RoleVo& r) { EXPECT_EQ(r.wuxianbi, 1); }},
      {"malformed non-null key", "year", 17.5, false, [](const RoleVo& r) { EXPECT_EQ(r.year, 15); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    pool->Init();
    role = pool->models->roleVo.get();
    FangChenMiHelperSeam::standIn() = {};
    Json first = RoleInfo();
    first["year"] = 15;
    first["a9"] = 1;
    ASSERT_TRUE(Dispatch(first));
    // The second message differs from the first in f, g, c and year, so that an applied rest can
    // be told from an untouched record. The case's own change comes after these and overrides them
    // where it concerns the same key, as with f, c and year.
    Json message = first;
    message["f"] = 600;
    message["g"] = 6000000000;
    message["c"] = "Hero2";
    message["year"] = 16;
    if (c.remove) {
      message.erase(c.key);
    } else {
      message[c.key] = c.value;
    }
    // Created after the first message, so that the lines looked for can only come from the second.
    Engine::LogRecorder log;
    EXPECT_TRUE(Dispatch(message)) << "the event is raised";
    EXPECT_TRUE(log.Contains(std::string("RoleVo.Update: response 1001: key \"") + c.key + "\""));
    EXPECT_TRUE(log.Contains("; the rest applied"));
    c.kept(*role);
    EXPECT_EQ(role->jinbi, 6'000'000'000) << "the rest applies";
    // The spoiled key itself is exempt here and below, since its field has to keep the first
    // message's value.
    if (std::string(c.key) != "c") {
      EXPECT_EQ(role->roleName, "Hero2");
    }
    if (std::string(c.key) != "f") {
      EXPECT_EQ(role->zuanshi, 600);
    }
    // The first message hands on 15 and the second 16, which makes two. In the year case the
    // second holds 17.5, so only the 15 is handed on.
    EXPECT_EQ(FangChenMiHelperSeam::standIn().ages.size(), std::string(c.key) == "year" ? 1u : 2u)
        << "an age that cannot be read is not handed on";
  }

  Json held = RoleInfo();
  ASSERT_TRUE(role->Update(held));
  Engine::LogRecorder log;
  // The same valid message wrapped in an array: its content would apply, so the refusal can only
  // come from the outer kind.
  EXPECT_FALSE(role->Update(Json::array({held})));
  EXPECT_TRUE(log.Contains("RoleVo.Update: response 1001: not a JSON object; nothing changed"));
  EXPECT_EQ(role->roleName, "Hero");
}

TEST_F(RoleVoTest, IdentityDataNeverReachesTheLog) {
  // Recording starts before both messages, so the search at the end covers the lines for missing
  // keys as well as those for keys of the wrong kind.
  Engine::LogRecorder log;
  // Most keys missing, each named in the log, never with a value.
  ASSERT_TRUE(Dispatch(Json::parse(R"({"sfz":"110101199001011234","sfzName":"Zhang San","pd":1001})")));
  ASSERT_TRUE(log.Contains("RoleVo.Update: response 1001: key \"a\" missing"));
  EXPECT_EQ(role->sfz, "110101199001011234");
  Json bad = RoleInfo();
  // The number has the same digits as the text, so a log line that printed the rejected value
  // would be caught by the same search.
  bad["sfz"] = 110101199001011234;
  bad["sfzName"] = Json::array({"Zhang San"});
  ASSERT_TRUE(Dispatch(bad));
  EXPECT_TRUE(log.Contains("key \"sfz\": not a text"));
  // Goes through all recorded lines, whoever wrote them. The two Contains checks above make sure
  // there is something to search.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find("110101199001011234"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("Zhang San"), std::string::npos) << line.text;
  }
}

TEST_F(RoleVoTest, OnlyALaterLevelChangeIsReportedAndMovesTheStamina) {
  // The store is not handed to anyone: the role finds its tables as long as this object lives, so
  // it has to outlast the messages below.
  StaticDataPool store;
  auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
  for (int32_t level : {7, 8}) {
    StaticZhuJueWeiJieVo row;
    row.level = level;
    row.weiJieName = "rank" + std::to_string(level);
    ranks->datapool.push_back(row);
  }
  store.staticZhuJueWeiJiePool = ranks;

  struct Step {
    int32_t level, tili;
    int levelUps;
    int32_t lastTili;
    const char* rank;
  };
  const Step steps[] = {
      {7, 40, 0, 0, "rank7"},   // first message: the list is saved, nothing reported
      {7, 50, 0, 0, "rank7"},   // same level: stamina moves on, lastTili stays
      {8, 60, 1, 50, "rank8"},  // new level: reported, the stamina before it kept
  };
  // The steps build on one another. When level 8 arrives with stamina 60, the 50 from the second
  // step becomes lastTili; the first step's 40 is never seen there.
  for (const Step& s : steps) {
    Json message = RoleInfo();
    message["h"] = s.level;
    message["e"] = s.tili;
    ASSERT_TRUE(Dispatch(message));
    EXPECT_EQ(QuickSDKManagerSeam::standIn().levelUps, s.levelUps) << s.level;
    EXPECT_EQ(role->lastTili, s.lastTili) << s.level;
    EXPECT_EQ(role->tili, s.tili) << s.level;
    ASSERT_NE(role->weijie, nullptr);
    EXPECT_EQ(role->weijie->weiJieName, s.rank);
    // Replaces the list just saved with a marker. Any later save would overwrite it, which the
    // check after the loop would notice.
    if (&s == &steps[0]) localStorage::setItem(RoleVo::kMyServerKey, "kept");
  }
  EXPECT_EQ(localStorage::getItem(RoleVo::kMyServerKey), "kept") << "the list is saved on the first message only";
  EXPECT_EQ(role->_lastLevel, 7);
}

TEST_F(RoleVoTest, TheAgeGoesToTheLimitsAfterTheTestAgeTable) {
  struct Case {
    const char* userName;
    int32_t expected;
  };
  StaticDataPool store;
  store.staticTestAgePool = std::make_shared<StaticTestAgePool>();
  // The first line is a header and is not read as a row, which leaves a single row giving tester
  // the age 12.
  store.staticTestAgePool->AddData(StaticDataPool::LoadData("name,age\r\ntester,12\r\n"));
  // The table's age stands in for the reported one only in builds with the developer tools.
#ifdef VEYRUN_DEV_TOOLS
  const int32_t tester = 12;
#else
  const int32_t tester = 16;
#endif
  // Names are matched with their case, so Tester keeps the reported 16 in either build.
  for (const Case& c : {Case{"user1", 16}, Case{"tester", tester}, Case{"Tester", 16}}) {
    main->userName = c.userName;
    // Emptied per case, so the list must hold exactly the one age of this message. That it equals
    // role->year shows that the table is consulted before the age is handed on.
    FangChenMiHelperSeam::standIn().ages.clear();
    Json message = RoleInfo();
    message["year"] = 16;
    ASSERT_TRUE(role->Update(message));
    EXPECT_EQ(role->year, c.expected) << c.userName;
    EXPECT_EQ(FangChenMiHelperSeam::standIn().ages, (std::vector<int32_t>{c.expected})) << c.userName;
  }
}

TEST_F(RoleVoTest, TheServerListPutsThisServerAndLoginFirstOnce) {
  // The entry expected for the role set up in the loop. Its iconId comes from templateId, and its
  // name is 新角色 because the role's name there still equals its id.
  const Json own = {{"serverId", kServerId}, {"loginName", "acc1"}, {"name", "新角色"}, {"level", 7}, {"iconId", 3}};
  // This entry shares only the login with the role and the next one only the server. Both have to
  // survive, as an old entry is replaced only when server and login match together.
  const Json otherServer = {{"serverId", 13}, {"loginName", "acc1"}, {"name", "B"}, {"level", 2}};
  const Json otherLogin = {{"serverId", kServerId}, {"loginName", "acc2"}, {"name", "C"}, {"level", 9}};
  const Json oldOwn = {{"serverId", kServerId}, {"loginName", "acc1"}, {"name", "Old"}, {"level", 1}};
  struct Case {
    const char* label;
    std::string stored;
    Json expected;
    bool logged;
  };
  // In the third case [otherServer, oldOwn, otherLogin] becomes [own, otherServer, otherLogin]:
  // the old entry goes, the new one leads, the others keep their order. Text that is no array
  // starts the list afresh with a log line, while a bad element costs only itself.
  const Case cases[] = {
      {"nothing stored", "", Json::array({own}), false},
      {"null stored", "null", Json::array({own}), false},
      {"old entry replaced, others kept in order", Json::array({otherServer, oldOwn, otherLogin}).dump(),
       Json::array({own, otherServer, otherLogin}), false},
      {"malformed text", "[{\"serverId\":", Json::array({own}), true},
      {"not an array", R"({"serverId":12})", Json::array({own}), true},
      {"an entry that is no object", Json::array({7, otherServer}).dump(), Json::array({own, otherServer}), true},
  };
  for (const Case& c : cases) {
    localStorage::setItem(RoleVo::kMyServerKey, c.stored);
    // The fields are set directly and no message is sent, so only SaveMyServer touches the stored
    // text. Server id and login name come from the fixture.
    role->roleId = "r100";
    role->roleName = "r100";  // not named yet
    role->level = 7;
    role->templateId = 3;
    Engine::LogRecorder log;
    role->SaveMyServer();
    EXPECT_EQ(StoredList(), c.expected) << c.label;
    EXPECT_EQ(log.Contains("RoleVo.SaveMyServer: stored \"myServer1\""), c.logged) << c.label;
  }
}

// Adds a local web server that records the targets requested from it. A test still has to put the
// server's address into loginUrl itself; until then no report reaches it.
class RoleReportTest : public RoleVoTest {
 protected:
  void SetUp() override {
    RoleVoTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "veyrun-jilu-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs the string's own buffer,
    // and pattern holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    server = std::make_unique<Testing::UpdateServer>(dir);
  }
  void TearDown() override {
    // The server goes before the directory it was given. Removal reports failure through ec and
    // does not throw, so the base TearDown still runs.
    server.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
    RoleVoTest::TearDown();
  }
  // The report runs on its own worker; waits until it has arrived.
  std::vector<std::string> Reports(size_t count) {
    // Waits for at least count requests and returns whatever has arrived, even after a wait that
    // did not succeed. Callers therefore compare the size themselves, which also catches a report
    // too many.
    server->WaitFor([&] { return server->RequestCount() >= static_cast<int>(count); });
    return server->RequestedTargets();
  }

  fs::path dir;
  std::unique_ptr<Testing::UpdateServer> server;
};

TEST_F(RoleReportTest, TheFirstRoleMessageReportsTheRoleWithEscapedValues) {
  struct Case {
    const char* openId;
    const char* userName;
    const char* roleName;
    const char* target;
  };
  // The first case reports the user name as nickName; in the second, open#1 is sent and user1 does
  // not appear. Escaping matters because a bare & would start a new parameter and a bare # would
  // cut off the rest: & becomes %26, # becomes %23, + becomes %2B. The role name r100 equals the
  // role id, so 新角色 is sent, as percent-encoded UTF-8.
  const Case cases[] = {
      {"", "u ser&1=?", "r100",
       "/JiLu?nickName=u%20ser%261%3D%3F&serverId=12&level=7&userName=%E6%96%B0%E8%A7%92%E8%89%B2"},
      {"open#1", "user1", "A+B/C", "/JiLu?nickName=open%231&serverId=12&level=7&userName=A%2BB%2FC"},
  };
  // Set before any message is sent, because the report goes out with the first one.
  LoginManagerSeam::standIn().loginUrl = server->url();
  // The server keeps its requests across the cases, so the expected count grows by one per case
  // and the newest target is the last.
  size_t sent = 0;
  for (const Case& c : cases) {
    pool->Init();  // a fresh login
    role = pool->models->roleVo.get();
    main->openId = c.openId;
    main->userName = c.userName;
    Json message = RoleInfo();
    message["c"] = c.roleName;
    ASSERT_TRUE(Dispatch(message));
    std::vector<std::string> targets = Reports(++sent);
    ASSERT_EQ(targets.size(), sent) << c.target;
    EXPECT_EQ(targets.back(), c.target);
  }
  // A later message of the same login reports nothing: the next report (sent by hand) is the
  // next request the server sees, as reports go out in order.
  ASSERT_TRUE(Dispatch(RoleInfo()));
  role->SaveMyServer();
  std::vector<std::string> targets = Reports(sent + 1);
  ASSERT_EQ(targets.size(), sent + 1);
  // The open id of the last case is still set, while the role name is now the Hero of the plain
  // message.
  EXPECT_EQ(targets.back(), "/JiLu?nickName=open%231&serverId=12&level=7&userName=Hero");
}

TEST_F(RoleReportTest, AnAddressThatIsNotTheWebIsNotUsed) {
  // The ftp address names the port the server really listens on, so it is the scheme that must
  // keep the report from being sent.
  for (const std::string& base : {std::string(), "ftp://127.0.0.1:" + std::to_string(server->port())}) {
    LoginManagerSeam::standIn().loginUrl = base;
    Engine::LogRecorder log;
    role->SaveMyServer();
    EXPECT_TRUE(log.Contains("the login address is not http or https")) << base;
    EXPECT_TRUE(StoredList().is_array()) << "the list is still saved";
  }
  // A working address afterwards is the first request the server sees.
  LoginManagerSeam::standIn().loginUrl = server->url();
  role->SaveMyServer();
  EXPECT_EQ(Reports(1).size(), 1u);
}

TEST_F(RoleVoTest, CurrenciesByResourceType) {
  ASSERT_TRUE(role->Update(RoleInfo()));
  // These five come from optional keys that the plain message lacks, so they are set by hand.
  role->wuxianbi = 18;
  role->datiebi = 25;
  role->weimianbi = 111;
  role->shuangmianbi = 41;
  role->shoulingbi = 22;
  struct Case {
    int32_t type;
    int64_t amount;
  };
  // Many amounts equal their type number, which makes a mixed-up mapping easy to spot. Where a
  // number is already in use another is taken: type 26 gives 11, so type 11 gives 111. Types
  // without a field, such as 5, 100 and -1, give 0.
  const Case cases[] = {
      {1, 5'000'000'000},
      {2, 40},
      {3, 500},
      {4, 44},
      {5, 0},
      {6, 0},
      {7, 13},
      {11, 111},
      {14, 1'234'567'890'123},
      {15, 15},
      {16, 16},
      {18, 18},
      {19, 19},
      {22, 22},
      {25, 25},
      {26, 11},
      {29, 29},
      {30, 8},
      {32, 32},
      {34, 12},
      {41, 41},
      {99, 99},
      {100, 0},
      {-1, 0},
  };
  // The same amounts must come out through the seam. RoleHoldings is not given the role here, so
  // it has to find the current one itself.
  HoldingsSeam::Set(&RoleHoldings::instance());
  for (const Case& c : cases) {
    EXPECT_EQ(role->GetResByType(c.type), c.amount) << c.type;
    EXPECT_EQ(HoldingsSeam::Get().GetResByType(c.type), c.amount) << c.type;
  }
}

TEST_F(RoleVoTest, ACityNameTheMessageCannotGiveIsKept) {
  EXPECT_TRUE(role->UpdateCitySet(Json::parse(R"({"name1":"North","name2":"South"})")));
  Engine::LogRecorder log;
  // The result is still true when a name is missing: only name1 is replaced and South stays.
  EXPECT_TRUE(role->UpdateCitySet(Json::parse(R"({"name1":"East"})")));
  EXPECT_TRUE(log.Contains("RoleVo.UpdateCitySet: key \"name2\" missing; the rest applied"));
  EXPECT_EQ(role->cityName1, "East");
  EXPECT_EQ(role->cityName2, "South");
  // A bare text is no object, so it is refused and neither name changes.
  EXPECT_FALSE(role->UpdateCitySet(Json("West")));
  EXPECT_EQ(role->cityName1, "East");
}

TEST(TaskVo, ReadsWhatItCanAndNeedsItsId) {
  TaskVo task;
  ASSERT_TRUE(task.Update(Json::parse(R"({"id":3,"num":4,"param":5,"hadGetReward":true})")));
  EXPECT_EQ(task.id, 3);
  EXPECT_EQ(task.num, 4);
  EXPECT_EQ(task.param, 5);
  EXPECT_TRUE(task.hadGetReward);
  std::string notes;
  // The text "yes" is not taken for true: the flag keeps the true of the first update, while id,
  // num and param are applied.
  EXPECT_TRUE(task.Update(Json::parse(R"({"id":9,"num":1,"param":1,"hadGetReward":"yes"})"), &notes));
  EXPECT_EQ(notes, "key \"hadGetReward\": not true or false");
  EXPECT_EQ(task.id, 9);
  EXPECT_TRUE(task.hadGetReward);
  // Emptied so that the exact comparison below sees the third update's note alone.
  notes.clear();
  // Without an id the whole message is refused, so the readable num of 2 is not applied either and
  // 1 stays.
  EXPECT_FALSE(task.Update(Json::parse(R"({"num":2})"), &notes));
  EXPECT_EQ(notes, "key \"id\" missing");
  EXPECT_EQ(task.num, 1);
}

TEST(ResponseSuccessData, EachNoticeStandsAlone) {
  ResponseSuccessData tip;
  ASSERT_TRUE(tip.Update(Json::parse(R"({"a":2,"b":10,"c":"1|2|3","d":31})")));
  EXPECT_EQ(tip.param2, "1|2|3");
  Engine::LogRecorder log;
  // Here nothing carries over from the notice before: the d of 1.5 cannot be read, so requestId
  // drops from 31 to 0, where a role field would have kept its value.
  EXPECT_TRUE(tip.Update(Json::parse(R"({"a":3,"d":1.5})")));
  EXPECT_TRUE(
      log.Contains("ResponseSuccessData.Update: response 1004: key \"d\": not a 32-bit integer; the rest applied"));
  EXPECT_EQ(tip.successType, 3);
  EXPECT_EQ(tip.requestId, 0) << "a notice reads a key of the wrong kind as empty";
  // A message that is no object is the exception: it is refused and the previous notice stays as
  // it was.
  EXPECT_FALSE(tip.Update(Json::array()));
  EXPECT_EQ(tip.successType, 3);
  // With a alone in the message, the 10 and the "1|2|3" of the first notice must be gone.
  ASSERT_TRUE(tip.Update(Json::parse(R"({"a":3})")));
  EXPECT_EQ(tip.successType, 3);
  EXPECT_EQ(tip.param1, 0);
  EXPECT_EQ(tip.param2, "");
  EXPECT_EQ(tip.requestId, 0);
}

}  // namespace
}  // namespace Veyrun
