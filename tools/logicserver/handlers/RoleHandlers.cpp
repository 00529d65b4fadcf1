// The role's own requests: its naming. A name another role holds is refused ("ok" false); an
// accepted one becomes the role's, and the answer says it with the role's portrait template
// (the server's choice), followed by the role record that carries it.
#include "core/defines/Opcodes.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {

void AddRoleHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_SELECT_ROLE, [](Session& session, const Request& request, Answer& answer) {
    const std::string name = request.Text("userName");
    // A blank name, or the role id itself, names nothing.
    if (name.empty() || name == session.RoleId()) {
      answer.Add(Json{{"pd", 1002}, {"ok", false}});
      return;
    }
    Json& role = session.Role();
    role["c"] = name;
    answer.Add(Json{{"pd", 1002}, {"ok", true}, {"roleName", name}, {"templateId", role.value("a", 0)}});
    answer.Add(role);
  });
}

}  // namespace Veyrun::StandIn
