// Every screen and 3D scene that the client's code opens by id is registered by the player's
// installs, and every screen they register is opened by some code, but those that nothing opens.
// The openers are read from the sources themselves, so a new opener is checked the day it is
// written, whatever path of the game reaches it.
//
// The scan reads every statement under src/ and apps/ that names a screen or a scene: its PANEL_ID
// or _3DSceneID member (through any alias of the two), a number under a constant named ...Panel,
// ...PanelId, ...Scene or ...SceneId as the lower layers keep them, or a number handed straight to
// CreateAsync. A statement that calls an opener (CreateAsync, Open...) opens what it names; one
// that only compares with an id, closes or looks up a screen, registers it or names the screen it
// describes opens nothing; any other (a table row, a constant, a variable) may open it, and counts
// as opening: the check errs towards asking for a registration.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "features/collections/codex/TuJianGuanPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "platform/assets/PrefabRegistry.h"
#include "player/PlayerSetup.h"

namespace Veyrun::Testing {
namespace {

enum class Kind { Screen, Scene };
enum class How { Opens, MayOpen, Quiet };

struct Mention {
  Kind kind;
  int32_t id;
  How how;
  std::string where;  // file:line
};

// The code of a source with its comments and raw texts blanked and the separators inside its
// text literals blanked, so statements split where the code does; newlines stay.
std::string CodeOnly(std::string_view text) {
  std::string out(text);
  enum { Code, Line, Block, Text, Char, Raw } state = Code;
  std::string rawEnd;
  const auto word = [&](size_t i) { return std::isalnum(static_cast<unsigned char>(out[i])) || out[i] == '_'; };
  for (size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '/' && (next == '/' || next == '*')) {
          state = next == '/' ? Line : Block;
          out[i] = out[i + 1] = ' ';
          ++i;
        } else if (c == 'R' && next == '"' && (i == 0 || !word(i - 1))) {
          const size_t open = out.find('(', i + 2);
          if (open == std::string::npos) return out;
          rawEnd = ")" + out.substr(i + 2, open - i - 2) + "\"";
          state = Raw;
          i = open;
        } else if (c == '"') {
          state = Text;
        } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(out[i - 1])))) {
          state = Char;  // not a digit separator
        }
        break;
      case Line:
        if (c == '\n')
          state = Code;
        else
          out[i] = ' ';
        break;
      case Block:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          state = Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case Text:
      case Char:
        if (c == '\\') {
          out[i] = ' ';
          if (next != '\n' && next != '\0') out[++i] = ' ';
        } else if (c == (state == Text ? '"' : '\'')) {
          state = Code;
        } else if (c == ';' || c == '{' || c == '}' || c == ':' || c == '/' || c == '=') {
          out[i] = ' ';
        }
        break;
      case Raw:
        if (out.compare(i, rawEnd.size(), rawEnd) == 0) {
          i += rawEnd.size() - 1;
          state = Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
    }
  }
  return out;
}

// A brace that opens a block (a body, a branch, a class) rather than a list of values.
bool OpensBlock(const std::string& code, size_t at) {
  size_t i = at;
  while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
  if (i == 0) return true;
  const char before = code[i - 1];
  if (before == '=' || before == '(' || before == ',' || before == '{' || before == ':' || before == '[' ||
      before == '?')
    return false;
  size_t word = i;
  while (word > 0 && (std::isalnum(static_cast<unsigned char>(code[word - 1])) || code[word - 1] == '_')) --word;
  return code.compare(word, i - word, "return") != 0;
}

class SourceIds {
 public:
  SourceIds() {
    for (const PanelEntry& entry : PanelIds::All()) screens_[std::string(entry.name)] = entry.code;
    for (const SceneEntry& entry : SceneIds::All()) scenes_[std::string(entry.name)] = entry.code;
  }

  void Read(const std::string& file, std::string_view text) {
    const std::string code = CodeOnly(text);
    Aliases(file, code);
    std::vector<bool> listBrace;
    size_t start = 0;
    for (size_t i = 0; i <= code.size(); ++i) {
      bool cut = i == code.size() || code[i] == ';';
      if (i < code.size() && code[i] == '{') {
        listBrace.push_back(!OpensBlock(code, i));
        cut = !listBrace.back();
      } else if (i < code.size() && code[i] == '}') {
        cut = listBrace.empty() || !listBrace.back();
        if (!listBrace.empty()) listBrace.pop_back();
      }
      if (!cut) continue;
      Statement(file, code, start, i);
      start = i + 1;
    }
  }

