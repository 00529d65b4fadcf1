#include "support/logicserver/LogicServerSession.h"

#include "platform/net/detail/BeastPch.h"

namespace Veyrun::Testing::LogicServer {

void Session::Answer() {
  ws_.async_accept(request_, [self = shared_from_this()](ErrorCode ec) {
    if (ec) return;
    self->id_ = self->hub_.Opened(self);
    // Beast answers the pings itself while a read is under way; they are only counted here.
    // (The client sends no frame before it has the handshake's answer.)
    self->ws_.next_layer().OnPing([session = self.get()] { session->hub_.Pinged(session->id_); });
    self->Read();
  });
}

}  // namespace Veyrun::Testing::LogicServer
