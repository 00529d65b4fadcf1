#pragma once
// The byte-level writer and reader of the binary TCP transport. Values carry no type tags: a
// reader must know what comes, which ReadArray takes as a template of DataType codes.
// All integers are little-endian (ByteCode); texts are an int32 byte length, then UTF-8.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Veyrun {

// Codes of a value template for Deserializer::ReadArray.
enum class DataType : int32_t {
  INT16 = 1,
  INT32 = 2,
  INT64 = 3,
  Number = 4,  // a 64-bit IEEE 754 double
  Boolean = 5,
  String = 6,
  Null = 7,
  ArrayList = 8,
  Array = 9,
};

struct SerialValue;
using SerialList = std::vector<SerialValue>;

// One value as a script or a template hands it over: null, a number of a given width, a text, a
// single UTF-16 character or a list.
struct SerialValue {
  using Variant = std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                               uint64_t, float, double, char16_t, std::string, SerialList>;
  Variant value;

  SerialValue() = default;
  SerialValue(const char* text) : value(std::string(text)) {}  // NOLINT: implicit on purpose
  template <class T>
  requires std::is_constructible_v<Variant, T> SerialValue(T v) : value(std::move(v)) {}  // NOLINT
  bool operator==(const SerialValue&) const = default;
};

// An element of a read template: a code, or a nested template read as a list.
struct ReadTemplate;
using ReadTemplateList = std::vector<ReadTemplate>;
struct ReadTemplate {
  std::variant<DataType, ReadTemplateList> value;
  ReadTemplate(DataType type) : value(type) {}                     // NOLINT: implicit on purpose
  ReadTemplate(ReadTemplateList list) : value(std::move(list)) {}  // NOLINT
};

class Serializer {
 public:
  static constexpr int32_t kSendBytes = 10240;

  Serializer();

  std::vector<uint8_t> sendBuff;
  int32_t nowWriteIndex = 0;

  // Each write appends at nowWriteIndex and returns false, logged, writing nothing, when the
  // value does not fit the buffer.
  // The frame content: the text's int32 byte length, then its UTF-8 bytes.
  bool SendData(std::string_view text);
  bool WriteLongString(std::string_view text);
  bool WriteInt16(int16_t value);
  bool WriteInt32(int32_t value);
  bool WriteInt64(int64_t value);
  bool WriteDouble(double value);
  bool WriteBool(bool value);
  // The raw value: int16, int32 and int64 as 2, 4 and 8 bytes, a double as 8 (after a round
  // trip through its 15-digit text, as peers expect), a bool as 1, a text or a character as a
  // long string, a list element by element; null and other kinds write nothing.
  bool WriteData(const SerialValue& value);
  bool WriteArray(const SerialList& list);
  // Integers of 8 to 64 bits of either sign, float and double.
  static bool IsNumber(const SerialValue& value);
  // The bytes written so far.
  std::span<const uint8_t> Written() const;

 private:
  bool Room(std::size_t bytes, const char* what);
};

class Deserializer {
 public:
  std::vector<uint8_t> ReadBuff;
  int32_t nowReadIndex = 0;

  // Starts reading `bytes` from their beginning.
  void DeserializerData(std::vector<uint8_t> bytes);
  // Reads the values of `templ` from the current position.
  SerialList DeserializerData(const ReadTemplateList& templ);
  // In template order; an Array element is followed by an int32 count, then that many values of
  // the next element's type: the result gets the count, then the list of values. A count below
  // 0 or beyond the bytes left ends the read with an empty result, logged.
  SerialList ReadArray(const ReadTemplateList& templ);
  // A nested template reads as a list; Null, ArrayList, Array and unknown codes read nothing.
  SerialValue ReadData(const ReadTemplate& type);
  int16_t ReadInt16();
  int32_t ReadInt32();
  int64_t ReadInt64();
  double ReadDouble();
  bool ReadBool();
  // `length` bytes as UTF-8; "" (logged) for a negative length or more than is left.
  std::string ReadString(int32_t length);
  // An int32 byte length, then the text.
  std::string ReadLongString();
  // The next `size` bytes, advancing; when fewer are left, `size` zero bytes without advancing.
  std::vector<uint8_t> ReadInternal(int32_t size);

 private:
  std::size_t Left() const;
};

}  // namespace Veyrun
