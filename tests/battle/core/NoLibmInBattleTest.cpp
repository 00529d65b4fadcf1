// The battle's angles and cosines must come from DetMath: the C library's differ between
// machines, and a replayed battle must give the server's bits. This reads the battle sources.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Veyrun {
namespace {

// With VEYRUN_FIXTURES at /repo/tests/fixtures the two steps up lead to /repo/src/battle. Without
// it the path is relative, so the working directory decides what is scanned.
std::filesystem::path BattleSources() {
  // Tests run from the repository root, or are told where its fixtures are.
  const char* fixtures = std::getenv("VEYRUN_FIXTURES");
  if (fixtures != nullptr) return std::filesystem::path(fixtures) / ".." / ".." / "src" / "battle";
  return "src/battle";
}

// The text with comments and string or character literals blanked, lines kept.
std::string CodeOnly(const std::string& text) {
  // Characters are read from text and blanked in out, so a blank never disturbs the state. Both
  // stay the same length, which keeps positions aligned.
  std::string out = text;
  // Each call begins in code, so the text must not start inside a comment or literal.
  enum { kCode, kLine, kBlock, kString, kChar } state = kCode;
  for (size_t i = 0; i < out.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (state) {
      case kCode:
        if (c == '/' && next == '/')
          state = kLine;
        else if (c == '/' && next == '*')
          state = kBlock;
        else if (c == '"')
          state = kString;
        else if (c == '\'')
          state = kChar;
        else
          continue;
        out[i] = ' ';
        if (state == kLine || state == kBlock) out[++i] = ' ';
        break;
      case kLine:
        if (c == '\n')
          state = kCode;
        else
          out[i] = ' ';
        break;
      case kBlock:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          state = kCode;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case kString:
      case kChar:
        if (c == '\\') {
          out[i] = ' ';
          // The escaped character is skipped with its backslash, so \" does not end the string. An
          // escaped line end is left in place to keep the line count.
          if (i + 1 < out.size() && text[i + 1] != '\n') out[++i] = ' ';
        } else if ((state == kString && c == '"') || (state == kChar && c == '\'')) {
          out[i] = ' ';
          state = kCode;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
    }
  }
  return out;
}

// A call to, or a mention of, the C library's atan2 or cos in any spelling.
const std::regex& Forbidden() {
  // The first part needs an opening bracket and rejects a name that follows a letter, digit,
  // underscore, dot or ">", which lets acos( and thing->cos( pass. A colon before the name is
  // allowed, so DetMath::Cosf passes only by its capital C. The second part needs no bracket and
  // so catches &std::cos.
  static const std::regex pattern(
      R"((^|[^A-Za-z0-9_.>])(std\s*::\s*|::\s*)?(__builtin_)?(atan2|atan2f|atan2l|cos|cosf|cosl)\s*\()"
      R"(|std\s*::\s*(atan2|cos)[fl]?\b)");
  return pattern;
}

bool Flags(const std::string& line) { return std::regex_search(CodeOnly(line), Forbidden()); }

TEST(NoLibmInBattleTest, TheCheckSeesEverySpelling) {
  struct Case {
    const char* line;
    bool flagged;
  } cases[] = {
      {"float c = std::cos(a);", true},
      {"auto a = std::atan2(y, x);", true},
      {"auto a = atan2f(y, x);", true},
      {"c = cosf(a);", true},
      {"c = cos (a);", true},
      {"c = ::cos(a);", true},
      {"c = __builtin_cosf(a);", true},
      {"auto f = &std::cos;", true},
      {"auto a = std::atan2l(y, x);", true},
      {"float c = DetMath::Cosf(a);", false},
      {"float a = DetMath::Atan2f(y, x);", false},
      {"c = acos(a);", false},
      {"c = thing.cos(a);", false},
      {"c = thing->cos(a);", false},
      {"c = Jiaocos(a);", false},
      {"// std::cos(a) would differ between machines", false},
      {"Log(\"cos(a)\");", false},
      {"/* atan2(y, x) */ int k = 0;", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Flags(c.line), c.flagged) << c.line;
}

TEST(NoLibmInBattleTest, BattleCodeNeverCallsTheCLibrarysAtan2OrCos) {
  const std::filesystem::path root = BattleSources();
  // Stops here because the directory iterator below would throw on a missing path.
  ASSERT_TRUE(std::filesystem::is_directory(root)) << "no battle sources at " << root;
  // An empty or wrong directory would yield no findings and pass; meeting DetMath.cpp proves the
  // scan got to real sources.
  bool sawDetMath = false;
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h" && extension != ".hpp" && extension != ".inl") continue;
    if (entry.path().filename() == "DetMath.cpp") sawDetMath = true;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The whole file is blanked before it is split, since a block comment can span lines. Line
    // ends survive the blanking, so the numbers counted below match the file.
    std::istringstream lines(CodeOnly(text.str()));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
      if (std::regex_search(line, Forbidden())) found.push_back(entry.path().string() + ":" + std::to_string(number));
  }
  EXPECT_TRUE(sawDetMath) << "the scan did not reach the battle's own sources under " << root;
  // Reports every offending line in one run instead of stopping at the first.
  for (const std::string& where : found) ADD_FAILURE() << where << " calls the C library's atan2 or cos";
}

}  // namespace
}  // namespace Veyrun
