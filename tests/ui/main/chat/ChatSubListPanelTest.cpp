// The chat context menu: who sees the mute buttons, the refusals for players of other servers
// and for the friend list, what each action sends as the logic server receives it, and the
// device's black list that blocking a player of another server writes and the chat reads back.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ChatSubListFixture.h"

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChengHaoModel.h"
#include "models/social/ChatModel.h"
#include "models/social/ChatVo.h"
#include "models/social/FriendModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatPanel.h"

namespace Veyrun::Testing {
namespace {

// A sender left at server 0 is handled as a player of this login's own server: the tests below get
// requests through for Kai built that way, while server 7 differs from the login's 12 and draws
// the refusals.
std::shared_ptr<ChatVo> Sender(std::string name, std::string roleId, int32_t serverId = 0) {
  auto vo = std::make_shared<ChatVo>();
  vo->chanel = 1;
  vo->roleName = std::move(name);
  vo->roleId = std::move(roleId);
  vo->serverId = serverId;
  return vo;
}

// The menu runs against the real panels. Connect() is called just by the tests that look at
// requests; the others check tips, texts, events or the key. Where a test must prove that
// something sent nothing, it sends one add-friend request afterwards as a marker and expects
// Actions() to hold that entry alone.
class ChatSubListPanelTest : public ChatSubListTest {
 protected:
  // The menu opened for `vo` at `at`, started.
  UiObject OpenMenu(std::shared_ptr<ChatVo> vo, Engine::Vector3 at = {120, -40, 0}) {
    // The panel arrives through a callback, so the menu gets its sender and position there. The
    // lambda copies vo and at, which keeps the sender alive until the callback runs, and a null
    // object or a missing component skips Create.
    ui->CreateAsync(PANEL_ID::ChatSubListPanel, [vo, at](Engine::GameObject* go) {
      if (auto* menu = go ? go->GetComponent<ChatSubListPanel>() : nullptr) menu->Create(vo, at);
    });
    return Shown(PANEL_ID::ChatSubListPanel);
  }
  // Frames until the menu has gone.
  bool MenuClosed() {
    // Closing takes frames, so a test waits here before it opens another menu under the same panel
    // id; otherwise the old menu could be taken for the new one.
    return RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::ChatSubListPanel); });
  }
  // The values go straight into the models, and the tests set them before opening the menu.
  void SetPrivilege(int32_t title, int32_t gm) {
    models().chengHaoModel->nowUseId = title;
    models().roleVo->gm = gm;
  }
  // The block question confirmed.
  void ConfirmBlock(const std::string& name) {
    // An ASSERT in this helper returns from the helper alone, so the calling test carries on after
    // a failure here. The name is expected in the question unchanged, which suits names without
    // markup.
    UiObject dialog = Shown(kConfirmPanelId);
    ASSERT_TRUE(dialog);
    // This is a reference into the dialog's own component, so the texts are read before the click
    // that answers the question.
    const ConfirmRequest& asked = dialog.get()->GetComponent<TestConfirmPanel>()->request;
    EXPECT_EQ(asked.desc, "是否将" + name + "加入屏蔽名单？");
    EXPECT_EQ(asked.strTitle, "提示");
    EXPECT_EQ(asked.strOK, "确认");
    EXPECT_EQ(asked.strCancel, "取消");
    EXPECT_TRUE(asked.exceptGuide);
    ASSERT_TRUE(dialog.Find("BtnOK").Click());
    RunFrames(1);
  }
  // The friend and mute requests received, as "friend <operate> <roleId>" / "jingyan …".
  std::vector<std::string> Actions() const {
    // Friend requests come before mute requests whatever order they were sent in, as each opcode
    // is collected separately. A missing operate reads as -1 and a missing roleId as empty, so an
    // incomplete request shows up as a mismatch.
    std::vector<std::string> out;
    for (const Json& j : Received(Opcodes::REQUEST_FRIEND_DATA))
      out.push_back("friend " + std::to_string(j.value("operate", -1)) + " " + j.value("roleId", ""));
    for (const Json& j : Received(Opcodes::REQUEST_JINGYAN))
      out.push_back("jingyan " + std::to_string(j.value("operate", -1)) + " " + j.value("roleId", ""));
    return out;
  }
  bool AwaitActions(size_t n) {
    // More than n also ends the wait; the exact comparison of Actions() that follows in the tests
    // catches the surplus.
    return EntryTest::RunUntil([&] { return Actions().size() >= n; });
  }
};

