/*
 * Wraps OpenSSL's EVP calls so that keys, digests and signatures pass in and out as hex text while
 * the library works on raw bytes. A private key is rebuilt from its seed on each call that uses
 * it, through one shared helper that also checks its length. Bad keys and failed key or signature
 * calls come back as nullopt or false, and nothing is kept between calls.
 */
#include "platform/assets/Crypto.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Veyrun::Assets {
namespace {

// As unique_ptr deleters these free the OpenSSL objects on every early return below.
struct PkeyFree {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// Raw lengths in bytes; the hex text is twice as long, 64 and 128 digits.
constexpr size_t kKeySize = 32;
constexpr size_t kSignatureSize = 64;

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Null for bad hex, a wrong length or a key OpenSSL refuses, so callers test the pointer before
// use.
Pkey PrivateKey(std::string_view privateKeyHex) {
  auto seed = FromHex(privateKeyHex);
  if (!seed || seed->size() != kKeySize) return nullptr;
  return Pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(*seed), seed->size()));
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // The unsigned type keeps bytes from 0x80 up positive, so both indexes stay in 0 to 15: 0xAF
  // gives 10 and 15, "af".
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

std::optional<std::string> FromHex(std::string_view hex) {
  // Empty text passes and decodes to an empty string, which is why callers check the decoded
  // length too.
  if (hex.size() % 2 != 0) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

std::string Sha256Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
  return ToHex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::optional<KeyPair> GenerateKeyPair() {
  std::string seed(kKeySize, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(seed.data()), static_cast<int>(seed.size())) != 1)
    return std::nullopt;
  // Deriving the public half from the encoded seed makes the pair match by construction.
  KeyPair pair{ToHex(seed), {}};
  auto pub = PublicKeyOf(pair.privateKeyHex);
  if (!pub) return std::nullopt;
  pair.publicKeyHex = *pub;
  return pair;
}

std::optional<std::string> PublicKeyOf(std::string_view privateKeyHex) {
  Pkey key = PrivateKey(privateKeyHex);
  if (!key) return std::nullopt;
  std::string pub(kKeySize, '\0');
  size_t length = pub.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(pub.data()), &length) != 1 ||
      length != kKeySize)
    return std::nullopt;
  return ToHex(pub);
}

std::optional<std::string> SignHex(std::string_view privateKeyHex, std::string_view message) {
  Pkey key = PrivateKey(privateKeyHex);
  MdCtx ctx(EVP_MD_CTX_new());
  if (!key || !ctx) return std::nullopt;
  // Ed25519 does its own hashing, so no digest is named and the message goes in with one call.
  if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
  std::string signature(kSignatureSize, '\0');
  size_t length = signature.size();
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1 ||
      length != kSignatureSize)
    return std::nullopt;
  return ToHex(signature);
}

bool VerifyHex(std::string_view publicKeyHex, std::string_view message, std::string_view signatureHex) {
  auto pub = FromHex(publicKeyHex);
  auto signature = FromHex(signatureHex);
  if (!pub || pub->size() != kKeySize || !signature || signature->size() != kSignatureSize) return false;
  Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(*pub), pub->size()));
  MdCtx ctx(EVP_MD_CTX_new());
  if (!key || !ctx) return false;
  if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Only 1 means the signature matches; a mismatch gives 0 and other errors can be negative, so a
  // plain truth test would accept them.
  return EVP_DigestVerify(ctx.get(), Bytes(*signature), signature->size(),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

}  // namespace Veyrun::Assets
