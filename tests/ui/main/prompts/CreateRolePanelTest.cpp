// The role naming dialog over the test package: the client-side checks in their order, the
// request as the logic server receives it, the random name, and the server's verdict with the
// opener's callback.

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include <memory>
#include <string>
#include <vector>

#include "StartJuQingFixture.h"

#include "base/EventCenter.h"
#include "base/Json.h"
#include "core/defines/Opcodes.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "tables/systems/PresentationTables.h"
#include "ui/main/prompts/CreateRolePanel.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kNaming = PANEL_ID::CreateRolePanel;
constexpr const char* kEmpty = "用户名不能为空。";
constexpr const char* kTooLong = "用户名长度不能超过6。";
constexpr const char* kBlocked = "含有敏感字符，请修改。";
constexpr const char* kCharacters = "昵称只能输入中文、英文、数字、下划线。";
constexpr const char* kTaken = "该名字已被使用。";
constexpr const char* kSent = "";  // no tip: the request goes out

class CreateRolePanelTest : public StartJuQingScreenTest {
 protected:
  void SetUp() override {
    StartJuQingScreenTest::SetUp();
    tables->pbzList = {"坏", "坏蛋", "恶人"};
    UsePrefab(PathOf(kNaming));
    StartAssets();
    CreateManager();
    RunFrames(1);
  }

  void OpenNaming() {
    dialog = Open(kNaming);
    ASSERT_TRUE(dialog);
    panel = dialog.get()->GetComponent<CreateRolePanel>();
    ASSERT_NE(panel, nullptr);
  }
  // The names of the role requests the stand-in received, with their template ids checked.
  std::vector<std::string> Requested() const {
    std::vector<std::string> names;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (!j.is_object() || j.value("pktId", -1) != Opcodes::REQUEST_SELECT_ROLE) continue;
      EXPECT_EQ(j.value("templateId", -1), 1) << text;
      names.push_back(j.value("userName", std::string("<none>")));
    }
    return names;
  }
  bool AwaitRequested(size_t count) {
    return EntryTest::RunUntil([&] { return Requested().size() >= count; });
  }
  // Types the name into the cleared field and confirms.
  void Submit(const std::string& name) {
    panel->txtUserName->Set("");
    ASSERT_TRUE(dialog.Find("txtUserName").Type(name));
    ASSERT_EQ(panel->txtUserName->value(), name);
    ASSERT_TRUE(dialog.Find("btnCreate").Click());
  }

  UiObject dialog;
  CreateRolePanel* panel = nullptr;
};

TEST_F(CreateRolePanelTest, NamesAreCheckedInOrderAndOnlyPassingOnesAreSent) {
  Connect();
  OpenNaming();
  EXPECT_FALSE(dialog.Find("txtWarn").Active());
  struct Case {
    std::string name;
    std::string tip;   // kSent when it goes out
    std::string sent;  // the name as sent
  };
  const std::vector<Case> cases = {
      {"", kEmpty, ""},
      {"六个字的名字", kSent, "六个字的名字"},
      // Seven characters, each a blocked word: the length is told before any word test.
      {"坏坏坏坏坏坏坏", kTooLong, ""},
      {"ab😀cd", kCharacters, ""},  // the emoji counts two units: 6 in all
      {"abc😀de", kTooLong, ""},    // 7 units
      // A one-character word is looked for only at index 0; a two-character one at 0 and 1.
      {"坏ab", kBlocked, ""},
      {"a坏b", kSent, "a坏b"},
      {"a坏蛋", kBlocked, ""},
      {"ab坏蛋", kSent, "ab坏蛋"},
      {"坏 b", kBlocked, ""},  // blocked words before characters
      // One line feed at the end passes and is not sent; anywhere else it fails.
      {"名字\n", kSent, "名字"},
      {"名\n字", kCharacters, ""},
      {"名字\n\n", kCharacters, ""},
      {"a b", kCharacters, ""},
      {"a-b", kCharacters, ""},
      {"a_B9", kSent, "a_B9"},
      // Not UTF-8, and control characters: refused like any other character.
      {"a\xff" "b", kCharacters, ""},
      {"\xe4\xb8", kCharacters, ""},
      {"a\tb", kCharacters, ""},
      {"ab\r\n", kCharacters, ""},
      {std::string("a\0b", 3), kCharacters, ""},
  };
  std::vector<std::string> sent;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Submit(c.name);
    if (c.tip == kSent) {
      sent.push_back(c.sent);
      ASSERT_TRUE(AwaitRequested(sent.size()));
      EXPECT_EQ(TakeTip(2), "");
    } else {
      EXPECT_EQ(TakeTip(), c.tip);
    }
    // The dialog waits for the server either way.
    EXPECT_TRUE(ui->HadOpenPanel(kNaming));
  }
  // Refusals sent nothing: every request that arrived is one of the passing names, in order.
  EXPECT_EQ(Requested(), sent);
}