  const std::vector<Mention>& mentions() const { return mentions_; }
  // Files that name ids in a way the scan cannot read (bare enumerators).
  const std::vector<std::string>& unreadable() const { return unreadable_; }

 private:
  // The names the file's code gives the two id lists.
  void Aliases(const std::string& file, const std::string& code) {
    screenLists_ = {"PANEL_ID", "Panels"};
    sceneLists_ = {"_3DSceneID", "Scenes"};
    // Line by line: a regular expression over a whole file is slow.
    static const std::regex alias(R"(\busing\s+(\w+)\s*=\s*(?:\w+::)*(PANEL_ID|_3DSceneID)\s*;)");
    static const std::regex bare(
        R"(\busing\s+(enum\s+(?:\w+::)*(PANEL_ID|_3DSceneID)|namespace\s+(?:\w+::)*(Panels|Scenes))\b)");
    std::stringstream lines(code);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("using") == std::string::npos) continue;
      std::smatch m;
      if (std::regex_search(line, m, alias)) (m[2] == "PANEL_ID" ? screenLists_ : sceneLists_).push_back(m[1]);
      if (std::regex_search(line, bare)) unreadable_.push_back(file);
    }
  }

  // The `List::Member` names of a statement whose list is one of the id lists' names.
  struct Named {
    size_t at;
    bool screen;
    std::string member;
  };
  std::vector<Named> NamedIds(const std::string& text) const {
    std::vector<Named> found;
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t colons = text.find("::"); colons != std::string::npos; colons = text.find("::", colons + 2)) {
      size_t begin = colons;
      while (begin > 0 && word(text[begin - 1])) --begin;
      size_t end = colons + 2;
      while (end < text.size() && word(text[end])) ++end;
      const std::string list = text.substr(begin, colons - begin);
      const bool screen = std::ranges::find(screenLists_, list) != screenLists_.end();
      if (!screen && std::ranges::find(sceneLists_, list) == sceneLists_.end()) continue;
      found.push_back({begin, screen, text.substr(colons + 2, end - colons - 2)});
    }
    return found;
  }

  void Statement(const std::string& file, const std::string& code, size_t from, size_t to) {
    const std::string text = code.substr(from, to - from);
    const std::vector<Named> named = NamedIds(text);
    const bool numbers = text.find('=') != std::string::npos &&
                         (text.find("Panel") != std::string::npos || text.find("Scene") != std::string::npos);
    const bool literals = text.find("CreateAsync") != std::string::npos;
    if (named.empty() && !numbers && !literals) return;
    static const std::regex numbered(R"(\bk\w*?(PanelId|Panel|SceneId|Scene)\s*=\s*(-?\d+)\s*$)");
    static const std::regex literal(R"(\bCreateAsync\s*\(\s*(-?\d+)\s*[,)])");
    static const std::regex opener(R"(\b(CreateAsync|Create\w*Async|Open\w*)\s*[<(])");
    static const std::regex lookUp(
        R"(\b(Destroy|DestroyInt|HadOpenPanel|GetPanelById|GetPanelByIntId|GetPanelComponentById|ClearPanel|Get3DScene|CheckOpen)\b)");
    static const std::regex registers(R"(\b(Register|Describe\w*|AddScreen)\s*\()");
    static const std::regex ownId(R"(\b(intPanelId|intSceneId)\s*=[^=])");
    const bool opens = std::regex_search(text, opener);
    const bool quiet =
        std::regex_search(text, lookUp) || std::regex_search(text, registers) || std::regex_search(text, ownId);
    for (const Named& name : named) {
      const auto& ids = name.screen ? screens_ : scenes_;
      const auto found = ids.find(name.member);
      if (found == ids.end()) continue;
      const bool describes = text.find("\"" + found->first + "\"") != std::string::npos;
      const How how = opens ? How::Opens : quiet || describes || Compared(text, name.at) ? How::Quiet : How::MayOpen;
      Add(name.screen ? Kind::Screen : Kind::Scene, found->second, how, file, code, from + name.at);
    }
    if (numbers) {
      std::string trimmed = text;
      while (!trimmed.empty() && (trimmed.back() == ',' || std::isspace(static_cast<unsigned char>(trimmed.back()))))
        trimmed.pop_back();
      std::stringstream parts(trimmed);
      size_t offset = 0;
      for (std::string part; std::getline(parts, part, ','); offset += part.size() + 1) {
        std::smatch m;
        if (!std::regex_search(part, m, numbered)) continue;
        const Kind kind = m[1].str().starts_with("Panel") ? Kind::Screen : Kind::Scene;
        Add(kind, std::stoi(m[2].str()), opens ? How::Opens : How::MayOpen, file, code,
            from + offset + static_cast<size_t>(m.position(0)));
      }
    }
    if (!literals) return;
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
      const std::string before = text.substr(0, static_cast<size_t>(it->position(0)));
      const bool scene = before.find("scene") != std::string::npos || before.find("Scene") != std::string::npos;
      Add(scene ? Kind::Scene : Kind::Screen, std::stoi((*it)[1].str()), How::Opens, file, code,
          from + static_cast<size_t>(it->position(0)));
    }
  }

  static bool Compared(const std::string& text, size_t at) {
    size_t i = at;
    while (i > 0 && std::isspace(static_cast<unsigned char>(text[i - 1]))) --i;
    if (i >= 2 && (text.compare(i - 2, 2, "==") == 0 || text.compare(i - 2, 2, "!=") == 0)) return true;
    if (i >= 4 && text.compare(i - 4, 4, "case") == 0) return true;
    size_t after = at;
    while (after < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[after])) || text[after] == '_' || text[after] == ':'))
      ++after;
    while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
    return text.compare(after, 2, "==") == 0 || text.compare(after, 2, "!=") == 0;
  }

  void Add(Kind kind, int32_t id, How how, const std::string& file, const std::string& code, size_t at) {
    const auto line = 1 + std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    mentions_.push_back({kind, id, how, file + ":" + std::to_string(line)});
  }

  std::map<std::string, int32_t> screens_, scenes_;
  std::vector<std::string> screenLists_, sceneLists_;
  std::vector<Mention> mentions_;
  std::vector<std::string> unreadable_;
};

