// The chat view over a test window: the chat model of this login, the four row templates at
// their heights, the logic-server stand-in for sends, and the measuring layout replaced through
// its hot-fix slots by a fixed table of heights (so these tests pin the view, not the layout).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "models/services/IChatScreenState.h"
#include "models/social/BiaoQingModel.h"
#include "models/social/ChatModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/chat/BiaoQingPanel.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatDescSorter.h"

namespace Veyrun::Testing {
namespace {

// Packet number that Sent() looks for; whatever else the logic server receives is left out of its
// result.
constexpr int32_t kChatPacket = 28;
constexpr const char* kOwnName = "Me";

// A chat message of response 1005.
std::string Message(int32_t channel, const std::string& sender, const std::string& text) {
  // Field "c" is the channel, "a" the sender, "b" the text and "j" the level. The bad-fields test
  // breaks "b" and "j" on purpose, so keep these keys in step with what ChatModel::Update reads.
  Json j = {{"pd", 1005}, {"c", channel}, {"a", sender},  {"b", text},          {"d", 0}, {"e", 1},
            {"f", 0},     {"g", 3},       {"h", nullptr}, {"i", "r-" + sender}, {"j", 20}};
  return j.dump();
}

// A message row that counts the rows shown.
class CountedRow : public EndlessScrollBar {
 public:
  // One counter shared by the rows of all four templates. SetUp zeroes it, and the burst test
  // zeroes it again once the window is open, so that rows built on opening do not count.
  static inline int creates = 0;
  void Create(const Payload& data) override {
    EndlessScrollBar::Create(data);
    ++creates;
  }
};

// Fixture that owns what the view reaches through globals: the tables, the model scope and the
// screen state scope. Tests feed messages either straight into the model with chat().Update,
// before a window opens, or as server responses through Respond, and then read the view's members
// directly.
class ChatComponentTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // Claimed under a scope of its own, so that a test can end it and let the real main layer
    // install take the place.
    screenState = InstallScope::Claim("ChatComponentTest", "chat-view");
    ChatComponent::InstallScreenState(screenState);
    main->loginName = "ann";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    main->platId = 0;
    // The own name is set both in the data pool and in the role model. A message whose sender
    // equals it is the player's own, which changes scrolling, unread counting and the choice of
    // private partner.
    DataPool::instance->roleName = kOwnName;
    models().roleVo->roleName = kOwnName;
    tables = std::make_unique<StaticDataPool>();
    // The single filtered word. With it "a & b c" is sent as "a*c" on platform 1 and as "abc" on
    // platform 0.
    tables->pbzList = {"b"};
    StaticDataPool::instance = tables.get();
    // This is static in the view, so a count left by an earlier test would leak into the next one
    // without the reset.
    ChatComponent::lastReadPrivateMsg = 0;
    CountedRow::creates = 0;
    FakeLayout();
    AddPublicPanels();
    // Each path gets a prefab of its real height with CountedRow as the row script. Real heights
    // matter because the scrolling tests compute offsets from them.
    for (int i = 0; i < 4; ++i) {
      using namespace Prefab;
      AddPrefab(ChatComponent::kRowPaths[i], Node("ChatBar" + std::to_string(i))
                                                 .Add(Widget().Size(680, ChatComponent::kRowHeights[i]))
                                                 .Add(Script<CountedRow>()));
    }
    {
      using namespace Prefab;
      AddScreen(PANEL_ID::ChatPanel, Node("ChatPanel")
                                         .Add(Panel(0))
                                         .Add(Script<BasePanel>([](BasePanel& p) {
                                           p.intPanelId = PANEL_ID::ChatPanel;
                                           p.useDestroyTween = false;
                                         }))
                                         .Children({ChatComponent::Describe()}));
    }
    AddScreen(PANEL_ID::BiaoQingPanel,
              ScreenBuilder<BiaoQingPanel>(
                  {.name = "BiaoQingPanel", .intPanelId = PANEL_ID::BiaoQingPanel, .useDestroyTween = false}));
    StartAssets();
    CreateManager();
    RunFrames(1);
  }

  void TearDown() override {
    // The slots are held by a process-wide registry and the fakes capture this fixture, so they
    // must be emptied before it goes, or the next measurement would call into a dead object.
    HotFix::Registry::Instance().ClearAll();
    server.reset();
    ScreenTest::TearDown();
    // The global is a raw pointer into tables, so it is cleared before the tables are freed. The
    // two scopes then end in the reverse order of SetUp.
    StaticDataPool::instance = nullptr;
    tables.reset();
    screenState.End();
    modelLayer.End();
  }

