#pragma once
// One row of a game-server list. The login flow keeps the chosen row on the entry object;
// the login request names it, and per-account storage keys carry its id.

#include <cstdint>
#include <string>

namespace Veyrun {

struct StaticServerListVo {
  int32_t serverId = 0;
  std::string noteName;
  std::string ip;
  int32_t port = 0;
};

}  // namespace Veyrun
