// The mailbox, a mail and the special letter over the scripted logic server: what each lists
// and shows, and the requests every button sends.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/social/EmailModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/mail/EmailCell.h"
#include "ui/main/mail/EmailInfoPanel.h"
#include "ui/main/mail/EmailPanel.h"
#include "ui/main/mail/EmailSpecialInfoPanel.h"
#include "ui/main/mail/EmailTool.h"

namespace Veyrun::Testing {
namespace {

// Packets() tells mail requests from the rest of the traffic by this pktId, and the golden test
// asserts that the catalogue holds the same number.
constexpr int32_t kEmailPacket = 29;
// 2024-03-05 09:07:03 at UTC+8.
constexpr int64_t kNow = 1'709'600'823'000;
// In milliseconds, like the send times. The 15 days a mail lasts are 15 * 86,400,000 =
// 1,296,000,000, the figure the count-down case adds to a send time.
constexpr int64_t kDay = 86'400'000;
// Adding a mail's 15 days to a send time this late would overflow, so the cases built on it expect
// the end time to stop at this value.
constexpr int64_t kLatest = std::numeric_limits<int64_t>::max();

// A mail element of response 1050.
Json Mail(int32_t id, int32_t type, bool read = false, const std::string& reward = "", bool claimed = false,
          int64_t sent = kNow, const std::string& title = "t", const std::string& body = "b",
          const std::string& sender = "系统") {
  // The reward string separates attachments with # and the fields of one attachment with |, so
  // "3|0|50#5|1|2" is two attachments. The server's short keys are spelled out here; cases that
  // need a partial or malformed element build it by hand.
  return Json{{"a", id}, {"b", type}, {"c", title}, {"d", body},   {"e", reward},
              {"f", sent}, {"g", claimed}, {"h", sender}, {"i", read}};
}

// The part of a mail request the cases compare. In operate, 1 marks a mail read, 2 claims its
// attachments, 3 deletes it, and 5 with id 0 asks for the whole list. The defaulted equality lets
// whole vectors be compared, so order and count are checked too.
struct Request {
  int32_t operate;
  int32_t id;
  bool operator==(const Request&) const = default;
};

// Lets GoogleTest print {2,6} in a failed comparison instead of raw bytes. It must stay in the
// namespace of Request to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Request& r) { return out << "{" << r.operate << "," << r.id << "}"; }

// Runs the real panels and models against a scripted server. A case normally feeds mails with
// Box(), opens a screen, takes Mark(), presses something and compares RequestsAfter() with the
// requests it expects.
class EmailPanelTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    uiMain = UiMain::Install();
    AddPublicPanels();
    for (const char* path : {EmailPanel::kPrefabPath, EmailCell::kPrefabPath, EmailInfoPanel::kPrefabPath,
                             EmailSpecialInfoPanel::kPrefabPath})
      UsePrefab(path);
    AddPrefab(EmailInfoPanel::kDropItemPath, DropItem::Describe("DropItem"));
    StartAssets();
    // The main scene's manager: it turns server notices (1004) into tips.
    CreateManager<MainSceneManager>("MainUIRoot");
    // Send times in the cases are offsets from kNow, so the server clock has to start there for
    // the count-down texts to come out as written.
    DataPool::instance->SetServerTime(kNow);
    server = std::make_unique<ScriptedLogicServer>();
    LinkTo(*server);
  }
  void TearDown() override {
    // The server goes before the base fixture is torn down, and the two install scopes end in the
    // reverse of the order SetUp opened them.
    server.reset();
    ScreenTest::TearDown();
    uiMain.End();
    modelLayer.End();
  }

  ModelSet& models() { return *DataPool::instance->models; }
  // Feeds an answer with operate 1, which adds to or updates the mails already held and does not
  // replace them. An empty array changes no mail but still makes an open box rebuild its list.
  void Box(const Json& mails) {
    Respond(Json{{"pd", Opcodes::RESPONSE_EMAIL}, {"operate", 1}, {"emails", mails}}.dump());
    RunFrames(1);
  }
  void SetTask(bool done) {
    auto& ids = models().tanSuoModel->finishedTaskIds;
    // Erasing first serves both directions: done = false leaves the task unfinished, and done =
    // true never stores the id twice.
    std::erase(ids, EmailPanel::kRewardTask);
    if (done) ids.push_back(EmailPanel::kRewardTask);
  }

