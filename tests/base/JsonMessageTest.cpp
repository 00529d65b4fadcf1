/*
 * Checks that a JsonMessage, parsed from text, answers like the JSON tree of the same text.
 * ExpectSameValue walks a message view and a tree view side by side and compares types, values,
 * lookups and iteration at each level. Other tests pin down what the walk leaves out: repeated
 * keys, refused texts with their reasons, and a message parsed on one thread and read on another.
 * The tree parsers serve as the reference, so a difference counts against the fast document.
 */
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/JsonMessage.h"
#include "base/JsonView.h"

namespace Veyrun {
namespace {

// Every question a reader can ask of `fast` answered as `tree` answers it, all the way down.
void ExpectSameValue(const JsonView& fast, const JsonView& tree, const std::string& path) {
  // Both views must hold equal keys in equal order. A text with a repeated key does not qualify,
  // because the message visits each occurrence while the tree has merged them.
  SCOPED_TRACE(path);
  ASSERT_EQ(static_cast<bool>(fast), static_cast<bool>(tree));
  EXPECT_EQ(fast.is_null(), tree.is_null());
  EXPECT_EQ(fast.is_boolean(), tree.is_boolean());
  EXPECT_EQ(fast.is_number(), tree.is_number());
  EXPECT_EQ(fast.is_number_integer(), tree.is_number_integer());
  EXPECT_EQ(fast.is_number_unsigned(), tree.is_number_unsigned());
  EXPECT_EQ(fast.is_number_float(), tree.is_number_float());
  EXPECT_EQ(fast.is_string(), tree.is_string());
  EXPECT_EQ(fast.is_array(), tree.is_array());
  EXPECT_EQ(fast.is_object(), tree.is_object());
  EXPECT_EQ(fast.size(), tree.size());
  EXPECT_EQ(fast.AsBool(), tree.AsBool());
  EXPECT_EQ(fast.AsInt64(), tree.AsInt64());
  EXPECT_EQ(fast.AsUint64(), tree.AsUint64());
  EXPECT_EQ(fast.AsDouble(), tree.AsDouble());
  EXPECT_EQ(fast.AsText(), tree.AsText());
  // Decode fetches type and value together, so its fields must agree with the single accessors as
  // well as with the tree.
  const JsonView::Scalar fs = fast.Decode();
  const JsonView::Scalar ts = tree.Decode();
  EXPECT_EQ(fs.type, ts.type);
  EXPECT_EQ(fs.flag, fast.AsBool());
  EXPECT_EQ(fs.AsInt64(), fast.AsInt64());
  EXPECT_EQ(fs.unsignedWhole, ts.unsignedWhole);
  EXPECT_EQ(fs.real, ts.real);
  EXPECT_EQ(fs.text, fast.AsText());
  if (fast.is_object()) {
    // Every key at once, with one that is missing, finds what Find finds.
    std::vector<std::string> names{"no such key"};
    for (auto it = tree.begin(); it != tree.end(); ++it) names.emplace_back(it.key());
    // The keys are views into the strings of names, so they are taken once that vector is
    // complete; growing it afterwards could move the strings and leave the views dangling.
    std::vector<std::string_view> keys(names.begin(), names.end());
    std::vector<JsonView> fromFast(keys.size()), fromTree(keys.size());
    fast.FindKeys(keys.data(), keys.size(), fromFast.data());
    tree.FindKeys(keys.data(), keys.size(), fromTree.data());
    for (size_t k = 0; k < keys.size(); ++k) {
      // SamePlace compares positions rather than values, so a hit on another member that happens
      // to hold an equal value would fail.
      EXPECT_TRUE(fromFast[k].SamePlace(fast.Find(keys[k]))) << keys[k];
      EXPECT_TRUE(fromTree[k].SamePlace(tree.Find(keys[k]))) << keys[k];
    }
  }
  auto f = fast.begin();
  auto t = tree.begin();
  // The tree sets the pace. The assertion inside stops the walk if the message runs out first, and
  // the check after the loop catches a message with members left over.
  for (size_t i = 0; t != tree.end(); ++i, ++f, ++t) {
    ASSERT_NE(f, fast.end());
    EXPECT_EQ(f.key(), t.key());
    ExpectSameValue(*f, *t, path + "/" + (fast.is_object() ? std::string(t.key()) : std::to_string(i)));
    // A child is compared once through the iterator and once through its lookup, so the work
    // doubles with each level of nesting. Keep the sample texts shallow.
    if (fast.is_object()) ExpectSameValue(fast.Find(t.key()), tree.Find(t.key()), path + "[" + std::string(t.key()) + "]");
    if (fast.is_array()) ExpectSameValue(fast.At(i), tree.At(i), path + "@" + std::to_string(i));
  }
  EXPECT_EQ(f, fast.end());
  // These run for scalars too, so a lookup in a value without members has to give an empty view
  // rather than fail.
  EXPECT_FALSE(fast.Find("no such key"));
  EXPECT_FALSE(fast.At(fast.size()));
}

TEST(JsonMessageTest, KeysFoundTogetherGiveTheLastOfARepeatedKey) {
  const JsonMessagePtr message = JsonMessage::Parse(R"({"a":1,"b":"x","a":3,"c":[2]})");
  // Asked in another order than the text has them: a result belongs at the index of its key in
  // this array. The missing "z" leaves an empty view at index 2.
  const std::string_view keys[] = {"c", "a", "z"};
  JsonView values[3];
  message->View().FindKeys(keys, 3, values);
  EXPECT_TRUE(values[0].is_array());
  EXPECT_EQ(values[1].AsInt64(), 3);
  EXPECT_FALSE(values[2]);
}

TEST(JsonMessageTest, AMessageReadsAsTheTreeOfItsTextReads) {
  const std::string_view texts[] = {
      R"({"pd":1026,"a":[1,-2,0],"b":"名字","c":{"d":null,"e":true,"f":false}})",
      // The integers' edges: signed, unsigned, and past 64 bits (a real for the tree parser).
      R"({"min":-9223372036854775808,"max":9223372036854775807,"u":18446744073709551615})",
      R"({"big":18446744073709551616,"neg":-9223372036854775809})",
      R"({"r":1.5,"e":-2e3,"z":0.0,"tiny":5e-324})",
      R"({"esc":"a\"b\\c\/d\n\u00e9\ud83d\ude00","empty":"","k":""})",
      R"([[],{},[[{"x":[]}]]])",
      R"("just text")",
      "17",
      "null",
  };
  for (std::string_view text : texts) {
    SCOPED_TRACE(std::string(text));
    const JsonMessagePtr message = JsonMessage::Parse(std::string(text));
    ASSERT_TRUE(message->ok());
    const Json tree = Json::parse(text);
    ExpectSameValue(message->View(), JsonView(tree), "");
    EXPECT_EQ(message->Tree(), tree);
    // Equality alone is too weak here, since the tree type treats 1 and 1.0 as equal; the dumped
    // text tells them apart and also fixes the order of the keys.
    EXPECT_EQ(message->Tree().dump(), tree.dump());
    EXPECT_EQ(message->text(), text);
  }
}

