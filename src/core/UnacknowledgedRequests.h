#pragma once
// The requests marked for offline saving that went out but that the server has not acknowledged
// yet (response 1114 names the sequence number "pIn" it has handled), and the numbers of every
// request the current connection carried, in order.
//
// A link can die without a word: what went out on it in the meantime may never have arrived, so a
// kept request stays here until its own acknowledgement and goes out again, unchanged, on the
// next connection. Numbers are not given twice in a login, but a server may acknowledge out of
// turn; an acknowledgement goes to the first request of this connection with that number that
// still waits, as the server handles requests in the order they arrive.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

class UnacknowledgedRequests {
 public:
  // A request numbered `pIn` (request code `pktId`) went out on the current connection; with
  // `keep` its text stays here until its acknowledgement.
  void Sent(int32_t pIn, std::string_view text, bool keep, int32_t pktId);
  // The server has handled the first request of this connection numbered `pIn` that still waits.
  // Those sent before it that are not kept need no waiting either; kept ones wait for their own.
  void Acknowledged(int32_t pIn);
  // A request that went out on the current connection and is not kept.
  struct Unkept {
    int32_t pktId;
    int32_t pIn;
  };
  // Those of them not acknowledged yet, neither by their own answer nor by a later one: when the
  // connection ends now, nothing says whether the server ever read them.
  std::vector<Unkept> Unanswered() const;
  // The connection ended: nothing more is acknowledged on it, and every kept request waits to go
  // out on the next one.
  void ConnectionEnded();
  // Some kept request has not gone out on the current connection.
  bool AwaitingResend() const;
  // The texts of those, in the order they were first sent; from now on they count as sent on the
  // current connection, which the caller sends them on.
  std::vector<std::string> TakeForResend();
  // Every kept text, in the order they were first sent.
  std::vector<std::string> Texts() const;
  bool empty() const { return kept_.empty(); }
  size_t size() const { return kept_.size(); }
  // Logout: one login's requests never go out in another's connection.
  void Clear();

 private:
  struct Kept {
    uint64_t id;
    int32_t pktId;
    int32_t pIn;
    std::string text;
    bool sentOnThisConnection;
  };
  struct Waiting {
    int32_t pktId;
    int32_t pIn;
    uint64_t kept;  // 0: not kept
  };

  std::deque<Kept> kept_;
  // The numbered requests of the current connection still waiting, in the order they went out.
  std::deque<Waiting> waiting_;
  uint64_t nextId_ = 1;
};

}  // namespace Veyrun
