#pragma once
// MAC access authentication of the games platform's open API (the OAuth 2.0 MAC token scheme
// with HMAC-SHA-1): the normalized request text, its signature and the Authorization header.

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun::MacAuth {

// The raw 20-byte HMAC-SHA-1 of `text` keyed with `key`.
std::string HmacSha1(std::string_view key, std::string_view text);
std::string Base64(std::string_view bytes);
// 16 bytes from the secure random source as 32 upper-case hexadecimal digits; "" when the
// source fails (the request is not sent then).
std::string Nonce();

// Seven lines, each ended by a line feed: ts, nonce, method, path and query, host, port and an
// empty line.
std::string NormalizedText(int64_t ts, std::string_view nonce, std::string_view method, std::string_view pathAndQuery,
                           std::string_view host, int port);
// Base64 of the HMAC-SHA-1 of the normalized text under the MAC key.
std::string Mac(std::string_view macKey, std::string_view normalizedText);
// "MAC id=…,ts=…,nonce=…,mac=…" without quotes or spaces.
std::string Header(std::string_view keyId, int64_t ts, std::string_view nonce, std::string_view mac);

}  // namespace Veyrun::MacAuth