std::vector<Mention> Scan(std::string_view text) {
  SourceIds ids;
  ids.Read("x.cpp", text);
  return ids.mentions();
}

// The asset a screen id opens; "" for the ids that open nothing.
std::string ScreenPath(int32_t id) {
  for (const PanelEntry& entry : PanelIds::All())
    if (entry.code == id && !entry.folder.empty())
      return std::string(entry.folder) + std::string(entry.asset.empty() ? entry.name : entry.asset);
  return "";
}

std::string PathOf(Kind kind, int32_t id) {
  return kind == Kind::Screen ? ScreenPath(id) : SceneIds::GetSceneString(id);
}

std::string NameOf(Kind kind, int32_t id) {
  return std::string(kind == Kind::Screen ? "screen " : "3D scene ") +
         std::string(kind == Kind::Screen ? PanelIds::Name(id) : SceneIds::Name(id)) + " " + std::to_string(id);
}

// ---------------------------------------------------------------------------------------------
// The scan, on the forms the client's code takes.

struct ScanCase {
  const char* code;
  std::vector<std::pair<int32_t, How>> screens;  // in order
};

TEST(SourceIdScanTest, TellsOpenersFromOtherMentions) {
  using enum How;
  const ScanCase cases[] = {
      {"ui->CreateAsync(PANEL_ID::ZhaoMuInfoPanel);", {{93, Opens}}},
      {"CodexParts::Open(\n    PANEL_ID::HeroTuJianShuXingPanel,\n    [](auto& p) { p.Create(); }, nowLayer);",
       {{10, Opens}}},
      {"if (!ui->HadOpenPanel(PANEL_ID::CheckBattlePanel)) ui->CreateAsync(PANEL_ID::CheckBattlePanel);",
       {{2033, Opens}, {2033, Opens}}},
      {"ui->CreateAsync(2014, nullptr);", {{2014, Opens}}},
      // Table rows, constants and variables may open what they name.
      {"constexpr Tab kTabs[] = {\n  {PANEL_ID::HeroListPanel, 1, \"a;b{\"},\n  {Panels::MainCharactorPanel, 0, "
       "\"\"},\n};",
       {{PANEL_ID::HeroListPanel, MayOpen}, {PANEL_ID::MainCharactorPanel, MayOpen}}},
      {"using P = PANEL_ID;\nconstexpr Row kRows[] = {{17, P::HeroShouHuXingPanel, {}}};", {{12, MayOpen}}},
      {"static constexpr int32_t kFlyPanel = 3014;", {{3014, MayOpen}}},
      {"enum Route : int32_t {\n  kZhaoMuPanel = 101,\n  kShopPanel = 46,\n};", {{101, MayOpen}, {46, MayOpen}}},
      {"int32_t panelId = PANEL_ID::DaTieRulePanel;\nOpen(panelId);", {{163, MayOpen}}},
      // Comparisons, closes, look-ups, registrations and a screen's own id open nothing.
      {"if (panelId == PANEL_ID::TanSuoPanel) return;", {{PANEL_ID::TanSuoPanel, Quiet}}},
      {"bool b = PANEL_ID::TanSuoPanel != panelId;", {{PANEL_ID::TanSuoPanel, Quiet}}},
      {"switch (id) {\n case PANEL_ID::ShopPanel: break;\n}", {{PANEL_ID::ShopPanel, Quiet}}},
      {"ui->Destroy(PANEL_ID::CheckBattlePanel);", {{2033, Quiet}}},
      {"for (int32_t id : {PANEL_ID::FriendListPanel, PANEL_ID::FriendApplyPanel})\n  manager->Destroy(id);",
       {{263, Quiet}, {264, Quiet}}},
      {"Prefab::Register(scope, path(PANEL_ID::FuBenPanel), FuBenPanel::Describe());", {{179, Quiet}}},
      {"Script<P>([](P& panel) {\n  panel.panelIdString = \"FuBenPanel\";\n  panel.intPanelId = "
       "PANEL_ID::FuBenPanel;\n})",
       {{179, Quiet}}},
      {"return Bracket::ScreenRoot<P>(\"ShopPanel\", PANEL_ID::ShopPanel).Children({});",
       {{PANEL_ID::ShopPanel, Quiet}}},
      // Comments and texts name nothing.
      {"// ui->CreateAsync(PANEL_ID::ShopPanel);\nLog(\"PANEL_ID::ShopPanel; } {\");\n/* Open(PANEL_ID::ShopPanel) */",
       {}},
      {"auto t = R\"(ui->CreateAsync(PANEL_ID::ShopPanel);)\";", {}},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.code);
    std::vector<std::pair<int32_t, How>> got;
    for (const Mention& m : Scan(c.code))
      if (m.kind == Kind::Screen) got.emplace_back(m.id, m.how);
    EXPECT_EQ(got, c.screens);
  }
}