  // Every mail request the server has received, whole.
  std::vector<Json> Packets() const {
    std::vector<Json> out;
    for (const std::string& text : server->Received()) {
      // With exceptions turned off, text that is not JSON parses to a discarded value, which
      // is_object() rejects. The -100 default keeps packets without a pktId out as well.
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -100) == kEmailPacket) out.push_back(j);
    }
    return out;
  }
  std::vector<Request> Requests() const {
    std::vector<Request> out;
    // A request lacking either field shows up as -1, which equals none of the expected values,
    // rather than passing as id 0.
    for (const Json& j : Packets()) out.push_back({j.value("operate", -1), j.value("id", -1)});
    return out;
  }
  // Everything sent so far has reached the server: a marker request sent behind it has.
  void Flush() {
    CheckRunTimePacket marker;
    // The number rises with each call, so the text searched for cannot be matched by an earlier
    // marker: a search for "nowTime":12 is not satisfied by marker 1.
    marker.nowTime = ++markers;
    main->Send(marker);
    const std::string seen = "\"nowTime\":" + std::to_string(markers);
    // A fatal assertion leaves just this function, so after a timeout the caller carries on with a
    // failure already recorded.
    ASSERT_TRUE(EntryTest::RunUntil([&] {
      for (const std::string& text : server->Received())
        if (text.find(seen) != std::string::npos) return true;
      return false;
    }));
  }
  // How many requests the server holds once everything sent so far has arrived: the start of a
  // count that no earlier request can still join.
  size_t Mark() {
    Flush();
    return Requests().size();
  }
  // The requests after the first `from`, once everything sent has arrived.
  std::vector<Request> RequestsAfter(size_t from) {
    Flush();
    std::vector<Request> all = Requests();
    // Clamping the start keeps the iterators in range and gives an empty list when nothing new has
    // arrived.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }

  // Keeps the opened panel in the member box, through which the cases find buttons by name, and
  // returns null if the panel or its component is absent. The rows can be read on return, because
  // Settle() has waited for them.
  EmailPanel* OpenBox() {
    box = Open(PANEL_ID::EmailPanel);
    EmailPanel* panel = box ? box.get()->GetComponent<EmailPanel>() : nullptr;
    if (panel) Settle(*panel);
    return panel;
  }
  // The box has laid out its first rows (none for an empty box).
  void Settle(EmailPanel& panel) {
    // An empty box never gets a row, so waiting for bars alone would time out there. Cases call
    // this again after an answer that changes the list, before they read it.
    EXPECT_TRUE(RunUntil([&] { return panel.shown.empty() || !panel.scrollView->bars.empty(); }));
    RunFrames(2);
  }
  void CloseBox() {
    ui->Destroy(PANEL_ID::EmailPanel);
    ASSERT_TRUE(RunUntil([&] { return ui->GetPanelById(PANEL_ID::EmailPanel) == nullptr; }));
    RunFrames(2);
  }
  // The mails listed, one row each, in list order.
  static std::vector<int32_t> Listed(EmailPanel& panel) {
    std::vector<int32_t> ids;
    // The scroll view's data and the panel's own list are filled separately from the test's point
    // of view, so a difference in length is reported before the ids are compared.
    EXPECT_EQ(panel.scrollView->datas.size(), panel.shown.size()) << "one row a mail";
    for (const auto& mail : panel.shown) ids.push_back(mail ? mail->id : -1);
    return ids;
  }
  // The index follows list order: when Listed() gives {1, 2, 3}, Row(panel, 2) is the row of mail
  // 3.
  static EmailCell* Row(EmailPanel& panel, int index) {
    return dynamic_cast<EmailCell*>(panel.scrollView->GetBar(index));
  }
  // Waits for the component to exist and to have started, since panels are created asynchronously
  // and start later. The pointer can be null after a timeout, which is why callers assert on it.
  template <class T>
  T* Screen(int32_t id) {
    T* screen = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      screen = ui->GetPanelComponentById<T>(id);
      return screen && screen->ifSart;
    }));
    return screen;
  }
  // The mail's own screen opened by the app's path (as a row or the letter does).
  EmailInfoPanel* OpenInfo(int32_t id) {
    // The callback runs later, so the lambda captures the shared pointer by value and keeps the
    // mail alive until Create() receives it. It is the model's own object, so an answer fed
    // afterwards reaches the open screen.
    std::shared_ptr<EmailVo> mail = models().emailModel->GetEmail(id);
    ui->CreateAsync(PANEL_ID::EmailInfoPanel, [mail](Engine::GameObject* go) {
      if (go) go->GetComponent<EmailInfoPanel>()->Create(mail);
    });
    return Screen<EmailInfoPanel>(PANEL_ID::EmailInfoPanel);
  }
  // Used between cases, so it waits until the box, both mail screens and the confirm dialog are
  // gone. A panel still closing could otherwise be found by the next case's wait. Component
  // pointers obtained earlier must not be used afterwards.
  void CloseAll() {
    ui->ClearPanel(PANEL_ID::NONE);
    RunUntil([&] {
      return !ui->HadOpenPanel(PANEL_ID::EmailPanel) && !ui->HadOpenPanel(PANEL_ID::EmailInfoPanel) &&
             !ui->HadOpenPanel(PANEL_ID::EmailSpecialInfoPanel) && !ui->HadOpenPanel(kConfirmPanelId);
    });
    RunFrames(2);
  }

  // An unset reference counts as off, so a false result does not tell a hidden object from one
  // that was never bound.
  static bool On(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }

  std::unique_ptr<ScriptedLogicServer> server;
  // Never reset within a test, because the server keeps all it has received and a reused number
  // would be found at once.
  int64_t markers = 0;
  InstallScope modelLayer;
  InstallScope uiMain;
  // Refers to the box opened last; OpenBox() has to run again after CloseAll() before it is used.
  UiObject box;
};

