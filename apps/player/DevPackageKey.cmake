# Writes the header that carries the development package key's public half (hex).
file(READ "${PUBLIC_KEY_FILE}" key)
string(STRIP "${key}" key)
if(NOT key MATCHES "^[0-9a-fA-F]+$")
  message(FATAL_ERROR "${PUBLIC_KEY_FILE} holds no public key")
endif()
file(WRITE "${HEADER}" "#pragma once\n// Written by the build: the public half of this build tree's development package key.\n"
  "inline constexpr const char* kDevPackagePublicKey = \"${key}\";\n")