TEST_F(ChatSubListPanelTest, MuteButtonsShowOnlyForTheTitleOrAGameMaster) {
  struct Case {
    int32_t title;
    int32_t gm;
    bool shown;
  } cases[] = {{0, 0, false}, {kChatTitle, 0, false}, {ChatSubListPanel::kJingYanTitle, 0, true}, {0, 1, true}};
  // The second row shows that holding some title is not enough, and the last that a game master
  // needs no title.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.title) + "/" + std::to_string(c.gm));
    SetPrivilege(c.title, c.gm);
    UiObject menu = OpenMenu(Sender("Kai", "r1"), {120, -40, 0});
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu.Find("group/btnJingYan").Active(), c.shown);
    EXPECT_EQ(menu.Find("group/btnJieJin").Active(), c.shown);
    for (const char* always : {"group/btnPingBi", "group/btnChaKan", "group/btnAdd", "group/btnChat"})
      EXPECT_TRUE(menu.Find(always).Active()) << always;
    // The body stands at the row's menu button.
    const Engine::Vector3 at = menu.Find("group").get()->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 120);
    EXPECT_FLOAT_EQ(at.y, -40);
    // Each case gets a menu of its own, opened under its own title and gm values.
    ui->Destroy(PANEL_ID::ChatSubListPanel);
    ASSERT_TRUE(MenuClosed());
  }
}

TEST_F(ChatSubListPanelTest, AnotherServersPlayerIsRefusedEverythingButTheBlock) {
  Connect();
  // The title makes the mute buttons visible, so their clicks reach the server check and are not
  // stopped by a hidden button.
  SetPrivilege(ChatSubListPanel::kJingYanTitle, 0);
  UiObject menu = OpenMenu(Sender("Zed", "r9", 7));
  ASSERT_TRUE(menu);
  // The tips are compared exactly: two of the five lack the closing full stop.
  const std::pair<const char*, const char*> cases[] = {
      {"group/btnChaKan", "该玩家不与你同服。"}, {"group/btnAdd", "该玩家不与你同服。"},
      {"group/btnChat", "该玩家不与你同服"},     {"group/btnJingYan", "该玩家不与你同服"},
      {"group/btnJieJin", "该玩家不与你同服。"},
  };
  for (auto [button, tip] : cases) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(menu.Find(button).Click());
    EXPECT_EQ(TakeTip(), tip);
    EXPECT_TRUE(menu) << "a refusal keeps the menu";
  }
  // Actions() does not cover the card's request, so the refused view is checked by the card not
  // being open.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::PersonalInfoPanel));
  // A request sent afterwards is the only one the server got.
  models().friendModel->friends.clear();
  ui->Destroy(PANEL_ID::ChatSubListPanel);
  ASSERT_TRUE(MenuClosed());
  ASSERT_TRUE(OpenMenu(Sender("Kai", "r1")).Find("group/btnAdd").Click());
  ASSERT_TRUE(AwaitActions(1));
  EXPECT_EQ(Actions(), (std::vector<std::string>{"friend 2 r1"}));
}

TEST_F(ChatSubListPanelTest, AddFriendRefusesAFullListAndAFriendThenSends) {
  Connect();
  FriendModel& friends = *models().friendModel;
  UiObject menu = OpenMenu(Sender("Kai", "r1"));
  ASSERT_TRUE(menu);
  friends.friends.clear();
  // The filler ids f0 to f149 do not include r1, so the full list is the one reason for this
  // refusal.
  for (int i = 0; i < friends.maxFriend; ++i) friends.friends.push_back("f" + std::to_string(i));
  ASSERT_EQ(friends.friends.size(), 150u);
  ASSERT_TRUE(menu.Find("group/btnAdd").Click());
  EXPECT_EQ(TakeTip(), "好友人数已满。");
  // Two entries are far below the limit, so the refusal now comes from r1 being in the list.
  // Taking r1 out below lets the same open menu send.
  friends.friends = {"r0", "r1"};
  ASSERT_TRUE(menu.Find("group/btnAdd").Click());
  EXPECT_EQ(TakeTip(), "对方已经是你的好友。");
  ASSERT_TRUE(menu);
  friends.friends = {"r0"};
  ASSERT_TRUE(menu.Find("group/btnAdd").Click());
  ASSERT_TRUE(AwaitActions(1));
  EXPECT_EQ(Actions(), (std::vector<std::string>{"friend 2 r1"}));
  EXPECT_TRUE(MenuClosed());
  // An add that goes through closes the menu without a tip, unlike the two refusals.
  EXPECT_EQ(TakeTip(5), "");
}

