#pragma once
// The stand-in game server's handlers, one per request code, or per request code and "operate"
// where the operate says what the request does. Each area of the game adds its handlers in a
// module of its own (handlers/*.cpp), listed once in handlers/Areas.cpp; a request no handler
// takes is refused by the server.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "logicserver/core/Session.h"

namespace Veyrun::StandIn {

// A request as a handler reads it: the whole JSON object the client sent.
struct Request {
  int32_t pktId = 0;
  const Json& body;

  int32_t Operate() const { return Int("operate"); }
  int32_t Int(const char* key, int32_t fallback = 0) const;
  std::string Text(const char* key) const;
};

// What a handler answers, in order.
struct Answer {
  std::vector<Json> messages;
  void Add(Json message) { messages.push_back(std::move(message)); }
};

using Handler = std::function<void(Session& session, const Request& request, Answer& answer)>;

class Handlers {
 public:
  static constexpr int32_t kAnyOperate = -1;

  void Add(int32_t pktId, Handler handler);
  void Add(int32_t pktId, int32_t operate, Handler handler);
  // The handler of that request and operate, else of the request's every operate; null when none.
  const Handler* Find(int32_t pktId, int32_t operate) const;

 private:
  std::map<std::pair<int32_t, int32_t>, Handler> handlers_;
};

// Each area's handlers (handlers/<Area>Handlers.cpp); AddEveryArea adds them all.
void AddLoginHandlers(Handlers& handlers);
void AddStartHandlers(Handlers& handlers);
void AddRoleHandlers(Handlers& handlers);
void AddGuideHandlers(Handlers& handlers);
void AddExplorationHandlers(Handlers& handlers);
void AddEconomyHandlers(Handlers& handlers);
void AddRecruitHandlers(Handlers& handlers);
void AddGrowthHandlers(Handlers& handlers);
void AddTowerHandlers(Handlers& handlers);
void AddArenaHandlers(Handlers& handlers);
void AddBattleHandlers(Handlers& handlers);
void AddSocialHandlers(Handlers& handlers);
void AddDungeonHandlers(Handlers& handlers);
void AddEveryArea(Handlers& handlers);

}  // namespace Veyrun::StandIn
