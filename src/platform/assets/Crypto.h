#pragma once
// SHA-256 and Ed25519 over OpenSSL. Keys and signatures travel as lower-case hex text:
// a private key is its 32-byte seed, a public key 32 bytes, a signature 64 bytes.

#include <optional>
#include <string>
#include <string_view>

namespace Veyrun::Assets {

struct KeyPair {
  std::string privateKeyHex;
  std::string publicKeyHex;
};

std::string Sha256Hex(std::string_view data);
std::optional<KeyPair> GenerateKeyPair();
// The public key of a private key, or nullopt for a malformed key.
std::optional<std::string> PublicKeyOf(std::string_view privateKeyHex);
std::optional<std::string> SignHex(std::string_view privateKeyHex, std::string_view message);
// False for any malformed key or signature, never a throw.
bool VerifyHex(std::string_view publicKeyHex, std::string_view message, std::string_view signatureHex);

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);

}  // namespace Veyrun::Assets
