/*
 * Writes typed values into a fixed send buffer and reads them back from a received one, with
 * ByteCode doing the byte layout. Both sides move a public index: a writer asks Room first and
 * advances only after writing, a reader takes its bytes through ReadInternal. The data carries no
 * type marks, so the reader needs a template that matches the order of the writes. A writer
 * reports lack of room by returning false, while a reader yields zeros or empty values, so its
 * caller gets no failure flag.
 */
#include "core/Serializer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/HotFix.h"
#include "core/ByteCode.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

using Engine::Debug;

// The buffer gets its full size here and no writer enlarges it. Writers store by position, so the
// size is the limit and not the amount written.
Serializer::Serializer() : sendBuff(kSendBytes) {}

// Tests the index before subtracting it, because an index past the end would wrap the unsigned
// difference to a huge number. Comparing with the space left also avoids a sum that could
// overflow.
bool Serializer::Room(std::size_t bytes, const char* what) {
  if (nowWriteIndex >= 0 && static_cast<std::size_t>(nowWriteIndex) <= sendBuff.size() &&
      bytes <= sendBuff.size() - static_cast<std::size_t>(nowWriteIndex))
    return true;
  Debug::LogError(std::string("Serializer.") + what + ": " + std::to_string(bytes) + " bytes do not fit at " +
                  std::to_string(nowWriteIndex) + " of " + std::to_string(sendBuff.size()));
  return false;
}

bool Serializer::SendData(std::string_view text) {
  VEYRUN_HOTFIX(&Serializer::SendData, this, text);
  return WriteLongString(text);
}

bool Serializer::WriteLongString(std::string_view text) {
  VEYRUN_HOTFIX(&Serializer::WriteLongString, this, text);
  // Length and text are checked as one, so a text that does not fit leaves no stray length behind.
  // At index 0, "abc" stores 3 in bytes 0-3 and the letters in 4-6, and the index becomes 7. The
  // length counts bytes, not characters.
  if (!Room(4 + text.size(), "WriteLongString")) return false;
  ByteCode::putInt(sendBuff, nowWriteIndex, static_cast<int32_t>(text.size()));
  ByteCode::putString(sendBuff, nowWriteIndex + 4, text);
  nowWriteIndex += static_cast<int32_t>(4 + text.size());
  return true;
}

bool Serializer::WriteInt16(int16_t value) {
  VEYRUN_HOTFIX(&Serializer::WriteInt16, this, value);
  if (!Room(2, "WriteInt16")) return false;
  ByteCode::putShort(sendBuff, nowWriteIndex, value);
  nowWriteIndex += 2;
  return true;
}

bool Serializer::WriteInt32(int32_t value) {
  VEYRUN_HOTFIX(&Serializer::WriteInt32, this, value);
  if (!Room(4, "WriteInt32")) return false;
  ByteCode::putInt(sendBuff, nowWriteIndex, value);
  nowWriteIndex += 4;
  return true;
}

bool Serializer::WriteInt64(int64_t value) {
  VEYRUN_HOTFIX(&Serializer::WriteInt64, this, value);
  if (!Room(8, "WriteInt64")) return false;
  ByteCode::putLong(sendBuff, nowWriteIndex, value);
  nowWriteIndex += 8;
  return true;
}

bool Serializer::WriteDouble(double value) {
  VEYRUN_HOTFIX(&Serializer::WriteDouble, this, value);
  if (!Room(8, "WriteDouble")) return false;
  ByteCode::putDouble(sendBuff, nowWriteIndex, value);
  nowWriteIndex += 8;
  return true;
}

bool Serializer::WriteBool(bool value) {
  VEYRUN_HOTFIX(&Serializer::WriteBool, this, value);
  if (!Room(1, "WriteBool")) return false;
  ByteCode::putBoolean(sendBuff, nowWriteIndex, value);
  nowWriteIndex += 1;
  return true;
}

