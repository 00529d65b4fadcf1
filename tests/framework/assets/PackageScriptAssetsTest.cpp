// Scripts from real signed packages: the hot-fix run takes the hot-fix package first, require
// reads the default package only.

#include <string>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/lua/LuaHotFix.h"
#include "framework/lua/PackageScriptAssets.h"
#include "framework/lua/ScriptAssets.h"
#include "framework/lua/XluaCallCsTool.h"
#include "support/ScriptMarks.h"
#include "support/assets/YooAssetTestSupport.h"

namespace Veyrun {
namespace {

// Publishes a default and a hot-fix package that both contain fix/a but leave different marks, so
// the collected text tells which package a script came from.
class PackageScriptAssetsTest : public Testing::YooAssetTest {
 protected:
  void SetUp() override {
    YooAssetTest::SetUp();
    const std::string d = kDefaultRoot;
    const std::string h = kHotfixRoot;
    Write(Source("DefaultPackage", "5",
                 {{d + "luaHotFix/luatable.txt", "fix/a\n"},
                  {d + "fix/a.txt", "mark('default ')"},
                  {d + "util.math.txt", "return { twice = function(x) return 2 * x end }"}}),
          RemoteDir("DefaultPackage"));
    Write(Source("HotfixPackage", "7",
                 {{h + "luaHotFix/luatable.txt", "fix/a\nfix/b\n"},
                  {h + "fix/a.txt", "mark('a ')"},
                  {h + "fix/b.txt", "mark('b ' .. require('util.math').twice(21))"},
                  {h + "util.hot.txt", "return 1"}}),
          RemoteDir("HotfixPackage"));
    CreateManager();
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    int finished = 0;
    manager->CheckHotfixUpdateDate(nullptr, [&] { ++finished; });
    manager->StartSlienceDownload(nullptr, [&] { ++finished; });
    // Each of the two calls reports its end once. Both must be through before the scripts are
    // installed, or a package could still be incomplete.
    ASSERT_TRUE(PumpUntil([&] { return finished == 2; }));
    PackageScriptAssets::Install(scripts);
  }
  void TearDown() override {
    // Script lookup is detached before the base fixture takes down what it reads from.
    ScriptAssetsSeam::Set(nullptr);
    scripts.End();
    YooAssetTest::TearDown();
  }
  InstallScope scripts;
  Testing::ScriptMarks marks;
};

TEST_F(PackageScriptAssetsTest, TheHotFixRunTakesTheHotFixPackageAndRequireTheDefaultOne) {
  manager->asyncOn = true;
  LuaHotFix::Run();
  ASSERT_TRUE(PumpUntil([&] { return !marks.text.empty(); }));
  // "a " and "b " come from the hot-fix scripts, and 42 is twice(21) from util.math, which only
  // the default package holds. Reading the default fix/a would have put "default " into the text.
  EXPECT_EQ(marks.text, "a b 42");
  // util.hot exists in the hot-fix package alone, so require must fail to find it.
  EXPECT_FALSE(XluaCallCsTool::DoLuaScript("require('util.hot')").ok) << "require reads the default package only";
}

}  // namespace
}  // namespace Veyrun
