#pragma once
// One file from the update server, fetched the way every table download is: the configured
// transport (http or https with the extra CA file), the asset time-out, and a size cap read
// from a setting. Blocking: call it on a worker.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Veyrun::Net {
class HttpStop;
}  // namespace Veyrun::Net

namespace Veyrun::Tables {

// None on any failure, logged as "<who>: <what> not fetched: <reason>" (never the query). A stop,
// when given, ends the fetch at once as a failure, which is not logged: its owner asked for it.
std::optional<std::string> FetchUpdateFile(const std::string& url, std::string_view capSetting, std::string_view who,
                                           std::string_view what, std::shared_ptr<Net::HttpStop> stop = nullptr);

}  // namespace Veyrun::Tables
