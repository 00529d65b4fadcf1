/*
 * Builds the body by encoding each name and value on its own, so an "&" or "=" in the data can't
 * be taken for a separator, then hands it to HttpPost.
 */
#include "platform/net/FormBody.h"

namespace Veyrun::Net {

std::string EncodeFormField(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Plain char may be signed; a byte such as 0xC3 would then be negative and give kHex a
    // negative index.
    auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      // High half first: a space, 0x20, becomes "%20".
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

std::string EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Each field adds at least "=", so the body is empty only before the first one.
    if (!body.empty()) body += '&';
    body += EncodeFormField(name);
    body += '=';
    body += EncodeFormField(value);
  }
  return body;
}

HttpResponse HttpPostForm(std::string_view url, const FormFields& fields, const HttpHeaders& headers,
                          const HttpOptions& options) {
  return HttpPost(url, kFormContentType, EncodeForm(fields), headers, options);
}

}  // namespace Veyrun::Net