// ---------------------------------------------------------------------------------------------

TEST_F(EmailPanelTest, TheMailboxListsShowsAndActsAsTheBoxSays) {
  struct Case {
    const char* name;
    Json mails;
    bool task;
    // Called with the box already open and settled, and with its opening request already received,
    // so a check takes its own Mark() before counting.
    std::function<void(EmailPanelTest&, EmailPanel&)> check;
  };
  const std::vector<Case> cases = {
      {"an empty box: both one-key buttons send nothing, delete all still asks", Json::array(), true,
       [](EmailPanelTest& t, EmailPanel& panel) {
         EXPECT_TRUE(Listed(panel).empty());
         const size_t before = t.Mark();
         ASSERT_TRUE(t.box.Find("btnAllLingQu").Click());
         ASSERT_TRUE(t.box.Find("btnDelete").Click());
         UiObject dialog = t.Shown(kConfirmPanelId);
         ASSERT_TRUE(dialog);
         const auto* confirm = dialog.get()->GetComponent<TestConfirmPanel>();
         EXPECT_EQ(confirm->request.desc, "是否一键删除所有已领取的邮件？");
         EXPECT_EQ(confirm->request.strTitle, "提示");
         EXPECT_EQ(confirm->request.strOK, "确认");
         EXPECT_EQ(confirm->request.strCancel, "取消");
         EXPECT_TRUE(confirm->request.exceptGuide);
         ASSERT_TRUE(dialog.Find("BtnOK").Click());
         t.Flush();
         // Confirming with no mails held sends nothing, and the total also covers the claim button
         // pressed earlier.
         EXPECT_EQ(t.Requests().size(), before);
       }},
      {"the count-down: fresh 15 days, 15 days old 00:00:00; an older one tips and opens",
       Json::array({Mail(1, 1, true, "", false, kNow), Mail(2, 1, true, "", false, kNow - 15 * kDay),
                    Mail(3, 1, true, "", false, kNow - 16 * kDay)}),
       true,
       [](EmailPanelTest& t, EmailPanel& panel) {
         ASSERT_EQ(Listed(panel), (std::vector<int32_t>{1, 2, 3}));
         EXPECT_EQ(Row(panel, 0)->txtTime->text, "15 天后自动删除");
         EXPECT_EQ(Row(panel, 1)->txtTime->text, "00:00:00后自动删除");
         EXPECT_EQ(Row(panel, 2)->txtTime->text, "00:00:00后自动删除");
         // Mail 3 ended a day ago: kNow - 16 days + 15 days = kNow - 1 day. The stored end stays
         // in the past, while the text stops at zero instead of going negative.
         EXPECT_EQ(Row(panel, 2)->targetTime, kNow - 16 * kDay + 1'296'000'000);
         const size_t before = t.Mark();
         ASSERT_TRUE(UiObject(Row(panel, 2)->gameObject()).Click());
         EmailInfoPanel* info = t.Screen<EmailInfoPanel>(PANEL_ID::EmailInfoPanel);
         ASSERT_NE(info, nullptr);
         ASSERT_FALSE(t.Tips().empty());
         EXPECT_EQ(t.Tips().back(), "邮件已过期");
         const size_t tips = t.Tips().size();
         EXPECT_EQ(info->emailVo->id, 3);
         // READ is sent even though the mail is expired and was already marked read in the answer.
         EXPECT_EQ(t.RequestsAfter(before), (std::vector<Request>{{1, 3}}));
         // A mail with time left opens without the tip.
         t.CloseAll();
         // CloseAll() destroyed the panel passed to this check, so the reopened one is fetched
         // through t.box.
         ASSERT_NE(t.OpenBox(), nullptr);
         ASSERT_TRUE(UiObject(Row(*t.box.get()->GetComponent<EmailPanel>(), 0)->gameObject()).Click());
         ASSERT_NE(t.Screen<EmailInfoPanel>(PANEL_ID::EmailInfoPanel), nullptr);
         EXPECT_EQ(t.Tips().size(), tips);
       }},
      {"a send time within 15 days of the end of the range: the mail lasts to its end, tapped without the tip",
       Json::array({Mail(1, 1, true, "", false, kLatest), Mail(2, 1, true, "", false, kLatest - kDay)}), true,
       [](EmailPanelTest& t, EmailPanel& panel) {
         ASSERT_EQ(Listed(panel), (std::vector<int32_t>{1, 2}));
         for (int row = 0; row < 2; ++row) {
           // Both sums would pass the limit: the largest value plus 15 days, and the largest value
           // less one day plus 15 days. Both end times are therefore held at the limit, where a
           // wrapped sum would be negative and read as expired.
           EXPECT_EQ(Row(panel, row)->targetTime, kLatest);
           // (2^63 - 1 - now) ms in whole days, plus the day begun.
           EXPECT_EQ(Row(panel, row)->txtTime->text, "106751971381 天后自动删除");
         }
         const size_t tips = t.Tips().size();
         ASSERT_TRUE(UiObject(Row(panel, 1)->gameObject()).Click());
         ASSERT_NE(t.Screen<EmailInfoPanel>(PANEL_ID::EmailInfoPanel), nullptr);
         EXPECT_EQ(t.Tips().size(), tips);
       }},
      {"type 1 with attachments waits for 11000009; other types are never listed; the one-key "
       "buttons act on every mail",
       Json::array({Mail(1, 1, false, "3|0|50"), Mail(2, 1, false), Mail(3, 7, false, "3|0|10"), Mail(4, 7, true),
                    Mail(5, 1, false, "3|0|5", true), Mail(6, 3, false, "3|0|5")}),
       false,
       [](EmailPanelTest& t, EmailPanel& panel) {
         // Mails 1 and 5 are held back by the unfinished task, even though 5 is claimed, and 3 and
         // 4 have a type the box does not list. Mail 6 precedes 2 because its type is higher.
         EXPECT_EQ(Listed(panel), (std::vector<int32_t>{6, 2}));
         size_t before = t.Mark();
         const size_t tips = t.Tips().size();
         ASSERT_TRUE(t.box.Find("btnAllLingQu").Click());
         // Claiming goes through the mails held, not the rows shown: 1 is hidden by the task and 3
         // by its type, yet both are claimed. Mails 2 and 4 carry nothing, and 5 is already
         // claimed.
         EXPECT_EQ(t.RequestsAfter(before), (std::vector<Request>{{2, 1}, {2, 3}, {2, 6}}));
         EXPECT_EQ(t.Tips().size(), tips);  // no tip
         before = t.Mark();
         ASSERT_TRUE(t.box.Find("btnDelete").Click());
         UiObject dialog = t.Shown(kConfirmPanelId);
         ASSERT_TRUE(dialog.Find("BtnOK").Click());
         // Read without attachments (4) and claimed (5); unread plain mail and unclaimed stay.
         EXPECT_EQ(t.RequestsAfter(before), (std::vector<Request>{{3, 4}, {3, 5}}));
         // Once the task is done the next answer lists them.
         t.SetTask(true);
         t.Box(Json::array());
         t.Settle(panel);
         // Mail 5 is listed although its delete request has gone out: sending a request does not
         // remove a mail, an answer from the server does. Mails 3 and 4 stay out because the task
         // does not affect their type.
         EXPECT_EQ(Listed(panel), (std::vector<int32_t>{6, 1, 2, 5}));
       }},
      {"a customer-service letter shows the service button and no attachments",
       Json::array({Mail(1, 3, false, "3|0|50", false, kNow, "来自异世界的信", "请联系客服")}), true,
       [](EmailPanelTest& t, EmailPanel& panel) {
         ASSERT_TRUE(UiObject(Row(panel, 0)->gameObject()).Click());
         EmailInfoPanel* info = t.Screen<EmailInfoPanel>(PANEL_ID::EmailInfoPanel);
         ASSERT_NE(info, nullptr);
         EXPECT_TRUE(On(info->btnKeFu));
         // The mail does carry an attachment; the letter hides the whole reward area regardless.
         EXPECT_FALSE(On(info->objReward));
       }},
      {"a backslash-n in a body breaks the line",
       Json::array({Mail(1, 1, false, "", false, kNow, "t", R"(上午\n下午)")}), true,
       [](EmailPanelTest& t, EmailPanel& panel) {
         ASSERT_TRUE(UiObject(Row(panel, 0)->gameObject()).Click());
         EmailInfoPanel* info = t.Screen<EmailInfoPanel>(PANEL_ID::EmailInfoPanel);
         ASSERT_NE(info, nullptr);
         // The element carries just the id and the read flag, and the body survives, so the fields
         // left out of an answer keep their held values.
         t.Box(Json::array({Json{{"a", 1}, {"i", true}}}));  // the answer to READ
         EXPECT_EQ(info->txtContent->text, "上午\n下午");
       }},
      {"an unreadable mail element is skipped and logged; the box redraws from what is held",
       Json::array({Mail(1, 1, true), Mail(2, 1, false)}), true,
       [](EmailPanelTest& t, EmailPanel& panel) {
         // The first element has a string for its id and the second is not an object. Mail 3 comes
         // after both, which shows that a bad element does not stop the rest of the answer.
         t.Box(Json::array({Json{{"a", "x"}, {"b", 1}}, Json::array(), Mail(3, 1, false, "", false, kNow - kDay)}));
         t.Settle(panel);
         // Mails 2 and 3 are unread and 2 was sent a day later; mail 1 is read and so comes last.
         EXPECT_EQ(Listed(panel), (std::vector<int32_t>{2, 3, 1}));
         EXPECT_TRUE(t.log->Contains("response 1050"));
       }},
      {"the order: unread first, then the higher type, then the later send time",
       Json::array({Mail(1, 1, true, "", false, kNow), Mail(2, 1, false, "", false, kNow - kDay),
                    Mail(3, 3, true, "", false, kNow - 2 * kDay), Mail(4, 1, false, "", false, kNow),
                    Mail(5, 3, false, "", false, kNow - 3 * kDay)}),
       true, [](EmailPanelTest&, EmailPanel& panel) { EXPECT_EQ(Listed(panel), (std::vector<int32_t>{5, 4, 2, 3, 1})); }},
      {"equal keys may come in either order",
       Json::array({Mail(1, 1, false, "", false, kNow), Mail(2, 1, false, "", false, kNow)}), true,
       [](EmailPanelTest&, EmailPanel& panel) {
         const std::vector<int32_t> listed = Listed(panel);
         EXPECT_TRUE(listed == (std::vector<int32_t>{1, 2}) || listed == (std::vector<int32_t>{2, 1}));
       }},
      {"a refusal shows as a tip; the box redraws on the next 1050",
       Json::array({Mail(1, 1, false, "3|0|50"), Mail(2, 1, true)}), true,
       [](EmailPanelTest& t, EmailPanel& panel) {
         ASSERT_TRUE(t.box.Find("btnAllLingQu").Click());
         t.Respond(R"({"pd":1004,"a":27,"b":0,"c":"附件已被领取","d":29})");
         ASSERT_TRUE(t.RunUntil([&] { return !t.Tips().empty() && t.Tips().back() == "附件已被领取"; }));
         // The refusal alone leaves the list as it was, with unread mail 1 ahead of read mail 2.
         EXPECT_EQ(Listed(panel), (std::vector<int32_t>{1, 2}));
         // In an answer, operate 2 removes the mails named, unlike in a request, where 2 claims.
         // Box() sends operate 1, so this answer is built by hand.
         t.Respond(Json{{"pd", Opcodes::RESPONSE_EMAIL}, {"operate", 2}, {"emails", Json::array({Json{{"a", 2}}})}}
                       .dump());
         t.RunFrames(1);
         t.Settle(panel);
         EXPECT_EQ(Listed(panel), (std::vector<int32_t>{1}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Answers accumulate in the model, so mails from the previous case would otherwise appear in
    // this one.
    models().emailModel->cells.clear();
    // Comes before the box opens because the task state is read when the list is built.
    SetTask(c.task);
    Box(c.mails);
    const size_t before = Mark();
    EmailPanel* panel = OpenBox();
    ASSERT_NE(panel, nullptr);
    // The box is asked for whole when it starts.
    ASSERT_EQ(RequestsAfter(before).front(), (Request{5, 0}));
    c.check(*this, *panel);
    CloseAll();
  }
}

TEST_F(EmailPanelTest, AMailShowsItsTextsAttachmentsAndButtons) {
  struct Case {
    const char* name;
    Json mail;
    // In these cases the delete and close buttons appear exactly when the claim button does not,
    // so a mail with attachments waiting offers the claim first.
    bool claimButton, claimedLabel, deleteButton, closeButton, keFu;
    Request claim;  // what the claim button sends; {0, 0}: nothing
  };
  const std::vector<Case> cases = {
      {"no attachments", Mail(1, 1), false, false, true, true, false, {0, 0}},
      {"unclaimed attachments", Mail(2, 1, false, "3|0|50#5|1|2"), true, false, false, false, false, {2, 2}},
      // The claim button of a claimed mail deletes it, without asking.
      {"claimed attachments", Mail(3, 1, true, "3|0|50", true), false, true, true, true, false, {3, 3}},
      {"customer-service letter", Mail(4, 3, false, "3|0|50", false, kNow, "来自异世界的信", "请联系客服"), true, false,
       false, false, true, {2, 4}},
  };
  Settings::Current().Set("service.chatUrl", "https://kefu.example/chat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Box(Json::array({c.mail}));
    const int32_t id = c.mail["a"];
    size_t before = Mark();
    EmailInfoPanel* info = OpenInfo(id);
    ASSERT_NE(info, nullptr);
    // Opening the screen is enough to send READ; no button is involved.
    EXPECT_EQ(RequestsAfter(before), (std::vector<Request>{{1, id}}));
    // The held mail is marked read before this test feeds any answer to the request.
    EXPECT_TRUE(info->emailVo->read);
    EXPECT_EQ(On(info->btnGetReward), c.claimButton);
    EXPECT_EQ(On(info->lbYlq), c.claimedLabel);
    EXPECT_EQ(On(info->btnDelete), c.deleteButton);
    EXPECT_EQ(On(info->btnCloseBgs[1]), c.closeButton);
    EXPECT_EQ(On(info->btnKeFu), c.keFu);
    // The reward area stays visible for a mail with no attachments; of these cases, the
    // customer-service letter alone hides it.
    EXPECT_EQ(On(info->objReward), !c.keFu);
    EXPECT_EQ(On(info->objSpecial), false);  // until the answer to READ redraws it
    const size_t cells = info->emailVo->reward.size();
    // Reward cells are created asynchronously and their slots are empty until then. The letter's
    // cell is built as well, although its reward area is hidden.
    ASSERT_TRUE(RunUntil([&] {
      return std::ranges::count_if(info->rewardCells, [](const auto& cell) { return bool(cell.Get()); }) ==
             static_cast<long>(cells);
    }));
    for (size_t i = 0; i < cells; ++i) {
      const Engine::Vector3 at = info->rewardCells[i]->transform()->localPosition();
      EXPECT_EQ(info->rewardCells[i]->dropVo->itemNum, info->emailVo->reward[i].itemNum);
      if (i > 0) {
        // The cells run from left to right in the order of the attachments.
        EXPECT_GT(at.x, info->rewardCells[i - 1]->transform()->localPosition().x);
      }
    }
    if (c.keFu) {
      // The last opened address outlives a case, so it is overwritten first; an address left from
      // earlier could otherwise satisfy the check.
      Engine::Application::OpenURL("about:blank");
      ASSERT_TRUE(UiObject(info->btnKeFu.Get()).Click());
      EXPECT_EQ(Engine::Application::lastOpenedURL(), "https://kefu.example/chat");
    }
    // Delete does nothing while attachments wait.
    before = Mark();
    if (!c.deleteButton) {
      // The button is hidden in these cases, so the handler is called directly to show that it
      // refuses by itself and does not rely on the button being out of sight.
      info->BtnClick(info->btnDelete.Get());
      Flush();
      EXPECT_EQ(Requests().size(), before);
    }
    // Also called on the handler, since the button is hidden for a mail with no attachments, where
    // it sends nothing, and for a claimed one, where it sends {3,3}.
    info->BtnClick(info->btnGetReward.Get());
    if (c.claim.operate == 0) {
      Flush();
      EXPECT_EQ(Requests().size(), before);
      // Without attachments the claim handler left the screen open, so the delete button can still
      // be pressed and supplies the request that closes it.
      ASSERT_TRUE(UiObject(info->btnDelete.Get()).Click());
      EXPECT_EQ(RequestsAfter(before), (std::vector<Request>{{3, id}}));
    } else {
      EXPECT_EQ(RequestsAfter(before), (std::vector<Request>{c.claim}));
    }
    // Either request closes the screen.
    EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::EmailInfoPanel); }));
    CloseAll();
    models().emailModel->cells.clear();
  }
}

TEST_F(EmailPanelTest, TheBodyBreaksAtABackslashNAndTheTimeIsTheServerDateAtUtc8) {
  Box(Json::array({Mail(1, 3, false, "", false, kNow, "标题", R"(上午\n下午)")}));
  EmailInfoPanel* info = OpenInfo(1);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->txtContent->text, "");  // emptied when the screen starts
  // The answer to READ redraws it.
  Box(Json::array({Json{{"a", 1}, {"i", true}}}));
  EXPECT_EQ(info->txtContent->text, "上午\n下午");
  // The parts are not padded with zeros: 09:07:03 appears as 9:7:3.
  EXPECT_EQ(info->txtTime->text, "2024年3月5日9:7:3");
  EXPECT_EQ(info->txtTitle->text, "标题");
  EXPECT_TRUE(On(info->objSpecial));
  // Each backslash followed by n becomes a line break, and a doubled backslash is no escape: in
  // b\\n the first backslash stays and the second joins the n. A lone backslash at the end is
  // kept.
  EXPECT_EQ(EmailTool::ContentText(R"(a\nb\\n\)"), "a\nb\\\n\\");
  // This is 16:00 UTC on 31 December 2023, so the eight hours carry the date over a day, a month
  // and a year.
  EXPECT_EQ(EmailTool::SendTimeText(1'704'038'400'000), "2024年1月1日0:0:0");
}

