// The static-table load as the store's worker runs it (LoadData, then AddData into a fresh pool
// of the table's layout), over a generated corpus named after the full asset list, one thread.
//
//   veyrun-bench-tables --write-corpus DIR --scale N   writes DIR/*.csv and DIR/manifest.txt
//   veyrun-bench-tables [benchmark flags]              corpora from $VEYRUN_TABLE_CORPUS/scale{1,5,10},
//                                                      or written to a temporary folder first
//
// The corpus is deterministic: every row comes from its own seed (table, row number), so a
// larger scale holds the rows of the smaller ones plus more.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "tables/CommonTables.h"
#include "tables/StaticAssetList.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/pools/TablePool.h"
#include "tables/systems/GuideTables.h"

namespace {

using namespace Veyrun;
using Tables::TableLayout;
namespace fs = std::filesystem;

// --- Bench row records: the three shapes the real tables come in.

// Stats and curves: 20 numeric columns.
struct NumericVo {
  int32_t id = 0;
  int32_t level = 0, quality = 0, camp = 0, job = 0, hp = 0, atk = 0, def = 0;
  int64_t power = 0, exp = 0, gold = 0;
  float crit = 0, dodge = 0, hit = 0, speed = 0, scale = 0;
  double growHp = 0, growAtk = 0, growDef = 0, ratio = 0;
  // Built on first use and then shared. Column n must be the nth cell NumericRow writes and the
  // nth name in the "numeric" header, so a new column has to be added in all three places at the
  // same position.
  static const TableLayout<NumericVo>& Layout() {
    static const TableLayout<NumericVo> layout = TableLayout<NumericVo>()
                                                     .Int32(0, &NumericVo::id)
                                                     .Int32(1, &NumericVo::level)
                                                     .Int32(2, &NumericVo::quality)
                                                     .Int32(3, &NumericVo::camp)
                                                     .Int32(4, &NumericVo::job)
                                                     .Int32(5, &NumericVo::hp)
                                                     .Int32(6, &NumericVo::atk)
                                                     .Int32(7, &NumericVo::def)
                                                     .Int64(8, &NumericVo::power)
                                                     .Int64(9, &NumericVo::exp)
                                                     .Int64(10, &NumericVo::gold)
                                                     .Float(11, &NumericVo::crit)
                                                     .Float(12, &NumericVo::dodge)
                                                     .Float(13, &NumericVo::hit)
                                                     .Float(14, &NumericVo::speed)
                                                     .Float(15, &NumericVo::scale)
                                                     .Double(16, &NumericVo::growHp)
                                                     .Double(17, &NumericVo::growAtk)
                                                     .Double(18, &NumericVo::growDef)
                                                     .Double(19, &NumericVo::ratio);
    return layout;
  }
};

// Names, dialogue and descriptions: long Chinese and ASCII cells.
struct TextVo {
  int32_t id = 0;
  std::string name, title, desc, story, note, icon, voice;
  bool shown = false;
  int32_t sort = 0;
  // Follows the cell order of TextRow. The voice column has its own reader because some rows hold
  // the word null there instead of a name.
  static const TableLayout<TextVo>& Layout() {
    static const TableLayout<TextVo> layout = TableLayout<TextVo>()
                                                  .Int32(0, &TextVo::id)
                                                  .Text(1, &TextVo::name)
                                                  .Text(2, &TextVo::title)
                                                  .Text(3, &TextVo::desc)
                                                  .Text(4, &TextVo::story)
                                                  .Text(5, &TextVo::note)
                                                  .Text(6, &TextVo::icon)
                                                  .TextNullEmpty(7, &TextVo::voice)
                                                  .FlagTrue(8, &TextVo::shown)
                                                  .Int32(9, &TextVo::sort);
    return layout;
  }
};

// Rewards, costs, attributes and id lists.
struct ListVo {
  int32_t id = 0;
  int32_t type = 0;
  std::vector<DropVo> reward;
  std::vector<DropVo> cost;
  std::vector<AttributeVo> attrs;
  std::vector<ExtraAttributeVo> bonuses;
  std::vector<int32_t> ids;
  std::vector<float> weights;
  std::vector<std::string> tags;
  // Follows the cell order of ListRow. Number lists are split at '|', but tags at '#', so the
  // writer must use the same separator for each column.
  static const TableLayout<ListVo>& Layout() {
    static const TableLayout<ListVo> layout = TableLayout<ListVo>()
                                                  .Int32(0, &ListVo::id)
                                                  .Int32(1, &ListVo::type)
                                                  .Rewards(2, &ListVo::reward)
                                                  .Rewards(3, &ListVo::cost)
                                                  .NoValue(Tables::kZeroCell)
                                                  .Attributes(4, &ListVo::attrs)
                                                  .Bonuses(5, &ListVo::bonuses)
                                                  .List(6, &ListVo::ids, '|', true)
                                                  .List(7, &ListVo::weights, '|', true)
                                                  .List(8, &ListVo::tags, '#', true);
    return layout;
  }
};

// --- Deterministic text

struct Rng {
  // The state moves by a fixed odd step, so it passes through all 2^64 values before it repeats.
  // The shifts and multiplications in Next then scatter neighbouring states, so rows with related
  // seeds do not get similar cells.
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed) {}
  uint64_t Next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [lo, hi].
  int64_t In(int64_t lo, int64_t hi) { return lo + static_cast<int64_t>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  // Uses up one draw, like In. Adding, removing or moving a draw in a row writer therefore changes
  // the later cells of that row, though not other rows, which start from their own seeds.
  bool Chance(int percent) { return In(1, 100) <= percent; }
};

// Folds in one byte at a time. The unsigned cast gives bytes above 127, as in UTF-8 text, the same
// value whether char is signed or not. Table seeds come from here, so a change to it rewrites the
// corpus.
uint64_t Hash(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// Three-byte characters only, so picking one is picking a 3-byte slice. Full-width punctuation
// is fine in a cell; only the ASCII comma splits.
constexpr std::string_view kHan =
    "的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可也你对生能而子那得于着下自之年过发后"
    "作里用道行所然家种事成方多经么去法学如都同现当没动面起看定天分还进好小部其些主样理心她本前开但因只从想实日军者"
    "意无力它与长把机十民第公此已工使情明性知全三又关点正业外将两高间由问很最重并物手应战向头文体政美相见被利什二等"
    "产或新己制身果加西斯月话合回特代内信表化老给世位次度门任常先海通教儿原东声提立及比员解水名真论处走义各入几口认"
    "英雄勇者魔法剑圣龙骑士神殿秘境深渊宝箱奖励体力金币钻石灵魂碎片觉醒星级品质阵营战斗副本挑战排行榜活动签到任务，。";
// Counts characters by dividing the byte length by 3. A single character of another width in kHan
// would shift the slices after it and produce invalid UTF-8.
constexpr size_t kHanChars = kHan.size() / 3;

// Appends chars characters, which is three times as many bytes: 24 characters add 72 bytes.
void Han(Rng& r, int chars, std::string& out) {
  for (int i = 0; i < chars; ++i) out += kHan.substr(static_cast<size_t>(r.In(0, kHanChars - 1)) * 3, 3);
}

void Ascii(Rng& r, int chars, std::string& out) {
  static constexpr std::string_view kWords[] = {"hero", "skill", "buff", "boss",  "map",  "event", "reward", "the",
                                                "of",   "fire",  "ice",  "storm", "gate", "tower", "abyss",  "shop"};
  // The length is a minimum, not exact, because whole words are added, each with a space after it.
  // Asking for 3 may give "of " (3 characters) or "hero " (5); asking for 0 adds nothing.
  while (chars > 0) {
    // The bound 15 is the last index of kWords and has to follow the array's size.
    std::string_view w = kWords[r.In(0, 15)];
    out += w;
    out += ' ';
    chars -= static_cast<int>(w.size()) + 1;
  }
}

void Num(int64_t v, std::string& out) { out += std::to_string(v); }

// mantissa / 10^decimals written in plain decimal.
void Decimal(int64_t mantissa, int decimals, std::string& out) {
  if (mantissa < 0) {
    // The sign is written separately because the whole part can be zero: -5 with two decimals has
    // a whole part of 0, and dividing it directly would lose the minus of "-0.05".
    out += '-';
    mantissa = -mantissa;
  }
  // p becomes 10^decimals, so decimals may be at most 18 before it overflows 64 bits. The writers
  // here ask for at most 9.
  int64_t p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  out += std::to_string(mantissa / p);
  if (decimals == 0) return;
  std::string frac = std::to_string(mantissa % p);
  out += '.';
  // Restores the leading zeros that to_string drops from the fraction. Mantissa 1005 with three
  // decimals splits into 1 and "5", and two zeros make it "1.005".
  out.append(static_cast<size_t>(decimals) - frac.size(), '0');
  out += frac;
}

// Appends between lo and hi triples, parts joined by '|' and triples by '#', as in
// "3|4521|70#1|1000|12". With lo of at least 1 the cell is not empty.
void Rewards(Rng& r, int lo, int hi, std::string& out) {
  int n = static_cast<int>(r.In(lo, hi));
  for (int i = 0; i < n; ++i) {
    if (i) out += '#';
    Num(r.In(1, 12), out);
    out += '|';
    Num(r.In(1000, 99999), out);
    out += '|';
    // About one amount in ten comes from a range reaching five billion, beyond what 32 bits hold,
    // so the wide-number path is measured too.
    Num(r.Chance(10) ? r.In(100000, 5000000000ll) : r.In(1, 9999), out);
  }
}

// --- Row writers, one per layout

void CommonRow(Rng& r, int64_t id, std::string& out) {
  Num(id, out);
  for (int i = 0; i < 4; ++i) out += ',', Num(r.In(0, 100000), out);
  out += ',';
  Han(r, static_cast<int>(r.In(4, 24)), out);
}

void AchievementRow(Rng& r, int64_t id, std::string& out) {
  // The offset is added to the row number, so ids stay unique and rise with the rows at any scale.
  Num(10000 + id, out);
  out += ',';
  Num(r.In(1, 8), out);
  out += ',';
  Num(r.Chance(5) ? 36 : r.In(1, 60), out);
  out += ',';
  Num(r.In(0, 50), out);
  // The two numbers share the target cell, so they are joined by '|' and not by a comma.
  out += '|';
  Num(r.In(1, 100000), out);
  out += ',';
  Rewards(r, 1, 3, out);
  out += ',';
  Han(r, static_cast<int>(r.In(3, 8)), out);
  out += ',';
  Han(r, static_cast<int>(r.In(10, 40)), out);
  out += ",icon_achv_";
  Num(r.In(1, 400), out);
  out += ',';
  Num(r.Chance(20) ? r.In(1, 300) : 0, out);
}

void SaoDangRow(Rng& r, int64_t id, std::string& out) {
  Num(id + 1, out);
  out += ',';
  Num(r.In(1, 10), out);
  out += ',';
  Num(r.In(10, 2000), out);
}

void NumericRow(Rng& r, int64_t id, std::string& out) {
  Num(100000 + id, out);
  out += ',';
  Num(r.In(1, 300), out);
  for (int i = 0; i < 3; ++i) out += ',', Num(r.In(0, 9), out);
  // These three cells feed the 32-bit hp, atk and def columns and may be negative; the three after
  // them reach ninety billion and need the 64-bit columns.
  for (int i = 0; i < 3; ++i) out += ',', Num(r.In(-5000, 2000000), out);
  for (int i = 0; i < 3; ++i) out += ',', Num(r.In(0, 90000000000ll), out);
  for (int i = 0; i < 5; ++i) out += ',', Decimal(r.In(0, 100000), static_cast<int>(r.In(0, 4)), out);
  // The number of decimals moves the point, so the same mantissa gives very different sizes:
  // 10000000000 is written 100000000.00 with two decimals and 10.000000000 with nine.
  for (int i = 0; i < 4; ++i) out += ',', Decimal(r.In(-1000000000, 10000000000ll), static_cast<int>(r.In(2, 9)), out);
}

void TextRow(Rng& r, int64_t id, std::string& out) {
  Num(200000 + id, out);
  out += ',';
  Han(r, static_cast<int>(r.In(2, 6)), out);
  out += ',';
  Han(r, static_cast<int>(r.In(4, 12)), out);
  out += ',';
  Han(r, static_cast<int>(r.In(8, 40)), out);
  out += ',';
  // About 85 rows in 100 leave this cell empty. The others take 60 to 200 characters, that is 180
  // to 600 bytes, so row lengths vary widely within the table.
  if (r.Chance(15)) Han(r, static_cast<int>(r.In(60, 200)), out);
  out += ',';
  Ascii(r, static_cast<int>(r.In(0, 60)), out);
  out += ",ui/icon/hero_";
  Num(r.In(1, 999), out);
  out += ".png,";
  if (r.Chance(30)) {
    out += "null";
  } else {
    out += "voice_";
    Num(r.In(1, 99999), out);
  }
  // Both strings carry the comma that closes the voice cell and the one that opens the sort cell.
  out += r.Chance(50) ? ",TRUE," : ",FALSE,";
  Num(r.In(0, 1000), out);
}

void ListRow(Rng& r, int64_t id, std::string& out) {
  Num(300000 + id, out);
  out += ',';
  Num(r.In(1, 20), out);
  out += ',';
  // Reward and cost mark an absent list differently: reward writes the pair "0|0", cost a single
  // 0.
  if (r.Chance(10)) {
    out += "0|0";
  } else {
    Rewards(r, 1, 4, out);
  }
  out += ',';
  if (r.Chance(30)) {
    out += '0';
  } else {
    Rewards(r, 1, 2, out);
  }
  out += ',';
  int attrs = static_cast<int>(r.In(0, 4));
  for (int i = 0; i < attrs; ++i) {
    if (i) out += '#';
    Num(r.In(1, 60), out);
    out += '|';
    Decimal(r.In(1, 2000000), static_cast<int>(r.In(0, 2)), out);
    // The third part of an attribute is optional, so entries of two and three parts mix in one
    // cell, as in "12|350#7|20.5|1.25".
    if (r.Chance(50)) out += '|', Decimal(r.In(0, 50000), 2, out);
  }
  // An empty attribute list is written as 0, while a bonus list with no entries leaves its cell
  // blank.
  if (attrs == 0) out += '0';
  out += ',';
  int bonuses = static_cast<int>(r.In(0, 3));
  for (int i = 0; i < bonuses; ++i) {
    if (i) out += '#';
    Num(r.In(1, 15), out);
    out += '|';
    Num(r.In(1, 60), out);
    out += '|';
    Decimal(r.In(1, 10000), 1, out);
  }
  out += ',';
  int ids = static_cast<int>(r.In(1, 8));
  for (int i = 0; i < ids; ++i) {
    if (i) out += '|';
    Num(r.In(1, 999999), out);
  }
  out += ',';
  int weights = static_cast<int>(r.In(1, 4));
  for (int i = 0; i < weights; ++i) {
    if (i) out += '|';
    Decimal(r.In(0, 10000), 2, out);
  }
  out += ',';
  // With no tags the row ends in the comma written above, so the last column is still there, but
  // empty.
  int tags = static_cast<int>(r.In(0, 2));
  for (int i = 0; i < tags; ++i) {
    if (i) out += '#';
    Ascii(r, static_cast<int>(r.In(3, 8)), out);
  }
}

// Guide steps: every number lenient, some cells no number at all.
void GuideStepRow(Rng& r, int64_t id, std::string& out) {
  // Eight consecutive rows share an id: rows 0 to 7 give 1 and row 8 gives 2. The id is therefore
  // not unique in this table, unlike those of the other writers.
  Num(id / 8 + 1, out);
  out += ',';
  Num(r.In(1, 12), out);
  out += ',';
  Num(r.In(1, 10), out);
  out += ',';
  int params = static_cast<int>(r.In(1, 3));
  for (int i = 0; i < params; ++i) {
    if (i) out += '#';
    if (r.Chance(10)) {
      out += "none";
    } else {
      Num(r.In(0, 200000), out);
    }
  }
  out += ',';
  Num(r.In(1, 9999), out);
  out += ',';
  Num(r.In(1, 12), out);
  out += ',';
  Han(r, static_cast<int>(r.In(4, 30)), out);
  out += ',';
  Num(r.In(0, 500), out);
  out += ',';
  Num(r.In(0, 4), out);
  out += ',';
  Decimal(r.In(0, 5000), 1, out);
  out += ',';
  Num(r.Chance(20) ? r.In(1, 50) : 0, out);
  // Both strings hold three commas, so the flyIcon and flyDesc columns exist whether filled or
  // blank and the flags after them stay in place.
  out += r.Chance(20) ? ",icon_fly,飞," : ",,,";
  for (int i = 0; i < 5; ++i) out += (i ? "," : ""), out += r.Chance(30) ? "TRUE" : "FALSE";
}

// Guides: lenient numbers and the request-code cells with their keys.
void GuideOpenRow(Rng& r, int64_t id, std::string& out) {
  Num(1000 + id, out);
  out += ',';
  Han(r, static_cast<int>(r.In(4, 20)), out);
  for (int i = 0; i < 4; ++i) out += ',', Num(r.In(0, 300), out);
  out += ',';
  Num(r.Chance(30) ? -1 : r.In(1, 9), out);
  // Fills two columns, forceGuide and open; only the first of them varies.
  out += r.Chance(50) ? ",1,TRUE" : ",0,TRUE";
  static constexpr std::string_view kKeys[] = {"operate", "id", "pos", "sysId", "heroIndex", "type"};
  for (int cell = 0; cell < 2; ++cell) {
    out += ',';
    Num(r.Chance(30) ? 0 : r.In(1, 400), out);
    int keys = static_cast<int>(r.In(0, 3));
    for (int k = 0; k < keys; ++k) {
      out += '#';
      // Key k picks one of the pair at 2k and 2k + 1, so a cell does not repeat a key: the first
      // is operate or id, the second pos or sysId, the third heroIndex or type. With at most three
      // keys the remainder does not wrap.
      out += kKeys[(static_cast<size_t>(k) * 2 + static_cast<size_t>(r.In(0, 1))) % std::size(kKeys)];
      out += '|';
      Num(r.In(-5, 5000), out);
    }
  }
}

// Map NPCs: talk cells of "@" parts, blocked-cell triples, edges and id lists.
void NpcRow(Rng& r, int64_t id, std::string& out) {
  Num(id + 1, out);
  out += ',';
  Num(r.In(1, 40), out);
  for (int i = 0; i < 2; ++i) out += ',', Num(r.In(0, 20000), out);
  for (int i = 0; i < 3; ++i) out += ',', Num(r.In(0, 2), out);
  out += ',';
  Num(r.In(1000, 99999), out);
  // Joins two ids in one cell, so the loop after it begins at resourceId.
  out += '#';
  Num(r.In(1000, 99999), out);
  for (int i = 0; i < 4; ++i) out += ',', Num(r.In(0, 9999), out);
  out += ',';
  // Four rows in ten leave the talk cell blank. The rest hold a number and one or two texts, such
  // as "2@text" or "2@text@text".
  if (r.Chance(60)) {
    Num(r.In(1, 3), out);
    out += '@';
    Han(r, static_cast<int>(r.In(4, 20)), out);
    if (r.Chance(50)) out += '@', Han(r, static_cast<int>(r.In(4, 20)), out);
  }
  out += ',';
  // Six rows in ten have no blocks. The pairs run from -3 to 3 and are drawn independently, so a
  // cell may list the same pair twice.
  int blocks = r.Chance(40) ? static_cast<int>(r.In(1, 6)) : 0;
  for (int i = 0; i < blocks; ++i) {
    if (i) out += '#';
    Num(r.In(-3, 3), out);
    out += '|';
    Num(r.In(-3, 3), out);
    out += "|1";
  }
  // The first comma closes the blocks cell even when nothing was written to it, and the last opens
  // bubble, which the next line may leave blank.
  out += r.Chance(80) ? ",1," : ",0,";
  if (r.Chance(30)) Han(r, static_cast<int>(r.In(4, 16)), out);
  for (int i = 0; i < 2; ++i) out += ',', Num(r.In(0, 20000), out);
  out += ',';
  if (r.Chance(50)) {
    for (int i = 0; i < 4; ++i) out += (i ? "|" : ""), Num(r.In(0, 200), out);
  }
  out += ',';
  Num(r.In(0, 1), out);
  out += ',';
  Num(r.In(0, 500), out);
  out += '|';
  Num(r.In(0, 500), out);
  out += ",0#";
  Num(r.In(1000, 99999), out);
  out += ',';
  Num(r.In(0, 1), out);
  out += ',';
  if (r.Chance(20)) Num(r.In(1, 99), out);
  // The comma is written either way, so each row keeps its 25 columns when the last one is blank.
  out += r.Chance(10) ? ",glow" : ",";
}

// Followers: talk groups of "@" parts, each lines and sounds joined by "|".
void FollowRow(Rng& r, int64_t id, std::string& out) {
  Num(id + 1, out);
  for (int i = 0; i < 2; ++i) out += ',', Num(r.In(1000, 99999), out);
  out += ',';
  int groups = static_cast<int>(r.In(0, 3));
  for (int g = 0; g < groups; ++g) {
    if (g) out += '#';
    Num(r.In(1, 9999), out);
    out += '@';
    // The count is drawn once and used by both loops, so each line has its sound at the same
    // position: two lines give a group like "17@a|b@vo_3|vo_88".
    int lines = static_cast<int>(r.In(1, 3));
    for (int l = 0; l < lines; ++l) out += (l ? "|" : ""), Han(r, static_cast<int>(r.In(4, 16)), out);
    out += '@';
    for (int l = 0; l < lines; ++l) out += (l ? "|" : ""), out += "vo_", Num(r.In(1, 9999), out);
  }
  out += ',';
  Num(r.In(1, 40), out);
  out += ',';
  Num(r.In(1000, 99999), out);
  out += ',';
  if (r.Chance(50)) Num(r.In(1, 3), out), out += '@', Han(r, static_cast<int>(r.In(4, 12)), out);
  out += ',';
  if (r.Chance(50)) Num(r.In(1, 3), out), out += '@', Han(r, static_cast<int>(r.In(4, 12)), out);
}

// --- Layouts the corpus uses

struct LayoutInfo {
  const char* name;
  const char* header;
  void (*row)(Rng&, int64_t, std::string&);
  std::shared_ptr<Tables::TablePoolBase> (*make)();
};

class NumericPool final : public Tables::ListPool<NumericVo, NumericPool> {};
class TextPool final : public Tables::ListPool<TextVo, TextPool> {};
class ListRowPool final : public Tables::ListPool<ListVo, ListRowPool> {};

// Gives each pool type a plain function with the same signature, so that kLayouts can hold them as
// pointers.
template <class Pool>
std::shared_ptr<Tables::TablePoolBase> Make() {
  return std::make_shared<Pool>();
}

// The address of an entry serves as the layout's identity: tables keep a pointer into this array
// and main compares those pointers. Each entry also gets its own benchmark there, and its name
// goes into the manifest, so renaming one makes corpora already written lose those tables.
const LayoutInfo kLayouts[] = {
    {"common", "id,param1,param2,param3,param4,desc", CommonRow, Make<StaticCommonPool>},
    {"achievement", "id,groupId,type,target,reward,name,desc,icon,titleId", AchievementRow,
     Make<StaticAchievementPool>},
    {"saodang", "time,times,rmb", SaoDangRow, Make<StaticGameLevelSaoDangPool>},
    {"numeric",
     "id,level,quality,camp,job,hp,atk,def,power,exp,gold,crit,dodge,hit,speed,scale,growHp,growAtk,growDef,ratio",
     NumericRow, Make<NumericPool>},
    {"text", "id,name,title,desc,story,note,icon,voice,shown,sort", TextRow, Make<TextPool>},
    {"list", "id,type,reward,cost,attrs,bonuses,ids,weights,tags", ListRow, Make<ListRowPool>},
    {"guidestep",
     "id,step,openType,openParam,posId,guideType,desc,param,delayType,delayParam,flyId,flyIcon,flyDesc,autoPlay,"
     "continueGuide,block3d,nullContinue,press",
     GuideStepRow, Make<StaticGuideStepPool>},
    {"guideopen", "id,desc,openCondition,openParam1,openParam2,conditionId,packetStep,forceGuide,open,start,confirm",
     GuideOpenRow, Make<StaticGuideOpenPool>},
    {"npc",
     "id,mapId,realX,realY,show,showId,disappear,disappearId,resourceId,heroId,eventId,rotation,talk,blocks,block,"
     "bubble,originX,originY,modelEdge,forceShow,openPosition,taskId,showInSmallMap,chuansong,eft",
     NpcRow, Make<StaticTanSuoNPCPool>},
    {"follow", "id,startTaskId,npcId,talks,mapId,endTaskId,initTalks,standTalk", FollowRow,
     Make<StaticTanSuoFollowPool>},
};

// Returns null for an unknown name. ReadCorpus checks for that, but WriteCorpus uses the result of
// LayoutFor directly, so the names passed there must stay in kLayouts.
const LayoutInfo* FindLayout(std::string_view name) {
  for (const LayoutInfo& l : kLayouts)
    if (name == l.name) return &l;
  return nullptr;
}

// The real layouts where their tables' names fit; the bench shapes by what the name suggests.
const LayoutInfo* LayoutFor(std::string_view asset) {
  // Matching is by case-sensitive substring and the first hit wins, so the exact names are tested
  // first. Otherwise "Config/BuyGold" would match "Buy" and become a list, and "Config/GuideStep"
  // would match "Guide" and become text.
  const auto has = [&](std::string_view part) { return asset.find(part) != std::string_view::npos; };
  if (asset == "Config/GuideStep") return FindLayout("guidestep");
  if (asset == "Config/GuideOpen") return FindLayout("guideopen");
  if (asset == "Config/TanSuoNPC") return FindLayout("npc");
  if (asset == "Config/TanSuoFollow") return FindLayout("follow");
  if (asset == "Config/ChengJiu" || asset == "Config/ChengJiuZongLan") return FindLayout("achievement");
  if (asset == "Config/BuyGold" || asset == "Config/DaTieOdds" || asset == "Config/SkillCost")
    return FindLayout("saodang");
  if (asset == "Config/Boxshow" || asset == "Config/TestAge" || asset == "Config/HeroSystemOpen" ||
      asset == "Config/SystemOpen")
    return FindLayout("common");
  // Lists are tried before text, so a name with a part from both sets, such as "Shop" and "Hero",
  // gets the list layout.
  for (std::string_view part : {"Battle", "Shop", "ChongZhi", "Rank", "Task", "JiangLi", "Box", "QianDao", "Active",
                                "FuBen", "ZhaoMu", "LiBao", "Buy", "ChouJiang", "Reward", "Event", "PaTa"})
    if (has(part)) return FindLayout("list");
  for (std::string_view part :
       {"Guide", "Name", "Music", "BiaoQing", "Talk", "TuJian", "item", "ChengHao", "Sign", "QingYi", "YinDao", "Hero"})
    if (has(part)) return FindLayout("text");
  return FindLayout("numeric");
}

std::vector<std::string> TableAssets() {
  std::vector<std::string> assets;
  // Entry 1 is the blocked-word list, no table.
#define VEYRUN_BENCH_ASSET(number, asset, field) \
  if (number != 1) assets.emplace_back(asset);
  // Expands to one test and push per entry, so the result keeps the order of the asset list.
  // Budgets and WriteCorpus rely on that order for their shared index.
  VEYRUN_STATIC_ASSETS(VEYRUN_BENCH_ASSET)
#undef VEYRUN_BENCH_ASSET
  return assets;
}

// Flattens the path so that all tables sit in one folder: "Config/Buff" becomes "Config_Buff.csv".
std::string FileName(std::string asset) {
  for (char& c : asset)
    if (c == '/') c = '_';
  return asset + ".csv";
}

// An aim for the whole corpus at scale 1, not a limit: each table runs past its share to the end
// of a row and has at least three rows.
constexpr double kScaleOneBytes = 10'000'000;

// Sizes fall off with rank (a few tables of tens of thousands of rows, many of a few dozen);
// the biggest ranks go to the tables that are big in a real client.
std::vector<double> Budgets(const std::vector<std::string>& assets) {
  static constexpr std::string_view kBig[] = {"Config/Battle",         "Config/RandomName", "Config/SkillEffect",
                                              "Config/TanSuoMapEvent", "Config/item",       "Config/TanSuoSelfTalk",
                                              "Config/Buff",           "Config/BattleWuJin"};
  // Holds asset indices by rank, largest table first. Names in kBig that the asset list lacks are
  // passed over, and the ranks close up.
  std::vector<size_t> order;
  for (std::string_view big : kBig)
    for (size_t i = 0; i < assets.size(); ++i)
      if (assets[i] == big) order.push_back(i);
  std::vector<size_t> rest;
  for (size_t i = 0; i < assets.size(); ++i)
    if (std::find(order.begin(), order.end(), i) == order.end()) rest.push_back(i);
  // The seed is fixed, so the shuffle, and with it each table's size, is the same in each run
  // while the asset list stays the same.
  Rng r(0x7AB1E5);
  for (size_t i = rest.size(); i > 1; --i) std::swap(rest[i - 1], rest[r.Next() % i]);
  order.insert(order.end(), rest.begin(), rest.end());
  std::vector<double> weight(assets.size());
  double sum = 0;
  // The weight falls as a power of the rank: 1 for the first table, about 0.39 for the second and
  // 0.045 for the tenth. It is stored under the asset's index, so callers need not know the rank.
  for (size_t rank = 0; rank < order.size(); ++rank) sum += weight[order[rank]] = std::pow(rank + 1.0, -1.35);
  for (double& w : weight) w = w / sum * kScaleOneBytes;
  return weight;
}

// Writes one file per table and a manifest naming each file's layout. It returns false as soon as
// the folder or a table cannot be written; files already written stay where they are.
bool WriteCorpus(const fs::path& dir, int scale) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return false;
  }
  std::vector<std::string> assets = TableAssets();
  std::vector<double> budgets = Budgets(assets);
  std::ofstream manifest(dir / "manifest.txt", std::ios::binary);
  size_t totalBytes = 0, totalRows = 0;
  std::string text;
  for (size_t t = 0; t < assets.size(); ++t) {
    const LayoutInfo* layout = LayoutFor(assets[t]);
    const uint64_t seed = Hash(assets[t]);
    text.clear();
    text += layout->header;
    text += "\r\n";
    // -1 means the row count is not known yet. Rows are added until the scale-1 budget is met, and
    // the count so far times scale becomes the target. If row 40 meets the budget at scale 5, the
    // target is 200 and 160 more follow, the first 40 being those of scale 1.
    int64_t target = -1;
    for (int64_t i = 0; target < 0 || i < target; ++i) {
      // Multiplying by an odd number maps different row numbers to different 64-bit values, so no
      // two rows of a table share a seed.
      Rng r(seed ^ (static_cast<uint64_t>(i) * 0xD1B54A32D192ED03ull));
      layout->row(r, i, text);
      text += "\r\n";
      if (target < 0 && i + 1 >= 3 && text.size() >= budgets[t]) target = (i + 1) * scale;
    }
    totalRows += static_cast<size_t>(target);
    // A stray separator-only line, as editors leave them; the reader skips it.
    if (seed % 3 == 0) text += ",,\r\n";
    std::string name = FileName(assets[t]);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
      return false;
    }
    // ReadCorpus splits this line at the tab, so neither name may contain one.
    manifest << name << '\t' << layout->name << '\n';
    totalBytes += text.size();
  }
  std::fprintf(stderr, "wrote %zu tables, %zu rows, %.1f MB, to %s\n", assets.size(), totalRows, totalBytes / 1e6,
               dir.c_str());
  return static_cast<bool>(manifest);
}

