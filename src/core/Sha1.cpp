/*
 * Hashes the text with OpenSSL's one-shot EVP_Digest and spells each digest byte as two hex
 * digits, high nibble first; a failed digest gives an empty string.
 */
#include "core/Sha1.h"

#include <openssl/evp.h>

namespace Veyrun {

std::string Sha1UpperHex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr) != 1) return std::string();
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xF]);
  }
  return out;
}

}  // namespace Veyrun
