#include "base/JsonLayout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Veyrun {
namespace {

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

  Json withOptional = Json::parse(kFull);
  withOptional["o"] = "given";
  withOptional["p"] = nullptr;
  ASSERT_TRUE(Record::Layout().Read(r, withOptional, &reason)) << reason;
  EXPECT_EQ(r.optional, "given");
  EXPECT_EQ(r.nonNull, "kept");
}

TEST(JsonLayout, AMalformedOrMissingKeyRejectsTheWholeMessage) {
  struct Case {
    const char* key;
    Json value;  // null Json: the key is removed
    std::string reason;
  };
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
      {"m", Json::parse("[1,\"x\"]"), "key \"m\": not an array"},
      {"o", Json(nullptr), "key \"o\": not a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Json message = Json::parse(kFull);
    if (c.value.is_null() && std::string(c.key) != "o") {
      message.erase(c.key);
    } else {
      message[c.key] = c.value;
    }
    Record r;
    r.a = 42;
    std::string reason;
    EXPECT_FALSE(Record::Layout().Read(r, message, &reason));
    EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    EXPECT_EQ(r.a, 42);
    EXPECT_EQ(r.f, "unset");
  }
  Record r;
  EXPECT_FALSE(Record::Layout().Read(r, Json::parse("[1]")));
}

TEST(JsonLayout, WritesTheFieldsInLayoutOrder) {
  Record r;
  ASSERT_TRUE(Record::Layout().Read(r, Json::parse(kFull)));
  r.readOnly = 5;
  EXPECT_EQ(Record::Layout().Write(r).dump(),
            R"({"a":7,"b":9000000000,"c":1.5,"d":0.10000000149011612,"e":3,"f":"x","g":true,"h":1,"m":[1,2],)"
            R"("o":"kept","p":"kept"})");
}

}  // namespace
}  // namespace Veyrun
