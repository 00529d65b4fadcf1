/*
 * Checks that a helper call is recorded while an activity is available and refused once there is
 * none. The record is static and outlives a test, so it is reset at both ends.
 */
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/native/NativeLayer.h"

namespace Veyrun::Native {
namespace {

// A helper call reaches the activity's helper with both texts, and is logged by name only.
TEST(NativeLayerHelperTest, RecordsHelperCallsOnlyWithAnActivity) {
  NativeLayer::Reset();
  Engine::LogRecorder log;
  EXPECT_TRUE(NativeLayer::CallHelper("com.example.Main", "quickSDKHelper", "Pay", R"({"role":"secret-r"})", "o"));
  ASSERT_EQ(NativeLayer::HelperCalls().size(), 1u);
  const HelperCall& call = NativeLayer::HelperCalls()[0];
  EXPECT_EQ(call.activityClass, "com.example.Main");
  EXPECT_EQ(call.helper, "quickSDKHelper");
  EXPECT_EQ(call.method, "Pay");
  EXPECT_EQ(call.first, R"({"role":"secret-r"})");
  EXPECT_EQ(call.second, "o");
  EXPECT_TRUE(log.Contains("com.example.Main.instance.quickSDKHelper.Pay"));
  // The first text holds secret-r, so finding it here would mean the arguments were logged too.
  EXPECT_FALSE(log.Contains("secret-r"));

  NativeLayer::SetActivityAvailable(false);
  EXPECT_FALSE(NativeLayer::CallHelper("com.example.Main", "quickSDKHelper", "Login", "", ""));
  // Still the one Pay call: the refused Login leaves no record.
  EXPECT_EQ(NativeLayer::HelperCalls().size(), 1u);
  NativeLayer::Reset();
  EXPECT_TRUE(NativeLayer::HelperCalls().empty());
}

}  // namespace
}  // namespace Veyrun::Native