  // Heights by message text (20, one line, for any other); "[lock]" is a locked emoji tag.
  void FakeLayout() {
    // The three fakes work as a sequence: this one remembers the text, and GetSize and Except
    // answer for whichever text came last. The counter shows how many texts were laid out, which
    // the rebuild tests rely on.
    HotFix::MethodSlot<&ChatDescSorter::AddLabels>{}.Fill([this](ChatDescSorter*, const ChatVo& vo) {
      measuredText = vo.msg;
      ++measured;
    });
    HotFix::MethodSlot<&ChatDescSorter::GetSize>{}.Fill([this](ChatDescSorter*) {
      auto it = heights.find(measuredText);
      return Engine::Vector2{100, it == heights.end() ? 20.0f : it->second};
    });
    // Erases six bytes, the length of "[lock]", until no tag is left: "hi[lock]" finds it at 2 and
    // becomes "hi", and "[lock][lock]" becomes empty.
    HotFix::MethodSlot<&ChatDescSorter::Except>{}.Fill([this](ChatDescSorter*, const std::vector<int32_t>&) {
      std::string text = measuredText;
      for (size_t at; (at = text.find("[lock]")) != std::string::npos;) text.erase(at, 6);
      return text;
    });
  }

  ModelSet& models() { return *DataPool::instance->models; }
  ChatModel& chat() { return *models().chatModel; }

  // Returns null when the panel does not open or holds no ChatComponent, so callers assert on it.
  // The result of the wait is not checked: a list that fails to settle still comes back as a view,
  // and the test's own expectations have to catch it.
  ChatComponent* OpenWindow() {
    window = Open(PANEL_ID::ChatPanel);
    if (!window) return nullptr;
    ChatComponent* view = window.get()->GetComponentInChildren<ChatComponent>();
    if (view) RunUntil([&] { return Settled(*view); });
    RunFrames(2);  // the list's move to its end waits a frame for the rows
    return view;
  }

  // The window closed and its objects destroyed at the end of the frame.
  bool CloseWindow() {
    ui->Destroy(PANEL_ID::ChatPanel);
    // The wait ends when the panel is no longer registered. Callers assert on the result, because
    // a window left open would disturb the next turn of their loops.
    const bool gone = RunUntil([&] { return ui->GetPanelById(PANEL_ID::ChatPanel) == nullptr; });
    RunFrames(2);
    return gone;
  }

  // True once each record has its row object. An empty list counts as settled, a missing scroller
  // does not. Since a list is also settled before a new message reaches it, waits pair this with a
  // condition on the message itself.
  static bool Settled(ChatComponent& view) {
    EndlessScrollView* list = view.myScroller.Get();
    if (!list) return false;
    for (const auto& record : list->datas)
      if (!record->barObj) return false;
    return true;
  }

  std::vector<std::string> RowPaths(ChatComponent& view) {
    std::vector<std::string> out;
    for (const auto& record : view.myScroller.Get()->datas) out.push_back(record->path);
    return out;
  }

  // Must run before Sent(), which dereferences the server without a check. Tests that do not send
  // leave it null.
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>();
    LinkTo(*server);
  }
  std::vector<Json> Sent() const {
    std::vector<Json> out;
    for (const std::string& text : server->Received()) {
      // Parsing without exceptions turns a broken text into a discarded value, which is not an
      // object and is skipped. A packet without "pktId" reads as -100 and so does not match
      // either.
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -100) == kChatPacket) out.push_back(j);
    }
    return out;
  }

  // The y value is 0 with the first row at the top and becomes more negative further down the
  // list.
  Engine::Vector2 ClipOffset(ChatComponent& view) { return view.myScroller.Get()->panel.Get()->clipOffset(); }

  // Owned here while StaticDataPool::instance points at it.
  std::unique_ptr<StaticDataPool> tables;
  std::unique_ptr<ScriptedLogicServer> server;
  InstallScope modelLayer;
  InstallScope screenState;
  UiObject window;
  // Height the fake layout reports for a text, keyed by the whole text; a text not listed is 20
  // high and gets the lowest template.
  std::map<std::string, float> heights;
  std::string measuredText;
  int measured = 0;
};

// ---------------------------------------------------------------------------------------------
// Sending

