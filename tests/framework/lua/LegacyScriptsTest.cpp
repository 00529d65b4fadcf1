/*
 * Runs the legacy script list from start to end: finishing an update fetches the list, then the
 * scripts it names, and the marks they leave show the order they ran in.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "framework/assets/ILegacyScripts.h"
#include "framework/assets/UpdateBundleTool.h"
#include "framework/lua/LegacyScripts.h"
#include "framework/lua/ScriptAssets.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"
#include "support/ScriptMarks.h"

namespace Veyrun {
namespace {

class LegacyScriptsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ScriptAssetsSeam::Set(&assets);
    LegacyScripts::Install(scripts);
  }
  void TearDown() override {
    LegacyScriptsSeam::Set(nullptr);
    ScriptAssetsSeam::Set(nullptr);
    scripts.End();
    EngineTest::TearDown();
  }
  std::string Ran() { return marks.text; }

  MemoryScriptAssets assets;
  InstallScope scripts;
  Testing::ScriptMarks marks;
};

TEST_F(LegacyScriptsTest, TheLegacyListRunsItsScriptsFromTheVerifiedPackagesInListOrder) {
  // The part before "#" is the name looked up in `texts`, while the list itself comes from
  // `hotFixTexts`. "broken" has no "#", so it is logged and skipped; "fails" raises an error,
  // which must not keep "c" from running.
  assets.hotFixTexts["luaHotFix/luatable.ab"] = "b#x\nbroken\na#y\nfails#z\nc#w";
  assets.texts["a"] = "mark('a')";
  assets.texts["b"] = "mark('b')";
  assets.texts["c"] = "mark('c')";
  assets.texts["fails"] = "error('boom')";
  assets.answer = MemoryScriptAssets::Answer::Later;
  auto* tool = Engine::GameObject::Create("updater")->AddComponent<UpdateBundleTool>();
  Engine::LogRecorder log;
  tool->UpdateFinish();
  assets.AnswerAll();      // the list
  // The answer for "c" comes first and the one for "b" last, yet the marks must read "bac".
  assets.AnswerAll(true);  // the scripts, last first
  EXPECT_EQ(Ran(), "bac");
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_TRUE(log.Contains("no \"#\""));
}

}  // namespace
}  // namespace Veyrun
