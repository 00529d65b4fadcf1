/*
 * Turns the text of a road, one step per line, into the flat list of steps that a Road holds.
 * LoadRoad finds and reads the file and ReadRoad parses it through ReadSteps, which looks up a
 * line's first word in a table and leaves the rest to TakeArguments. A line that names another
 * road sends ReadSteps through ReadNamed back into itself on the same list, so inner steps land
 * between the outer ones in walking order. The first line that does not fit ends the reading, and
 * its reason travels up with file names and line numbers.
 */
#include "player/road/RoadFile.h"

#if VEYRUN_DEV_TOOLS

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "base/NumberParse.h"
#include "base/OutsideText.h"

namespace Veyrun::PlayerHost {
namespace {

using Kind = RoadStep::Kind;

// What each kind takes after its word.
// OptionalName: an object's name, which may hold blanks ("0: TanSuoSmallTaskBar3").
enum class Takes { Path, PathAndText, PathAndSeconds, Id, Name, Text, OptionalName, Cell, Seconds, Cut };

struct KindRow {
  std::string_view word;
  Kind kind;
  Takes takes;
};

// "limit" and "road" have no row: ReadSteps handles them before it looks here, as they yield no
// step of their own.
constexpr KindRow kKinds[] = {
    {"tap", Kind::Tap, Takes::Path},          {"type", Kind::Type, Takes::PathAndText},
    {"see", Kind::See, Takes::Path},          {"label", Kind::Label, Takes::PathAndText},
    {"screen", Kind::Screen, Takes::Id},      {"closed", Kind::Closed, Takes::Id},
    {"scene", Kind::Scene, Takes::Name},      {"log", Kind::Log, Takes::Text},
    {"answer", Kind::Answer, Takes::Text},    {"guide", Kind::Guide, Takes::OptionalName},
    {"walk", Kind::Walk, Takes::Cell},        {"wait", Kind::Wait, Takes::Seconds},
    {"cut", Kind::Cut, Takes::Cut},
    {"touch", Kind::Touch, Takes::Path},      {"hold", Kind::Hold, Takes::PathAndSeconds},
};

// Carriage returns go too, so a file with CRLF line ends still passes the test for a closing quote
// at the end of the line.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A quoted text at the end of `rest`, unescaped; where its opening quote starts in `start`.
std::optional<std::string> TrailingText(std::string_view rest, size_t* start, std::string* why) {
  // The size test comes first because back() needs a text that is not empty.
  if (rest.size() < 2 || rest.back() != '"') {
    *why = "a text in double quotes must end the line";
    return std::nullopt;
  }
  // The opening quote: the first one after which the text runs to the end as one string.
  for (size_t open = rest.find('"'); open != std::string_view::npos; open = rest.find('"', open + 1)) {
    // An opening quote stands at the start or after a space. In `a "b" "c d"` the quote at 2
    // closes too early, the one at 4 follows a letter, and the one at 6 runs to the end: the text
    // is `c d` and `start` is 6.
    if (open > 0 && rest[open - 1] != ' ') continue;
    std::string text;
    bool whole = true;
    size_t i = open + 1;
    for (; i < rest.size(); ++i) {
      const char c = rest[i];
      if (c == '"') break;
      if (c != '\\') {
        text += c;
        continue;
      }
      if (++i == rest.size()) {
        whole = false;
        break;
      }
      switch (rest[i]) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        default: whole = false;
      }
      if (!whole) break;
    }
    // When the last quote is escaped, the loop runs out with `i` at rest.size(), so a text that is
    // never closed is not taken.
    if (whole && i == rest.size() - 1) {
      *start = open;
      return text;
    }
  }
  *why = "the quoted text is not one string (escape a quote inside it as \\\")";
  return std::nullopt;
}

// The search resumes behind the inserted value, so a login that itself contains "{login}" does not
// loop forever.
std::string Filled(std::string text, const RoadWords& words) {
  const std::pair<std::string_view, const std::string*> kWords[] = {{"{login}", &words.login},
                                                                    {"{password}", &words.password}};
  for (const auto& [word, value] : kWords)
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + value->size()))
      text.replace(at, word.size(), *value);
  return text;
}