TEST(SourceIdScanTest, ReadsScenesOnTheirLinesAndRefusesBareIds) {
  const std::vector<Mention> got = Scan(
      "void F() {\n"
      "  scenes->CreateAsync(Scenes::ZhaoMuScene, nullptr);\n"
      "  if (id == _3DSceneID::HeroScene) scenes->Destroy(Scenes::Install);\n"
      "}\n"
      "constexpr int32_t kBuZhenSceneId = 3;\n"
      "void G() { scenes->CreateAsync(24); }\n");
  ASSERT_EQ(got.size(), 4u);
  const auto is = [](const Mention& m, int32_t id, How how, const char* where) {
    return m.kind == Kind::Scene && m.id == id && m.how == how && m.where == where;
  };
  EXPECT_TRUE(is(got[0], 9, How::Opens, "x.cpp:2"));
  EXPECT_TRUE(is(got[1], 1, How::Quiet, "x.cpp:3"));
  EXPECT_TRUE(is(got[2], 3, How::MayOpen, "x.cpp:5"));
  EXPECT_TRUE(is(got[3], 24, How::Opens, "x.cpp:6"));
  for (const char* bare : {"using enum PANEL_ID;", "using namespace Veyrun::Scenes;"}) {
    SourceIds ids;
    ids.Read("y.cpp", bare);
    EXPECT_EQ(ids.unreadable(), std::vector<std::string>{"y.cpp"}) << bare;
  }
}

