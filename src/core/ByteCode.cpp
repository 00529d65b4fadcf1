/*
 * Converts numbers, characters and text to and from bytes at a given position, lowest byte first
 * whatever the machine's own order. The numeric calls narrow down to one Put and Get pair, with
 * floating-point values passing through as their raw bits. Every positioned access is checked by
 * Fits before a byte is touched, so a refused call logs and leaves the array unchanged.
 */
#include "core/ByteCode.h"

#include <bit>
#include <cstring>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Tells whether `width` bytes starting at `index` lie inside the array, and logs the refusal under
// the caller's name. Index 8 with width 4 does not fit 10 bytes, as only 2 are left; index 10 with
// width 0 does.
bool Fits(std::size_t size, int32_t index, std::size_t width, const char* what) {
  // The order matters: the sizes are unsigned, so the subtraction is only valid once index is
  // known to be neither negative nor past the end.
  if (index >= 0 && static_cast<std::size_t>(index) <= size && width <= size - static_cast<std::size_t>(index))
    return true;
  Engine::Debug::LogError(std::string("ByteCode.") + what + ": " + std::to_string(width) + " bytes at " +
                          std::to_string(index) + " do not fit an array of " + std::to_string(size));
  return false;
}

template <class T>
void Put(std::span<uint8_t> bytes, int32_t index, T value, const char* what) {
  if (!Fits(bytes.size(), index, sizeof(T), what)) return;
  using U = std::make_unsigned_t<T>;
  // The unsigned copy keeps the bit pattern of a negative value: the short -2 becomes 0xFFFE and
  // is stored as FE FF.
  auto bits = static_cast<U>(value);
  // Byte i takes bits 8*i upward, so the int 0x01020304 is stored as 04 03 02 01.
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[index + i] = static_cast<uint8_t>(bits >> (8 * i));
}

// The reverse of Put: the bytes are gathered in an unsigned value and turned into T at the end, so
// FE FF read as a short gives -2 again.
template <class T>
T Get(std::span<const uint8_t> bytes, int32_t index, const char* what) {
  if (!Fits(bytes.size(), index, sizeof(T), what)) return 0;
  using U = std::make_unsigned_t<T>;
  U bits = 0;
  // Each byte is widened to U before the shift; without that, the upper bytes of a long would be
  // shifted beyond the width of an int.
  for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(static_cast<U>(bytes[index + i]) << (8 * i));
  return static_cast<T>(bits);
}

}  // namespace

void ByteCode::putBoolean(std::span<uint8_t> bytes, int32_t index, bool value) {
  VEYRUN_HOTFIX(&ByteCode::putBoolean, bytes, index, value);
  Put<uint8_t>(bytes, index, value ? 1 : 0, "putBoolean");
}

bool ByteCode::getBoolean(std::span<const uint8_t> bytes, int32_t index) {
  VEYRUN_HOTFIX(&ByteCode::getBoolean, bytes, index);
  // Any byte other than 0 reads as true, not just the 1 that putBoolean writes.
  return Get<uint8_t>(bytes, index, "getBoolean") != 0;
}

void ByteCode::putShort(std::span<uint8_t> bytes, int32_t index, int16_t value) {
  VEYRUN_HOTFIX(&ByteCode::putShort, bytes, index, value);
  Put(bytes, index, value, "putShort");
}

int16_t ByteCode::getShort(std::span<const uint8_t> bytes, int32_t index) {
  VEYRUN_HOTFIX(&ByteCode::getShort, bytes, index);
  return Get<int16_t>(bytes, index, "getShort");
}

void ByteCode::putInt(std::span<uint8_t> bytes, int32_t index, int32_t value) {
  VEYRUN_HOTFIX(&ByteCode::putInt, bytes, index, value);
  Put(bytes, index, value, "putInt");
}

int32_t ByteCode::getInt(std::span<const uint8_t> bytes, int32_t index) {
  VEYRUN_HOTFIX(&ByteCode::getInt, bytes, index);
  return Get<int32_t>(bytes, index, "getInt");
}

