// The connection's own requests: the login (its key, the login answer and the role's records),
// the world login (the tasks, then the end of the start sequence) and the heartbeat, which is
// taken without an answer (unnumbered, it wants no acknowledgement).
#include "core/defines/Opcodes.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {
namespace {

// The server clock this server gives: a fixed moment, so that every run sees the same dates; one
// after the battle pass's first season opened (1 September 2024), so that the pass is shown.
constexpr int64_t kServerTime = 1735700000000;
// The key later requests are signed with.
constexpr const char* kKey = "KEY";

void Login(Session& session, const Request&, Answer& answer) {
  answer.Add(Json{{"pd", 1006}, {"a", kServerTime}, {"b", kKey}});
  answer.Add(Json{{"pd", Opcodes::RESPONSE_LOGIN_MSG}, {"a", true}, {"roleName", session.RoleName()}});
  for (const Json& record : session.records) answer.Add(record);
  answer.Add(Json{{"pd", 1081}, {"openIds", session.openIds}, {"guankaIds", Json::array()},
                  {"openBtns", session.openBtns}});
}

void LoginWorld(Session& session, const Request&, Answer& answer) {
  answer.Add(session.tasks);
  answer.Add(Json{{"pd", Opcodes::RESPONSE_STARTPACKET_END}});
}

}  // namespace

void AddLoginHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_LOGIN_MSG, Login);
  handlers.Add(Opcodes::REQUEST_LOGIN_WORLD, LoginWorld);
  handlers.Add(Opcodes::REQUEST_HEAT, [](Session&, const Request&, Answer&) {});
}

}  // namespace Veyrun::StandIn