TEST_F(ChatComponentTest, SendChecksRunInOrderWithTheirTips) {
  // A case with a tip expects the line to be refused and kept in the input; a case without one
  // expects a packet carrying the text in sent.
  struct Case {
    const char* name;
    int32_t platId;
    int32_t channel;
    std::string role;
    std::string input;
    std::string tip;   // empty: sent
    std::string sent;  // the msg sent
  };
  // One value on each side of the limit: 160 still passes and 160.5 does not.
  heights["long"] = 160.5f;
  heights["edge"] = 160.0f;
  // The order of the checks shows in which tip wins. Empty input and "¤$" contain no allowed
  // character and get the symbol tip. Three spaces pass that check but nothing remains of them, so
  // they get the empty tip, as do two locked tags. One allowed character is enough to pass, and
  // "¤x" is then sent whole.
  const Case cases[] = {
      {"empty input", 1, 1, "", "", "聊天内容不能输入特殊符号。", ""},
      {"only symbols", 1, 1, "", "¤$", "聊天内容不能输入特殊符号。", ""},
      {"spaces only", 1, 1, "", "   ", "聊天内容不能为空。", ""},
      {"only locked tags", 1, 1, "", "[lock][lock]", "聊天内容不能为空。", ""},
      {"locked tag dropped", 1, 1, "", "hi[lock]", "", "hi"},
      {"platform 0 filters nothing", 0, 1, "", "a & b c", "", "abc"},
      {"platform 1 filters", 1, 1, "", "a & b c", "", "a*c"},
      {"too high", 1, 1, "", "long", "内容过长。", ""},
      {"exactly 160 is sent", 1, 1, "", "edge", "", "edge"},
      {"recruiting channel", 1, 4, "", "hello", "请前往冒险小队系统发送邀请", ""},
      {"private without partner", 1, 2, "", "hello", "没有设置私聊对象。", ""},
      {"private with partner", 1, 2, "Bob", "你好", "", "你好"},
      {"one allowed character passes", 1, 1, "", "¤x", "", "¤x"},
  };
  Connect();
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  // Carried across the cases, because the wait below looks for growth over everything sent so far
  // in this test.
  size_t sentBefore = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main->platId = c.platId;
    view->nowChatType = c.channel;
    view->chatRole = c.role;
    const size_t tipsBefore = Tips().size();
    // A refused case leaves its text in the field, so it is emptied before the next input is
    // typed.
    view->txtMsg.Get()->Set("");
    ASSERT_TRUE(window.Find("ChatComponent/chatInputGroup/txtMsg").Type(c.input));
    EXPECT_EQ(chat().chatMsg, c.input);  // the unsent line lives in the model
    ASSERT_TRUE(window.Find("ChatComponent/chatInputGroup/btnSend").Click());
    if (!c.tip.empty()) {
      ASSERT_TRUE(RunUntil([&] { return Tips().size() > tipsBefore; }));
      EXPECT_EQ(Tips().back(), c.tip);
      EXPECT_EQ(view->txtMsg.Get()->value(), c.input);  // left as typed
      continue;
    }
    ASSERT_TRUE(EntryTest::RunUntil([&] { return Sent().size() > sentBefore; }));
    const Json packet = Sent().back();
    sentBefore = Sent().size();
    EXPECT_EQ(packet["msg"], c.sent);
    EXPECT_EQ(packet["chanel"], c.channel);
    // The partner's name travels on channel 2 alone; other channels send an empty name.
    EXPECT_EQ(packet["targetRoleName"], c.channel == 2 ? c.role : "");
    EXPECT_EQ(view->txtMsg.Get()->value(), "");
    EXPECT_EQ(chat().chatMsg, "");
    EXPECT_EQ(Tips().size(), tipsBefore);
  }
}

// With the real layout (no font record: every character 24 wide in lines 360 wide, so a piece of
// 14 characters and one more character make a line): the input sends 85 characters (6 lines,
// 144 high) and refuses 86 (a seventh line: 168 > 160). A received line is shown cut where a
// sendable one ends, before the piece that would make the seventh line, logged once.
TEST_F(ChatComponentTest, AReceivedLineHigherThanASendableOneIsShownCutWhereTheInputStops) {
  // Drops the fixture's fake heights so that the real layout measures the texts here. From this
  // point measured and heights have no effect.
  HotFix::Registry::Instance().ClearAll();
  Connect();
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  for (size_t length : {85, 86}) {
    SCOPED_TRACE(length);
    const size_t tipsBefore = Tips().size();
    const size_t sentBefore = Sent().size();
    ASSERT_TRUE(window.Find("ChatComponent/chatInputGroup/txtMsg").Type(std::string(length, 'a')));
    ASSERT_TRUE(window.Find("ChatComponent/chatInputGroup/btnSend").Click());
    if (length == 86) {
      ASSERT_TRUE(RunUntil([&] { return Tips().size() > tipsBefore; }));
      EXPECT_EQ(Tips().back(), "内容过长。");
    } else {
      EXPECT_TRUE(EntryTest::RunUntil([&] { return Sent().size() > sentBefore; }));
    }
  }
  // Part of the log line written when a received text is cut; it is counted below to prove one
  // line per cut message.
  const std::string cut = "lays out higher than a player may send";
  struct Case {
    size_t length;
    int64_t shown;
  };
  // A shown value of -1 means uncut. 85 characters are six pieces of 14 and one more, which still
  // fits beside the sixth piece (15 x 24 = 360). With 86 the last piece has two characters, 16 x
  // 24 = 384 does not fit, and the seventh line is dropped: 6 x 14 = 84 bytes are shown. A
  // megabyte ends at the same 84.
  for (const Case& c : {Case{85, -1}, Case{86, 84}, Case{1 << 20, 84}}) {
    SCOPED_TRACE(c.length);
    Respond(Message(1, "p", std::string(c.length, 'a')));
    ASSERT_TRUE(RunUntil([&] { return view->items && view->items->back()->msg.size() == c.length && Settled(*view); }));
    EXPECT_EQ(view->items->back()->shownBytes, c.shown);
    EXPECT_EQ(view->items->back()->barType, 4) << "144 high";
  }
  // One line for the 86 character text and one for the long one; 85 is not cut and logs nothing.
  EXPECT_EQ(log->Count(cut), 2u);
  // Later rebuilds show the cut lines again without measuring or logging them again.
  for (int i = 0; i < 3; ++i) Respond(Message(1, "q", "x"));
  RunFrames(3);
  EXPECT_EQ(log->Count(cut), 2u);
}