TEST(JsonMessageTest, ARepeatedKeyFindsItsLastValueAndTheTreeKeepsItsFirstPlace) {
  const std::string text = R"({"a":1,"b":2,"a":3})";
  const JsonMessagePtr message = JsonMessage::Parse(text);
  EXPECT_EQ(message->View().Find("a").AsInt64(), 3);
  EXPECT_EQ(message->Tree(), Json::parse(text));
  EXPECT_EQ(message->Tree().dump(), R"({"a":3,"b":2})");
  // Its members are visited as written.
  std::string keys;
  // The message keeps both occurrences of "a" for iteration even though Find gives just the last
  // one, so a loop over members may meet a key twice.
  for (auto it = message->View().begin(); it != message->View().end(); ++it) keys += it.key();
  EXPECT_EQ(keys, "aba");
}

TEST(JsonMessageTest, TextsAreRefusedAsTheOutsideParserRefusesThem) {
  // For 3 levels this gives [[[]]], so the first two cases sit exactly on the depth limit and one
  // past it.
  const auto nested = [](size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  struct Case {
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {nested(kMaxOutsideJsonDepth), true},
      {nested(kMaxOutsideJsonDepth + 1), false},
      {"{\"a\":1", false},
      {"{\"a\":01}", false},
      {"[1,]", false},
      {"\"\xff\"", false},  // not UTF-8
      {"", false},
      {"  {} ", true},
      {"{} {}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const JsonMessagePtr message = JsonMessage::Parse(c.text);
    std::string refusal;
    // The outside parser reports a refusal as a discarded value plus a reason. The message must
    // give the same reason word for word, an empty view, and a discarded tree of its own.
    const Json tree = ParseOutsideJson(c.text, &refusal);
    EXPECT_EQ(message->ok(), c.ok);
    EXPECT_EQ(message->ok(), !tree.is_discarded());
    EXPECT_EQ(message->refusal(), refusal);
    EXPECT_EQ(static_cast<bool>(message->View()), c.ok);
    EXPECT_EQ(message->Tree().is_discarded(), !c.ok);
  }
}

TEST(JsonMessageTest, AMessageParsedOnAnotherThreadIsReadHere) {
  JsonMessagePtr message;
  std::thread reader([&message] { message = JsonMessage::Parse(R"({"pd":1041,"list":[{"a":"甲"},{"a":"乙"}]})"); });
  // The join has to come first: it guarantees that the assignment made on the other thread is
  // finished and visible before the message is read here.
  reader.join();
  ASSERT_TRUE(message->ok());
  std::string names;
  for (JsonView row : message->View().Find("list")) names += row.Find("a").get<std::string>();
  EXPECT_EQ(names, "甲乙");
  EXPECT_EQ(message->Tree()["pd"], 1041);
}

}  // namespace
}  // namespace Veyrun
