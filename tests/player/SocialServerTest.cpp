// The stand-in game server's chat and mail: a world line comes back as the broadcast, an empty
// line or a line on a channel nobody listens to is refused; the welcome letter's attachments are
// paid once, a second claim is refused and pays nothing, and a letter whose attachments wait
// cannot be deleted.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include "base/Json.h"
#include "logicserver/core/SampleServer.h"
#include "SampleServerFixture.h"

namespace Veyrun::StandIn {
namespace {

constexpr int kChat = 28, kMail = 29;
constexpr int kStarStone = 10003;

class SocialServerTest : public SampleServerFixture {
 protected:
  void SetUp() override {
    Send(Json{{"pktId", 0}, {"keyTime", 1}, {"key", "ABCDEF"}, {"userName", "walker"}});
    warnings.clear();
  }
  int64_t StarStones() {
    for (const Json& item : (*server.SessionOf("walker")->Record(1003))["a"])
      if (item.value("b", 0) == kStarStone) return item.value("c", int64_t{0});
    return 0;
  }
  std::vector<Json> Mail(int operate, int id = 1) {
    return Send(Json{{"pktId", kMail}, {"operate", operate}, {"id", id}});
  }

};

TEST_F(SocialServerTest, AWorldLineComesBackAsTheBroadcastAndOthersAreRefused) {
  const std::vector<Json> line = Send(Json{{"pktId", kChat}, {"chanel", 1}, {"msg", "大家好"}, {"targetRoleName", ""}});
  ASSERT_EQ(Codes(line), std::vector<int>{1005});
  const Session& role = *server.SessionOf("walker");
  EXPECT_EQ(line[0]["a"], role.RoleName());
  EXPECT_EQ(line[0]["i"], role.RoleId());
  EXPECT_EQ(line[0]["b"], "大家好");
  EXPECT_EQ(line[0]["c"], 1);
  EXPECT_EQ(line[0]["l"], 0) << "a line of this server";

  struct Case {
    int channel;
    std::string msg;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {1, "", "聊天内容不能为空。"},
      {2, "你好", "频道2无人收听"},
      {3, "集合", "频道3无人收听"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    EXPECT_EQ(Refusal(Send(Json{{"pktId", kChat}, {"chanel", c.channel}, {"msg", c.msg}, {"targetRoleName", "x"}})),
              c.refusal);
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SocialServerTest, TheLettersAttachmentsArePaidOnceAndItIsDeletedOnlyAfter) {
  const std::vector<Json> box = Send(Json{{"pktId", kMail}, {"operate", 5}});
  ASSERT_EQ(Codes(box), std::vector<int>{1050});
  ASSERT_EQ(box[0]["emails"].size(), 1u);
  const Json& letter = box[0]["emails"][0];
  // The sample world's welcome mail: an ordinary mail, unread, with two star stones.
  EXPECT_EQ(letter["b"], 1);
  EXPECT_EQ(letter["i"], false);
  EXPECT_EQ(letter["e"], "5|10003|2");
  EXPECT_EQ(letter["g"], false);

  EXPECT_EQ(Mail(1)[0]["emails"][0]["i"], true) << "read once opened";
  EXPECT_EQ(Refusal(Mail(3)), "附件尚未领取");
  EXPECT_EQ(Refusal(Mail(2, 7)), "邮件7不存在");
  ASSERT_EQ(StarStones(), 3);

  const std::vector<Json> claim = Mail(2);
  EXPECT_EQ(Codes(claim), (std::vector<int>{1004, 1001, 1003, 1050}));
  EXPECT_EQ(claim[0]["a"], 1) << "the rewards notice";
  EXPECT_EQ(claim[0]["c"], "5|10003|2");
  EXPECT_EQ(claim[3]["emails"][0]["g"], true);
  EXPECT_EQ(StarStones(), 5);

  EXPECT_EQ(Refusal(Mail(2)), "已经领取过了");
  EXPECT_EQ(StarStones(), 5) << "a second claim pays nothing";
  EXPECT_TRUE(server.SessionOf("walker")->ledger.Claimed("mail 1"));

  const std::vector<Json> gone = Mail(3);
  ASSERT_EQ(Codes(gone), std::vector<int>{1050});
  EXPECT_EQ(gone[0], Json::parse(R"({"pd":1050,"operate":2,"emails":[{"a":1}]})"));
  EXPECT_EQ(Refusal(Mail(1)), "邮件1不存在") << "a deleted mail is gone";
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace Veyrun::StandIn

#endif
