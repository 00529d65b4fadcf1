#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/BoundCallback.h"
#include "base/ListenerArrays.h"
#include "base/Payload.h"
#include "base/Settings.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

TEST(SettingsTest, DefaultsHoldUntilAFileOverridesThem) {
  Settings s;
  EXPECT_EQ(s.Get("net.logicScheme"), "ws");
  EXPECT_EQ(s.Get("login.password").size(), 6u);
  EXPECT_EQ(s.Get("net.keyCode").size(), 29u);
  Engine::LogRecorder rec;
  s.LoadText(
      "# local machine\n"
      "net.logicScheme = wss   # TLS\n"
      "url.cdn=http://cdn.example/\r\n"
      "this line has no equals sign\n"
      "made.up = 1\n",
      "test.conf");
  EXPECT_EQ(s.Get("net.logicScheme"), "wss");
  EXPECT_EQ(s.Get("url.cdn"), "http://cdn.example/");
  EXPECT_TRUE(rec.Contains("test.conf line 4: expected key = value"));
  EXPECT_TRUE(rec.Contains("test.conf line 5: unknown key made.up"));
  EXPECT_EQ(s.GetInt("net.maxMessageBytes"), 16777216);
  EXPECT_EQ(s.GetInt("url.cdn", -1), -1);
}

TEST(SettingsTest, SecretsNeverAppearInTheDescription) {
  Settings s;
  s.Set("login.password", "654321");
  std::string text = s.Describe();
  EXPECT_EQ(text.find("654321"), std::string::npos);
  EXPECT_EQ(text.find(s.Get("net.keyCode")), std::string::npos);
  EXPECT_NE(text.find("login.password = <hidden>"), std::string::npos);
}

TEST(PayloadTest, KindsStayApart) {
  auto json = std::make_shared<const Json>(Json::parse(R"({"pd":1000})"));
  struct Case {
    Payload p;
    bool isBool, isInt, isNumber, isString, isJson, isNone;
  } cases[] = {
      {Payload(true), true, false, false, false, false, false},
      {Payload(int8_t{3}), false, true, false, false, false, false},
      {Payload(int64_t{1} << 40), false, true, false, false, false, false},
      {Payload(2.5f), false, false, true, false, false, false},
      {Payload("text"), false, false, false, true, false, false},
      {Payload(JsonPtr(json)), false, false, false, false, true, false},
      {Payload(), false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.p.IsBool(), c.isBool);
    EXPECT_EQ(c.p.IsInt(), c.isInt);
    EXPECT_EQ(c.p.IsNumber(), c.isNumber);
    EXPECT_EQ(c.p.IsString(), c.isString);
    EXPECT_EQ(c.p.IsJson(), c.isJson);
    EXPECT_EQ(c.p.IsNone(), c.isNone);
  }
  EXPECT_EQ(Payload(JsonPtr(json)).AsJson()->at("pd").get<int>(), 1000);
  EXPECT_EQ(Payload("x").AsInt(-1), -1);
}

struct Target : Engine::Trackable {
  void A(const Payload&) {}
  void B(const Payload&) {}
};

TEST(BoundCallbackTest, EqualWhenTargetAndOperationAreEqual) {
  Target t1, t2;
  using CB = CallBackFunctionWithObject;
  EXPECT_EQ(CB::Make(&t1, &Target::A), CB::Make(&t1, &Target::A));
  EXPECT_FALSE(CB::Make(&t1, &Target::A) == CB::Make(&t1, &Target::B));
  EXPECT_FALSE(CB::Make(&t1, &Target::A) == CB::Make(&t2, &Target::A));
  auto noop = [](const Payload&) {};
  EXPECT_EQ(CB::Named(&t1, "op", noop), CB::Named(&t1, "op", noop));
  EXPECT_FALSE(CB::Named(&t1, "op", noop) == CB::Named(&t1, "other", noop));
}

TEST(BoundCallbackTest, ACallbackOfAVanishedTargetIsEmpty) {
  auto t = std::make_unique<Target>();
  auto cb = CallBackFunctionWithObject::Make(t.get(), &Target::A);
  EXPECT_FALSE(cb.Empty());
  t.reset();
  EXPECT_TRUE(cb.Empty());
  cb(Payload());  // does nothing
}

TEST(ListenerArraysTest, TheyDeduplicateAndRemoveByMovingTheLastIntoTheGap) {
  Target t1, t2, t3;
  using CB = CallBackFunctionWithObject;
  DelegateFunctionArray arr;
  arr.Add(CB::Make(&t1, &Target::A));
  arr.Add(CB::Make(&t1, &Target::A));
  arr.Add(CB::Make(&t2, &Target::A));
  arr.Add(CB::Make(&t3, &Target::A));
  EXPECT_EQ(arr.length, 3);
  arr.Remove(CB::Make(&t1, &Target::A));
  EXPECT_EQ(arr.length, 2);
  EXPECT_EQ(arr.Contain(CB::Make(&t3, &Target::A)), 0);
  for (int i = 0; i < 25; ++i) arr.Add(CB::Named(&t1, "op" + std::to_string(i), [](const Payload&) {}));
  EXPECT_EQ(arr.length, 27);
  EXPECT_EQ(arr.list.size(), 30u);
}

TEST(ListenerArraysTest, TheDictionaryHoldsAThousandIds) {
  Target t;
  DictionaryArray dict;
  auto cb = CallBackFunctionWithObject::Make(&t, &Target::A);
  for (int32_t id = 0; id < DictionaryArray::kCapacity; ++id) ASSERT_TRUE(dict.Add(id, cb));
  Engine::LogRecorder rec;
  EXPECT_FALSE(dict.Add(5000, cb));
  EXPECT_TRUE(rec.Contains("no room for id 5000"));
  EXPECT_TRUE(dict.Add(7, CallBackFunctionWithObject::Make(&t, &Target::B))) << "known ids still take listeners";
  EXPECT_EQ(dict.GetFunctions(7)->length, 2);
  EXPECT_EQ(dict.GetFunctions(5000), nullptr);
}

}  // namespace
}  // namespace Veyrun