// --- The load

struct Table {
  std::string name;
  std::string text;
  const LayoutInfo* layout = nullptr;
};

// A missing folder or manifest gives an empty list and not an error; Load then reports "no tables"
// for the benchmarks built on it.
std::vector<Table> ReadCorpus(const fs::path& dir) {
  std::vector<Table> tables;
  std::ifstream manifest(dir / "manifest.txt");
  std::string line;
  while (std::getline(manifest, line)) {
    size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    Table t;
    t.name = line.substr(0, tab);
    t.layout = FindLayout(line.substr(tab + 1));
    std::ifstream in(dir / t.name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    t.text = std::move(all).str();
    // A layout name that kLayouts does not know drops the table, so Load can call make without a
    // null check.
    if (t.layout) tables.push_back(std::move(t));
  }
  return tables;
}

// Times one pass over the tables per iteration. The pointers must stay valid until the benchmarks
// have run, since the caller owns the tables.
void Load(benchmark::State& state, const std::vector<const Table*>& tables) {
  if (tables.empty()) {
    state.SkipWithError("no tables");
    return;
  }
  size_t bytes = 0;
  for (const Table* t : tables) bytes += t->text.size();
  size_t rows = 0;
  // Keeps each pool alive until the untimed part, so that freeing the rows is not measured. The
  // space is reserved up front, so the pushes do not allocate during the timing.
  std::vector<std::shared_ptr<Tables::TablePoolBase>> pools;
  pools.reserve(tables.size());
  bool failed = false;
  for (auto _ : state) {
    // Starts again on each pass, so after the loop it holds the rows of one pass, which the
    // counters below multiply by the iterations.
    rows = 0;
    for (const Table* t : tables) {
      Tables::TableReport report(t->name);
      auto pool = t->layout->make();
      pool->AddData(StaticDataPool::LoadData(t->text, &report));
      rows += pool->RowCount();
      pools.push_back(std::move(pool));
      // The corpus is meant clean: a reported row would not be measured like the others.
      if (!report.empty()) {
        state.SkipWithError((t->name + ": " + report.Describe(report.issues().front())).c_str());
        // The break leaves the loop over the tables; the flag then ends the timing loop and skips
        // the counters, which would describe a partial pass.
        failed = true;
        break;
      }
    }
    if (failed) break;
    // Without the pause, destroying the pools would count as part of the load.
    state.PauseTiming();
    pools.clear();
    // Tidy the freed rows away untimed, or the next load pays for merging them: the real load
    // runs once, on a heap that has not just freed a hundred megabytes.
    malloc_trim(0);
    state.ResumeTiming();
  }
  if (failed) return;
  state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
  // kIsRate divides by the elapsed time, so "rows" is rows per second, while "table_rows" is the
  // plain number in one pass.
  state.counters["rows"] =
      benchmark::Counter(static_cast<double>(rows * state.iterations()), benchmark::Counter::kIsRate);
  state.counters["table_rows"] = static_cast<double>(rows);
  state.counters["bytes"] = static_cast<double>(bytes);
}

struct Corpora {
  fs::path root;
  bool temporary = false;
  // Owns the tables that the registered benchmarks point into, so it must not change after
  // registration and must live until they have run.
  std::vector<std::pair<int, std::vector<Table>>> byScale;
};

// Kept in rising order, because main takes the last corpus as the largest.
constexpr int kScales[] = {1, 5, 10};

int Usage() {
  std::fprintf(stderr, "usage: veyrun-bench-tables --write-corpus DIR [--scale N] | [benchmark flags]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Our own flags first; the rest go to the benchmark library.
  std::vector<char*> rest{argv[0]};
  std::string corpusOut;
  int scale = 1;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Both flags take their value from the next argument; a form like "--scale=5" goes on to the
    // benchmark library. Without --write-corpus the scale is checked but has no effect.
    if (a == "--write-corpus" || a == "--scale") {
      if (i + 1 >= argc) return Usage();
      if (a == "--write-corpus") {
        corpusOut = argv[++i];
      } else {
        // atoi returns 0 for text that is not a number, so the test below rejects that as well.
        scale = std::atoi(argv[++i]);
        if (scale < 1) return Usage();
      }
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (!corpusOut.empty()) return WriteCorpus(corpusOut, scale) ? 0 : 1;

  Corpora corpora;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VEYRUN_TABLE_CORPUS"); env && *env) {
    corpora.root = env;
  } else {
    // The process id keeps the folders of runs going on at the same time apart.
    corpora.root = fs::temp_directory_path() / ("veyrun-table-corpus-" + std::to_string(::getpid()));
    corpora.temporary = true;
    for (int s : kScales)
      if (!WriteCorpus(corpora.root / ("scale" + std::to_string(s)), s)) return 1;
  }
  // All corpora are read before any pointer is taken, as byScale may move its elements while it
  // grows.
  for (int s : kScales) corpora.byScale.emplace_back(s, ReadCorpus(corpora.root / ("scale" + std::to_string(s))));

  for (auto& [s, tables] : corpora.byScale) {
    // Registration only stores the function, so the list is captured by copy and outlives this
    // loop.
    std::vector<const Table*> all;
    for (const Table& t : tables) all.push_back(&t);
    benchmark::RegisterBenchmark(("TableLoad/corpus/scale:" + std::to_string(s)).c_str(),
                                 [all](benchmark::State& st) { Load(st, all); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // One case per layout, over its tables of the scale-10 corpus.
  for (const LayoutInfo& layout : kLayouts) {
    // Tables are matched by the address of their layout. A layout that no table uses still gets
    // its benchmark, which reports "no tables".
    std::vector<const Table*> mine;
    for (const Table& t : corpora.byScale.back().second)
      if (t.layout == &layout) mine.push_back(&t);
    benchmark::RegisterBenchmark((std::string("TableLoad/layout:") + layout.name).c_str(),
                                 [mine](benchmark::State& st) { Load(st, mine); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }

  // One walkable-map text of 512 × 512 cells: the parse with its limit checks.
  {
    // Static, so the benchmark function below can use it without a capture and it outlives this
    // block.
    static const std::string map = [] {
      constexpr int kSide = 512;
      Rng r(0x3A9);
      std::string text = "512#512\r\n32#32\r\n";
      // One cell in five is '1', 8 in 100 are '0', and the rest spread evenly over '2' to '9',
      // about 9 in 100 each.
      for (int i = 0; i < kSide * kSide; ++i)
        text += static_cast<char>('0' + (r.Chance(20) ? 1 : r.In(0, 9) == 1 ? 0 : r.In(2, 9)));
      text += "\r\n";
      // Runs from -8 to 518 in steps of 2, so 264 values on each axis and 69,696 entries, some of
      // them outside the 512-cell grid on each side.
      for (int y = -8; y < kSide + 8; y += 2) {
        for (int x = -8; x < kSide + 8; x += 2) {
          // Numbers blocks of 64 by 64, nine to a row, from 1 to 81: x = 56, y = -8 gives 1 + 1 +
          // 0 = 2. Adding 8 first keeps the dividend from going negative, where integer division
          // would round towards zero.
          Num(1 + (x + 8) / 64 + (y + 8) / 64 * 9, text);
          text += '|';
          Num(x, text);
          text += '|';
          Num(y, text);
          text += '#';
        }
      }
      text += "\r\n";
      for (int node = 0; node < 400; ++node) {
        if (node) text += '#';
        Num(r.In(0, kSide - 1), text);
        text += '|';
        Num(r.In(0, kSide - 1), text);
        text += '|';
        Num(node, text);
        // The links name nodes 0 to 399, so this bound has to follow the number of nodes in the
        // loop above. A node may link to itself or to the same node twice.
        for (int link = 0; link < 3; ++link) text += '|', Num(r.In(0, 399), text);
      }
      text += "\r\n";
      for (int i = 0; i < kSide * kSide; ++i) text += static_cast<char>('0' + r.In(0, 3));
      return text;
    }();
    benchmark::RegisterBenchmark("MapText/512x512", [](benchmark::State& st) {
      for (auto _ : st) {
        // A fresh object for each pass, so no storage is reused from the last one; creating and
        // destroying it is part of the time.
        StaticTanSuoMapDataVo vo;
        std::string reason;
        if (!StaticTanSuoMapDataVo::TryParse(map, vo, &reason)) {
          st.SkipWithError(reason.c_str());
          return;
        }
        // Gives the result a use, so the compiler cannot drop the parse as dead work.
        benchmark::DoNotOptimize(vo.width);
      }
      st.SetBytesProcessed(static_cast<int64_t>(map.size() * st.iterations()));
      st.counters["bytes"] = static_cast<double>(map.size());
    })->Unit(benchmark::kMillisecond);
  }

  // The phases before the rows, over the scale-10 corpus: the UTF-8 check alone, and the
  // whole line split (check included).
  {
    std::vector<const Table*> all;
    for (const Table& t : corpora.byScale.back().second) all.push_back(&t);
    // Runs both phase benchmarks over the same tables, so the difference between their times is
    // roughly the cost of splitting.
    const auto phase = [all](benchmark::State& st, bool splitToo) {
      size_t bytes = 0, lines = 0;
      for (const Table* t : all) bytes += t->text.size();
      for (auto _ : st) {
        lines = 0;
        for (const Table* t : all) {
          if (splitToo) {
            lines += StaticDataPool::LoadData(t->text).size();
          } else {
            // Adds 1 for each valid text, so here lines counts files; the sum only serves to keep
            // the work from being optimised away.
            lines += Tables::IsValidUtf8(t->text);
          }
        }
        benchmark::DoNotOptimize(lines);
      }
      st.SetBytesProcessed(static_cast<int64_t>(bytes * st.iterations()));
    };
    benchmark::RegisterBenchmark("TableLoad/phase:utf8-check", [phase](benchmark::State& st) { phase(st, false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("TableLoad/phase:line-split", [phase](benchmark::State& st) { phase(st, true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }

  // The count is taken before the null is added, which gives the library the usual argv shape: n
  // arguments and then a null pointer.
  int n = static_cast<int>(rest.size());
  rest.push_back(nullptr);
  benchmark::Initialize(&n, rest.data());
  if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Removes only a folder this run created; a corpus named by the environment variable is left
  // alone. The error_code form keeps a failed removal from throwing or changing the exit code.
  if (corpora.temporary) {
    std::error_code ec;
    fs::remove_all(corpora.root, ec);
  }
  return 0;
}
