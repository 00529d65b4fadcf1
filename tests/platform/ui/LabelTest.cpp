#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Veyrun::Ui