void ByteCode::putLong(std::span<uint8_t> bytes, int32_t index, int64_t value) {
  VEYRUN_HOTFIX(&ByteCode::putLong, bytes, index, value);
  Put(bytes, index, value, "putLong");
}

int64_t ByteCode::getLong(std::span<const uint8_t> bytes, int32_t index) {
  VEYRUN_HOTFIX(&ByteCode::getLong, bytes, index);
  return Get<int64_t>(bytes, index, "getLong");
}

void ByteCode::putChar(std::span<uint8_t> bytes, int32_t index, char16_t value) {
  VEYRUN_HOTFIX(&ByteCode::putChar, bytes, index, value);
  Put<uint16_t>(bytes, index, value, "putChar");
}

char16_t ByteCode::getChar(std::span<const uint8_t> bytes, int32_t index) {
  VEYRUN_HOTFIX(&ByteCode::getChar, bytes, index);
  return Get<uint16_t>(bytes, index, "getChar");
}

void ByteCode::putFloat(std::span<uint8_t> bytes, int32_t index, float value) {
  VEYRUN_HOTFIX(&ByteCode::putFloat, bytes, index, value);
  // The bits are copied, not the number converted: 1.0f is 0x3F800000 and is stored as 00 00 80
  // 3F.
  Put(bytes, index, std::bit_cast<uint32_t>(value), "putFloat");
}

float ByteCode::getFloat(std::span<const uint8_t> bytes, int32_t index) {
  VEYRUN_HOTFIX(&ByteCode::getFloat, bytes, index);
  return std::bit_cast<float>(Get<uint32_t>(bytes, index, "getFloat"));
}

void ByteCode::putDouble(std::span<uint8_t> bytes, int32_t index, double value) {
  VEYRUN_HOTFIX(&ByteCode::putDouble, bytes, index, value);
  Put(bytes, index, std::bit_cast<uint64_t>(value), "putDouble");
}

double ByteCode::getDouble(std::span<const uint8_t> bytes, int32_t index) {
  VEYRUN_HOTFIX(&ByteCode::getDouble, bytes, index);
  return std::bit_cast<double>(Get<uint64_t>(bytes, index, "getDouble"));
}

// Writes neither a length nor an end mark, so the reader has to learn the length some other way
// and pass getString exactly those bytes.
void ByteCode::putString(std::span<uint8_t> bytes, int32_t index, std::string_view text) {
  VEYRUN_HOTFIX(&ByteCode::putString, bytes, index, text);
  if (!Fits(bytes.size(), index, text.size(), "putString")) return;
  // An empty view may hold a null pointer, which memcpy must not be given even for 0 bytes.
  if (!text.empty()) std::memcpy(bytes.data() + index, text.data(), text.size());
}

std::string ByteCode::getString(std::span<const uint8_t> bytes) {
  VEYRUN_HOTFIX(&ByteCode::getString, bytes);
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void ByteCode::copyByte(std::span<const uint8_t> from, int32_t fromIndex, std::span<uint8_t> to, int32_t toIndex,
                        int32_t length) {
  VEYRUN_HOTFIX(&ByteCode::copyByte, from, fromIndex, to, toIndex, length);
  // Checked before the conversion to an unsigned size, where -1 would become the largest possible
  // width.
  if (length < 0) {
    Engine::Debug::LogError("ByteCode.copyByte: negative length " + std::to_string(length));
    return;
  }
  auto width = static_cast<std::size_t>(length);
  // Both ranges are checked before anything moves, so a copy happens whole or not at all.
  if (!Fits(from.size(), fromIndex, width, "copyByte") || !Fits(to.size(), toIndex, width, "copyByte")) return;
  // memmove allows the ranges to overlap, as when bytes are shifted within one array.
  if (width > 0) std::memmove(to.data() + toIndex, from.data() + fromIndex, width);
}

}  // namespace Veyrun
