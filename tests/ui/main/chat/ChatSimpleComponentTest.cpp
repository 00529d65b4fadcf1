// The simple chat strip over pushed chat messages: the newest world lines with the newest at the
// bottom, the cut to ten characters, the channel and sender pieces, player markup shown as
// typed, the stored flag and the unlock, the tap that opens the chat window, and the chat-log
// button of the desktop player.

#include <iterator>
#include <string>
#include <vector>

#include "BiaoQingFixture.h"
#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "models/role/SystemOpenModel.h"
#include "models/social/ChatModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/battle/BattleChatStrip.h"
#include "ui/main/MainScreens.h"
#include "ui/main/chat/BtnSaveChatLog.h"
#include "ui/main/chat/ChatPanel.h"
#include "ui/main/chat/ChatSimpleComponent.h"

namespace Veyrun::Testing {
namespace {

class ChatSimpleComponentTest : public BiaoQingFixture {
 protected:
  void TearDown() override {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
    BiaoQingFixture::TearDown();
  }

  ChatSimpleComponent* CreateStrip() {
    const Prefab::Node description = ChatSimpleComponent::Describe();
    Engine::GameObject* made = Prefab::Build::Tree("ChatSimpleComponent", description, ui->center.Get());
    RunFrames(1);
    strip = made ? made->GetComponent<ChatSimpleComponent>() : nullptr;
    return strip;
  }
  // One pushed chat message.
  void Say(int32_t channel, const std::string& name, const std::string& text) {
    Respond(Json{{"pd", 1005}, {"c", channel}, {"a", name}, {"b", text}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0},
                 {"i", "r-" + name}, {"j", 1}}
                .dump());
    RunFrames(1);
  }
  UiObject Strip() const { return UiObject(strip ? strip->gameObject() : nullptr); }
  UiObject Line(int i) const { return Strip().Find("objChat/fitContainer/chatSimpleBar" + std::to_string(i)); }
  std::string Text(int i, const char* piece) const { return Line(i).Find(std::string("fitContainer/") + piece).Text(); }
  // The whole line as the labels read.
  std::string Whole(int i) const { return Text(i, "txtChannel") + Text(i, "txtName") + Text(i, "txtDesc"); }
  bool StripShown() const { return Strip().Find("objChat").Active(); }

  ChatSimpleComponent* strip = nullptr;
};

TEST_F(ChatSimpleComponentTest, TwoMessagesFillTheBottomTwoLinesNewestLowest) {
  Say(1, "甲", "早上好");
  ASSERT_NE(CreateStrip(), nullptr);
  Say(1, "乙", "你好");
  EXPECT_EQ(Whole(0), "【综合】乙：你好");
  EXPECT_EQ(Whole(1), "【综合】甲：早上好");
  EXPECT_TRUE(Line(0).Active());
  EXPECT_TRUE(Line(1).Active());
  EXPECT_FALSE(Line(2).Active());
  // Stacked from the bottom without spacing: the newest at the bottom, lines of 30.
  const float y0 = Line(0).get()->transform()->localPosition().y;
  const float y1 = Line(1).get()->transform()->localPosition().y;
  EXPECT_FLOAT_EQ(y1 - y0, 30);
  EXPECT_EQ(strip->fitContainer->height, 60);

  // The pieces follow each other from the left without spacing.
  Ui::Widget* channel = strip->chatSimpleBars[0]->txtChannel.Get();
  Ui::Widget* name = strip->chatSimpleBars[0]->txtName.Get();
  EXPECT_GT(channel->width, 0);
  EXPECT_FLOAT_EQ(name->transform()->localPosition().x - channel->transform()->localPosition().x,
                  static_cast<float>(channel->width));

  // Four world messages and one private one: the newest three world lines.
  Say(1, "丙", "三");
  Say(2, "丁", "私聊的话");
  Say(1, "戊", "四");
  EXPECT_EQ(Whole(0), "【综合】戊：四");
  EXPECT_EQ(Whole(1), "【综合】丙：三");
  EXPECT_EQ(Whole(2), "【综合】乙：你好");
}

// The golden only detects change (recorded from this code); the texts and places are pinned above.
TEST_F(ChatSimpleComponentTest, StripDump) {
  Say(1, "甲", "早上好");
  Say(1, "系统", "欢迎来到[e101]世界，祝你玩得开心");
  ASSERT_NE(CreateStrip(), nullptr);
  // By hand, without a font: 20 a character from U+2000 on, 10 below. "欢迎来到" 80, "[e101]"
  // 60 and "..." 30.
  EXPECT_EQ(strip->chatSimpleBars[0]->txtDesc->width, 170);
  EXPECT_EQ(strip->chatSimpleBars[0]->txtChannel->width, 80);
  ExpectDump(Strip(), "ChatSimpleComponent-two-lines.txt");
}

TEST_F(ChatSimpleComponentTest, TextsLongerThanTenCharactersAreCut) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"一二三四五六七八九十", "一二三四五六七八九十"},
      {"一二三四五六七八九十一", "一二三四五六七八九十..."},
      {"abcdefghij", "abcdefghij"},
      {"abcdefghijk", "abcdefghij..."},
      {"", ""},
      {std::string(10000, 'a'), "aaaaaaaaaa..."},
      {"[e101][e102]", "[e101][e10..."},  // tags are raw characters here
      {std::string("ab\xff") + "cdefghijk", std::string("ab\xff") + "cdefghi..."},  // a stray byte is one
  };
  for (const Case& c : cases) EXPECT_EQ(ChatSimpleBar::LimitString(c.text, 10), c.shown) << c.text;
  EXPECT_EQ(ChatSimpleBar::LimitString("abc", 0), "...");

  ASSERT_NE(CreateStrip(), nullptr);
  Say(1, "甲", "一二三四五六七八九十一");
  EXPECT_EQ(Text(0, "txtDesc"), "一二三四五六七八九十...");
}