TEST_F(ChatComponentTest, ThePrivatePartnerIsTheNewestSenderNotThePlayer) {
  // Put into the model before the window exists, so the partner has to come from the stored list.
  // The newest sender is the player, who is passed over in favour of Cat.
  for (const char* sender : {"Bob", "Cat", kOwnName}) chat().Update(Json::parse(Message(2, sender, "x")));
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  view->ChannelChange(2, "");
  EXPECT_EQ(view->chatRole, "Cat");
  view->ChannelChange(1, "");
  EXPECT_EQ(view->chatRole, "Cat");  // kept on the other channels
  // The friend list's event carries channel and role name as one list, and the name given replaces
  // the partner derived from the messages.
  view->FriendChat(Payload::Of(std::vector<Payload>{Payload(2), Payload("Bob")}));
  EXPECT_EQ(view->chatRole, "Bob");
  // The key is the login name, the server id and "channelInfo" joined without separators, so the
  // chosen channel is stored per account and server.
  EXPECT_EQ(localStorage::getItem("ann12channelInfo"), "2");
  // The private list leaves room for the partner list: 420 down to -300 instead of -440.
  const Ui::Panel* clip = view->myScroller.Get()->panel.Get();
  // 420 - (-300) = 720 high, centred at (420 - 300) / 2 = 60. On channel 1 the same sum gives 420
  // + 440 = 860, centred at -10.
  EXPECT_FLOAT_EQ(clip->baseClipRegion().height, 720);
  EXPECT_FLOAT_EQ(view->myScroller.Get()->transform()->localPosition().y, 60);
  view->FriendChat(Payload::Of(std::vector<Payload>{Payload(1), Payload("")}));
  EXPECT_FLOAT_EQ(clip->baseClipRegion().height, 860);
  EXPECT_FLOAT_EQ(view->myScroller.Get()->transform()->localPosition().y, -10);
  // Not a [channel, name] list: logged and ignored.
  view->FriendChat(Payload("2"));
  EXPECT_EQ(view->nowChatType, 1);
  EXPECT_TRUE(log->Contains("ChatComponent.FriendChat: the payload is not [channel, role name]"));
}

TEST_F(ChatComponentTest, TheEmojiButtonOpensThePickerWhoseChoiceAppendsAndTheViewClosesIt) {
  std::function<void(const StaticBiaoQingVo&)> choice;
  // Filling Create hands the test the callback that the view passes to the picker, so choices can
  // be made without any emoji items.
  HotFix::MethodSlot<&BiaoQingPanel::Create>{}.Fill(
      [&](BiaoQingPanel*, std::function<void(const StaticBiaoQingVo&)> c, std::function<void()>) { choice = c; });
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(window.Find("ChatComponent/chatInputGroup/btnBiaoQing").Click());
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(choice); }));
  StaticBiaoQingVo smile;
  smile.chatString = "[smile]";
  // Both choices append to the line, and each must also reach the model's unsent text, not just
  // the input field.
  choice(smile);
  choice(smile);
  EXPECT_EQ(view->txtMsg.Get()->value(), "[smile][smile]");
  EXPECT_EQ(chat().chatMsg, "[smile][smile]");
  ASSERT_TRUE(CloseWindow());
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::BiaoQingPanel), nullptr);  // the view closes the picker
  choice(smile);                                                  // a late choice after the view went does nothing
}

TEST_F(ChatComponentTest, AMessageWithBadFieldsShowsWithDefaultsAndOneThatIsNotAnObjectChangesNothing) {
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  Respond(Message(1, "p", "kept"));
  ASSERT_TRUE(RunUntil([&] { return view->items && view->items->size() == 1 && Settled(*view); }));
  // The text is missing and the level is a string instead of a number. Each falls back to its
  // default, "" and 0, while the sender is still read, so one bad field does not cost the whole
  // row.
  Json bad = Json::parse(Message(1, "q", "x"));
  bad.erase("b");
  bad["j"] = "high";
  Respond(bad.dump());
  ASSERT_TRUE(RunUntil([&] { return view->items->size() == 2 && Settled(*view); }));
  EXPECT_EQ(view->items->back()->roleName, "q");
  EXPECT_EQ(view->items->back()->msg, "");
  EXPECT_EQ(view->items->back()->level, 0);
  // Valid JSON that holds the response number but is an array, so it has no fields to read. The
  // row count must stay at 2.
  Respond("[1005]");
  RunFrames(2);
  EXPECT_EQ(view->items->size(), 2u);
  EXPECT_EQ(view->myScroller.Get()->datas.size(), 2u);
}

