/*
 * Start applies the same time-out and CA file to a request whichever screen sends it, and Read
 * turns the finished request into a checked JSON object or one log line.
 */
#include "account/LoginGet.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "account/LoginService.h"
#include "base/OutsideJson.h"
#include "base/Settings.h"
#include "platform/engine/Debug.h"
#include "platform/net/WebRequest.h"

namespace Veyrun::LoginGet {

std::unique_ptr<Net::WebRequest> Start(std::string url, std::size_t maxBytes) {
  Net::WebRequest::Options options;
  options.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(LoginService::Timeout());
  options.caFile = Settings::Current().Get("net.caFile");
  options.maxBytes = maxBytes;
  return Net::WebRequest::Get(std::move(url), options);
}

std::optional<Json> Read(const Net::WebRequest& request, const std::string& who, const std::string& path) {
  if (!request.error().empty()) {
    Engine::Debug::LogError(who + ": request " + path + " failed: " + request.error());
    return std::nullopt;
  }
  std::string refusal;
  Json reply = ParseOutsideJson(request.bytes(), &refusal);
  std::string why;
  // The checks run from the outside in, so find is reached only on an object, and the first
  // mismatch gives the log line its wording.
  if (reply.is_discarded()) {
    why = "is " + RefusalOr(refusal, "not JSON");
  } else if (!reply.is_object()) {
    why = "is not a JSON object";
  } else if (auto code = reply.find("code"); code == reply.end() || !code->is_string()) {
    why = "has no \"code\" text";
  }
  if (!why.empty()) {
    Engine::Debug::LogError(who + ": the reply to " + path + " " + why + "; ignored");
    return std::nullopt;
  }
  // From here on callers may read "code" as a string without testing it again.
  return reply;
}

}  // namespace Veyrun::LoginGet
