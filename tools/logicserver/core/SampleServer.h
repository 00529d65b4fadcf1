#pragma once
// The stand-in game server of the sample world (apps/player/world): it answers each request of a
// connection as a real server would, from the role it keeps for the account in memory for the
// run (Session.h). Before a handler runs the server records the tutorial ids an armed guide put
// into the envelope ("gId" a forced guide's start, "gBtn" a guide's end); after it, a numbered
// request ("pIn") is acknowledged with response 1114. A request no handler takes is refused with
// the server's notice (response 1004, shown as a tip) and one warning naming its code: never
// silence. Not thread-safe: one connection's I/O thread at a time.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "logicserver/core/Handlers.h"
#include "logicserver/core/Session.h"

namespace Veyrun::StandIn {

class SampleServer {
 public:
  using Warn = std::function<void(const std::string& line)>;

  // Every area's handlers.
  explicit SampleServer(Warn warn);
  SampleServer(Handlers handlers, Warn warn);

  // The texts answering `text`, received on `connection`, in order.
  std::vector<std::string> Respond(int connection, const std::string& text);

  // The role kept for `account`; null before its first login.
  Session* SessionOf(const std::string& account);
  // Every role as the server records it, in account order.
  std::string Describe() const;
  // What the server charged and paid each account, one line each in account order: "ACCOUNT:
  // its ledger's lines joined by "; "" ("nothing" before anything).
  std::vector<std::string> LedgerLines() const;
  // Requests refused since the start.
  int refused() const { return refused_; }

 private:
  // The role a request of `connection` is about; null (refused) before its login.
  Session* SessionFor(int connection, const Request& request);
  void Refuse(const Request& request, const std::string& why, Answer& answer);

  Handlers handlers_;
  Warn warn_;
  std::map<int, std::string> accounts_;
  std::map<std::string, Session> sessions_;
  int refused_ = 0;
};

}  // namespace Veyrun::StandIn