TEST_F(EmailPanelTest, PlayerMailIsShownAsTypedAndSystemMailKeepsItsMarkup) {
  // The two mails differ in id and sender alone, so any difference in how they are drawn comes
  // from the sender.
  Box(Json::array({Mail(1, 1, false, "", false, kNow, "[ff0000]红", "[b]x", "玩家"),
                   Mail(2, 1, false, "", false, kNow, "[ff0000]红", "[b]x", "系统")}));
  for (int32_t id : {1, 2}) {
    EmailInfoPanel* info = OpenInfo(id);
    ASSERT_NE(info, nullptr);
    // The body is drawn on the answer to READ, so without it there would be no text to compare.
    Box(Json::array({Json{{"a", id}, {"i", true}}}));
    const bool player = id == 1;
    // The system mail must keep the raw string exactly, while the player's must differ from it.
    // How the markup is neutralised is not pinned, so the text is printed on failure.
    EXPECT_EQ(info->txtTitle->text == "[ff0000]红", !player) << info->txtTitle->text;
    EXPECT_EQ(info->txtContent->text == "[b]x", !player) << info->txtContent->text;
    CloseAll();
  }
}

TEST_F(EmailPanelTest, TheSpecialLetterShowsItsMailAndLeadsToTheSameMailInTheBox) {
  Settings::Current().Set("service.chatUrl", "");
  Box(Json::array({Mail(7, 3, false, "3|0|50#5|1|2#5|1|3", false, kNow, "信", "你好"),
                   Mail(8, 3, false, "3|0|50", false, kNow, "来自异世界的信", "找客服")}));
  struct Case {
    int32_t id;
    bool keFu;
    int rewards;
  };
  for (const Case& c : {Case{7, false, 3}, Case{8, true, 1}}) {
    SCOPED_TRACE(c.id);
    std::shared_ptr<EmailVo> mail = models().emailModel->GetEmail(c.id);
    size_t before = Mark();
    ui->CreateAsync(PANEL_ID::EmailSpecialInfoPanel, [mail](Engine::GameObject* go) {
      go->GetComponent<EmailSpecialInfoPanel>()->Create(mail);
    });
    auto* letter = Screen<EmailSpecialInfoPanel>(PANEL_ID::EmailSpecialInfoPanel);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(RequestsAfter(before), (std::vector<Request>{{1, c.id}}));
    EXPECT_EQ(On(letter->btnKeFu), c.keFu);
    EXPECT_EQ(letter->rewardWidget->gameObject()->activeSelf(), !c.keFu);
    int shown = 0;
    // Counts cells by their own active flag. For mail 8 the surrounding widget is hidden, yet its
    // one cell still counts.
    for (const auto& cell : letter->dropItems) shown += cell->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.rewards);
    if (c.keFu) {
      // Without a configured address: a log line, nothing opened.
      Engine::Application::OpenURL("about:blank");
      ASSERT_TRUE(UiObject(letter->btnKeFu.Get()).Click());
      EXPECT_EQ(Engine::Application::lastOpenedURL(), "about:blank");
      EXPECT_TRUE(log->Contains("no customer-service address is set (service.chatUrl)"));
      CloseAll();
      // Mail 8 stops here: it has a single reward, while the layout checks below use three cells.
      continue;
    }
    // Centred, 50 apart: cells of 110 at -160, 0, 160.
    EXPECT_FLOAT_EQ(letter->dropItems[0]->transform()->localPosition().x + letter->dropItems[2]->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(letter->dropItems[1]->transform()->localPosition().x - letter->dropItems[0]->transform()->localPosition().x, 160);
    before = Mark();
    ASSERT_TRUE(UiObject(letter->btnGo.Get()).Click());
    auto* info = Screen<EmailInfoPanel>(PANEL_ID::EmailInfoPanel);
    ASSERT_NE(info, nullptr);
    // The letter's button puts the box behind the mail's screen and closes the letter itself.
    EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::EmailPanel));
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EmailSpecialInfoPanel));
    // Compares pointers: the screen must hold the very mail the letter had, not a copy with equal
    // fields.
    EXPECT_EQ(info->emailVo, mail);
    // The box's whole-list request and READ a second time.
    EXPECT_EQ(RequestsAfter(before), (std::vector<Request>{{5, 0}, {1, 7}}));
    CloseAll();
  }
}