bool Number(std::string_view text, int32_t& out) {
  return !text.empty() && text.find_first_not_of("-0123456789") == std::string_view::npos &&
         NumberParse::Int32(text, out);
}

// The character test keeps out signs, exponents, "inf" and "nan" before the parser sees them. Zero
// passes; a caller that needs more tests for it.
bool Seconds(std::string_view text, double& out) {
  return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos &&
         NumberParse::Double(text, out) && out >= 0;
}

// The arguments of `row` into `step`; why not, when they do not fit.
std::string TakeArguments(const KindRow& row, std::string_view rest, const RoadWords& words, RoadStep& step) {
  switch (row.takes) {
    case Takes::Path:
      if (rest.empty()) return "a path is missing";
      step.target = rest;
      return {};
    case Takes::PathAndText: {
      size_t start = 0;
      std::string why;
      std::optional<std::string> text = TrailingText(rest, &start, &why);
      if (!text) return why;
      step.target = Trim(rest.substr(0, start));
      if (step.target.empty()) return "a path is missing before the text";
      // Filled in after unquoting, so a quote or backslash in the password needs no escape. The
      // path is not filled, and an empty text ("") is accepted here.
      step.text = Filled(*text, words);
      return {};
    }
    case Takes::PathAndSeconds: {
      // The seconds are the last word: a path may hold blanks.
      const size_t blank = rest.rfind(' ');
      if (blank == std::string_view::npos || !Seconds(rest.substr(blank + 1), step.seconds))
        return "a path and a number of seconds are missing";
      // Not empty: `rest` comes trimmed, so something stands before its last blank. `hold 0: Bar
      // 1.5` gives the path "0: Bar" and 1.5 seconds.
      step.target = Trim(rest.substr(0, blank));
      return {};
    }
    case Takes::Id:
      return Number(rest, step.id) ? std::string() : "a panel id (a whole number) is missing";
    case Takes::Name:
      if (rest.empty() || rest.find(' ') != std::string_view::npos) return "one name is missing";
      step.target = rest;
      return {};
    case Takes::OptionalName:
      step.target = rest;
      return {};
    case Takes::Text: {
      size_t start = 0;
      std::string why;
      std::optional<std::string> text = TrailingText(rest, &start, &why);
      if (!text) return why;
      if (start != 0) return "only the quoted text follows";
      if (text->empty()) return "the text is empty";
      // The text of these kinds goes into `target`, not into `text`.
      step.target = Filled(*text, words);
      return {};
    }
    // `walk 12 -3` gives x 12 and y -3. A third number stays in the second part, where its blank
    // makes Number refuse it.
    case Takes::Cell: {
      const size_t blank = rest.find(' ');
      if (blank == std::string_view::npos || !Number(rest.substr(0, blank), step.x) ||
          !Number(Trim(rest.substr(blank + 1)), step.y))
        return "a cell (X Y, two whole numbers) is missing";
      return {};
    }
    case Takes::Seconds:
      return Seconds(rest, step.seconds) ? std::string() : "a number of seconds is missing";
    case Takes::Cut: {
      const size_t blank = rest.find(' ');
      step.target = rest.substr(0, blank);
      // The test for a missing blank must come before the substr: npos + 1 wraps to 0, and the
      // whole of `rest` would be read as the code.
      if ((step.target != "before" && step.target != "after") || blank == std::string_view::npos ||
          !Number(Trim(rest.substr(blank + 1)), step.id))
        return "\"before\" or \"after\" and a request code (a whole number) are missing";
      return {};
    }
  }
  return "unknown arguments";
}

}  // namespace

std::filesystem::path RoadFolder() { return VEYRUN_PLAYER_ROADS; }