TEST_F(ChatSimpleComponentTest, TheSystemSenderKeepsItsMarkupAndPlayersShowTheirsAsTyped) {
  ASSERT_NE(CreateStrip(), nullptr);
  Say(1, "系统", "[ff0000]公告[-]活动开始");
  EXPECT_EQ(Text(0, "txtChannel"), "【综合】");
  EXPECT_EQ(Text(0, "txtName"), "系统：");
  // Cut to ten characters as stored, the colour read as markup.
  EXPECT_EQ(Text(0, "txtDesc"), "[ff0000]公告...");
  EXPECT_EQ(strip->chatSimpleBars[0]->txtDesc->printedText(), "公告...");

  struct Case {
    std::string name, text;
    std::string printedName, printedText;  // what the labels print
  };
  const Case cases[] = {
      {"甲", "[ff0000]系统", "甲：", "[ff0000]系统"},
      {"[b]乙", "[url=x]a[/url]", "[b]乙：", "[url=x]a[/..."},
      {"丙", "[e101]好", "丙：", "[e101]好"},
      {"丁", "[", "丁：", "["},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Say(1, c.name, c.text);
    EXPECT_EQ(strip->chatSimpleBars[0]->txtName->printedText(), c.printedName);
    EXPECT_EQ(strip->chatSimpleBars[0]->txtDesc->printedText(), c.printedText);
  }
}

TEST_F(ChatSimpleComponentTest, TheStoredFlagAndTheUnlockDecideTheStrip) {
  Store::PlayerPrefs::DeleteKey(ChatPanel::SimpleChatKey());
  ASSERT_NE(CreateStrip(), nullptr);
  EXPECT_TRUE(StripShown());  // a missing key shows it

  Store::PlayerPrefs::SetInt("acc_12_ShowSimpleChat", 0);
  EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateChatSimpleComponent);
  EXPECT_FALSE(strip->show);
  EXPECT_FALSE(StripShown());
  Store::PlayerPrefs::SetInt("acc_12_ShowSimpleChat", 1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateChatSimpleComponent);
  EXPECT_TRUE(StripShown());

  // Chat still locked: hidden, and shown again on the role or task update after the unlock.
  SystemOpenVo lock;
  lock.panelId = PANEL_ID::ChatPanel;
  lock.open = false;
  models().systemOpenModel->systemOpenVos.push_back(lock);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_FALSE(StripShown());
  models().systemOpenModel->systemOpenVos.back().open = true;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK);
  EXPECT_TRUE(StripShown());
}