// The sent requests carry the keys of the catalogue's golden for EmailPacket, in its order.
TEST_F(EmailPanelTest, TheRequestsMatchTheCatalogueGolden) {
  // The environment variable must name the fixtures directory when the test is run.
  std::ifstream file(std::string(std::getenv("VEYRUN_FIXTURES")) + "/packets/AccountFamily.json");
  ASSERT_TRUE(file);
  const Json golden = Json::parse(file)["EmailPacket"];
  ASSERT_EQ(golden["pktId"], kEmailPacket);
  // One mail for each one-key button: 1 is claimed and read, so it is the one deleted, and 2 is
  // unclaimed, so it is the one claimed. With the opening request, that gives the three packets
  // expected below.
  Box(Json::array({Mail(1, 1, true, "3|0|50", true), Mail(2, 1, false, "3|0|5")}));
  SetTask(true);
  ASSERT_NE(OpenBox(), nullptr);
  ASSERT_TRUE(box.Find("btnAllLingQu").Click());
  ASSERT_TRUE(box.Find("btnDelete").Click());
  ASSERT_TRUE(Shown(kConfirmPanelId).Find("BtnOK").Click());
  Flush();
  const std::vector<Json> sent = Packets();
  const std::vector<Request> expected = {{5, 0}, {2, 2}, {3, 1}};
  ASSERT_EQ(sent.size(), expected.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    // Starts from the golden's sample values and replaces the two that vary by request, so the
    // remaining fields must equal the golden's.
    Json body = golden["keys"];
    body["operate"] = expected[i].operate;
    body["id"] = expected[i].id;
    std::vector<std::string> keys;
    // Fields the golden does not list are passed over. The comparison of key lists afterwards is
    // what catches a golden key that was not sent.
    for (const auto& [key, value] : sent[i].items())
      if (body.contains(key)) {
        keys.push_back(key);
        EXPECT_EQ(value, body[key]) << key;
      }
    std::vector<std::string> goldenKeys;
    for (const auto& [key, value] : body.items()) goldenKeys.push_back(key);
    EXPECT_EQ(keys, goldenKeys);
  }
}