bool Serializer::WriteData(const SerialValue& value) {
  VEYRUN_HOTFIX(&Serializer::WriteData, this, value);
  const auto& v = value.value;
  if (auto* x = std::get_if<int16_t>(&v)) return WriteInt16(*x);
  if (auto* x = std::get_if<int32_t>(&v)) return WriteInt32(*x);
  if (auto* x = std::get_if<int64_t>(&v)) return WriteInt64(*x);
  if (auto* x = std::get_if<double>(&v)) {
    // Peers were written against a double that passed through its shortest 15-digit text.
    char text[40];
    // A sum such as 0.1 + 0.2, held as 0.30000000000000004, goes out as 0.3. WriteDouble called
    // directly sends the value unrounded.
    std::snprintf(text, sizeof text, "%.15g", *x);
    return WriteDouble(std::strtod(text, nullptr));
  }
  if (auto* x = std::get_if<bool>(&v)) return WriteBool(*x);
  if (auto* x = std::get_if<std::string>(&v)) return WriteLongString(*x);
  if (auto* x = std::get_if<char16_t>(&v)) {
    // One UTF-16 unit as UTF-8; a lone surrogate cannot be encoded and becomes U+FFFD.
    char32_t c = (*x >= 0xD800 && *x <= 0xDFFF) ? 0xFFFD : *x;
    std::string text;
    // The euro sign, U+20AC, takes the three-byte branch and gives E2 82 AC; with its length
    // prefix it fills 7 bytes. One UTF-16 unit never needs four bytes.
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return WriteLongString(text);
  }
  if (auto* x = std::get_if<SerialList>(&v)) return WriteArray(*x);
  // A value of no kind listed above writes nothing and still counts as success.
  return true;
}

// Writes the items back to back without a count. For ReadArray to read them as an Array, the count
// must go out first as an int32 item: 2 followed by the list of 5 and 6, all int32, makes 12
// bytes. On failure the items already written stay in the buffer.
bool Serializer::WriteArray(const SerialList& list) {
  VEYRUN_HOTFIX(&Serializer::WriteArray, this, list);
  for (const SerialValue& item : list)
    if (!WriteData(item)) return false;
  return true;
}

bool Serializer::IsNumber(const SerialValue& value) {
  VEYRUN_HOTFIX(&Serializer::IsNumber, value);
  return std::visit(
      [](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // bool and char16_t are integral types in C++, so they have to be excluded by name.
        return (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>) ||
               std::is_floating_point_v<T>;
      },
      value.value);
}

// A view into sendBuff, not a copy: later writes at a reset index show through it. The index must
// lie within the buffer, as the writers keep it.
std::span<const uint8_t> Serializer::Written() const {
  return std::span<const uint8_t>(sendBuff).first(static_cast<std::size_t>(nowWriteIndex));
}

namespace {
constexpr std::size_t kMaxZeroFill = 10u * 1024u * 1024u;
}  // namespace

std::size_t Deserializer::Left() const {
  // An index outside the buffer counts as nothing left, so the readers' comparisons hold without a
  // check of their own.
  if (nowReadIndex < 0 || static_cast<std::size_t>(nowReadIndex) > ReadBuff.size()) return 0;
  return ReadBuff.size() - static_cast<std::size_t>(nowReadIndex);
}

void Deserializer::DeserializerData(std::vector<uint8_t> bytes) {
  VEYRUN_HOTFIX_AS(static_cast<void (Deserializer::*)(std::vector<uint8_t>)>(&Deserializer::DeserializerData),
                   "Deserializer.DeserializerData", this, bytes);
  ReadBuff = std::move(bytes);
  // A new buffer is read from its start; the old index would skip its first bytes.
  nowReadIndex = 0;
}

SerialList Deserializer::DeserializerData(const ReadTemplateList& templ) {
  VEYRUN_HOTFIX_AS(static_cast<SerialList (Deserializer::*)(const ReadTemplateList&)>(&Deserializer::DeserializerData),
                   "Deserializer.DeserializerData", this, templ);
  return ReadArray(templ);
}

