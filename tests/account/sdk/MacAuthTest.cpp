/*
 * Checks the pieces of a MAC-signed request in the order they are used: the HMAC-SHA1 and Base64
 * primitives first, then the normalized text, its signature and the header built from both. Fixed
 * inputs make the results exact; only the nonce is fresh on each call.
 */
#include "account/sdk/MacAuth.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace Veyrun {
namespace {

// The bytes must be read as unsigned: a negative char would give a negative index into kDigits.
// Byte 0xef becomes "ef".
std::string LowerHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

TEST(MacAuthTest, HmacSha1MatchesTheReferenceVector) {
  // RFC 2202, test case 2.
  EXPECT_EQ(LowerHex(MacAuth::HmacSha1("Jefe", "what do ya want for nothing?")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(MacAuth::Base64(""), "");
  EXPECT_EQ(MacAuth::Base64("f"), "Zg==");
  EXPECT_EQ(MacAuth::Base64("foobar"), "Zm9vYmFy");
}

TEST(MacAuthTest, SignsTheProfileRequest) {
  const std::string nonce = "00112233445566778899AABBCCDDEEFF";
  const std::string text = MacAuth::NormalizedText(
      1700000000, nonce, "GET", "/account/profile/v1?client_id=abcdefghij01234567", "api.test.invalid", 443);
  // Field order and line feeds are part of what is signed; the text ends in an empty line after
  // the port.
  EXPECT_EQ(text,
            "1700000000\n00112233445566778899AABBCCDDEEFF\nGET\n/account/profile/v1?client_id=abcdefghij01234567\n"
            "api.test.invalid\n443\n\n");
  const std::string mac = MacAuth::Mac("testmackey", text);
  EXPECT_EQ(mac, "wkn0p0rloHSu278G5My8Rn/CFoc=");
  EXPECT_EQ(MacAuth::Header("kid-1/x", 1700000000, nonce, mac),
            "MAC id=kid-1/x,ts=1700000000,nonce=00112233445566778899AABBCCDDEEFF,mac=wkn0p0rloHSu278G5My8Rn/CFoc=");
}

TEST(MacAuthTest, NoncesAreFreshUpperCaseHex) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string nonce = MacAuth::Nonce();
    EXPECT_TRUE(std::regex_match(nonce, std::regex("[0-9A-F]{32}"))) << nonce;
    seen.insert(nonce);
  }
  EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
}  // namespace Veyrun
