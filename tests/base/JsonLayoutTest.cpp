/*
 * Reads JSON texts into plain structs through JsonLayout tables and checks the members that were
 * set, the members that were kept and the wording of the notes. Record and its layout serve the
 * general cases, with kFull as the readable message that a test copies and then spoils one key at
 * a time. Smaller local structs cover ids, lists and a key read by two members. The last test
 * reads the same texts as a parsed tree and as a JsonMessage view and expects equal results, so a
 * changed reading rule has to hold on both paths.
 */
#include "base/JsonLayout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/JsonMessage.h"

namespace Veyrun {
namespace {

// The defaults differ from the values in kFull, so a member that was silently left unread shows up
// as -1, "unset", false or an empty list.
struct Record {
  int32_t a = -1;
  int64_t b = -1;
  double c = -1;
  float d = -1;
  float e = -1;
  std::string f = "unset";
  bool g = false;
  bool h = false;
  std::vector<int32_t> ids;
  std::string optional = "kept";
  std::string nonNull = "kept";
  int32_t readOnly = 0;

  // Built on the first call and shared by the tests after that. The order of the chain is also the
  // order in which Write puts out the keys, so moving a line here changes the expected text of the
  // write test.
  static const JsonLayout<Record>& Layout() {
    static const JsonLayout<Record> layout = JsonLayout<Record>()
                                                 .Int32("a", &Record::a)
                                                 .Int64("b", &Record::b)
                                                 .Number("c", &Record::c)
                                                 .FloatNumber("d", &Record::d)
                                                 .WholeFloat("e", &Record::e)
                                                 .Text("f", &Record::f)
                                                 .Bool("g", &Record::g)
                                                 .Flag01("h", &Record::h)
                                                 .Int32List("m", &Record::ids)
                                                 .Text("o", &Record::optional, JsonPresence::Optional)
                                                 .Text("p", &Record::nonNull, JsonPresence::OptionalNonNull)
                                                 .Int32("z", &Record::readOnly, JsonPresence::Optional)
                                                 .ReadOnly();
    return layout;
  }
};

// Holds the keys that must be present and leaves out "o", "p" and "z". The value of "b" does not
// fit in 32 bits, and 0.1 has no exact binary form, which makes the float and double paths differ
// visibly.
const char* kFull = R"({"a":7,"b":9000000000,"c":1.5,"d":0.1,"e":3,"f":"x","g":true,"h":1,"m":[1,2]})";

TEST(JsonLayout, ReadsEveryKindAndKeepsAbsentOptionalKeys) {
  Record r;
  std::string reason;
  ASSERT_TRUE(Record::Layout().Read(r, Json::parse(kFull), &reason)) << reason;
  EXPECT_EQ(r.a, 7);
  EXPECT_EQ(r.b, 9'000'000'000);
  EXPECT_EQ(r.c, 1.5);
  EXPECT_EQ(r.d, 0.1f);
  EXPECT_EQ(r.e, 3.0f);
  EXPECT_EQ(r.f, "x");
  EXPECT_TRUE(r.g && r.h);
  EXPECT_EQ(r.ids, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(r.optional, "kept");
  EXPECT_EQ(r.nonNull, "kept");

  // The second read goes into the same record. A null for "p" counts as an absent key and leaves
  // the member alone, whereas the table in the next test shows that a null for the plainly
  // optional "o" earns a note.
  Json withOptional = Json::parse(kFull);
  withOptional["o"] = "given";
  withOptional["p"] = nullptr;
  ASSERT_TRUE(Record::Layout().Read(r, withOptional, &reason)) << reason;
  EXPECT_EQ(r.optional, "given");
  EXPECT_EQ(r.nonNull, "kept");
}

TEST(JsonLayout, AKeyThatCannotBeReadKeepsItsMemberAndTheRestIsRead) {
  struct Case {
    const char* key;
    Json value;  // null Json: the key is removed
    std::string note;
  };
  // The numbers sit just past an edge: 2147483648 is one more than the largest int32_t, and
  // 18446744073709551615 fits a uint64_t but not an int64_t. A number is also not taken for a
  // bool, nor a digit text for a number.
  const Case cases[] = {
      {"a", Json(), "key \"a\" missing"},
      {"a", Json(1.5), "key \"a\": not a 32-bit integer"},
      {"a", Json(2147483648LL), "key \"a\": not a 32-bit integer"},
      {"a", Json("7"), "key \"a\": not a 32-bit integer"},
      {"b", Json(18446744073709551615ULL), "key \"b\": not a 64-bit integer"},
      {"c", Json("1"), "key \"c\": not a number"},
      {"e", Json(2.5), "key \"e\": not a whole number"},
      {"f", Json(5), "key \"f\": not a text"},
      {"g", Json(1), "key \"g\": not true or false"},
      {"h", Json(2), "key \"h\": not 0 or 1"},
      {"m", Json("1,2"), "key \"m\": not an array"},
      {"o", Json(nullptr), "key \"o\": not a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Json message = Json::parse(kFull);
    // A changed "f" proves that reading went on past the bad key. When "f" is itself the bad key
    // it is overwritten below, so "a" becomes 8 and carries that proof instead.
    message["f"] = "read";
    if (std::string(c.key) == "f") message["a"] = 8;
    // A null value in the table means removal, except for "o", where the null is the unreadable
    // value being tested.
    if (c.value.is_null() && std::string(c.key) != "o") {
      message.erase(c.key);
    } else {
      message[c.key] = c.value;
    }
    // An update: the member keeps its current value.
    Record r;
    // None of these values occur in the message, so a kept member cannot be mistaken for one that
    // was read: for key "a" the result must be 42, not 7.
    r.a = 42;
    r.b = 43;
    r.c = 44;
    r.e = 45;
    r.f = "held";
    r.g = false;
    r.h = false;
    r.ids = {9};
    std::string notes;
    // An unreadable key that is not an id still gives true; the note is the sole sign that
    // something was left out.
    ASSERT_TRUE(Record::Layout().Read(r, message, &notes));
    EXPECT_EQ(notes, c.note);
    const std::string key = c.key;
    EXPECT_EQ(r.a, key == "a" ? 42 : key == "f" ? 8 : 7);
    EXPECT_EQ(r.b, key == "b" ? 43 : 9'000'000'000);
    EXPECT_EQ(r.e, key == "e" ? 45.0f : 3.0f);
    EXPECT_EQ(r.f, key == "f" ? "held" : "read");
    // The message says true and the record started as false, so "g" ends up false just when it is
    // the spoiled key.
    EXPECT_EQ(r.g, key != "g");
    EXPECT_EQ(r.ids, (key == "m" ? std::vector<int32_t>{9} : std::vector<int32_t>{1, 2}));
    // A new record keeps the default.
    Record fresh;
    // Read is called without a place for the notes here, which must work as well.
    ASSERT_TRUE(Record::Layout().Read(fresh, message));
    if (key == "a") {
      EXPECT_EQ(fresh.a, -1);
    }
    if (key == "f") {
      EXPECT_EQ(fresh.f, "unset");
    }
  }
}

TEST(JsonLayout, OnlyAMessageThatIsNoObjectOrWhoseIdCannotBeReadIsRefused) {
  struct Keyed {
    int32_t id = 0;
    std::string name = "kept";
  };
  // JsonPresence::Id is what turns a missing or unreadable key from a note into a refusal of the
  // whole record.
  static const JsonLayout<Keyed> layout =
      JsonLayout<Keyed>().Int32("id", &Keyed::id, JsonPresence::Id).Text("name", &Keyed::name);
  struct Case {
    const char* message;
    const char* reason;
  } cases[] = {
      {R"([1])", "not a JSON object"},
      {R"("id")", "not a JSON object"},
      {R"({"name":"x"})", "key \"id\" missing"},
      {R"({"id":"3","name":"x"})", "key \"id\": not a 32-bit integer"},
      {R"({"id":null,"name":"x"})", "key \"id\": not a 32-bit integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Keyed k{5, "held"};
    std::string reason;
    EXPECT_FALSE(layout.Read(k, Json::parse(c.message), &reason));
    EXPECT_EQ(reason, c.reason);
    // A refusal must leave the record untouched. In three of the rows "name" is a readable "x",
    // yet the member still has to be "held", so nothing may be written before the id is known to
    // be good.
    EXPECT_EQ(k.id, 5);
    EXPECT_EQ(k.name, "held");
  }
  Keyed k;
  std::string notes;
  // The opposite case: the id is good and the name is not, so the record is accepted with its
  // default name and a note.
  ASSERT_TRUE(layout.Read(k, Json::parse(R"({"id":3,"name":4})"), &notes));
  EXPECT_EQ(k.id, 3);
  EXPECT_EQ(k.name, "kept");
  EXPECT_EQ(notes, "key \"name\": not a text");
}

TEST(JsonLayout, AListKeepsItsReadableElements) {
  struct Lists {
    std::vector<int32_t> plain;
    std::vector<int32_t> cells;
    std::vector<int32_t> ids;
    std::vector<int64_t> times;
    std::vector<std::string> names;
  };
  // Three ways to treat a bad element: a list drops it and closes the gap, slots put a 0 in its
  // place, and lists tied by InStep also drop the element at the same index in the partner list.
  static const JsonLayout<Lists> layout = JsonLayout<Lists>()
                                              .Int32List("plain", &Lists::plain)
                                              .Int32Slots("cells", &Lists::cells)
                                              .Int32List("ids", &Lists::ids)
                                              .Int64List("times", &Lists::times)
                                              .TextList("names", &Lists::names)
                                              .InStep({"ids", "times"});
  Lists l;
  std::string notes;
  // In "plain" both "x" and 2.5 fail, at indexes 1 and 3. In "times" the failure at index 1 also
  // takes id 2 away, which leaves the pairs 1-10, 3-30 and 4-40 lined up.
  ASSERT_TRUE(layout.Read(l,
                          Json::parse(R"({"plain":[1,"x",3,2.5],"cells":[4,"x",6],"ids":[1,2,3,4],)"
                                      R"("times":[10,"late",30,40,50],"names":["a",1,"c"]})"),
                          &notes));
  EXPECT_EQ(l.plain, (std::vector<int32_t>{1, 3}));
  // A cell keeps its place: the one that cannot be read is empty.
  EXPECT_EQ(l.cells, (std::vector<int32_t>{4, 0, 6}));
  // The id of the unreadable time goes with it; the time past the last id stays.
  EXPECT_EQ(l.ids, (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(l.times, (std::vector<int64_t>{10, 30, 40, 50}));
  EXPECT_EQ(l.names, (std::vector<std::string>{"a", "c"}));
  // Notes follow the order of the layout, joined by a semicolon. One bad element is named by its
  // index; with several, the count is given together with the index and reason of the first.
  EXPECT_EQ(notes,
            "key \"plain\": 2 elements skipped, the first (1): not a 32-bit integer; "
            "key \"cells\" element 1 read as 0: not a 32-bit integer; "
            "key \"ids\": 1 element(s) left out with the unreadable ones in step; "
            "key \"times\" element 1 skipped: not a 64-bit integer; "
            "key \"names\" element 1 skipped: not a text");
}

TEST(JsonLayout, WritesTheFieldsInLayoutOrder) {
  Record r;
  ASSERT_TRUE(Record::Layout().Read(r, Json::parse(kFull)));
  // Given a value other than its default so that a "z" in the output could not go unnoticed; the
  // expected text has no such key.
  r.readOnly = 5;
  // "d" shows the float 0.1f widened to double, hence the long digits. The whole float "e" is
  // written as 3 without a decimal point, and the flag "h" as 1 rather than true.
  EXPECT_EQ(Record::Layout().Write(r).dump(),
            R"({"a":7,"b":9000000000,"c":1.5,"d":0.10000000149011612,"e":3,"f":"x","g":true,"h":1,"m":[1,2],)"
            R"("o":"kept","p":"kept"})");
}

}  // namespace
}  // namespace Veyrun

namespace Veyrun {
namespace {

// A record read from a message's fast document comes out as from the tree of the same text,
// with the same notes: every kind, kept keys, refusals, lists in step, a key read twice and a
// key repeated in the text.
TEST(JsonLayout, AMessageDocumentReadsAsItsTree) {
  struct Twice {
    int32_t id = 0;
    int32_t again = 0;
    std::vector<int32_t> ids;
    std::vector<int64_t> times;
  };
  // The key "id" feeds two members, once as the id and once as an ordinary value, so a reader that
  // uses up a key on its first match would leave "again" at 0.
  static const JsonLayout<Twice> twice = JsonLayout<Twice>()
                                             .Int32("id", &Twice::id, JsonPresence::Id)
                                             .Int32List("ids", &Twice::ids)
                                             .Int32("id", &Twice::again)
                                             .Int64List("times", &Twice::times)
                                             .InStep({"ids", "times"});
  // The second text is kFull with its keys in reverse, so the order in the text must not matter.
  // The third spoils nearly every key at once, which compares a long chain of notes, and the
  // fourth repeats "a" and "f" with different values.
  const char* records[] = {
      kFull,
      R"({"m":[1,2],"h":1,"g":true,"f":"x","e":3,"d":0.1,"c":1.5,"b":9000000000,"a":7})",
      R"({"a":1.5,"b":18446744073709551615,"c":"1","e":2.5,"f":5,"g":1,"h":2,"m":"1,2","o":null,"p":null})",
      R"({"a":7,"a":8,"f":"first","f":"last","m":[1,"x",3]})",
      R"([1])",
      R"({})",
  };
  for (const char* text : records) {
    SCOPED_TRACE(text);
    Record fromTree, fromDocument;
    std::string treeNotes, documentNotes;
    const bool treeRead = Record::Layout().Read(fromTree, Json::parse(text), &treeNotes);
    const JsonMessagePtr message = JsonMessage::Parse(text);
    EXPECT_EQ(Record::Layout().Read(fromDocument, message->View(), &documentNotes), treeRead);
    EXPECT_EQ(documentNotes, treeNotes);
    // Comparing what Write gives covers the written members in one step. For the refused array
    // both records still hold their defaults, so they match too.
    EXPECT_EQ(Record::Layout().Write(fromDocument), Record::Layout().Write(fromTree));
  }
  const char* twins[] = {
      R"({"id":4,"ids":[1,"x",3],"times":[10,20,"late",40]})",
      R"({"ids":[1],"id":"4"})",
  };
  for (const char* text : twins) {
    SCOPED_TRACE(text);
    Twice fromTree, fromDocument;
    std::string treeNotes, documentNotes;
    const bool treeRead = twice.Read(fromTree, Json::parse(text), &treeNotes);
    // The temporary message lives until the end of this full expression, so its view can be used
    // inside the call but must not be stored for later.
    EXPECT_EQ(twice.Read(fromDocument, JsonMessage::Parse(text)->View(), &documentNotes), treeRead);
    EXPECT_EQ(documentNotes, treeNotes);
    EXPECT_EQ(fromDocument.id, fromTree.id);
    EXPECT_EQ(fromDocument.again, fromTree.again);
    EXPECT_EQ(fromDocument.ids, fromTree.ids);
    EXPECT_EQ(fromDocument.times, fromTree.times);
  }
  // Fixed values on top of the comparison, since two readers could agree on a wrong answer. "x" at
  // index 1 takes time 20 with it and "late" at index 2 takes id 3, which leaves id 1 with times
  // 10 and 40; the 40 at index 3 never had an id.
  Twice read;
  ASSERT_TRUE(twice.Read(read, JsonMessage::Parse(twins[0])->View()));
  EXPECT_EQ(read.again, 4);
  EXPECT_EQ(read.ids, (std::vector<int32_t>{1}));
  EXPECT_EQ(read.times, (std::vector<int64_t>{10, 40}));
}

}  // namespace
}  // namespace Veyrun
