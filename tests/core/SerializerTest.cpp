/*
 * Checks the binary format of the serializer, byte by byte, and that the reader gets the same
 * values back. The format carries no type tags, so a reader needs a template that lists the types
 * in the order they were written. Another common theme is the bounds: a write or read that does
 * not fit is refused whole, moves no position and is logged.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ByteCode.h"
#include "core/Serializer.h"
#include "platform/engine/Debug.h"
#include "support/HexText.h"

namespace Veyrun {
namespace {

// Takes ints so that tables can mix hex numbers and character literals without casts; only the low
// 8 bits of each are kept.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

TEST(SerializerTest, ValuesAreWrittenLittleEndianWithoutTags) {
  struct Case {
    const char* name;
    SerialValue value;
    const char* bytes;
  };
  // A double is first rounded to 15 significant digits, so 0.1 + 0.2 is written as exactly 0.3. A
  // list adds no count of its own. Null, float and unsigned values write nothing and still return
  // true.
  const Case cases[] = {
      {"int16 -2", int16_t{-2}, "FE FF"},
      {"int32 1", int32_t{1}, "01 00 00 00"},
      {"int64 -1", int64_t{-1}, "FF FF FF FF FF FF FF FF"},
      {"double 1.5", 1.5, "00 00 00 00 00 00 F8 3F"},
      {"double through its 15-digit text", 0.1 + 0.2, "33 33 33 33 33 33 D3 3F"},
      {"bool true", true, "01"},
      {"text", std::string("中"), "03 00 00 00 E4 B8 AD"},
      {"character", char16_t{0x4E2D}, "03 00 00 00 E4 B8 AD"},
      {"list", SerialList{int16_t{1}, true}, "01 00 01"},
      {"null", SerialValue{}, ""},
      {"float writes nothing", 1.5f, ""},
      {"unsigned writes nothing", uint32_t{7}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serializer s;
    EXPECT_TRUE(s.WriteData(c.value));
    EXPECT_EQ(Testing::HexText(s.Written()), c.bytes);
  }
  Serializer s;
  s.WriteLongString("中");
  EXPECT_EQ(Testing::HexText(s.Written()), "03 00 00 00 E4 B8 AD");
}

// bool and char16_t are integral types in C++ but do not count as numbers here.
TEST(SerializerTest, NumbersAreIntegersOfAnyWidthAndFloatingPoint) {
  EXPECT_TRUE(Serializer::IsNumber(int8_t{1}));
  EXPECT_TRUE(Serializer::IsNumber(uint64_t{1}));
  EXPECT_TRUE(Serializer::IsNumber(1.0f));
  EXPECT_TRUE(Serializer::IsNumber(1.0));
  EXPECT_FALSE(Serializer::IsNumber(true));
  EXPECT_FALSE(Serializer::IsNumber(char16_t{'a'}));
  EXPECT_FALSE(Serializer::IsNumber(std::string("1")));
  EXPECT_FALSE(Serializer::IsNumber(SerialValue{}));
}

TEST(SerializerTest, AWriteThatDoesNotFitIsRefusedWhole) {
  Engine::LogRecorder log;
  Serializer s;
  // The text and its 4-byte length leave 4 bytes free. "abcde" needs 9, and its length alone would
  // fit, so the unchanged index shows that not even that was written. The int32 then fills the
  // buffer exactly, and one more byte is refused.
  EXPECT_TRUE(s.WriteLongString(std::string(Serializer::kSendBytes - 8, 'a')));
  EXPECT_FALSE(s.WriteLongString("abcde"));
  EXPECT_EQ(s.nowWriteIndex, Serializer::kSendBytes - 4);
  EXPECT_TRUE(s.WriteInt32(5));
  EXPECT_FALSE(s.WriteBool(true));
  EXPECT_TRUE(log.Contains("do not fit"));
}

TEST(ByteCodeTest, GetsReadAtTheirPositionAndOutOfRangeReadsZero) {
  // The three values fill bytes 1 to 14 without a gap, so a put that writes one byte too many
  // damages a neighbour or the 0xAA at 15.
  std::vector<uint8_t> bytes(16, 0xAA);
  ByteCode::putFloat(bytes, 3, 2.5f);
  ByteCode::putDouble(bytes, 7, -0.25);
  ByteCode::putChar(bytes, 1, u'中');
  EXPECT_EQ(ByteCode::getFloat(bytes, 3), 2.5f);
  EXPECT_EQ(ByteCode::getDouble(bytes, 7), -0.25);
  EXPECT_EQ(ByteCode::getChar(bytes, 1), u'中');
  EXPECT_EQ(bytes[15], 0xAA);

  Engine::LogRecorder log;
  // Eight bytes from 9 would end at 16, one past the last. Position -1 and four bytes from 14 are
  // out of range too, which makes three log lines.
  EXPECT_EQ(ByteCode::getLong(bytes, 9), 0);
  EXPECT_EQ(ByteCode::getInt(bytes, -1), 0);
  ByteCode::putInt(bytes, 14, 1);
  EXPECT_EQ(bytes[14], 0xBF);  // unchanged
  EXPECT_EQ(log.Count("do not fit"), 3u);

  std::vector<uint8_t> copy(4, 0);
  ByteCode::copyByte(bytes, 3, copy, 0, 4);
  EXPECT_EQ(ByteCode::getFloat(copy, 0), 2.5f);
  EXPECT_EQ(ByteCode::getString(Bytes({0xE4, 0xB8, 0xAD})), "中");
}

// An Array entry takes the next template entry as its element type and reads the count from the
// data; it yields two results, the count and then the list. A nested template list gives a nested
// list with no count in the bytes, and Null yields an empty value without reading.
TEST(DeserializerTest, ReadArrayFollowsItsTemplate) {
  Serializer s;
  s.WriteInt32(42);
  s.WriteInt32(2);
  s.WriteLongString("ab");
  s.WriteLongString("中");
  s.WriteInt16(-2);
  s.WriteBool(true);
  s.WriteDouble(1.5);
  s.WriteInt64(-3);
  Deserializer d;
  d.DeserializerData(std::vector<uint8_t>(s.Written().begin(), s.Written().end()));
  SerialList read = d.DeserializerData(ReadTemplateList{
      DataType::INT32, DataType::Array, DataType::String,
      ReadTemplateList{DataType::INT16, DataType::Boolean, DataType::Number}, DataType::INT64, DataType::Null});
  SerialList expected{
      int32_t{42}, int32_t{2},   SerialList{std::string("ab"), std::string("中")}, SerialList{int16_t{-2}, true, 1.5},
      int64_t{-3}, SerialValue{}};
  EXPECT_EQ(read, expected);
  EXPECT_EQ(d.nowReadIndex, static_cast<int32_t>(s.Written().size()));
}

TEST(DeserializerTest, ShortOrUnreadableInputReadsEmptyOrZeroWithoutMoving) {
  Deserializer d;
  d.DeserializerData(Bytes({1, 2, 3}));
  // A short read gives the requested number of zero bytes, not the three that are there.
  EXPECT_EQ(d.ReadInternal(8), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(d.nowReadIndex, 0);
  EXPECT_EQ(d.ReadInt32(), 0);
  EXPECT_EQ(d.nowReadIndex, 0);
  EXPECT_EQ(d.ReadInt16(), 0x0201);
  EXPECT_EQ(d.nowReadIndex, 2);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    ReadTemplateList templ;
  };
  // A count or length must be checked against the bytes left before it is used. FE FF FF 7F reads
  // as 2147483646, and adding the 4 bytes already read to that would overflow an int32.
  const Case cases[] = {
      {"negative count", Bytes({0xFF, 0xFF, 0xFF, 0xFF}), {DataType::Array, DataType::INT16}},
      {"count beyond the bytes", Bytes({0x10, 0, 0, 0, 1}), {DataType::Array, DataType::Boolean}},
      {"negative text length", Bytes({0xFE, 0xFF, 0xFF, 0x7F}), {DataType::String}},
      {"text beyond the bytes", Bytes({5, 0, 0, 0, 'a'}), {DataType::String}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogRecorder log;
    Deserializer bad;
    bad.DeserializerData(c.bytes);
    SerialList read = bad.ReadArray(c.templ);
    // A failed array adds nothing to the result, whereas a failed text adds an empty string; each
    // logs exactly one error.
    bool empty = read.empty() || read == SerialList{std::string()};
    EXPECT_TRUE(empty);
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  }
}

}  // namespace
}  // namespace Veyrun
