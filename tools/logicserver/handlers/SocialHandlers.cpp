// Chat (28) and mail (29). A world-channel line comes back to its sender as the chat broadcast
// every role of the server receives; an empty line, or a line on a channel this server has no
// listeners for, is refused. The mailbox is the role's: reading marks a mail read, a claim pays
// its attachments once and refuses the second, and a mail whose attachments wait cannot be
// deleted. Each change is answered with the mail as it now stands.
#include <algorithm>
#include <sstream>

#include "core/defines/Opcodes.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kWorldChannel = 1;
constexpr int32_t kRead = 1, kClaim = 2, kDelete = 3, kWholeList = 5;
// Response 1050's operate: merged by mail id, or removed.
constexpr int32_t kMerge = 1, kRemove = 2;

void Chat(Session& session, const Request& request, Answer& answer) {
  const std::string msg = request.Text("msg");
  const int32_t channel = request.Int("chanel");
  if (msg.empty()) {
    answer.Add(RefusalNotice(request.pktId, "聊天内容不能为空。"));
    return;
  }
  if (channel != kWorldChannel) {
    answer.Add(RefusalNotice(request.pktId, "频道" + std::to_string(channel) + "无人收听"));
    return;
  }
  const Json& role = session.Role();
  answer.Add(Json{{"pd", Opcodes::RESPONSE_CHAT}, {"a", session.RoleName()}, {"b", msg}, {"c", channel}, {"d", 0},
                  {"e", 0}, {"f", 0}, {"g", role.value("a", 0)}, {"h", ""}, {"i", session.RoleId()},
                  {"j", role.value("h", 0)}, {"l", 0}});
}

// A mail's attachments: "kind|id|count" items joined by "#"; "0|0" or a short item is none.
Rewards Attachments(const Json& mail) {
  Rewards rewards;
  std::stringstream items(mail.value("e", std::string()));
  for (std::string item; std::getline(items, item, '#');) {
    Reward reward;
    char bar1 = 0, bar2 = 0;
    std::stringstream fields(item);
    if (fields >> reward.type >> bar1 >> reward.id >> bar2 >> reward.count && reward.type != 0)
      rewards.push_back(reward);
  }
  return rewards;
}

Json* MailOf(Session& session, int32_t id) {
  Json& mails = session.mails["emails"];
  auto it = std::find_if(mails.begin(), mails.end(), [id](const Json& mail) { return mail.value("a", 0) == id; });
  return it == mails.end() ? nullptr : &*it;
}

Json MailAnswer(int32_t operate, Json mails) {
  return Json{{"pd", Opcodes::RESPONSE_EMAIL}, {"operate", operate}, {"emails", std::move(mails)}};
}

// The handler of one mail operation, given the mail the request names; an unknown mail is refused.
Handler OnMail(void (*act)(Session&, const Request&, Json& mail, Answer&)) {
  return [act](Session& session, const Request& request, Answer& answer) {
    const int32_t id = request.Int("id");
    Json* mail = MailOf(session, id);
    if (!mail) {
      answer.Add(RefusalNotice(request.pktId, "邮件" + std::to_string(id) + "不存在"));
      return;
    }
    act(session, request, *mail, answer);
  };
}

void Read(Session&, const Request&, Json& mail, Answer& answer) {
  mail["i"] = true;
  answer.Add(MailAnswer(kMerge, Json::array({mail})));
}

void ClaimMail(Session& session, const Request& request, Json& mail, Answer& answer) {
  const Rewards rewards = Attachments(mail);
  if (rewards.empty()) {
    answer.Add(RefusalNotice(request.pktId, "邮件没有附件"));
    return;
  }
  if (!Claim(session, answer, request.pktId, "mail " + std::to_string(mail.value("a", 0)), rewards)) return;
  mail["g"] = true;
  answer.Add(MailAnswer(kMerge, Json::array({mail})));
}

void Delete(Session& session, const Request& request, Json& mail, Answer& answer) {
  const int32_t id = mail.value("a", 0);
  if (!Attachments(mail).empty() && !mail.value("g", false)) {
    answer.Add(RefusalNotice(request.pktId, "附件尚未领取"));
    return;
  }
  Json& mails = session.mails["emails"];
  mails.erase(std::remove_if(mails.begin(), mails.end(), [id](const Json& held) { return held.value("a", 0) == id; }),
              mails.end());
  answer.Add(MailAnswer(kRemove, Json::array({Json{{"a", id}}})));
}

}  // namespace

void AddSocialHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_CHAT, Chat);
  handlers.Add(Opcodes::REQUEST_EMAIL, kWholeList,
               [](Session& session, const Request&, Answer& answer) { answer.Add(session.mails); });
  handlers.Add(Opcodes::REQUEST_EMAIL, kRead, OnMail(Read));
  handlers.Add(Opcodes::REQUEST_EMAIL, kClaim, OnMail(ClaimMail));
  handlers.Add(Opcodes::REQUEST_EMAIL, kDelete, OnMail(Delete));
}

}  // namespace Veyrun::StandIn
