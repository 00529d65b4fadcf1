#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Ui {
namespace {

TEST(LabelTest, StripColorTagsRemovesOnlyColourTags) {
  struct Case {
    const char* text;
    const char* printed;
  } cases[] = {
      {"[ff0000]红色[-]文字", "红色文字"},
      {"[00FF00aa]x", "[00FF00aa]x"},  // eight digits are not a colour tag here
      {"[12345]x[-]", "[12345]x"},
      {"[gg0000]x", "[gg0000]x"},
      {"[b]bold[/b] [a1b2c3]", "[b]bold[/b] "},
      {"[-", "[-"},
      {"[[ffffff]]", "[]"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Label::StripColorTags(c.text), c.printed) << c.text;
}

TEST(LabelTest, PrintedTextKeepsTagsWithoutEncoding) {
  Label label;
  label.text = "[ffffff]hi[-]";
  EXPECT_EQ(label.printedText(), "hi");
  label.supportEncoding = false;
  EXPECT_EQ(label.printedText(), "[ffffff]hi[-]");
}

// Stored text can hold bytes that are no UTF-8. Each ill-formed sequence is one character of its
// longest start that could still have become one, so the byte that breaks it (a "[") is never
// swallowed.
TEST(Utf8Test, AnIllFormedSequenceIsOneCharacterAndNeverTakesTheByteThatBreaksIt) {
  struct Case {
    std::string text;
    char32_t code;
    size_t length;
  };
  const Case cases[] = {
      {"a", U'a', 1},
      {"\xC3\xA9", U'\u00e9', 2},
      {"\xE7\xB3\xBB", U'系', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xE7\xB3[ff]", kReplacementCharacter, 2},  // a lead byte short of its last continuation
      {"\xE7[", kReplacementCharacter, 1},
      {"\xF0\x9F\x98", kReplacementCharacter, 3},  // cut off at the end
      {"\x80[", kReplacementCharacter, 1},         // a stray continuation byte
      {"\xFF[", kReplacementCharacter, 1},
      {"\xC0\xAF", kReplacementCharacter, 1},  // overlong "/"
      {"\xE0\x80\xAF", kReplacementCharacter, 1},
      {"\xED\xA0\x80", kReplacementCharacter, 1},      // a surrogate
      {"\xF4\x90\x80\x80", kReplacementCharacter, 1},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Utf8Char decoded = DecodeUtf8(c.text, 0);
    EXPECT_EQ(decoded.code, c.code);
    EXPECT_EQ(decoded.length, c.length);
    EXPECT_EQ(decoded.wellFormed, c.code != kReplacementCharacter);
    EXPECT_EQ(Utf8Length(c.text, 0), c.length);
  }
  EXPECT_EQ(Utf8Length("ab", 2), 0u);
}

TEST(Utf8Test, LabelsShowAnIllFormedSequenceAsOneReplacementCharacter) {
  const std::string fffd(kReplacementUtf8);
  Label label;
  label.overflowMethod = Label::Overflow::ResizeFreely;
  label.text = "\xE7\xB3[ff0000]红[-]\x80";
  EXPECT_EQ(label.printedText(), fffd + "红" + fffd);
  EXPECT_EQ(label.processedText(), fffd + "[ff0000]红[-]" + fffd);
  // One wide character each, as U+FFFD is: the markup after the broken bytes takes no width.
  EXPECT_EQ(TextWidth(label.text, nullptr, 20, true), 60);
  label.supportEncoding = false;
  EXPECT_EQ(label.printedText(), fffd + "[ff0000]红[-]" + fffd);
  EXPECT_EQ(ShownUtf8("plain 系统"), "plain 系统");
}

}  // namespace
}  // namespace Veyrun::Ui