namespace {

// Roads walked inside roads, as deep as this.
constexpr int kDeepest = 8;

// Declared ahead because ReadNamed and ReadSteps call each other.
bool ReadSteps(const std::string& name, const std::string& text, const std::filesystem::path& folder,
               const RoadWords& words, int depth, std::vector<RoadStep>& steps, std::string* error);

bool ReadNamed(const std::string& name, const std::filesystem::path& folder, const RoadWords& words, int depth,
               std::vector<RoadStep>& steps, std::string* error) {
  const std::filesystem::path file = folder / (name + ".road");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "no road " + EscapeForLog(name) + " (" + EscapeForLog(file.string()) + " cannot be read)";
    return false;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  return ReadSteps(name, text, folder, words, depth, steps, error);
}

bool ReadSteps(const std::string& name, const std::string& text, const std::filesystem::path& folder,
               const RoadWords& words, int depth, std::vector<RoadStep>& steps, std::string* error) {
  // Local to one file: an inner road starts again at 30 whatever the outer one has set, and the
  // outer limit holds again after it.
  double limit = 30;
  size_t from = 0;
  for (int number = 1; from <= text.size(); ++number) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = Trim(std::string_view(text).substr(from, end - from));
    // Moved on before any `continue`, so a skipped line is not read again. `number` counts blank
    // and comment lines too and so matches the line in the file.
    from = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : Trim(line.substr(blank));
    auto fail = [&](const std::string& why) {
      *error = name + " line " + std::to_string(number) + ": " + why + ": " + EscapeForLog(line);
      return false;
    };
    if (word == "limit") {
      if (!Seconds(rest, limit) || limit <= 0) return fail("a number of seconds above 0 is missing");
      continue;
    }
    if (word == "road") {
      if (rest.empty() || rest.find_first_of(" /") != std::string_view::npos) return fail("one road name is missing");
      // The outermost road has depth 0, so eight levels may open inside it. A road that names
      // itself ends here instead of recursing without end.
      if (depth == kDeepest) return fail("roads walk each other deeper than " + std::to_string(kDeepest));
      if (!ReadNamed(std::string(rest), folder, words, depth + 1, steps, error)) {
        *error = name + " line " + std::to_string(number) + ": " + *error;
        return false;
      }
      continue;
    }
    const KindRow* row = nullptr;
    for (const KindRow& candidate : kKinds)
      if (candidate.word == word) row = &candidate;
    if (!row) return fail("no step starts with \"" + std::string(word) + "\"");
    RoadStep step;
    step.kind = row->kind;
    // The line as written, with "{password}" still unfilled.
    step.line = line;
    step.file = name;
    step.lineNumber = number;
    step.limit = limit;
    if (std::string why = TakeArguments(*row, rest, words, step); !why.empty()) return fail(why);
    steps.push_back(std::move(step));
  }
  return true;
}

}  // namespace

bool ReadRoad(const std::string& name, const std::string& text, const std::filesystem::path& folder,
              const RoadWords& words, Road& road, std::string* error) {
  // Read into a local first, so `road` keeps its old content when anything fails.
  Road read;
  read.name = name;
  if (!ReadSteps(name, text, folder, words, 0, read.steps, error)) return false;
  // Tested for the whole road only: an inner road without steps passes as long as another line
  // yields one.
  if (read.steps.empty()) {
    *error = name + ": no step";
    return false;
  }
  road = std::move(read);
  return true;
}

bool LoadRoad(const std::string& nameOrPath, const std::filesystem::path& folder, const RoadWords& words,
              Road& road, std::string* error) {
  // "first" is looked up as first.road in `folder`. "walks/a.road" is opened as given, is named
  // "a", and has its inner roads looked up in "walks".
  const bool isPath = nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".road");
  const std::filesystem::path file = isPath ? std::filesystem::path(nameOrPath) : folder / (nameOrPath + ".road");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "no road " + EscapeForLog(nameOrPath) + " (" + EscapeForLog(file.string()) + " cannot be read)";
    return false;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  return ReadRoad(isPath ? file.stem().string() : nameOrPath, text, isPath ? file.parent_path() : folder, words,
                  road, error);
}

}  // namespace Veyrun::PlayerHost

#endif
