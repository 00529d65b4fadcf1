/*
 * Checks the chat model through the three responses it handles. A 1005 message has to pass the
 * black list and the cross-server rules before it becomes nowChat and enters its channel, a 1058
 * notice is kept and shown in the marquee, and a 1000 login answer replays the private messages
 * saved in local storage. Private messages are also kept as raw JSON, next to a list of chat
 * partners.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "base/LocalStorage.h"
#include "core/StaticServerListVo.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/services/IChatScreenState.h"
#include "models/social/ChatModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

// A chat message of response 1005 with every required key.
std::string Message(int32_t channel, const std::string& sender, const std::string& text, const std::string& extra = "",
                    int32_t msgType = 0) {
  // The extra keys go in last, so a key that is already there is overridden: the h of a private
  // message replaces the null before it. Sender and text are inserted as they are and must already
  // be escaped for JSON.
  return R"({"pd":1005,"c":)" + std::to_string(channel) + R"(,"a":")" + sender + R"(","b":")" + text + R"(","d":)" +
         std::to_string(msgType) + R"(,"e":1,"f":0,"g":3,"h":null,"i":"r-)" + sender + R"(","j":20)" + extra + "}";
}

std::vector<std::string> Senders(const ChatChannelVo& channel) {
  std::vector<std::string> out;
  for (const auto& chat : channel.list) out.push_back(chat->roleName);
  return out;
}

class ChatModelTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    // The login name and the server id 12 together form the storage keys that start with ann12;
    // pool->roleName is the player's own name, which is kept out of the partner list.
    main->loginName = "ann";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    pool->roleName = "Me";
  }
  ChatModel& chat() { return *pool->models->chatModel; }
  // GetChannel gives null for an unknown type, so this is only for the types 1, 2 and 3.
  ChatChannelVo& channel(int32_t type) { return *chat().GetChannel(type); }
  // Goes straight to the models, so the effect is there on return and no frame has to be stepped.
  void Send(const std::string& text) { pool->UpdateModels(text); }
};

TEST_F(ChatModelTest, ANewModelHasItsThreeChannelsInOrder) {
  std::vector<int32_t> types;
  for (const auto& c : chat().channels) {
    types.push_back(c->channelType);
    EXPECT_TRUE(c->kuafu && c->enable);
  }
  // The type is not the position: the second channel has type 3. Code should therefore look a
  // channel up by type.
  EXPECT_EQ(types, (std::vector<int32_t>{1, 3, 2}));
  EXPECT_EQ(ChatModel::GetChannelName(3), "公会");
  EXPECT_EQ(ChatModel::GetChannelName(4), "");
  EXPECT_EQ(chat().GetChannel(4), nullptr);
}

TEST_F(ChatModelTest, TheFiftyFirstMessagePushesOutTheOldestButIsCounted) {
  // Sends p0 to p50. The list holds 50, so p0 falls out and p1 is in front, while chatSum counts
  // all 51.
  for (int i = 0; i < 51; ++i) Send(Message(1, "p" + std::to_string(i), "hi\\nthere"));
  ASSERT_EQ(channel(1).list.size(), 50u);
  EXPECT_EQ(channel(1).list.front()->roleName, "p1");
  EXPECT_EQ(channel(1).chatSum, 51);
  EXPECT_EQ(chat().nowChat->roleName, "p50");
  EXPECT_EQ(chat().nowChat->msg, "hithere");  // line feeds removed
  EXPECT_EQ(channel(3).chatSum, 0);
}

TEST_F(ChatModelTest, PrivateMessagesKeepTheirRawTextAndTheirPartnersNewestFirst) {
  // The partner list moves a known name to the front: Bob, then Cat and Bob, unchanged by Me, and
  // after the second Bob it is Bob and Cat, without a duplicate.
  for (const char* sender : {"Bob", "Cat", "Me", "Bob"}) Send(Message(2, sender, "x", R"(,"h":"Me")"));
  EXPECT_EQ(Senders(channel(2)), (std::vector<std::string>{"Bob", "Cat", "Me", "Bob"}));
  ASSERT_EQ(chat().privateJson.size(), 4u);
  EXPECT_EQ((*chat().privateJson[2])["a"], "Me");
  // The own name enters the channel and the raw list, never the partner list.
  EXPECT_EQ(chat().privateRoleList, (std::vector<std::string>{"Bob", "Cat"}));
  chat().privateRoleList = {"stale"};
  chat().InitPrivateRoleList();
  EXPECT_EQ(chat().privateRoleList, (std::vector<std::string>{"Bob", "Cat"}));
  // With the four from above this makes 54, so the oldest four drop out and the first one left is
  // already a "y".
  for (int i = 0; i < 50; ++i) Send(Message(2, "Q", "y"));
  EXPECT_EQ(chat().privateJson.size(), 50u);
  EXPECT_EQ((*chat().privateJson.front())["b"], "y");
}

TEST_F(ChatModelTest, CrossServerMessages) {
  // The key l is the sender's server; 7 differs from the own 12, which makes this a cross-server
  // message.
  Send(Message(1, "Far", "hello", R"(,"l":7)"));
  EXPECT_EQ(Senders(channel(1)), (std::vector<std::string>{"Far"}));
  channel(1).kuafu = false;
  Send(Message(1, "Far2", "hello", R"(,"l":7)"));
  EXPECT_EQ(Senders(channel(1)), (std::vector<std::string>{"Far"}));
  EXPECT_EQ(channel(1).chatSum, 1);
  EXPECT_EQ(chat().nowChat->roleName, "Far2");  // missed the channel, still the last message
  Send(Message(1, "Near", "own server"));       // the own server passes a closed channel
  EXPECT_EQ(Senders(channel(1)), (std::vector<std::string>{"Far", "Near"}));

  channel(1).kuafu = true;
  // These two are dropped altogether and do not even become nowChat, unlike a message that merely
  // meets a closed channel. From another server, a msgType of 1 or an invitation text is enough
  // for that, although the channel is open again.
  struct Case {
    int32_t msgType;
    const char* text;
  } dropped[] = {{1, "plain"}, {0, "groupyaoqing#队伍#9"}};
  for (const Case& c : dropped) {
    SCOPED_TRACE(c.text);
    Send(Message(1, "Far3", c.text, R"(,"l":7)", c.msgType));
    EXPECT_EQ(Senders(channel(1)), (std::vector<std::string>{"Far", "Near"}));
    EXPECT_EQ(chat().nowChat->roleName, "Near");
  }
  // From the own server an invitation is plain text.
  Send(Message(1, "Mate", "groupyaoqing#队伍#9"));
  EXPECT_EQ(chat().nowChat->roleName, "Mate");
}

TEST_F(ChatModelTest, BlackListEntriesByNameOrByServerAndName) {
  // An entry is either a bare name, which blocks that name on any server, or server#name, which
  // needs both to match. Without l the sender's server counts as 0, so 12#Ann does not block an
  // Ann of the own server even though that is server 12. Names are compared whole: Anne does not
  // block Ann.
  struct Case {
    std::vector<std::string> blackList;
    std::string extra;  // the sender's server
    bool taken;
  } cases[] = {
      {{"12#Ann"}, R"(,"l":12)", false},
      {{"12#Ann"}, R"(,"l":13)", true},
      {{"12#Ann"}, "", true},  // own server: id 0
      {{"Ann"}, R"(,"l":13)", false},
      {{"Ann"}, "", false},
      {{"Anne", "12#Bob"}, R"(,"l":12)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blackList.front() + c.extra);
    // Reset per case so that a nowChat afterwards can only be this case's message. The channel
    // itself keeps filling, hence the difference in chatSum.
    chat().nowChat = nullptr;
    chat().blackList = c.blackList;
    const int32_t before = channel(1).chatSum;
    Send(Message(1, "Ann", "hi", c.extra));
    EXPECT_EQ(channel(1).chatSum - before, c.taken ? 1 : 0);
    EXPECT_EQ(chat().nowChat != nullptr, c.taken);
  }
}

// The chat messages: the channel "c" says where a message goes, so one without it is dropped;
// another key that cannot be read keeps its default in the new message, with a log line.
TEST_F(ChatModelTest, AMessageKeepsTheDefaultOfAKeyItCannotGiveAndNeedsItsChannel) {
  struct Case {
    const char* label;
    std::string message;
    bool taken;
    const char* logged;
  };
  // The variants are cut out of the finished text. If the layout in Message changes, find fails
  // and replace throws, so the test cannot go on with an unspoiled message.
  std::string noRoleId = Message(1, "NoId", "x");
  noRoleId.replace(noRoleId.find(R"("i":"r-NoId",)"), std::string(R"("i":"r-NoId",)").size(), "");
  std::string badLevel = Message(1, "Lv", "x");
  badLevel.replace(badLevel.find(R"("j":20)"), 6, R"("j":"20")");
  std::string noChannel = Message(1, "Lost", "x");
  noChannel.replace(noChannel.find(R"("c":1,)"), 6, "");
  const Case cases[] = {
      {"without the sender's id", noRoleId, true,
       "ChatModel.Update: response 1005: key \"i\" missing; the rest applied"},
      {"a level of the wrong kind", badLevel, true,
       "ChatModel.Update: response 1005: key \"j\": not a 32-bit integer; the rest applied"},
      {"without the channel", noChannel, false, "ChatModel.Update: response 1005: message dropped: key \"c\" missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    chat().nowChat = nullptr;
    // Puts a known message in front, so that after a dropped one nowChat must still be Ok.
    Send(Message(1, "Ok", "first"));
    const size_t before = channel(1).list.size();
    Engine::LogRecorder log;
    Send(c.message);
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_EQ(channel(1).list.size(), before + (c.taken ? 1 : 0));
    ASSERT_TRUE(chat().nowChat);
    if (!c.taken) {
      EXPECT_EQ(chat().nowChat->roleName, "Ok");
      continue;
    }
    EXPECT_EQ(chat().nowChat->msg, "x");
    // The defaults are those of a new message: an empty role id and level 0, nothing borrowed from
    // the Ok message before.
    EXPECT_EQ(chat().nowChat->roleId, c.message == noRoleId ? "" : "r-Lv");
    EXPECT_EQ(chat().nowChat->level, c.message == badLevel ? 0 : 20);
  }
  const size_t before = channel(1).list.size();
  Engine::LogRecorder log;
  // Both entry points refuse a value that is no object, and neither the channel nor the notices
  // grow.
  EXPECT_FALSE(chat().Update(Json::array()));
  EXPECT_FALSE(chat().UpdateGongGao(Json("notice")));
  EXPECT_TRUE(log.Contains("ChatModel.Update: response 1005: message dropped: not a JSON object"));
  EXPECT_TRUE(log.Contains("ChatModel.UpdateGongGao: response 1058: notice dropped: not a JSON object"));
  EXPECT_EQ(channel(1).list.size(), before);
  EXPECT_TRUE(chat().gongGao.empty());
}

TEST_F(ChatModelTest, SavedPrivateMessagesReplayAtLoginAndCountAsRead) {
  // login name + server id + "privateChat" + n, nothing between them.
  EXPECT_EQ(ChatModel::PrivateChatKey(3), "ann12privateChat3");
  localStorage::setItem("ann12privateChat0", Message(2, "Bob", "one"));
  localStorage::setItem("ann12privateChat1", "not json");
  localStorage::setItem("ann12privateChat2", "[1,2]");
  localStorage::setItem("ann12privateChat3", Message(2, "Eve", "blocked"));
  // The text alone already has the maximum size, so with the JSON around it the saved entry is
  // over the limit and is skipped.
  localStorage::setItem("ann12privateChat4", Message(2, "Cat", std::string(ChatModel::kMaxSavedTextBytes, 'x')));
  localStorage::setItem("ann12privateChat49", Message(2, "Dan", "last"));
  // The keys read run from 0 to 49, so 49 is replayed and 50 is not. Gaps such as 5 to 48 do not
  // end the search.
  localStorage::setItem("ann12privateChat50", Message(2, "Zed", "past the keys"));
  localStorage::setItem("ann_12privateChat5", Message(2, "Other", "another key form"));
  chat().blackList = {"Eve"};
  Engine::LogRecorder log;
  // The login answer starts the replay. Of the stored entries only Bob and Dan pass, and as both
  // were read before, the read count is set to 2.
  Send(R"({"pd":1000,"a":false})");
  EXPECT_EQ(Senders(channel(2)), (std::vector<std::string>{"Bob", "Dan"}));
  EXPECT_EQ(chat().privateRoleList, (std::vector<std::string>{"Dan", "Bob"}));
  EXPECT_EQ(ModelServices::ChatScreenStateSeam::standIn().lastReadPrivateMsg, 2);
  EXPECT_TRUE(log.Contains("saved message \"ann12privateChat1\" skipped: not a JSON object"));
  EXPECT_TRUE(log.Contains("saved message \"ann12privateChat2\" skipped: not a JSON object"));
  EXPECT_TRUE(log.Contains("saved message \"ann12privateChat4\" skipped"));
}

TEST_F(ChatModelTest, ALoginShowsEachStoredTextOnce) {
  // The chat screen saved three messages, then, with Bob black-listed, two: key 2 still holds the
  // text of the older save, which key 1 now holds too.
  localStorage::setItem("ann12privateChat0", Message(2, "Ann", "one"));
  localStorage::setItem("ann12privateChat1", Message(2, "Cat", "three"));
  localStorage::setItem("ann12privateChat2", Message(2, "Cat", "three"));
  // Keys 1 and 2 hold identical text, so three stored entries give two messages.
  Send(R"({"pd":1000,"a":false})");
  EXPECT_EQ(Senders(channel(2)), (std::vector<std::string>{"Ann", "Cat"}));
  EXPECT_EQ(chat().privateJson.size(), 2u);
  EXPECT_EQ(ModelServices::ChatScreenStateSeam::standIn().lastReadPrivateMsg, 2);

  // A second login answer on the same model (a reconnection) shows nothing twice, and the
  // private messages since then stay unread.
  Send(Message(2, "Dan", "new"));
  Send(R"({"pd":1000,"a":false})");
  EXPECT_EQ(Senders(channel(2)), (std::vector<std::string>{"Ann", "Cat", "Dan"}));
  EXPECT_EQ(channel(2).chatSum, 3);
  // The channel now holds three messages but the read count stays at 2, which leaves Dan's unread.
  EXPECT_EQ(ModelServices::ChatScreenStateSeam::standIn().lastReadPrivateMsg, 2);

  // The next login's model shows them again, once each.
  ChatModel next;
  // What has been shown is remembered per model, so a new one replays the storage. Dan came in
  // live and was never stored, so he is absent.
  next.InitPivateChat();
  EXPECT_EQ(Senders(*next.GetChannel(2)), (std::vector<std::string>{"Ann", "Cat"}));
}

// Takes the place of the real UI manager and keeps the marquee texts in order, with no panel being
// built.
class MarqueeRecorder final : public UIManager {
 public:
  void CreatePaoMaDengPanel(std::string desc) override { shown.push_back(std::move(desc)); }
  std::vector<std::string> shown;
};

TEST_F(ChatModelTest, NoticesAreKeptAndShowTheirTextInTheMarquee) {
  // The chat model is not given this object; it has to reach it as the current UIManager.
  auto* ui = Engine::GameObject::Create("UIManager")->AddComponent<MarqueeRecorder>();
  Send(R"({"pd":1058,"a":2,"b":"停服维护","c":"二"})");
  // A notice without b is still kept and still calls the marquee, with an empty text.
  Send(R"({"pd":1058,"a":3})");
  Engine::LogRecorder log;
  Send(R"({"pd":1058,"b":"no kind"})");
  EXPECT_TRUE(log.Contains("ChatModel.UpdateGongGao: response 1058: key \"a\" missing; the rest applied"));
  ASSERT_EQ(chat().gongGao.size(), 3u);
  EXPECT_EQ(chat().gongGao[0]->msg2, "二");
  EXPECT_EQ(chat().gongGao[1]->msg1, "");
  EXPECT_EQ(chat().gongGao[2]->ggType, 0) << "a new notice keeps the default of a key it lacks";
  EXPECT_EQ(ui->shown, (std::vector<std::string>{"停服维护", "", "no kind"}));
}

TEST_F(ChatModelTest, ClearPutsTheGreetingIntoTheGeneralChannel) {
  chat().Clear();
  ASSERT_EQ(channel(1).list.size(), 1u);
  const ChatVo& greeting = *channel(1).list[0];
  EXPECT_EQ(greeting.roleName, "系统");
  EXPECT_EQ(greeting.msg, "欢迎来到Veyrun");
  EXPECT_EQ(greeting.chanel, 1);
  // Compares addresses: nowChat is the very message that stands in the channel, not a copy.
  EXPECT_EQ(chat().nowChat.get(), &greeting);
}

}  // namespace
}  // namespace Veyrun
