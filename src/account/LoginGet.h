#pragma once
// One GET to the login server, as every login screen sends it: the time-out
// "login.timeoutSeconds", the CA file "net.caFile" and a cap on the reply, started on a worker of
// its own and stopped when the object holding it goes. The reply is read as one JSON object with
// a text "code"; anything else is one log line naming the path (never the query).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"

namespace Veyrun::Net {
class WebRequest;
}

namespace Veyrun::LoginGet {

inline constexpr std::size_t kMaxReplyBytes = 1u << 20;

std::unique_ptr<Net::WebRequest> Start(std::string url, std::size_t maxBytes = kMaxReplyBytes);
// The finished request's reply; none, logged under `who` with `path`, when it failed or is no
// JSON object with a text "code".
std::optional<Json> Read(const Net::WebRequest& request, const std::string& who, const std::string& path);

}  // namespace Veyrun::LoginGet
