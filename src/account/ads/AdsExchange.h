#pragma once
// What the advertising reporters share: their HTTPS exchanges (time-out, CA file and reply cap
// from the settings), the reading of a JSON reply, the check a callback address from a reply
// must pass before anything is sent to it, and the entry object's values they read.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "platform/engine/time/Routine.h"
#include "platform/net/HttpClient.h"

namespace Veyrun::Net {
class WebRequest;
}

namespace Veyrun::Ads {

inline constexpr std::size_t kMaxReplyBytes = 64u * 1024u;

std::unique_ptr<Net::WebRequest> Get(std::string url);
// A POST of a JSON text with extra headers.
std::unique_ptr<Net::WebRequest> PostJson(std::string url, std::string body, Net::HttpHeaders headers);

// The finished exchange's reply text; none when no answer came (a connection error, a reply over
// the cap), logged under `who` naming the exchange as `what` (never its address). An HTTP error
// status with a body still gives that body: such replies are logged like any other. With
// `hideAddress` the error's text, which names the host and path, stays out of the log too.
std::optional<std::string> ReplyText(const Net::WebRequest& request, std::string_view who, std::string_view what,
                                     bool hideAddress = false);
// Awaits `request` within a routine; `reply` then holds what ReplyText gives.
Engine::Routine Exchange(std::unique_ptr<Net::WebRequest> request, std::string_view who, std::string_view what,
                         std::optional<std::string>& reply, bool hideAddress = false);
// The activation lookup of this device: GET `url` + "?oaid=" + the device id; the reply is logged
// after `label` with the callback hidden, and `reply` holds it when it is a JSON object.
Engine::Routine Lookup(std::string url, std::string_view who, std::string_view label, std::optional<Json>& reply);

// The reply read as one JSON object; none, logged, otherwise.
std::optional<Json> ReadObject(std::string_view text, std::string_view who);
// A reply for the log, with the values of `hidden` keys (and of any reply that is not JSON)
// replaced by "<hidden>".
std::string ForLog(std::string_view text, std::initializer_list<std::string_view> hidden);
// The text at `key`, none when absent or not a string.
std::optional<std::string> TextAt(const Json& object, std::string_view key);

// A callback address from a reply may be fetched: https, no user part, and a host that is one of
// the setting "ads.callbackHosts" (comma-separated) when that is set, else no IP literal.
bool SafeCallbackUrl(std::string_view url);

// Read from the entry object and the data pool; neutral values without them.
int32_t PlatId();
std::string AdTag();
std::string Oaid();
std::string LoginName();
// Server epoch milliseconds.
int64_t ServerMs();

}  // namespace Veyrun::Ads