TEST_F(ChatComponentTest, TheMainLayerInstallPutsTheViewBehindTheSeam) {
  // The fixture's own claim has to go first, so that what the seam answers below comes from the
  // main layer's install.
  screenState.End();
  EXPECT_EQ(ModelServices::ChatScreenStateSeam::Current(), nullptr);
  InstallScope mainLayer = UiMain::Install();
  ModelServices::ChatScreenStateSeam::Get().SetLastReadPrivateMsg(7);
  EXPECT_EQ(ChatComponent::lastReadPrivateMsg, 7);
  EXPECT_EQ(ModelServices::ChatScreenStateSeam::standIn().lastReadPrivateMsg, 0);
  mainLayer.End();
  EXPECT_EQ(ModelServices::ChatScreenStateSeam::Current(), nullptr);
}

TEST_F(ChatComponentTest, WordFilterReplacesEachWordByItsLengthInStars) {
  // Words are applied in list order and the empty one is skipped. The two-character word gives
  // "**ab**", then "ab" gives six stars, so "*a" finds nothing. Length counts characters, not
  // bytes: the Chinese word is six bytes but becomes two stars.
  EXPECT_EQ(ChatComponent::ReplaceString("坏人ab坏人", {"", "坏人", "ab", "*a"}), "******");
  EXPECT_EQ(ChatComponent::ReplaceString("abc", {"x"}), "abc");
  // Later words see what earlier words left.
  EXPECT_EQ(ChatComponent::ReplaceString("abcd", {"bc", "a**"}), "***d");
}

TEST_F(ChatComponentTest, AnEmojiIsAppendedUnlessTheLineWouldBeTooHigh) {
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  StaticBiaoQingVo smile;
  smile.chatString = "[smile]";
  view->txtMsg.Get()->Set("hi");
  view->AddBiaoQing(smile);
  EXPECT_EQ(view->txtMsg.Get()->value(), "hi[smile]");
  // The height is listed under the line as it would be with the second emoji, since that is what
  // gets measured. 110.5 is refused here although sending accepts up to 160, so the picker has its
  // own, lower limit.
  heights["hi[smile][smile]"] = 110.5f;
  view->AddBiaoQing(smile);
  EXPECT_EQ(view->txtMsg.Get()->value(), "hi[smile]");
  ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips().back(), "内容过长。");
}

// ---------------------------------------------------------------------------------------------
// Rows and scrolling

TEST_F(ChatComponentTest, TheRowTemplateFollowsTheMeasuredHeight) {
  // Each limit belongs to the lower template: up to 25, up to 49 and up to 86, with anything
  // higher in the last one. The cases take the limit and half a unit above it.
  const std::pair<float, const char*> cases[] = {
      {25, "UI/ChatPanel/ChatBar"},     {25.5f, "UI/ChatPanel/ChatBar1"}, {49, "UI/ChatPanel/ChatBar1"},
      {49.5f, "UI/ChatPanel/ChatBar2"}, {86, "UI/ChatPanel/ChatBar2"},    {86.5f, "UI/ChatPanel/ChatBar3"},
  };
  std::vector<std::string> expected{"UI/ChatPanel/ChatBar"};  // the greeting
  // Clear leaves the greeting as the first message, which is why expected starts with a row for
  // it.
  chat().Clear();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string text = "m" + std::to_string(i);
    heights[text] = cases[i].first;
    chat().Update(Json::parse(Message(1, "p", text)));
    expected.push_back(cases[i].second);
  }
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(RowPaths(*view), expected);
  // Index 0 is the greeting and index 1 is "m0", so this is "m1" at 25.5. barType counts from 1:
  // the second template is 2.
  EXPECT_EQ(chat().GetChannel(1)->list[2]->barType, 2);
}

TEST_F(ChatComponentTest, ARebuildMeasuresOnlyNewMessages) {
  // Fifty messages fill a channel, so the next one pushes out the oldest.
  for (int i = 0; i < 50; ++i) chat().Update(Json::parse(Message(1, "p", "m" + std::to_string(i))));
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(measured, 50);
  Respond(Message(1, "q", "new"));
  // The old list is already settled, so the wait must first see the new text measured.
  ASSERT_TRUE(RunUntil([&] { return measured > 50 && Settled(*view); }));
  EXPECT_EQ(measured, 51);
  // One message came and the oldest went, so the list stays at 50 rows although 51 texts were
  // measured.
  EXPECT_EQ(view->myScroller.Get()->datas.size(), 50u);
}

