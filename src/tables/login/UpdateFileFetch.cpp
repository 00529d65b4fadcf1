/*
 * Turns settings into HTTP options, runs one blocking GET and reduces the outcome to the body or
 * nothing, logging failures the owner did not ask for.
 */
#include "tables/login/UpdateFileFetch.h"

#include <algorithm>
#include <chrono>

#include "base/Settings.h"
#include "platform/engine/Debug.h"
#include "platform/net/HttpClient.h"

namespace Veyrun::Tables {

std::optional<std::string> FetchUpdateFile(const std::string& url, std::string_view capSetting, std::string_view who,
                                           std::string_view what, std::shared_ptr<Net::HttpStop> stop) {
  Settings& settings = Settings::Current();
  Net::HttpOptions options;
  options.caFile = settings.Get("net.caFile");
  // Clamped to 1 to 3600 seconds, so a setting of 0 still waits one second.
  options.readTimeout =
      std::chrono::seconds(std::clamp<int64_t>(settings.GetInt("assets.timeoutSeconds", 60), 1, 3600));
  // 1 MiB unless set, 64 MiB at most. Clamping comes before the cast, where a negative setting
  // would turn into a huge size.
  options.maxBodyBytes = static_cast<size_t>(std::clamp<int64_t>(settings.GetInt(capSetting, 1 << 20), 0, 64 << 20));
  options.stop = stop;
  Net::HttpResponse response = Net::HttpGet(url, options);
  // Stopped by its owner (a screen that closed, a player that quit): nothing went wrong.
  if (!response.ok() && stop && stop->Stopped()) return std::nullopt;
  if (!response.ok()) {
    Engine::Debug::LogError(std::string(who) + ": " + std::string(what) + " not fetched: " +
                            (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
    return std::nullopt;
  }
  // A member is not moved implicitly on return; without the move the whole body would be copied.
  return std::move(response.body);
}

}  // namespace Veyrun::Tables