// ---------------------------------------------------------------------------------------------
// The client's own sources against the player's installs.

// Registered screens that nothing in the game opens: the way into them is left to whoever needs
// them, and an opener takes its screen off this list.
constexpr std::pair<int32_t, const char*> kUnopened[] = {
    {PANEL_ID::HeroShouHuXingPanel, "the guardian-star overview"},
    {PANEL_ID::MainSkillPanel, "the main skills' second layout"},
    {PANEL_ID::TanSuoBoxEventPanel, "a treasure box's card"},
    {PANEL_ID::HeroSkillPanel, "the skill list"},
    {PANEL_ID::ChenLiePinTaoZhuangShuXingPanel, "an exhibit set at a glance"},
    {PANEL_ID::ChenLiePinStarAttPanel, "an exhibit set's tiers"},
    {PANEL_ID::XianDingZhaoMuRulePanel, "the limited recruitment's rules"},
    {PANEL_ID::HeroShenQiGetPanel, "the artifact showcase"},
    {PANEL_ID::DaTieHappyTimeResultPanel, "a smithing-coin amount"},
    {PANEL_ID::FuBenPanel, "the dungeon list"},
    {PANEL_ID::FuBenDifficultyPanel, "a dungeon's difficulties"},
    {PANEL_ID::ShenQiTaskPanel, "the artifact quest"},
    {PANEL_ID::ShouLingZhanJieSuanPanel, "the raid settlement layout"},
    {PANEL_ID::FriendBeiZhuPanel, "a friend's remark"},
    {PANEL_ID::BoxShowPanel, "the drop-rate preview"},
    {PANEL_ID::ShenGeShiLianBoxPanel, "a race-trial big box"},
    {PANEL_ID::WuXianBossUpdateRecodePanel, "the endless boss's record"},
    {PANEL_ID::WuXianBossHeroInfoPanel, "a best record's line-up"},
    {PANEL_ID::CeShiPVESelectPanel, "the test bench's dormant level picker"},
    {PANEL_ID::BattleResultPanel, "the plain result notice"},
    {PANEL_ID::ShenGeBattleWinPanel, "a guardian-star battle's win"},
    {PANEL_ID::HeroSuiPianGetPanel, "the fragment-obtained screen"},
};

// Builds with the developer tools give every screen id its folder.
#if VEYRUN_DEV_TOOLS
constexpr bool kEveryScreen = true;
#else
constexpr bool kEveryScreen = false;
#endif

// Ids that code names in a table it reads, without opening them.
constexpr std::pair<int32_t, const char*> kNamedOnly[] = {
    {PANEL_ID::TanSuoPanel, "the main panel's exploration tab, which opens the exploration screen (-93) itself"},
};

class ScreenReachTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sources = std::make_unique<SourceIds>();
    const std::filesystem::path root(VEYRUN_SOURCE_ROOT);
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"src", "apps"})
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
      }
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
      // The id lists themselves name every id.
      if (file.filename() == "PanelId.h" || file.filename() == "SceneId.h") continue;
      std::ifstream in(file, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      sources->Read(std::filesystem::relative(file, root).generic_string(), text.str());
    }
  }
  static void TearDownTestSuite() { sources.reset(); }
  void SetUp() override { layers = PlayerHost::InstallLayers(); }
  void TearDown() override { layers.End(); }

  static bool Registered(Kind kind, int32_t id) {
    const std::string path = PathOf(kind, id);
    return !path.empty() && Assets::PrefabRegistry::Contains(path);
  }
  static std::set<int32_t> Ids(Kind kind, std::initializer_list<How> hows) {
    std::set<int32_t> ids;
    for (const Mention& m : sources->mentions())
      if (m.kind == kind && std::ranges::find(hows, m.how) != hows.end()) ids.insert(m.id);
    return ids;
  }
  static bool Listed(const auto& list, int32_t id) {
    return std::ranges::find(list, id, &std::pair<int32_t, const char*>::first) != std::end(list);
  }

  static inline std::unique_ptr<SourceIds> sources;
  InstallScope layers;
};