TEST_F(ChatSubListPanelTest, BlockingAPlayerOfThisServerAsksTheServerAndCloses) {
  Connect();
  UiObject menu = OpenMenu(Sender("Kai", "r1"));
  ASSERT_TRUE(menu.Find("group/btnPingBi").Click());
  ConfirmBlock("Kai");
  EXPECT_EQ(TakeTip(), "添加成功。");
  ASSERT_TRUE(AwaitActions(1));
  EXPECT_EQ(Actions(), (std::vector<std::string>{"friend 9 r1"}));
  EXPECT_TRUE(MenuClosed());
  // Blocking on this server goes out as operate 9 and leaves the device's list alone, both in
  // memory and in storage.
  EXPECT_TRUE(models().chatModel->blackList.empty());
  EXPECT_EQ(localStorage::getItem(ChatComponent::BlackListKey()), "");
}

TEST_F(ChatSubListPanelTest, BlockingAnotherServersPlayerTwiceStoresTwoEntriesAndStaysOpen) {
  Connect();
  // Each stored entry is the server id, a hash sign, the name and a closing bar, so "3#Old|" reads
  // back as one entry with no empty one after it.
  localStorage::setItem(ChatComponent::BlackListKey(), "3#Old|");
  ChatModel& chat = *models().chatModel;
  // Loading the stored text into the model gives both the same start, so the old entry must
  // survive the two blocks.
  chat.blackList = ChatComponent::ReadBlackList(localStorage::getItem(ChatComponent::BlackListKey()));
  UiObject menu = OpenMenu(Sender("Zed", "r9", 7));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(menu.Find("group/btnPingBi").Click());
    ConfirmBlock("Zed");
    EXPECT_EQ(TakeTip(), "添加成功。");
    EXPECT_TRUE(menu) << "the block of another server's player keeps the menu";
  }
  // Duplicates are kept: the second block appends 7#Zed again.
  EXPECT_EQ(chat.blackList, (std::vector<std::string>{"3#Old", "7#Zed", "7#Zed"}));
  // The key is spelled out here, so a change to how it is built fails even though the reads
  // through BlackListKey() would still agree with each other.
  EXPECT_EQ(localStorage::getItem("blacklistacc112"), "3#Old|7#Zed|7#Zed|");
  // The chat reads back what the menu wrote.
  EXPECT_EQ(ChatComponent::ReadBlackList(localStorage::getItem(ChatComponent::BlackListKey())), chat.blackList);
  // Nothing went to the server: the next request is the first it gets.
  ASSERT_TRUE(menu.Find("group/btnChaKan").Click());
  EXPECT_EQ(TakeTip(), "该玩家不与你同服。");
  ui->Destroy(PANEL_ID::ChatSubListPanel);
  ASSERT_TRUE(MenuClosed());
  // Private chat with a player of this server closes the menu and adds no friend or mute request
  // to the list checked below.
  ASSERT_TRUE(OpenMenu(Sender("Kai", "r1")).Find("group/btnChat").Click());
  ASSERT_TRUE(MenuClosed());
  models().friendModel->friends.clear();
  ASSERT_TRUE(OpenMenu(Sender("Kai", "r1")).Find("group/btnAdd").Click());
  ASSERT_TRUE(AwaitActions(1));
  EXPECT_EQ(Actions(), (std::vector<std::string>{"friend 2 r1"}));
}