TEST_F(EmailPanelTest, ClosedScreensHearNothingAndTheBoxRaisesCloseMainBtns) {
  // Taken before any screen opens, so listeners that exist without one are not attributed to the
  // panels.
  const size_t listeners = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL);
  int closes = 0;
  // Held in a variable because the same object is needed to remove it. It captures closes by
  // reference, so it must be removed before the test returns.
  const auto recorder = CallBackFunctionWithObject::Named(nullptr, "EmailPanelTest.CloseMainBtns", [&](const Payload& obj) {
    const auto* panel = obj.As<Engine::Ref<BasePanel>>();
    if (panel) ++closes;
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::CloseMainBtns, recorder);
  Box(Json::array({Mail(1, 1)}));
  ASSERT_NE(OpenBox(), nullptr);
  ASSERT_NE(OpenInfo(1), nullptr);
  // One listener for the box and one for the mail's screen; both must be gone after CloseAll().
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL), listeners + 2);
  CloseAll();
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL), listeners);
  // The mail's screen was opened too, so a count of one shows that opening both raises the event a
  // single time.
  EXPECT_EQ(closes, 1);
  Box(Json::array({Mail(2, 1)}));  // nobody left to redraw
  EventCenter::instance().RemoveListener(GameEventTypeDefine::CloseMainBtns, recorder);
}