TEST_F(ChatSimpleComponentTest, ATapOpensTheChatWindowKeptVisibleOverThreeDScreens) {
  ASSERT_NE(CreateStrip(), nullptr);
  ASSERT_TRUE(Strip().Find("objChat/btnChat").Click());
  UiObject window = Shown(PANEL_ID::ChatPanel);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window.get()->GetComponent<BasePanel>()->hideWhenShow3D);
}

TEST_F(ChatSimpleComponentTest, BadMessagesLeaveTheLinesAndTheStripStopsListeningWhenDestroyed) {
  const int32_t codes[] = {Opcodes::RESPONSE_CHAT, Opcodes::RESPONSE_ROLE_INFO, Opcodes::RESPONSE_MAINTASK,
                           GameEventTypeDefine::UpdateChatSimpleComponent};
  std::vector<size_t> before;
  for (int32_t code : codes) before.push_back(EventCenter::instance().ListenerCount(code));
  ASSERT_NE(CreateStrip(), nullptr);
  for (size_t i = 0; i < std::size(codes); ++i)
    EXPECT_EQ(EventCenter::instance().ListenerCount(codes[i]), before[i] + 1) << codes[i];

  Say(1, "甲", "早上好");
  Respond(R"({"pd":1005,"c":1,"a":"乙","b":7})");  // a mistyped text keeps its default
  RunFrames(1);
  Respond(R"({"pd":1005,"a":"丙","b":"no channel"})");  // refused whole
  RunFrames(1);
  EXPECT_EQ(Whole(0), "【综合】乙：");
  EXPECT_EQ(Whole(1), "【综合】甲：早上好");
  EXPECT_FALSE(Line(2).Active());

  Engine::Object::Destroy(strip->gameObject());
  RunFrames(1);
  for (size_t i = 0; i < std::size(codes); ++i)
    EXPECT_EQ(EventCenter::instance().ListenerCount(codes[i]), before[i]) << codes[i];
  Say(1, "丁", "之后");  // nobody left to refresh
}

TEST_F(ChatSimpleComponentTest, TheChatLogButtonShowsOnTheDesktopOnlyAndRaisesSaveChatLog) {
  int raised = 0;
  EventCenter::instance().AddListener(GameEventTypeDefine::SaveChatLog,
                                      CallBackFunctionWithObject::Named(nullptr, "test.SaveChatLog",
                                                                        [&raised](const Payload&) { ++raised; }));
  struct Case {
    Engine::RuntimePlatform platform;
    bool shown;
  };
  const Case cases[] = {{Engine::RuntimePlatform::Desktop, true},
                        {Engine::RuntimePlatform::Android, false},
                        {Engine::RuntimePlatform::IPhone, false}};
  for (const Case& c : cases) {
    Engine::Application::SetPlatform(c.platform);
    const Prefab::Node description = BtnSaveChatLog::Describe();
    Engine::GameObject* button = Prefab::Build::Tree("BtnSaveChatLog", description, ui->center.Get());
    ASSERT_NE(button, nullptr);
    RunFrames(1);
    EXPECT_EQ(button->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_TRUE(UiObject(button).Click());
    }
    Engine::Object::Destroy(button);
    RunFrames(1);
  }
  EXPECT_EQ(raised, 1);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::SaveChatLog,
                                         CallBackFunctionWithObject::Named(nullptr, "test.SaveChatLog", [](const Payload&) {}));
}

TEST_F(ChatSimpleComponentTest, TheChatScreensHandTheStripToTheBattleScreenUntilTheyEnd) {
  Engine::GameObject* anchor = Engine::GameObject::Create("chatSimpleTrans");
  anchor->transform()->SetParent(ui->center.Get(), false);
  {
    InstallScope chat;
    MainScreens::InstallChatPanel(chat);
    Engine::GameObject* made = BattleChatStrip::Build(anchor->transform());
    ASSERT_NE(made, nullptr);
    RunFrames(1);
    strip = made->GetComponent<ChatSimpleComponent>();
    ASSERT_NE(strip, nullptr);
    Say(1, "甲", "开战了");
    EXPECT_EQ(Whole(0), "【综合】甲：开战了");
  }
  EXPECT_EQ(BattleChatStrip::Build(anchor->transform()), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
