// List cells: the plain form every table writes is read in one pass, anything else by the
// general read; both must give the same items, and bad cells the same reasons.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/reader/TableLayout.h"

namespace Veyrun::Tables {
namespace {

// A list becomes one line of text, so a mismatch prints every item and both reads can be held
// against one literal.
std::string Show(const std::vector<DropVo>& v) {
  std::ostringstream out;
  for (const DropVo& d : v) out << d.itemType << '/' << d.itemId << '/' << d.itemNum << ';';
  return out.str();
}
std::string Show(const std::vector<AttributeVo>& v) {
  std::ostringstream out;
  // 17 significant digits tell any two doubles apart, so a read that is off in the last bit shows:
  // 0.1 prints as 0.10000000000000001.
  out.precision(17);
  for (const AttributeVo& a : v) out << a.attLogic << '/' << a.attValue << '/' << a.addValue << ';';
  return out.str();
}
std::string Show(const std::vector<ExtraAttributeVo>& v) {
  std::ostringstream out;
  // 9 digits are enough to tell any two floats apart; 0.1 held as a float prints as 0.100000001.
  out.precision(9);
  for (const ExtraAttributeVo& e : v) out << e.level << '/' << e.attLogic << '/' << e.attValue << ';';
  return out.str();
}
// Serves the plain element types, here int32_t and float; for the three record types the overloads
// above are chosen, since a non-template match wins.
template <class T>
std::string Show(const std::vector<T>& v) {
  std::ostringstream out;
  out.precision(17);
  for (const T& x : v) out << x << ';';
  return out.str();
}

// Reads a cell with `read` and shows the items, or the reason it failed.
template <class T, class Read>
std::string Read1(const char* cell, Read read) {
  // Both start empty for each read, and on failure whatever already reached the list is dropped,
  // so a result is either items or a reason.
  std::vector<T> out;
  std::string reason;
  return read(cell, out, reason) ? Show(out) : "error: " + reason;
}

struct Pair {
  const char* plain;
  const char* general;  // the same items, in a form the one-pass read leaves to the general one
  const char* items;
};

TEST(ListCells, PlainAndGeneralFormsGiveTheSameItems) {
  // The general forms add a space before a number or a fourth field. Blank items between, before
  // or after '#' give nothing, and 5000000000 shows that the count is wider than 32 bits.
  const Pair rewards[] = {
      {"1|1001|5#2|2002|5000000000", "1|1001|5# 2|2002|5000000000", "1/1001/5;2/2002/5000000000;"},
      {"#3|1|1##4|2|2#", "#3|1| 1##4|2|2#", "3/1/1;4/2/2;"},
      {"-1|0|-7", "-1|0|-7|ignored", "-1/0/-7;"},
  };
  for (const Pair& p : rewards) {
    SCOPED_TRACE(p.plain);
    EXPECT_EQ(Read1<DropVo>(p.plain, ReadRewards), p.items);
    EXPECT_EQ(Read1<DropVo>(p.general, ReadRewards), p.items);
  }
  // The third field is optional and reads as 0 when left out, as in "11|100". An item that is just
  // "0" is passed over, so the first cell gives two items, not three.
  const Pair attributes[] = {
      {"10|1.5#0#12|2.25|0.5", "10|1.5#0#12| 2.25|0.5", "10/1.5/0;12/2.25/0.5;"},
      {"11|100", "11|1e2", "11/100/0;"},
      {"13|0.1|0.3", "13|0.1|0.3|9", "13/0.10000000000000001/0.29999999999999999;"},
  };
  for (const Pair& p : attributes) {
    SCOPED_TRACE(p.plain);
    EXPECT_EQ(Read1<AttributeVo>(p.plain, ReadAttributes), p.items);
    EXPECT_EQ(Read1<AttributeVo>(p.general, ReadAttributes), p.items);
  }
  const Pair bonuses[] = {{"1|10|2.5#2|11|0.1", "1|10|2.5#2|11|+0.1", "1/10/2.5;2/11/0.100000001;"}};
  for (const Pair& p : bonuses) {
    SCOPED_TRACE(p.plain);
    EXPECT_EQ(Read1<ExtraAttributeVo>(p.plain, ReadBonuses), p.items);
    EXPECT_EQ(Read1<ExtraAttributeVo>(p.general, ReadBonuses), p.items);
  }
  const auto ints = [](bool skipEmpty) {
    // skipEmpty is captured by value because the inner lambda is used after the outer call has
    // returned.
    return [skipEmpty](const char* cell, std::vector<int32_t>& out, std::string& reason) {
      return ReadList(cell, '|', skipEmpty, out, reason);
    };
  };
  const Pair idLists[] = {{"1|22|-333", "1| 22|-333", "1;22;-333;"}, {"|5||6|", "|5|| 6|", "5;6;"}};
  for (const Pair& p : idLists) {
    SCOPED_TRACE(p.plain);
    EXPECT_EQ(Read1<int32_t>(p.plain, ints(true)), p.items);
    EXPECT_EQ(Read1<int32_t>(p.general, ints(true)), p.items);
  }
  const auto floats = [](const char* cell, std::vector<float>& out, std::string& reason) {
    return ReadList(cell, '|', true, out, reason);
  };
  // The cells differ only by a trailing space, so the two results are compared with each other and
  // need no literal.
  EXPECT_EQ(Read1<float>("0.25|1.75", floats), Read1<float>("0.25|1.75 ", floats));
}

TEST(ListCells, BadCellsKeepTheirReasons) {
  const auto ints = [](bool skipEmpty) {
    return [skipEmpty](const char* cell, std::vector<int32_t>& out, std::string& reason) {
      return ReadList(cell, '|', skipEmpty, out, reason);
    };
  };
  // Each cell is read while the array is being filled, so got already holds the finished text when
  // the loop starts.
  struct Case {
    std::string got;
    const char* reason;
  } cases[] = {
      {Read1<DropVo>("1|2|3#4|5", ReadRewards), "reward item \"4|5\" needs type|id|count"},
      {Read1<DropVo>("1|2|x", ReadRewards), "not a whole number \"x\""},
      {Read1<AttributeVo>("10", ReadAttributes), "needs code|value"},
      {Read1<ExtraAttributeVo>("1|2", ReadBonuses), "needs level|code|value"},
      {Read1<int32_t>("1||2", ints(false)), "empty"},
      {Read1<int32_t>("1|2|", ints(false)), "empty"},
      {Read1<int32_t>("1|x", ints(true)), "not a whole number \"x\""},
      {Read1<int32_t>("1|2147483648", ints(true)), "out of the 32-bit range"},
  };
  for (const Case& c : cases) {
    // rfind with position 0 can match only at the start, so a result of 0 means the read failed
    // and gave a reason.
    EXPECT_EQ(c.got.rfind("error: ", 0), 0u) << c.got;
    // The reason need only contain the expected words, which leaves room for more detail around
    // them.
    EXPECT_NE(c.got.find(c.reason), std::string::npos) << c.got;
  }
}

}  // namespace
}  // namespace Veyrun::Tables
