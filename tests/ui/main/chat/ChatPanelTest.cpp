/*
 * Drives the chat window through its tabs, partner rows and hide and show buttons, and checks the
 * events raised, the flag stored and the objects shown; two tests cover the channel chooser on its
 * own. Messages reach the models either directly through Private or as server text through Pushed
 * and Respond. OpenWindow keeps the opened window in the fixture, and Tab and Partners then work
 * on it, so it has to come first. A choice travels as a FRIEND_CHAT event, which the fixture
 * writes down as text in raise order. The chosen channel and role are statics and the event centre
 * is shared, so SetUp resets the former and TearDown takes the recorders off the latter.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IModelFactory.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/ZuDuiModel.h"
#include "models/role/RoleVo.h"
#include "models/social/ChatModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Tween.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/MainScreens.h"
#include "ui/main/chat/ChatBar.h"
#include "ui/main/chat/ChatChannelBar.h"
#include "ui/main/chat/ChatChannelChoosePanel.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatDescSorter.h"
#include "ui/main/chat/ChatPanel.h"

namespace Veyrun::Testing {
namespace {

using Rows = std::vector<std::pair<int32_t, std::string>>;

// The chat window over this login's models: login "acc1" on server 12, role "Me", no team,
// and the FRIEND_CHAT and PrivateChatChannelChange events recorded in the order raised.
class ChatPanelTest : public ScreenTest {
 protected:
  // Prefabs and panels are registered before StartAssets, and the manager is created after it, so
  // a test can open the window as soon as this returns. The recorders are added last and therefore
  // see nothing of the setup itself.
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    pool = DataPool::instance;
    // The player's name is held in two places. Both get "Me", so code that reads either one tells
    // the player's own messages from those of others.
    pool->roleName = "Me";
    pool->models->roleVo->roleName = "Me";
    // This login name and the server id 12 below form the key of the simple-chat flag,
    // "acc1_12_ShowSimpleChat". StoredFlag spells that key out, so changing either value here
    // breaks it.
    main->loginName = "acc1";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    MainScreens::InstallChatPanel(chatScope);
    MainScreens::InstallChatDesc(chatScope);
    MainScreens::InstallChatBar(chatScope);
    UsePrefab(ChatPanel::kPrefabPath);
    UsePrefab(ChatChannelBar::kPrefabPath);
    UsePrefab(ChatDescSorter::kPrefabPath);
    for (const char* path : ChatBar::kPrefabPaths) UsePrefab(path);
    AddPublicPanels();
    StartAssets();
    CreateManager();
    // The selection is static and survives from one test to the next. Without this reset a test
    // that ended on the private tab would hand its channel and partner to the following one.
    ChatPanel::nowSelectChannel = 1;
    ChatPanel::nowSelectRole.clear();
    Record(GameEventTypeDefine::FRIEND_CHAT, "FRIEND_CHAT");
    Record(GameEventTypeDefine::PrivateChatChannelChange, "PrivateChatChannelChange");
  }
  // The recorders capture this fixture, so they have to leave the shared event centre before the
  // fixture is destroyed. The model layer ends last, after the base class has torn down the
  // screens that were built over the models.
  void TearDown() override {
    for (int32_t code : {GameEventTypeDefine::FRIEND_CHAT, GameEventTypeDefine::PrivateChatChannelChange})
      EventCenter::instance().RemoveListener(code, Recorder(code));
    chatScope.End();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  // Builds a new callback on each call. Lambdas can't be compared, so the null owner and the name
  // with the event code are what let TearDown remove a listener with a different object than the
  // one Record added; the name must stay the same for the same code.
  CallBackFunctionWithObject Recorder(int32_t code) {
    return CallBackFunctionWithObject::Named(nullptr, "ChatPanelTest.Record" + std::to_string(code),
                                             [this, code](const Payload& obj) {
                                               // ReadFriendChat fills these two when it accepts the
                                               // payload. Channel 2 with role "A" is recorded as
                                               // "FRIEND_CHAT 2 A", an empty role leaves a trailing
                                               // space as in "FRIEND_CHAT 1 ", and a payload it
                                               // refuses is recorded as "FRIEND_CHAT ?" instead of
                                               // being dropped.
                                               int32_t channel = 0;
                                               std::string name;
                                               if (code != GameEventTypeDefine::FRIEND_CHAT)
                                                 events.push_back("PrivateChatChannelChange");
                                               else if (ChatPanel::ReadFriendChat(obj, channel, name))
                                                 events.push_back("FRIEND_CHAT " + std::to_string(channel) + " " + name);
                                               else
                                                 events.push_back("FRIEND_CHAT ?");
                                             });
  }
  void Record(int32_t code, const char*) { EventCenter::instance().AddListener(code, Recorder(code)); }

  ChatModel& chat() { return *pool->models->chatModel; }
  // A chat message of response 1005.
  static std::string Pushed(int32_t channel, const std::string& sender, const std::string& text) {
    // The fields that vary are c for the channel, a for the sender, b for the text and i, which is
    // derived from the sender: Pushed(1, "Bob", "hello") carries i as "r-Bob". The rest is the
    // same for all messages built here.
    Json j = {{"pd", 1005}, {"c", channel}, {"a", sender},  {"b", text},           {"d", 0}, {"e", 1},
              {"f", 0},     {"g", 3},       {"h", nullptr}, {"i", "r-" + sender}, {"j", 20}};
    return j.dump();
  }
  // Teams are switched on and off through junTuanInfoVo->id of this model: the tests use -1 for no
  // team and 5 for a team.
  ZuDuiModel& team() { return *pool->models->zuDuiModel; }

  // A private message from `from` to `to` in the private channel, newest last.
  void Private(const std::string& from, const std::string& to) {
    // The record goes straight into the model's channel, without the server text and the wait that
    // Pushed needs. Tests call this before OpenWindow, so the partner list is built from messages
    // already there.
    auto message = std::make_shared<ChatVo>();
    message->chanel = 2;
    message->roleName = from;
    message->targetName = to;
    message->msg = "hi";
    chat().GetChannel(2)->Append(message);
  }

  // Returns null when the window did not open or carries no ChatPanel, so callers assert on the
  // result before using it.
  ChatPanel* OpenWindow() {
    window = Open(PANEL_ID::ChatPanel);
    return window ? window.get()->GetComponent<ChatPanel>() : nullptr;
  }
  bool Tab(int32_t channel) {
    // Indexed by channel number, with an empty entry for 0 because channels start at 1. The
    // argument must be 1, 2 or 3; another value reads outside the tabs or the array.
    const char* names[] = {"", "tabWorld", "tabPrivate", "tabTeam"};
    return window.Find(std::string("channelSelectGroup/") + names[channel]).Click();
  }
  // The partner rows once `count` have arrived and started, in list order.
  std::vector<ChatChannelBar*> Partners(ChatPanel* panel, size_t count) {
    // Rows arrive over several frames, so each try starts from an empty list and counts those
    // present. Once the count is reached, index i of the result is row i of the list. If the wait
    // runs out, the result is shorter than asked, which is why callers assert on its size.
    std::vector<ChatChannelBar*> rows;
    RunUntil([&] {
      rows.clear();
      for (size_t i = 0; i < count; ++i)
        if (auto* row = dynamic_cast<ChatChannelBar*>(panel->privateScrollView->GetBar(static_cast<int>(i))))
          rows.push_back(row);
      return rows.size() == count;
    });
    // Their first frame: taps and the look event reach them from then on.
    RunFrames(1);
    return rows;
  }
  // Both objects have to agree. A row with both looks on, or both off, counts as not selected, so
  // a half-switched row fails the EXPECT_TRUE checks.
  static bool Selected(const ChatChannelBar* row) {
    return row->objSelect->activeSelf() && !row->objUnSelect->activeSelf();
  }
  // An unset or destroyed reference counts as inactive instead of being followed.
  static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
  // The simple-chat flag as stored; -1 when the key is missing.
  static int32_t StoredFlag() {
    // A missing key has to differ from a stored 0, since the window treats them differently: with
    // no key the strips count as shown, with 0 they are hidden.
    const std::string key = "acc1_12_ShowSimpleChat";
    return Store::PlayerPrefs::HasKey(key) ? Store::PlayerPrefs::GetInt(key) : -1;
  }

  // Points at the shared DataPool instance, which the fixture does not own.
  DataPool* pool = nullptr;
  // Turns false once the window object is destroyed; the tests that close the window wait on that.
  UiObject window;
  // Filled by the recorders in the order of the events. Tests clear it before the action they want
  // to look at.
  std::vector<std::string> events;
  InstallScope modelLayer;
  InstallScope chatScope;
};

TEST_F(ChatPanelTest, ThePrivateTabListsThePartnersNewestFirstAndChoosesTheNewest) {
  Private("B", "Me");
  Private("Me", "B");
  Private("A", "Me");
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  // The three messages name B, then B again as the target of the player's own message, then A. A
  // partner is listed once and the newest comes first, which gives A, B.
  EXPECT_EQ(chat().privateRoleList, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(window.Find("groupScrollView").Active());
  EXPECT_EQ(panel->channelSelectGroup->nowSelect, 1);

  ASSERT_TRUE(Tab(2));
  // Choosing the tab raises a single event that already carries the newest partner, so no separate
  // event for the partner follows.
  EXPECT_EQ(events, (std::vector<std::string>{"FRIEND_CHAT 2 A"}));
  EXPECT_EQ(ChatPanel::nowSelectChannel, 2);
  EXPECT_EQ(ChatPanel::nowSelectRole, "A");
  EXPECT_TRUE(window.Find("groupScrollView").Active());
  std::vector<ChatChannelBar*> rows = Partners(panel, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->roleName, "A");
  EXPECT_EQ(rows[1]->roleName, "B");
  EXPECT_EQ(rows[0]->txtName1->text, "A");
  EXPECT_EQ(rows[0]->txtName2->text, "A");
  EXPECT_TRUE(Selected(rows[0]));
  EXPECT_FALSE(Selected(rows[1]));
  // A sent the newest private message, B did not.
  EXPECT_TRUE(Active(rows[0]->objTip));
  EXPECT_FALSE(Active(rows[1]->objTip));

  // Back to the world tab: no partner, the list hidden.
  events.clear();
  ASSERT_TRUE(Tab(1));
  // The space at the end belongs to the expected text: the world channel has no partner, so the
  // role is empty.
  EXPECT_EQ(events, (std::vector<std::string>{"FRIEND_CHAT 1 "}));
  EXPECT_EQ(ChatPanel::nowSelectRole, "");
  EXPECT_FALSE(window.Find("groupScrollView").Active());
}

TEST_F(ChatPanelTest, TheChatViewFollowsTheChosenTabAndPartner) {
  Private("B", "Me");
  Private("A", "Me");
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  ChatComponent* view = panel->chatComponent.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->nowChatType, 1);
  ASSERT_TRUE(Tab(2));
  EXPECT_EQ(view->nowChatType, 2);
  EXPECT_EQ(view->chatRole, "A");
  std::vector<ChatChannelBar*> rows = Partners(panel, 2);
  ASSERT_EQ(rows.size(), 2u);
  // Row 1 is B, because A wrote last and stands at the top.
  ASSERT_TRUE(UiObject(rows[1]->gameObject()).Click());
  EXPECT_EQ(view->nowChatType, 2);
  EXPECT_EQ(view->chatRole, "B");
  ASSERT_TRUE(Tab(3));
  EXPECT_EQ(view->nowChatType, 3);
}

TEST_F(ChatPanelTest, TappingAPartnerChoosesItAndEveryRowTakesItsLook) {
  Private("B", "Me");
  Private("A", "Me");
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Tab(2));
  std::vector<ChatChannelBar*> rows = Partners(panel, 2);
  ASSERT_EQ(rows.size(), 2u);
  // Drops the event raised by choosing the tab, so the check below sees just those of the tap.
  events.clear();

  ASSERT_TRUE(UiObject(rows[1]->gameObject()).Click());
  // The order is part of the check: FRIEND_CHAT carries the new partner, and the event the rows
  // listen to for their look comes after it.
  EXPECT_EQ(events, (std::vector<std::string>{"FRIEND_CHAT 2 B", "PrivateChatChannelChange"}));
  EXPECT_EQ(ChatPanel::nowSelectChannel, 2);
  EXPECT_EQ(ChatPanel::nowSelectRole, "B");
  EXPECT_TRUE(Selected(rows[1]));
  EXPECT_FALSE(Selected(rows[0]));
  EXPECT_EQ(panel->channelSelectGroup->nowSelect, 2);
}

TEST_F(ChatPanelTest, FriendChatFromOutsideSelectsTheTabWithoutRebuildingThePartners) {
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  // As the friends list does right after opening the window.
  panel->OnFriendChat(ChatPanel::FriendChatPayload(2, "Zed"));
  EXPECT_EQ(ChatPanel::nowSelectChannel, 2);
  EXPECT_EQ(ChatPanel::nowSelectRole, "Zed");
  EXPECT_EQ(panel->channelSelectGroup->nowSelect, 2);
  EXPECT_TRUE(window.Find("channelSelectGroup/tabPrivate/s").Active());
  EXPECT_FALSE(window.Find("channelSelectGroup/tabWorld/s").Active());
  EXPECT_FALSE(window.Find("groupScrollView").Active());
  // The choice came from outside and not from a tap on the tab, so the partner rows are neither
  // loaded nor shown, although the private tab is now the selected one.
  EXPECT_EQ(panel->privateScrollView->datas.size(), 0u);
  // The tap on the tab already shown calls nothing.
  events.clear();
  ASSERT_TRUE(Tab(2));
  EXPECT_TRUE(events.empty());

  // A payload of another shape is logged and changes nothing.
  panel->OnFriendChat(Payload(2));
  // The first payload is no list at all. The second has the right length but its channel is the
  // text "2" and not a number, so both are refused and the choice stays on Zed.
  panel->OnFriendChat(Payload::Of(std::vector<Payload>{Payload("2"), Payload("Zed")}));
  EXPECT_EQ(ChatPanel::nowSelectChannel, 2);
  EXPECT_EQ(ChatPanel::nowSelectRole, "Zed");
  EXPECT_TRUE(log->Contains("FRIEND_CHAT without a [channel, role name] payload"));
}

TEST_F(ChatPanelTest, APrivateMessageOnAnotherTabShowsTheMarkerUntilThePrivateTabIsChosen) {
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(window.Find("channelSelectGroup/tabPrivate/privateTip").Active());
  // The chat component calls the window's marker when a private message came it had not shown.
  ASSERT_TRUE(panel->chatComponent->onPrivateTip);
  // Calling the hook directly tests the window's side alone; the next test lets the chat component
  // call it.
  panel->chatComponent->onPrivateTip();
  EXPECT_TRUE(window.Find("channelSelectGroup/tabPrivate/privateTip").Active());
  ASSERT_TRUE(Tab(2));
  EXPECT_FALSE(window.Find("channelSelectGroup/tabPrivate/privateTip").Active());
  // While the private tab is shown the marker stays off.
  panel->chatComponent->onPrivateTip();
  EXPECT_FALSE(window.Find("channelSelectGroup/tabPrivate/privateTip").Active());
}

// The same through the logic connection: a pushed private message while the world tab shows.
TEST_F(ChatPanelTest, APushedPrivateMessageOnTheWorldTabShowsTheMarker) {
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  // The world message is the counter-check: once it has arrived and the marker is still off, the
  // marker seen later must come from the private message.
  Respond(Pushed(1, "P", "world"));
  ASSERT_TRUE(RunUntil([&] { return chat().nowChat && chat().nowChat->msg == "world"; }));
  EXPECT_FALSE(window.Find("channelSelectGroup/tabPrivate/privateTip").Active());
  Respond(Pushed(2, "Bob", "private"));
  EXPECT_TRUE(RunUntil([&] { return window.Find("channelSelectGroup/tabPrivate/privateTip").Active(); }));
  ASSERT_TRUE(Tab(2));
  EXPECT_FALSE(window.Find("channelSelectGroup/tabPrivate/privateTip").Active());
  // Bob is known just from the pushed message, so the tab built its partner list from what arrived
  // while the window was open.
  EXPECT_EQ(ChatPanel::nowSelectRole, "Bob");
}

TEST_F(ChatPanelTest, AReopenedWindowStartsOnTheWorldTabWithAWorkingMarker) {
  ASSERT_NE(OpenWindow(), nullptr);
  ASSERT_TRUE(Tab(2));
  EXPECT_EQ(ChatPanel::nowSelectChannel, 2);
  ui->DestroyInt(PANEL_ID::ChatPanel);
  // The destruction is awaited over frames, because opening again while the old window still
  // exists would not test a fresh one.
  ASSERT_TRUE(RunUntil([&] { return !window; }));

  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->channelSelectGroup->nowSelect, 1);
  // The statics still held channel 2 from the first window, so this shows that opening the window
  // resets them.
  EXPECT_EQ(ChatPanel::nowSelectChannel, 1);
  EXPECT_EQ(ChatPanel::nowSelectRole, "");
  panel->chatComponent->onPrivateTip();
  EXPECT_TRUE(window.Find("channelSelectGroup/tabPrivate/privateTip").Active());
}

TEST_F(ChatPanelTest, HidingTheStripsAsksFirstAndShowingThemTellsSo) {
  ASSERT_NE(OpenWindow(), nullptr);
  // Nothing has been stored yet, and the hide button is on offer: a missing flag means the strips
  // are shown.
  EXPECT_EQ(StoredFlag(), -1);
  EXPECT_TRUE(window.Find("btnHideSimpleChat").Active());
  EXPECT_FALSE(window.Find("btnShowSimpleChat").Active());
  int strips = 0;
  // Stands in for a strip elsewhere and counts how often it is told. It refers to a local counter,
  // so the same callback is removed at the end of the test.
  auto strip = CallBackFunctionWithObject::Named(nullptr, "ChatPanelTest.Strip", [&](const Payload&) { ++strips; });
  EventCenter::instance().AddListener(GameEventTypeDefine::UpdateChatSimpleComponent, strip);

  // Cancel leaves the flag and the buttons.
  ASSERT_TRUE(window.Find("btnHideSimpleChat").Click());
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  // Taken as a copy, so the checks below do not depend on the dialog staying alive.
  const ConfirmRequest asked = dialog.get()->GetComponent<TestConfirmPanel>()->request;
  EXPECT_EQ(asked.desc, "隐藏聊天后，探索、主城、战斗中的聊天内容将会被隐藏，是否确定？");
  EXPECT_EQ(asked.strTitle, "提示");
  EXPECT_EQ(asked.strOK, "确认");
  EXPECT_EQ(asked.strCancel, "取消");
  EXPECT_TRUE(asked.exceptGuide);
  ASSERT_TRUE(dialog.Find("BtnCancel").Click());
  EXPECT_EQ(StoredFlag(), -1);
  EXPECT_EQ(strips, 0);
  EXPECT_TRUE(window.Find("btnHideSimpleChat").Active());

  // Confirm stores 0 and swaps the buttons.
  ASSERT_TRUE(window.Find("btnHideSimpleChat").Click());
  // The dialog is looked up anew, since the earlier cancel ended the first one and each tap on
  // hide asks again.
  dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog.Find("BtnOK").Click());
  EXPECT_EQ(StoredFlag(), 0);
  // One event for the confirm and none for the cancel before it, so listeners are told just when
  // the flag really changes.
  EXPECT_EQ(strips, 1);
  EXPECT_FALSE(ChatPanel::SimpleChatShown());
  EXPECT_FALSE(window.Find("btnHideSimpleChat").Active());
  EXPECT_TRUE(window.Find("btnShowSimpleChat").Active());

  // Show: the tip, 1 stored, the buttons back.
  ASSERT_TRUE(window.Find("btnShowSimpleChat").Click());
  // Showing the strips takes effect with the tap itself, without a dialog.
  EXPECT_EQ(StoredFlag(), 1);
  EXPECT_EQ(strips, 2);
  EXPECT_TRUE(window.Find("btnHideSimpleChat").Active());
  EXPECT_FALSE(window.Find("btnShowSimpleChat").Active());
  ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }, 60));
  EXPECT_EQ(Tips().back(), "探索、主城、战斗中的聊天已显示。");
  EventCenter::instance().RemoveListener(GameEventTypeDefine::UpdateChatSimpleComponent, strip);
}

TEST_F(ChatPanelTest, TheWindowFollowsTheFlagStoredElsewhere) {
  // The key form: login name, "_", server id, "_ShowSimpleChat".
  EXPECT_EQ(ChatPanel::SimpleChatKey(), "acc1_12_ShowSimpleChat");
  // Stored before the window opens, so the buttons checked below come from reading the flag during
  // opening.
  Store::PlayerPrefs::SetInt("acc1_12_ShowSimpleChat", 0);
  ASSERT_NE(OpenWindow(), nullptr);
  EXPECT_FALSE(window.Find("btnHideSimpleChat").Active());
  EXPECT_TRUE(window.Find("btnShowSimpleChat").Active());
  // A strip elsewhere turned them back on.
  Store::PlayerPrefs::SetInt("acc1_12_ShowSimpleChat", 1);
  // Writing the flag alone does not reach an open window; this event makes it read the flag again
  // and swap its buttons.
  EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateChatSimpleComponent);
  EXPECT_TRUE(window.Find("btnHideSimpleChat").Active());
  // Any value but 1 hides.
  Store::PlayerPrefs::SetInt("acc1_12_ShowSimpleChat", 7);
  EXPECT_FALSE(ChatPanel::SimpleChatShown());
}

TEST_F(ChatPanelTest, AClosedWindowAndItsRowsListenNoMore) {
  Private("A", "Me");
  // The counts before opening are the baseline, because the fixture's own recorders already listen
  // to two of these events.
  const size_t friendChat = EventCenter::instance().ListenerCount(GameEventTypeDefine::FRIEND_CHAT);
  const size_t strips = EventCenter::instance().ListenerCount(GameEventTypeDefine::UpdateChatSimpleComponent);
  const size_t rowsBefore = EventCenter::instance().ListenerCount(GameEventTypeDefine::PrivateChatChannelChange);
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Tab(2));
  ASSERT_EQ(Partners(panel, 1).size(), 1u);
  // Here just an increase is asked, while the two counts below are exact: one more listener for
  // the window and one for the single partner row.
  EXPECT_GT(EventCenter::instance().ListenerCount(GameEventTypeDefine::FRIEND_CHAT), friendChat);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::UpdateChatSimpleComponent), strips + 1);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::PrivateChatChannelChange), rowsBefore + 1);
  ui->DestroyInt(PANEL_ID::ChatPanel);
  ASSERT_TRUE(RunUntil([&] { return !window; }));
  // Each count is back at its baseline. A listener left behind would be called for an object that
  // no longer exists.
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::FRIEND_CHAT), friendChat);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::UpdateChatSimpleComponent), strips);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::PrivateChatChannelChange), rowsBefore);
}

TEST_F(ChatPanelTest, PartnerNamesAndTheTeamNameShowAsTyped) {
  // The name looks like a colour tag and the team name below like a link tag; printed unescaped, a
  // player could colour or link text in other players' windows.
  Private("[ff0000]系统", "Me");
  team().junTuanInfoVo->id = 5;
  team().junTuanInfoVo->name = "[url=x]a[/url]";
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Tab(2));
  std::vector<ChatChannelBar*> rows = Partners(panel, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->txtName1->text, UITool::EscapeMarkup("[ff0000]系统"));
  // Guards the line above: if EscapeMarkup returned its input unchanged, that comparison would
  // pass without any escaping.
  EXPECT_NE(rows[0]->txtName1->text, "[ff0000]系统");
  // The same row is filled again with other data. The payload has no role name, so for channel 3
  // the text comes from the team model.
  rows[0]->Create(ChatPanel::FriendChatPayload(3, ""));
  EXPECT_EQ(rows[0]->txtName1->text, UITool::EscapeMarkup("[url=x]a[/url]"));
  EXPECT_EQ(rows[0]->txtName2->text, rows[0]->txtName1->text);
  // A plain channel row carries the channel's name; the tip and look follow the new data.
  rows[0]->Create(ChatPanel::FriendChatPayload(1, ""));
  EXPECT_EQ(rows[0]->txtName1->text, ChatDefine::GetChatChannelName(1));
  EXPECT_FALSE(Active(rows[0]->objTip));
  EXPECT_FALSE(Selected(rows[0]));
  // Data of another shape keeps what the row holds.
  rows[0]->Create(Payload("nonsense"));
  // The refused data leaves the row on channel 1, the last valid one it was given.
  EXPECT_EQ(rows[0]->chatType, 1);
  EXPECT_TRUE(log->Contains("ChatChannelBar: row data that is no [channel, role name] pair"));
}

// The chooser lists the private channel's senders (first appearance, oldest first, not the
// player), then every other enabled channel in model order (1, 3, 2), the team channel only
// in a team.
TEST_F(ChatPanelTest, TheChannelChooserListsNoTeamRowWithoutATeam) {
  // The senders in order are B, the player, A and B again. Leaving out the player and the repeat
  // gives B, A, the reverse of the newest-first order the window uses for its partners.
  Private("B", "Me");
  Private("Me", "B");
  Private("A", "Me");
  Private("B", "Me");
  struct Case {
    int32_t teamId;
    int32_t state;
    Rows rows;
  };
  // In these cases a state leaves out the channel of its own number. State 1 in a team gives 3 and
  // 2; state 2 puts the senders in place of channel 2 and goes on with 1 and 3; state 3 gives 1
  // and 2. Team id -1 takes channel 3 out.
  const Case cases[] = {
      {-1, 1, {{2, ""}}},
      {5, 1, {{3, ""}, {2, ""}}},
      {-1, 2, {{2, "B"}, {2, "A"}, {1, ""}}},
      {5, 2, {{2, "B"}, {2, "A"}, {1, ""}, {3, ""}}},
      {5, 3, {{1, ""}, {2, ""}}},
  };
  for (const Case& c : cases) {
    team().junTuanInfoVo->id = c.teamId;
    EXPECT_EQ(ChatChannelChoosePanel::Rows(c.state), c.rows) << "team " << c.teamId << ", state " << c.state;
  }
  // The last case left the team id at 5, so state 1 would list 3 and 2. With channel 3 disabled
  // just 2 is left, which shows that being in a team is not enough.
  chat().GetChannel(3)->enable = false;
  EXPECT_EQ(ChatChannelChoosePanel::Rows(1), (Rows{{2, ""}}));
}

TEST_F(ChatPanelTest, TheChooserSlidesInWithItsRowsAndOutOnClose) {
  // Without a team, state 1 has one row, the private channel, so the wait for row 0 below covers
  // the whole list.
  team().junTuanInfoVo->id = -1;
  Engine::GameObject* go =
      Prefab::Build::Tree("ChatChannelChoosePanel", ChatChannelChoosePanel::Describe(), ui->center.Get());
  ASSERT_NE(go, nullptr);
  // Gives the new object a first frame before Create is called on it.
  RunFrames(1);
  auto* chooser = go->GetComponent<ChatChannelChoosePanel>();
  ASSERT_NE(chooser, nullptr);
  chooser->Create(1);
  EXPECT_TRUE(chooser->open);
  EXPECT_EQ(chooser->nowState, 1);
  ChatChannelBar* row = nullptr;
  // The row is assigned inside the condition because it is loaded over later frames; the cast
  // gives null until then and the wait goes on.
  ASSERT_TRUE(RunUntil([&] { return (row = dynamic_cast<ChatChannelBar*>(chooser->scroller->GetBar(0))) != nullptr; }));
  EXPECT_EQ(chooser->scroller->datas.size(), 1u);
  EXPECT_EQ(row->chatType, 2);
  EXPECT_EQ(row->txtName1->text, ChatDefine::GetChatChannelName(2));
  RunUntilTweensEnd();
  EXPECT_EQ(go->transform()->Find("slide")->localPosition().x, 0);

  EventCenter::instance().CallEvent(GameEventTypeDefine::ChatChannelClose);
  // The flag drops at once, while the slide itself still has to run; its end position, -200, is
  // checked after the tweens.
  EXPECT_FALSE(chooser->open);
  // Scripts find the close handler under the chooser's own name, beside the base panel's Hide.
  EXPECT_EQ(HotFix::Registry::Instance().Find("ChatChannelChoosePanel.Hide").size(), 1u);
  RunUntilTweensEnd();
  EXPECT_EQ(go->transform()->Find("slide")->localPosition().x, -200);
  // Counted after the close but before the destruction: a closed chooser still listens, and it is
  // the destruction that takes its one listener away.
  const size_t listening = EventCenter::instance().ListenerCount(GameEventTypeDefine::ChatChannelClose);
  Engine::Object::Destroy(go);
  RunFrames(1);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::ChatChannelClose), listening - 1);
}

// Recorded from the window's own output, so it only detects change: the world tab chosen, the
// hide button shown, the partner list hidden, the chat view with no messages.
TEST_F(ChatPanelTest, TheWindowAsItOpens) {
  ASSERT_NE(OpenWindow(), nullptr);
  // A dump taken during a tween would hold positions that depend on the frame, so the window has
  // to come to rest first.
  RunUntilTweensEnd();
  ExpectDump(window, "ChatPanel-world-tab.txt");
}

// Recorded from the window's own output, so it only detects change: on the world tab another
// player's line on the left and the player's own on the right (pinned by hand below). The rows and
// the chat view are other screens' templates: a change there changes this file too.
TEST_F(ChatPanelTest, TheWindowWithAnOwnAndAnotherPlayersMessage) {
  // Emptied so that the size of 2 awaited below can come from these two messages alone.
  chat().GetChannel(1)->list.clear();
  Respond(Pushed(1, "Bob", "hello"));
  Respond(Pushed(1, "Me", "hi Bob"));
  // Both messages are in the model before the window opens, so the list is built with two rows
  // from the start.
  ASSERT_TRUE(RunUntil([&] { return chat().GetChannel(1)->list.size() == 2; }));
  ChatPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  EndlessScrollView* list = panel->chatComponent->myScroller.Get();
  ASSERT_TRUE(RunUntil([&] { return list->GetBar(0) && list->GetBar(1); }));
  RunUntilTweensEnd();
  RunFrames(2);
  // Messages run oldest first, so Bob's line, sent first, is row 0; the partner list runs the
  // other way round.
  auto* other = dynamic_cast<ChatBar*>(list->GetBar(0));
  auto* own = dynamic_cast<ChatBar*>(list->GetBar(1));
  ASSERT_NE(other, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(other->chatVo->roleName, "Bob");
  EXPECT_TRUE(other->groupHe->gameObject()->activeSelf());
  EXPECT_FALSE(other->groupMe->gameObject()->activeSelf());
  EXPECT_EQ(own->chatVo->roleName, "Me");
  EXPECT_TRUE(own->groupMe->gameObject()->activeSelf());
  EXPECT_FALSE(own->groupHe->gameObject()->activeSelf());
  // One-line messages take the shortest row, 120 high, one under the other.
  ASSERT_EQ(list->datas.size(), 2u);
  for (const auto& record : list->datas) {
    EXPECT_EQ(record->path, "UI/ChatPanel/ChatBar");
    EXPECT_EQ(record->height(), 120);
  }
  // Positions are the middle of a row, measured downwards from the top. With rows 120 high the
  // first lies at -120 / 2 = -60 and the second at -120 - 60 = -180.
  EXPECT_EQ(other->transform()->localPosition().y, -60);
  EXPECT_EQ(own->transform()->localPosition().y, -180);
  ExpectDump(window, "ChatPanel-two-messages.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