TEST_F(ChatSubListPanelTest, PrivateChatSwitchesTheChatToTheSenderAndCloses) {
  std::vector<std::pair<int32_t, std::string>> raised;
  auto recorder = CallBackFunctionWithObject::Named(nullptr, "test.FriendChat", [&raised](const Payload& obj) {
    int32_t channel = 0;
    std::string name;
    // A payload that ReadFriendChat rejects is dropped, so it would leave the list empty and fail
    // the comparison.
    if (ChatPanel::ReadFriendChat(obj, channel, name)) raised.emplace_back(channel, name);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::FRIEND_CHAT, recorder);
  UiObject menu = OpenMenu(Sender("Kai", "r1"));
  ASSERT_TRUE(menu.Find("group/btnChat").Click());
  // The callback holds raised by reference, so it is removed before that local goes away.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::FRIEND_CHAT, recorder);
  // One entry means the event was raised once, with channel 2 and the sender's name.
  EXPECT_EQ(raised, (std::vector<std::pair<int32_t, std::string>>{{2, "Kai"}}));
  EXPECT_TRUE(MenuClosed());
}

TEST_F(ChatSubListPanelTest, MuteAndUnmuteSendTheRoleAndSayWhatWasDone) {
  Connect();
  // Game master rights without a title are enough to use both buttons, not just to see them.
  SetPrivilege(0, 1);
  const std::pair<const char*, const char*> cases[] = {{"group/btnJingYan", "已将Kai禁言"},
                                                       {"group/btnJieJin", "已将Kai解禁"}};
  for (auto [button, tip] : cases) {
    SCOPED_TRACE(button);
    // Each action closes its menu, so the second button needs a new one.
    ASSERT_TRUE(OpenMenu(Sender("Kai", "r1")).Find(button).Click());
    EXPECT_EQ(TakeTip(), tip);
    EXPECT_TRUE(MenuClosed());
  }
  ASSERT_TRUE(AwaitActions(2));
  // Operate 1 mutes and 2 lifts the mute; both carry the role id, while the tips carry the name.
  EXPECT_EQ(Actions(), (std::vector<std::string>{"jingyan 1 r1", "jingyan 2 r1"}));
}

TEST_F(ChatSubListPanelTest, ViewCardOpensTheCardInLayerFourAsksForTheSenderAndCloses) {
  Connect();
  ASSERT_TRUE(OpenMenu(Sender("Kai", "r1")).Find("group/btnChaKan").Click());
  UiObject card = Shown(PANEL_ID::PersonalInfoPanel);
  ASSERT_TRUE(card);
  EXPECT_EQ(card.get()->GetComponent<PersonalInfoPanel>()->nowLayer, ChatSubListPanel::kCardLayer);
  EXPECT_TRUE(MenuClosed());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Received(Opcodes::REQUEST_OTHER_ROLE_INFO).empty(); }));
  const std::vector<Json> asked = Received(Opcodes::REQUEST_OTHER_ROLE_INFO);
  // The card asks once, and by role name, not by role id.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("roleName", ""), "Kai");
}

TEST_F(ChatSubListPanelTest, PlayerNamesReachTheQuestionAndTipsAsPlainText) {
  SetPrivilege(0, 1);
  const std::string name = "[ff0000]红[-]";
  const std::string shown = UITool::EscapeMarkup(name);
  // Without this check the test would prove nothing if escaping left the name as it was.
  ASSERT_NE(shown, name);
  UiObject menu = OpenMenu(Sender(name, "r1"));
  ASSERT_TRUE(menu.Find("group/btnPingBi").Click());
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.get()->GetComponent<TestConfirmPanel>()->request.desc, "是否将" + shown + "加入屏蔽名单？");
  // Cancelling keeps the menu open, so the mute button below is clicked on the same one.
  ASSERT_TRUE(dialog.Find("BtnCancel").Click());
  RunFrames(1);
  ASSERT_TRUE(menu.Find("group/btnJingYan").Click());
  EXPECT_EQ(TakeTip(), "已将" + shown + "禁言");
}

TEST_F(ChatSubListPanelTest, ATapBesideTheMenuClosesItAndSendsNothing) {
  Connect();
  UiObject menu = OpenMenu(Sender("Kai", "r1"));
  ASSERT_TRUE(menu.Find("bg").Click());
  EXPECT_TRUE(MenuClosed());
  // An empty friend list rules out both refusals, so the marker request is sure to go out.
  models().friendModel->friends.clear();
  ASSERT_TRUE(OpenMenu(Sender("Kai", "r1")).Find("group/btnAdd").Click());
  ASSERT_TRUE(AwaitActions(1));
  EXPECT_EQ(Actions(), (std::vector<std::string>{"friend 2 r1"}));
}

// The key has no separators: login "acc1" on server 12 and "acc11" on server 2 share it. Kept,
// as installed clients read it.
TEST_F(ChatSubListPanelTest, TheBlackListKeyJoinsLoginAndServerWithoutSeparators) {
  EXPECT_EQ(ChatComponent::BlackListKey(), "blacklistacc112");
  // The key is worked out from the current login and server at each call, so the switch takes
  // effect at once.
  main->loginName = "acc11";
  auto other = std::make_shared<StaticServerListVo>();
  other->serverId = 2;
  main->serverVo = other;
  EXPECT_EQ(ChatComponent::BlackListKey(), "blacklistacc112");
}

}  // namespace
}  // namespace Veyrun::Testing