// An Array code uses two template entries, itself and its element type, and adds two results, the
// count and the list. The template Array, INT16 over a count of 2 and two shorts reads 8 bytes and
// gives 2 and a list of two. On an error all results so far are dropped, but the index stays where
// the reading stopped.
SerialList Deserializer::ReadArray(const ReadTemplateList& templ) {
  VEYRUN_HOTFIX(&Deserializer::ReadArray, this, templ);
  SerialList result;
  for (std::size_t i = 0; i < templ.size(); ++i) {
    const DataType* code = std::get_if<DataType>(&templ[i].value);
    if (!code || *code != DataType::Array) {
      result.push_back(ReadData(templ[i]));
      continue;
    }
    if (i + 1 >= templ.size()) {
      Debug::LogError("Deserializer.ReadArray: an Array code ends the template without an element type");
      return {};
    }
    int32_t count = ReadInt32();
    // Checked before reserve, so a wrong count cannot ask for a huge allocation. The count is held
    // against bytes, not elements: 20 INT32 with 20 bytes left passes, and the items from the
    // sixth on read as 0.
    if (count < 0 || static_cast<std::size_t>(count) > Left()) {
      Debug::LogError("Deserializer.ReadArray: count " + std::to_string(count) + " with " + std::to_string(Left()) +
                      " bytes left");
      return {};
    }
    SerialList values;
    values.reserve(static_cast<std::size_t>(count));
    for (int32_t n = 0; n < count; ++n) values.push_back(ReadData(templ[i + 1]));
    result.emplace_back(count);
    result.emplace_back(std::move(values));
    // Steps over the element type, which would otherwise be read again as a value of its own.
    ++i;
  }
  return result;
}

SerialValue Deserializer::ReadData(const ReadTemplate& type) {
  VEYRUN_HOTFIX(&Deserializer::ReadData, this, type);
  if (const auto* nested = std::get_if<ReadTemplateList>(&type.value)) return ReadArray(*nested);
  switch (std::get<DataType>(type.value)) {
    case DataType::INT16: return ReadInt16();
    case DataType::INT32: return ReadInt32();
    case DataType::INT64: return ReadInt64();
    case DataType::Number: return ReadDouble();
    case DataType::Boolean: return ReadBool();
    case DataType::String: return ReadLongString();
    // An Array code lands here when it is itself an element type: it gives an empty value and
    // reads no bytes. An array within an array needs a nested template list instead.
    default: return {};
  }
}

int16_t Deserializer::ReadInt16() {
  VEYRUN_HOTFIX(&Deserializer::ReadInt16, this);
  return ByteCode::getShort(ReadInternal(2), 0);
}

int32_t Deserializer::ReadInt32() {
  VEYRUN_HOTFIX(&Deserializer::ReadInt32, this);
  return ByteCode::getInt(ReadInternal(4), 0);
}

int64_t Deserializer::ReadInt64() {
  VEYRUN_HOTFIX(&Deserializer::ReadInt64, this);
  return ByteCode::getLong(ReadInternal(8), 0);
}

double Deserializer::ReadDouble() {
  VEYRUN_HOTFIX(&Deserializer::ReadDouble, this);
  return ByteCode::getDouble(ReadInternal(8), 0);
}

bool Deserializer::ReadBool() {
  VEYRUN_HOTFIX(&Deserializer::ReadBool, this);
  return ByteCode::getBoolean(ReadInternal(1), 0);
}

std::string Deserializer::ReadString(int32_t length) {
  VEYRUN_HOTFIX(&Deserializer::ReadString, this, length);
  // Checked here because ReadInternal would fill a short text with zero bytes. On failure the text
  // is empty, and a length read by ReadLongString stays consumed.
  if (length < 0 || static_cast<std::size_t>(length) > Left()) {
    Debug::LogError("Deserializer.ReadString: length " + std::to_string(length) + " with " + std::to_string(Left()) +
                    " bytes left");
    return {};
  }
  return ByteCode::getString(ReadInternal(length));
}

std::string Deserializer::ReadLongString() {
  VEYRUN_HOTFIX(&Deserializer::ReadLongString, this);
  return ReadString(ReadInt32());
}

std::vector<uint8_t> Deserializer::ReadInternal(int32_t size) {
  VEYRUN_HOTFIX(&Deserializer::ReadInternal, this, size);
  if (size < 0) {
    Debug::LogError("Deserializer.ReadInternal: negative size " + std::to_string(size));
    return {};
  }
  auto width = static_cast<std::size_t>(size);
  if (Left() < width) {
    // Zeros stand for what is missing, but never more than a whole receive buffer of them.
    if (width > kMaxZeroFill) {
      Debug::LogError("Deserializer.ReadInternal: size " + std::to_string(size) + " is beyond any frame");
      return {};
    }
    // The index does not move on a short read. With 3 bytes left, ReadInt32 gives 0 and the 3
    // bytes remain, so a following ReadInt16 still takes two of them.
    return std::vector<uint8_t>(width, 0);
  }
  auto from = ReadBuff.begin() + nowReadIndex;
  std::vector<uint8_t> bytes(from, from + size);
  nowReadIndex += size;
  return bytes;
}

}  // namespace Veyrun