TEST_F(ChatComponentTest, ScrolledBackInAFullListTheViewKeepsItsRowsAndCountsTheNewOne) {
  // One text height for each template with the height of the row it produces: 20 gives 120, 40
  // gives 145, 80 gives 182 and 100 gives 206. The first message gets it, because that is the row
  // the next message drops.
  for (auto [firstHeight, rowHeight] : {std::pair{20.0f, 120}, {40.0f, 145}, {80.0f, 182}, {100.0f, 206}}) {
    SCOPED_TRACE(rowHeight);
    heights["first"] = firstHeight;
    // Empties the list itself rather than calling Clear, whose greeting would take the first place
    // and shift the counts.
    chat().GetChannel(1)->list.clear();
    chat().Update(Json::parse(Message(1, "p", "first")));
    for (int i = 1; i < 50; ++i) chat().Update(Json::parse(Message(1, "p", "m" + std::to_string(i))));
    ChatComponent* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->myScroller.Get()->CheckEnd());  // the first rebuild shows the end
    EXPECT_EQ(view->topHeight, rowHeight);
    // The reader drags back and the list comes to rest there.
    view->myScroller.Get()->MoveToOffsetSync({0, -2000});
    // Called by hand, as the synchronous move stands in for a drag. It is here that the view notes
    // whether the reader rests away from the end, which decides if a new message scrolls or counts
    // as unread.
    view->OnScrollerMoveToEnd();
    ASSERT_TRUE(view->ifScrollUp);
    Respond(Message(1, "q", "new"));
    ASSERT_TRUE(RunUntil([&] { return view->items && view->items->back()->msg == "new" && Settled(*view); }));
    RunFrames(2);
    // The dropped first row shortens the content above the reader, so the offset moves by that
    // row's height to keep the same rows in view: with a row of 145 it goes from -2000 to -1855.
    EXPECT_FLOAT_EQ(ClipOffset(*view).y, -2000.0f + static_cast<float>(rowHeight));
    EXPECT_EQ(view->unreadNum, 1);
    EXPECT_TRUE(window.Find("ChatComponent/groupTip").get()->activeSelf());
    EXPECT_EQ(window.Find("ChatComponent/groupTip/carNum").Text(), "1");
    EXPECT_EQ(view->topHeight, 120);  // the new first row
    // A tap on the badge goes to the end.
    ASSERT_TRUE(window.Find("ChatComponent/groupTip").Click());
    ASSERT_TRUE(RunUntil([&] { return view->myScroller.Get()->CheckEnd(); }));
    EXPECT_EQ(view->unreadNum, 0);
    EXPECT_FALSE(window.Find("ChatComponent/groupTip").get()->activeSelf());
    // The player's own message scrolls to the end and clears the badge.
    view->myScroller.Get()->MoveToOffsetSync({0, -2000});
    view->OnScrollerMoveToEnd();
    Respond(Message(1, kOwnName, "mine"));
    ASSERT_TRUE(RunUntil([&] { return view->items->back()->msg == "mine" && view->myScroller.Get()->CheckEnd(); }));
    EXPECT_EQ(view->unreadNum, 0);
    EXPECT_FALSE(window.Find("ChatComponent/groupTip").get()->activeSelf());
    ASSERT_TRUE(CloseWindow());
  }
}

TEST_F(ChatComponentTest, ScrolledBackTheOffsetStaysBelowFiftyAndRowZeroStaysAtTheTop) {
  struct Case {
    int messages;
    float offset;  // where the reader rests
    float after;   // the offset after one more message from another player
  };
  // 10 rows of 120 are not full: the offset stays. 50 with the top row in view: row 0 again.
  for (const Case& c : {Case{10, -100, -100}, Case{50, 0, 0}}) {
    SCOPED_TRACE(c.messages);
    chat().GetChannel(1)->list.clear();
    for (int i = 0; i < c.messages; ++i) chat().Update(Json::parse(Message(1, "p", "m" + std::to_string(i))));
    ChatComponent* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    view->myScroller.Get()->MoveToOffsetSync({0, c.offset});
    view->OnScrollerMoveToEnd();
    ASSERT_TRUE(view->ifScrollUp);
    Respond(Message(1, "q", "new"));
    ASSERT_TRUE(RunUntil([&] { return view->items->back()->msg == "new" && Settled(*view); }));
    RunFrames(2);
    // Ten rows drop nothing, so -100 stays. In the full list a row of 120 is dropped, but adding
    // 120 to an offset of 0 would pass the top, so it remains 0.
    EXPECT_FLOAT_EQ(ClipOffset(*view).y, c.after);
    EXPECT_EQ(view->unreadNum, 1);
    ASSERT_TRUE(CloseWindow());
  }
}