TEST_F(ScreenReachTest, TheScanSeesTheClientsOpeners) {
  EXPECT_EQ(sources->unreadable(), std::vector<std::string>{});
  // A scan that lost its way would pass everything.
  const std::set<int32_t> screens = Ids(Kind::Screen, {How::Opens});
  EXPECT_GT(screens.size(), 250u);
  for (int32_t id : {PANEL_ID::ZhaoMuPanel, PANEL_ID::ChatPanel, PANEL_ID::TanSuoPanel2})
    EXPECT_TRUE(screens.contains(id)) << NameOf(Kind::Screen, id);
  EXPECT_TRUE(Ids(Kind::Scene, {How::Opens}).contains(Scenes::TanSuo3DScene));
  EXPECT_TRUE(Ids(Kind::Scene, {How::MayOpen}).contains(Scenes::BuZhenScene));
}

TEST_F(ScreenReachTest, EveryScreenAndSceneTheCodeOpensIsRegistered) {
  std::map<std::pair<Kind, int32_t>, std::vector<std::string>> missing;
  for (const Mention& m : sources->mentions()) {
    if (m.how == How::Quiet || Registered(m.kind, m.id)) continue;
    // A table that names the main panel or another id that opens nothing looks screens up; and
    // without the developer tools, their screens' ids open nothing, their openers are not built.
    if (PathOf(m.kind, m.id).empty() && (m.how == How::MayOpen || !kEveryScreen)) continue;
    if (m.how == How::MayOpen && m.kind == Kind::Screen && Listed(kNamedOnly, m.id)) continue;
    missing[{m.kind, m.id}].push_back(m.where);
  }
  for (const auto& [key, places] : missing) {
    const std::string path = PathOf(key.first, key.second);
    std::string at;
    for (const std::string& place : places) at += "\n    " + place;
    ADD_FAILURE() << NameOf(key.first, key.second) << " is opened, but "
                  << (path.empty() ? "its id opens nothing" : "no install registers " + path) << ":" << at;
  }
}

TEST_F(ScreenReachTest, EveryRegisteredScreenAndSceneIsOpened) {
  const std::set<int32_t> reached = Ids(Kind::Screen, {How::Opens, How::MayOpen});
  for (const PanelEntry& entry : PanelIds::All())
    if (Registered(Kind::Screen, entry.code) && !reached.contains(entry.code) && !Listed(kUnopened, entry.code))
      ADD_FAILURE() << NameOf(Kind::Screen, entry.code) << " is registered, but nothing opens it";
  const std::set<int32_t> opened = Ids(Kind::Screen, {How::Opens});
  for (const auto& [id, what] : kUnopened) {
    EXPECT_FALSE(opened.contains(id)) << NameOf(Kind::Screen, id) << " (" << what << ") is opened now: unlist it";
    if (kEveryScreen) {
      EXPECT_TRUE(Registered(Kind::Screen, id)) << NameOf(Kind::Screen, id) << " (" << what << ") is gone: unlist it";
    }
  }
  const std::set<int32_t> named = Ids(Kind::Screen, {How::MayOpen});
  for (const auto& [id, what] : kNamedOnly) {
    EXPECT_FALSE(opened.contains(id)) << NameOf(Kind::Screen, id) << " (" << what << ") is opened now: unlist it";
    EXPECT_TRUE(named.contains(id)) << NameOf(Kind::Screen, id) << " (" << what << ") is named no more: unlist it";
  }
  const std::set<int32_t> scenes = Ids(Kind::Scene, {How::Opens, How::MayOpen});
  for (const SceneEntry& entry : SceneIds::All())
    if (Registered(Kind::Scene, entry.code) && !scenes.contains(entry.code))
      ADD_FAILURE() << NameOf(Kind::Scene, entry.code) << " is registered, but nothing loads it";
  // The codex hall has no id and nothing shows it: its template is there for the screen that will.
  EXPECT_TRUE(Assets::PrefabRegistry::Contains(TuJianGuanPanel::kPrefabPath));
}

}  // namespace
}  // namespace Veyrun::Testing
