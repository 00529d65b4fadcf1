#pragma once
// One logic server of the server list (a row of the server-list file). The login flow keeps
// the chosen row on the entry object; the login request names it, and per-account storage
// keys carry its id. The row's reader lives with the server tables.

#include <cstdint>
#include <string>

namespace Veyrun {

namespace Tables {
template <class Row>
class TableLayout;
}  // namespace Tables

struct StaticServerListVo {
  // The first four members in this order: the login code builds rows of them directly; the
  // others carry initialisers so that such rows need not name them.
  int32_t serverId = 0;
  std::string noteName;  // sent with the login request
  std::string ip;        // host of the logic and payment-notification endpoints
  int32_t port = 0;
  int32_t platId = 0;
  std::string serverName{};
  int32_t payport = 0;
  int32_t zhanquId = 0;
  int64_t openTime = 0;  // epoch milliseconds; 0 when the row has no such cell

  static const Tables::TableLayout<StaticServerListVo>& Layout();
};

}  // namespace Veyrun
