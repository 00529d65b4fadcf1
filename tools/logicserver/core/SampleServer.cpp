/*
 * Respond takes one message through the whole server: it parses the text, finds the role through
 * SessionFor and the handler through the table, runs the handler on that role and turns the
 * collected answers into texts. A connection is tied to an account by its login request, and later
 * requests reach the role through that tie. Roles belong to accounts, not connections, so a second
 * login finds the role as it was left.
 */
#include "logicserver/core/SampleServer.h"

#include <algorithm>

#include "core/defines/Opcodes.h"
#include "logicserver/core/Answers.h"

namespace Veyrun::StandIn {
namespace {

// Ids stay in the order they first came, and a repeated one changes nothing.
void AddOnce(std::vector<int32_t>& list, int32_t id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// The acknowledgement of a numbered request, sent after its answers but before the end of a
// start sequence, whose numbering starts afresh.
void Acknowledge(Answer& answer, int32_t pIn) {
  Json ack{{"pd", Opcodes::RESPONSE_PACKET_INDEX}, {"a", pIn}};
  auto end = std::find_if(answer.messages.begin(), answer.messages.end(), [](const Json& m) {
    return m.value("pd", 0) == Opcodes::RESPONSE_STARTPACKET_END;
  });
  // Without an end message find_if gives end(), so the acknowledgement goes last; with one,
  // answers [x, end] become [x, ack, end].
  answer.messages.insert(end, std::move(ack));
}

}  // namespace

SampleServer::SampleServer(Warn warn) : warn_(std::move(warn)) { AddEveryArea(handlers_); }

SampleServer::SampleServer(Handlers handlers, Warn warn) : handlers_(std::move(handlers)), warn_(std::move(warn)) {}

Session* SampleServer::SessionOf(const std::string& account) {
  const auto it = sessions_.find(account);
  return it == sessions_.end() ? nullptr : &it->second;
}

std::string SampleServer::Describe() const {
  std::string text;
  for (const auto& [account, session] : sessions_) text += session.Describe();
  return text;
}

std::vector<std::string> SampleServer::LedgerLines() const {
  std::vector<std::string> lines;
  for (const auto& [account, session] : sessions_) {
    std::string books = session.ledger.Describe();
    // The placeholder ends in a newline too, because the next line always drops the last
    // character.
    if (books.empty()) books = "nothing\n";
    books.pop_back();
    // For example, "claim enemy 7\ncharged f 30\n" becomes "claim enemy 7; charged f 30".
    for (size_t at = books.find('\n'); at != std::string::npos; at = books.find('\n', at)) books.replace(at, 1, "; ");
    lines.push_back(account + ": " + books);
  }
  return lines;
}

void SampleServer::Refuse(const Request& request, const std::string& why, Answer& answer) {
  ++refused_;
  if (warn_) warn_(why);
  answer.Add(RefusalNotice(request.pktId, "服务器无法处理请求 " + std::to_string(request.pktId)));
}

Session* SampleServer::SessionFor(int connection, const Request& request) {
  if (request.pktId == Opcodes::REQUEST_LOGIN_MSG) {
    const std::string account = request.Text("userName");
    if (account.empty()) return nullptr;
    accounts_[connection] = account;
    // try_emplace builds a new role only for an account not seen before; otherwise it returns the
    // one already kept.
    return &sessions_.try_emplace(account, account).first->second;
  }
  const auto it = accounts_.find(connection);
  return it == accounts_.end() ? nullptr : &sessions_.at(it->second);
}

std::vector<std::string> SampleServer::Respond(int connection, const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the is_object
  // test below.
  const Json body = Json::parse(text, nullptr, false);
  Answer answer;
  if (!body.is_object() || !body.contains("pktId") || !body["pktId"].is_number_integer()) {
    ++refused_;
    if (warn_) warn_("a message without a request code: refused");
    answer.Add(RefusalNotice(0, "请求无法读取"));
  } else {
    // The request only refers to body, so body must outlive it.
    const Request request{body["pktId"].get<int32_t>(), body};
    Session* session = SessionFor(connection, request);
    const Handler* handler = handlers_.Find(request.pktId, request.Operate());
    if (!session) {
      Refuse(request, "request " + std::to_string(request.pktId) + " before a login: refused", answer);
    } else if (!handler) {
      Refuse(request,
             "request " + std::to_string(request.pktId) + " (operate " + std::to_string(request.Operate()) +
                 ") is not known to this server: refused",
             answer);
    } else {
      // The tutorial's progress carried by this request for an armed guide.
      if (const int32_t started = request.Int("gId"); started != 0) AddOnce(session->openIds, started);
      if (const int32_t finished = request.Int("gBtn"); finished != 0) AddOnce(session->openBtns, finished);
      (*handler)(*session, request, answer);
    }
    // Refused requests are acknowledged as well, as long as their request code could be read.
    if (body.contains("pIn") && body["pIn"].is_number_integer()) Acknowledge(answer, body["pIn"].get<int32_t>());
  }
  std::vector<std::string> texts;
  for (const Json& message : answer.messages) texts.push_back(message.dump());
  return texts;
}

}  // namespace Veyrun::StandIn