TEST_F(CreateRolePanelTest, TheRandomButtonFillsTheFieldWithoutTestingIt) {
  auto pool = std::make_shared<StaticRandomNamePool>();
  pool->xingrongci = {"勇敢的", "坏"};
  pool->names = {"旅人", "蛋蛋蛋蛋蛋蛋"};
  std::vector<int32_t> draws = {1, 1, 0, 0};
  pool->SetUniformSource([&draws](int32_t count) {
    EXPECT_EQ(count, 2);
    int32_t next = draws.front();
    draws.erase(draws.begin());
    return next;
  });
  tables->staticRandomNamePool = pool;
  Connect();
  OpenNaming();
  // Too long and blocked, yet put in the field with no tip and no request.
  ASSERT_TRUE(dialog.Find("btnRandom").Click());
  EXPECT_EQ(panel->txtUserName->value(), "坏蛋蛋蛋蛋蛋蛋");
  EXPECT_EQ(TakeTip(10), "");
  // Tested only on confirm.
  ASSERT_TRUE(dialog.Find("btnCreate").Click());
  EXPECT_EQ(TakeTip(), kTooLong);
  ASSERT_TRUE(dialog.Find("btnRandom").Click());
  EXPECT_EQ(panel->txtUserName->value(), "勇敢的旅人");
  ASSERT_TRUE(dialog.Find("btnCreate").Click());
  ASSERT_TRUE(AwaitRequested(1));
  EXPECT_EQ(Requested(), std::vector<std::string>{"勇敢的旅人"});

  // Without the table the field is left as it is.
  tables->staticRandomNamePool.reset();
  ASSERT_TRUE(dialog.Find("btnRandom").Click());
  EXPECT_EQ(panel->txtUserName->value(), "勇敢的旅人");
  EXPECT_TRUE(log->Contains("no random-name table"));
}

TEST_F(CreateRolePanelTest, TheServersRefusalKeepsTheDialogAndAnAnswerWithoutAnOkIsARefusal) {
  OpenNaming();
  const struct {
    std::string body;
    bool logged;
  } refusals[] = {
      {R"({"pd":1002,"ok":false})", false},
      {R"({"pd":1002,"roleName":"名字"})", true},
      {R"({"pd":1002,"ok":"true"})", true},
      {R"({"pd":1002,"ok":1})", true},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.body);
    log->Clear();
    Respond(r.body);
    EXPECT_EQ(TakeTip(), kTaken);
    EXPECT_TRUE(ui->HadOpenPanel(kNaming));
    EXPECT_EQ(log->Contains("without a boolean \"ok\""), r.logged);
  }
}

TEST_F(CreateRolePanelTest, AnAcceptedNameClosesTheDialogAndThenResumesTheOpenersDialog) {
  // The server accepts every name it is sent.
  Connect([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_SELECT_ROLE)
      reply.texts.push_back(Json{{"pd", Opcodes::RESPONSE_CREATE_ROLE},
                                 {"ok", true},
                                 {"roleName", j.value("userName", std::string())},
                                 {"templateId", 1}}
                                .dump());
    return reply;
  });
  RecordSounds();
  const size_t listeners = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_CREATE_ROLE);

  // Opened with the NPC dialog's callback: it runs once, after the dialog is gone.
  OpenNaming();
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_CREATE_ROLE), listeners + 1);
  std::vector<bool> resumedWhileOpen;
  panel->Create([&] { resumedWhileOpen.push_back(ui->HadOpenPanel(kNaming)); });
  Submit("新名字");
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !resumedWhileOpen.empty(); }));
  EXPECT_EQ(resumedWhileOpen, std::vector<bool>{false});
  EXPECT_EQ(played, std::vector<std::string>{"UI/33-szcg@1"});
  EXPECT_EQ(TakeTip(), "创建成功。");
  EXPECT_EQ(ModelOf(&ModelSet::roleVo)->roleName, "新名字");
  ASSERT_TRUE(RunUntil([&] { return !dialog; }));
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_CREATE_ROLE), listeners);
  // Its listener went with it: a later answer finds nothing to close and nothing to resume.
  Respond(R"({"pd":1002,"ok":true,"roleName":"又一个","templateId":1})");
  EXPECT_EQ(resumedWhileOpen.size(), 1u);

  // Opened without one (as the task is shown): it just closes.
  OpenNaming();
  Submit("第二个");
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !ui->HadOpenPanel(kNaming); }));
  EXPECT_EQ(resumedWhileOpen.size(), 1u);
  EXPECT_EQ(Requested(), (std::vector<std::string>{"新名字", "第二个"}));
}

TEST_F(CreateRolePanelTest, TheDialogAsLaidOut) {
  OpenNaming();
  // Pinned by hand: the warning is hidden, the field empty, the buttons bound.
  EXPECT_FALSE(dialog.Find("txtWarn").Active());
  EXPECT_EQ(panel->txtUserName->value(), "");
  EXPECT_EQ(panel->btnCreate.Get(), dialog.Find("btnCreate").get());
  EXPECT_EQ(panel->btnRandom.Get(), dialog.Find("btnRandom").get());
  EXPECT_EQ(dialog.Find("btnCreate/Label").Text(), "确定");
  // Recorded from this code's own output: it only detects a change of the layout.
  ExpectDump(dialog, "CreateRolePanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
