// The tutorial's progress: a forced guide's start (request 246) and a guide's end (request 248),
// recorded for the role's next login (response 1081 then lists them). The client records them
// itself as it sends them, so the answer is the acknowledgement alone. Guides whose row names a
// request carry the same ids in that request's envelope; the server core records those.
#include <algorithm>

#include "core/defines/Opcodes.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {
namespace {

Handler Recording(std::vector<int32_t> Session::*list) {
  return [list](Session& session, const Request& request, Answer&) {
    std::vector<int32_t>& ids = session.*list;
    const int32_t id = request.Int("id");
    if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
}

}  // namespace

void AddGuideHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_OPENSYSTEM, Recording(&Session::openIds));
  handlers.Add(Opcodes::REQUEST_BTNTIPS, Recording(&Session::openBtns));
}

}  // namespace Veyrun::StandIn
