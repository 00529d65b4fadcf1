#pragma once
// The update server's texts for the notice screens: one GET of a text with the configured
// authorities ("net.caFile") and a size cap, and the announcement's line rule.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Veyrun::Net {
class WebRequest;
}

namespace Veyrun::NoticeText {

inline constexpr std::size_t kMaxTextBytes = 1u << 20;

std::unique_ptr<Net::WebRequest> Get(std::string url);
// The body split at every CR LF, each piece followed by one line feed.
std::string Lines(std::string_view body);

}  // namespace Veyrun::NoticeText
