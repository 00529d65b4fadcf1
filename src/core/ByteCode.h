#pragma once
// Little-endian byte routines of the binary TCP transport: every put writes a value into an
// array at a byte position, every get reads one from there. A position whose value would not
// fit the array is logged; the put writes nothing and the get reads 0 (false, "").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Veyrun {

class ByteCode {
 public:
  ByteCode() = delete;

  static void putBoolean(std::span<uint8_t> bytes, int32_t index, bool value);
  static bool getBoolean(std::span<const uint8_t> bytes, int32_t index);
  static void putShort(std::span<uint8_t> bytes, int32_t index, int16_t value);
  static int16_t getShort(std::span<const uint8_t> bytes, int32_t index);
  static void putInt(std::span<uint8_t> bytes, int32_t index, int32_t value);
  static int32_t getInt(std::span<const uint8_t> bytes, int32_t index);
  static void putLong(std::span<uint8_t> bytes, int32_t index, int64_t value);
  static int64_t getLong(std::span<const uint8_t> bytes, int32_t index);
  // One UTF-16 code unit.
  static void putChar(std::span<uint8_t> bytes, int32_t index, char16_t value);
  static char16_t getChar(std::span<const uint8_t> bytes, int32_t index);
  static void putFloat(std::span<uint8_t> bytes, int32_t index, float value);
  static float getFloat(std::span<const uint8_t> bytes, int32_t index);
  static void putDouble(std::span<uint8_t> bytes, int32_t index, double value);
  static double getDouble(std::span<const uint8_t> bytes, int32_t index);
  // The text's UTF-8 bytes at `index`.
  static void putString(std::span<uint8_t> bytes, int32_t index, std::string_view text);
  // The whole array as UTF-8 text.
  static std::string getString(std::span<const uint8_t> bytes);
  static void copyByte(std::span<const uint8_t> from, int32_t fromIndex, std::span<uint8_t> to, int32_t toIndex,
                       int32_t length);
};

}  // namespace Veyrun