// Messages that arrive in one frame cost one rebuild at its end, yet each moves the list and the
// badge as its own rebuild would: a burst ends where the same messages one a frame end.
TEST_F(ChatComponentTest, ABurstBuildsItsRowsOnceAndEndsWhereOneMessageAFrameEnds) {
  // Each case runs twice from the same start, first with a frame per message and then as a burst,
  // and both runs must end in the same state.
  struct Case {
    const char* name;
    float rest;  // where the reader rests in the full list; 1 for its end
    std::vector<std::string> senders;
  };
  const Case cases[] = {
      {"scrolled back, others talk", -2000, {"q", "r", "s"}},
      {"scrolled back, the player's own line among them", -2000, {"q", kOwnName, "r"}},
      {"at the end", 1, {"q", "r"}},
      {"scrolled back, the list not full", -100, {"q", "r"}},
  };
  // What the reader can notice after the messages, plus the first row's height, on which the next
  // offset correction depends.
  struct Seen {
    float offset;
    int32_t unread;
    bool badge;
    int32_t topHeight;
    bool operator==(const Seen&) const = default;
  };
  // Rows of 145, 120 and 182 first: each message drops the oldest.
  heights["m0"] = 40, heights["m1"] = 20, heights["m2"] = 80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Seen> seen;
    for (bool burst : {false, true}) {
      chat().GetChannel(1)->list.clear();
      // The rest of -100 marks the case with a list that is not full, so it gets 10 messages and
      // none is dropped.
      const int messages = c.rest == -100 ? 10 : 50;
      for (int i = 0; i < messages; ++i) chat().Update(Json::parse(Message(1, "p", "m" + std::to_string(i))));
      ChatComponent* view = OpenWindow();
      ASSERT_NE(view, nullptr);
      EndlessScrollView* list = view->myScroller.Get();
      // Opening already leaves the list at its end, so a rest of 1 needs no move.
      if (c.rest != 1) list->MoveToOffsetSync({0, c.rest});
      view->OnScrollerMoveToEnd();
      CountedRow::creates = 0;
      for (size_t i = 0; i < c.senders.size(); ++i) {
        const std::string message = Message(1, c.senders[i], "new" + std::to_string(i));
        // AddServerData queues the message without running a frame, so the whole burst is waiting
        // when the single frame below runs. Respond lets each message be handled on its own.
        if (burst)
          main->dataPool->AddServerData(message);
        else
          Respond(message);  // a frame each
      }
      if (burst) {
        RunFrames(1);
        EXPECT_EQ(static_cast<size_t>(CountedRow::creates), list->bars.size()) << "each row shown once";
      } else {
        // Guards the comparison itself: with a frame each, the rows are rebuilt more than once, so
        // the equality above really shows the saving.
        EXPECT_GT(static_cast<size_t>(CountedRow::creates), list->bars.size());
      }
      RunFrames(2);
      seen.push_back({ClipOffset(*view).y, view->unreadNum, window.Find("ChatComponent/groupTip").get()->activeSelf(),
                      view->topHeight});
      ASSERT_TRUE(CloseWindow());
    }
    EXPECT_EQ(seen[0], seen[1]);
    if (c.senders.size() == 3 && c.senders[1] != kOwnName) {
      // The texts of 40, 20 and 80 make rows of 145, 120 and 182, so three messages move the
      // offset from -2000 to -1553. Correcting once by the first row alone would give -1855.
      EXPECT_FLOAT_EQ(seen[1].offset, -2000.0f + 145 + 120 + 182) << "each dropped row's height";
      EXPECT_EQ(seen[1].unread, 3);
      EXPECT_TRUE(seen[1].badge);
    }
    // The first message counts as unread, the player's own line then goes to the end and clears
    // it, and the last one arrives with the reader at the end, so it is not counted.
    if (c.senders.size() == 3 && c.senders[1] == kOwnName) {
      EXPECT_EQ(seen[1].unread, 0) << "the player's line went to the end, and the end stays";
      EXPECT_FALSE(seen[1].badge);
    }
  }
}

TEST_F(ChatComponentTest, AWorldMessageWhilePrivateIsShownDoesNotRebuildAndAPrivateOneRaisesTheMarker) {
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  int tips = 0;
  view->onPrivateTip = [&] { ++tips; };
  view->ChannelChange(2, "Bob");
  const int before = measured;
  Respond(Message(1, "p", "world"));
  // Waits on the model, since no row is built for this message and the list would show no change.
  ASSERT_TRUE(RunUntil([&] { return chat().nowChat && chat().nowChat->msg == "world"; }));
  RunFrames(2);
  EXPECT_EQ(measured, before);  // not rebuilt: the world message was never measured
  // -1 means the message has not been measured yet.
  EXPECT_EQ(chat().nowChat->barType, -1);
  EXPECT_EQ(tips, 0);
  view->ChannelChange(1, "");
  Respond(Message(2, "Bob", "private"));
  ASSERT_TRUE(RunUntil([&] { return tips == 1; }));
  // Shown on the private tab, it counts as read.
  view->ChannelChange(2, "");
  // The read mark is the channel's running total, so nothing on the private channel is left
  // unread.
  EXPECT_EQ(ChatComponent::lastReadPrivateMsg, chat().GetChannel(2)->chatSum);
}

// ---------------------------------------------------------------------------------------------
// Stored state