// Only detects change: recorded from the code's own output. The values the box must show are
// pinned above (count-down texts, order, markers).
TEST_F(EmailPanelTest, TheMailboxWithThreeMails) {
  SetTask(true);
  Box(Json::array({Mail(1, 1, true, "", false, kNow - 2 * kDay - 1000, "公告", "b"),
                   Mail(2, 1, false, "3|0|50", true, kNow - 20 * kDay, "补偿", "b"),
                   Mail(3, 3, false, "3|0|50#5|1|2", false, kNow, "来自异世界的信", "b")}));
  EmailPanel* panel = OpenBox();
  ASSERT_NE(panel, nullptr);
  // Type 3 puts mail 3 ahead of 2, and 2 precedes 1 because it is unread, even though it was sent
  // much earlier.
  ASSERT_EQ(Listed(*panel), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(Row(*panel, 0)->txtTime->text, "15 天后自动删除");
  EXPECT_EQ(Row(*panel, 1)->txtTime->text, "00:00:00后自动删除");
  // Sent two days and one second ago, the mail has 13 days less a second left: 12 whole days plus
  // the day begun.
  EXPECT_EQ(Row(*panel, 2)->txtTime->text, "13 天后自动删除");
  EXPECT_TRUE(On(Row(*panel, 0)->objSpecial));
  EXPECT_FALSE(On(Row(*panel, 0)->objNormal));
  EXPECT_TRUE(On(Row(*panel, 0)->objNew));
  EXPECT_FALSE(On(Row(*panel, 0)->objYiLingQu));
  // Mail 2 is claimed but unread, so the claimed marker does not depend on the read flag.
  EXPECT_TRUE(On(Row(*panel, 1)->objYiLingQu));
  EXPECT_FALSE(On(Row(*panel, 2)->objItem));
  EXPECT_FALSE(On(Row(*panel, 2)->objNew));
  ExpectDump(box, "EmailPanel-three-mails.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
