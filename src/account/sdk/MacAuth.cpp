/*
 * Builds a signed Authorization header in small text steps. NormalizedText fixes the exact bytes
 * to sign, Mac signs them through HmacSha1 and Base64, and Header sets the result beside the key
 * id. The same ts and nonce must go to both NormalizedText and Header, or the signature will not
 * match the values sent with it.
 */
#include "account/sdk/MacAuth.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace Veyrun::MacAuth {

std::string HmacSha1(std::string_view key, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // On failure the digest is empty, and Mac then returns an empty text too, since Base64 of no
  // bytes is empty.
  if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
            text.size(), digest, &size))
    return {};
  return std::string(reinterpret_cast<const char*>(digest), size);
}

std::string Base64(std::string_view bytes) {
  // Four characters for each started group of three bytes: a 20-byte digest needs 4 * (22 / 3) =
  // 28. EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(written > 0 ? static_cast<size_t>(written) : 0);
  return out;
}

std::string Nonce() {
  static constexpr char kHex[] = "0123456789ABCDEF";
  unsigned char bytes[16];
  // A predictable nonce would let a captured header be replayed: no weaker fallback.
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  std::string out;
  out.reserve(32);
  for (unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 0xf];
  }
  return out;
}

std::string NormalizedText(int64_t ts, std::string_view nonce, std::string_view method, std::string_view pathAndQuery,
                           std::string_view host, int port) {
  std::string text = std::to_string(ts) + "\n";
  for (std::string_view line : {nonce, method, pathAndQuery, host}) {
    text += line;
    text += '\n';
  }
  text += std::to_string(port) + "\n\n";
  return text;
}

std::string Mac(std::string_view macKey, std::string_view normalizedText) {
  return Base64(HmacSha1(macKey, normalizedText));
}

std::string Header(std::string_view keyId, int64_t ts, std::string_view nonce, std::string_view mac) {
  return "MAC id=" + std::string(keyId) + ",ts=" + std::to_string(ts) + ",nonce=" + std::string(nonce) +
         ",mac=" + std::string(mac);
}

}  // namespace Veyrun::MacAuth