TEST_F(ChatComponentTest, OnCloseThePrivateMessagesAreSavedAndReadBackAndStaleKeysGo) {
  // The key form has no separators: "acc1" on server 12 and "acc11" on server 2 share keys.
  EXPECT_EQ(ChatModel::PrivateChatKey(0), "ann12privateChat0");
  // "acc1" + "12" and "acc11" + "2" both give "acc112privateChat0".
  main->loginName = "acc1";
  const std::string shared = ChatModel::PrivateChatKey(0);
  main->loginName = "acc11";
  main->serverVo = std::make_shared<StaticServerListVo>(StaticServerListVo{});
  // The shared pointer gives const access, but the object was created non-const just above, so
  // writing through the cast is well defined.
  const_cast<StaticServerListVo&>(*main->serverVo).serverId = 2;
  EXPECT_EQ(ChatModel::PrivateChatKey(0), shared);
  // The first login and server must be back before anything is stored, because the keys are built
  // from whoever is logged in at that moment.
  main->loginName = "ann";
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 12;
  main->serverVo = server;

  // An older, longer history.
  for (int n = 0; n < 5; ++n) localStorage::setItem(ChatModel::PrivateChatKey(n), Message(2, "Old", "old"));
  for (const char* sender : {"Bob", kOwnName, "Cat"}) chat().Update(Json::parse(Message(2, sender, sender)));
  ASSERT_NE(OpenWindow(), nullptr);
  ASSERT_TRUE(CloseWindow());
  // Three messages overwrite keys 0 to 2. The older history had five, so keys 3 and 4 must be
  // removed, or reading back would add old lines after the new ones.
  for (int n = 3; n < 5; ++n) EXPECT_FALSE(Store::PlayerPrefs::HasKey(ChatModel::PrivateChatKey(n))) << n;

  // A separate model with empty lists, so what it holds afterwards can have come from storage
  // alone.
  ChatModel fresh;
  fresh.InitPivateChat();
  std::vector<std::string> texts;
  for (const auto& message : fresh.GetChannel(2)->list) texts.push_back(message->roleName + ":" + message->msg);
  EXPECT_EQ(texts, (std::vector<std::string>{"Bob:Bob", "Me:Me", "Cat:Cat"}));
  // The model's replay reached the view's class-wide count through the seam.
  EXPECT_EQ(ChatComponent::lastReadPrivateMsg, 3);
}

TEST_F(ChatComponentTest, AWindowClosedAfterALogoutLeavesTheSavedHistoryAlone) {
  localStorage::setItem(ChatModel::PrivateChatKey(0), Message(2, "Old", "old"));
  ASSERT_NE(OpenWindow(), nullptr);
  // Replaces the models while the window still belongs to the old ones. Closing then must not
  // write, or the stored history could be replaced by messages of another model.
  DataPool::instance->Init();  // the logout's fresh models, before the window goes
  ASSERT_TRUE(CloseWindow());
  EXPECT_EQ(localStorage::getItem(ChatModel::PrivateChatKey(0)), Message(2, "Old", "old"));
  EXPECT_TRUE(log->Contains("the chat model of this window is gone; the private messages are not saved"));
}

TEST_F(ChatComponentTest, TheBlackListIsReadAtStartAndListenersGoWithTheView) {
  localStorage::setItem("blacklistann12", "Eve||12#Zed|");
  ChatComponent* view = OpenWindow();
  ASSERT_NE(view, nullptr);
  // The key is "blacklist" with the login name and server id. The doubled bar makes an empty entry
  // at index 1, which is logged by its stored position and does not stop "12#Zed" from being read.
  EXPECT_EQ(chat().blackList, (std::vector<std::string>{"Eve", "12#Zed"}));
  EXPECT_TRUE(log->Contains("ChatComponent: stored black list entry 1 is empty; skipped"));
  ASSERT_TRUE(CloseWindow());
  // A listener left behind would be called with a destroyed view at the next chat response.
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_CHAT), 0);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::FRIEND_CHAT), 0);
}

// Every entry is written followed by "|": what stands after the last one is no entry, and an
// empty or broken entry is skipped with a log line while the others stay.
TEST_F(ChatComponentTest, StoredBlackListEntriesAreTheTextsEndedByABar) {
  // logged is a part of the expected log line; an empty one means that nothing at all may be
  // logged. Duplicates are kept as stored. The byte 0xff cannot occur in valid UTF-8, so it spoils
  // its own entry while "Eve" and "3#Ann" remain. "Eve|12#Ze" ends in the five bytes "12#Ze" with
  // no bar, so they are reported and dropped.
  struct Case {
    std::string stored;
    std::vector<std::string> entries;
    std::string logged;
  } cases[] = {
      {"", {}, ""},
      {"Eve|12#Zed|", {"Eve", "12#Zed"}, ""},
      {"Eve|12#Zed|12#Zed|", {"Eve", "12#Zed", "12#Zed"}, ""},
      {"|Eve||", {"Eve"}, "entry 0 is empty"},
      {"Eve|12#\xffZed|3#Ann|", {"Eve", "3#Ann"}, "entry 1 is not valid UTF-8"},
      {"Eve|12#Ze", {"Eve"}, "ends in 5 bytes without \"|\""},
      {"Eve", {}, "ends in 3 bytes without \"|\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Lines of an earlier case would break the check for an empty log and could satisfy the search
    // for a message.
    log->Clear();
    EXPECT_EQ(ChatComponent::ReadBlackList(c.stored), c.entries);
    if (c.logged.empty()) {
      EXPECT_TRUE(log->Lines().empty());
    } else {
      EXPECT_TRUE(log->Contains(c.logged));
    }
  }
}

}  // namespace
}  // namespace Veyrun::Testing
