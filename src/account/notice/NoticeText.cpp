/*
 * Builds the capped GET request for a notice text and normalises the line ends of a fetched body.
 */
#include "account/notice/NoticeText.h"

#include "base/Settings.h"
#include "platform/net/WebRequest.h"

namespace Veyrun::NoticeText {

std::unique_ptr<Net::WebRequest> Get(std::string url) {
  Net::WebRequest::Options options;
  options.caFile = Settings::Current().Get("net.caFile");
  options.maxBytes = kMaxTextBytes;
  return Net::WebRequest::Get(std::move(url), options);
}

std::string Lines(std::string_view body) {
  constexpr std::string_view kBreak = "\r\n";
  std::string out;
  out.reserve(body.size() + 1);
  while (true) {
    const size_t at = body.find(kBreak);
    // Without a further break `at` is npos and substr takes the whole rest, so "a\r\nb" gives
    // "a\nb\n" and an empty body gives "\n".
    out.append(body.substr(0, at));
    out += '\n';
    if (at == std::string_view::npos) return out;
    body.remove_prefix(at + kBreak.size());
  }
}

}  // namespace Veyrun::NoticeText
