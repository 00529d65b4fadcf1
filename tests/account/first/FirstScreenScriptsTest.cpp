/*
 * Checks how the first screen runs hot-fix scripts named by a list. A fake script layer, installed
 * before the screen is placed, answers the list immediately but parks each script's callback until
 * a test releases it. Tests can thus deliver texts out of order and compare the recorded runs with
 * the list order.
 */
#include <map>

#include "FirstScreenTestSupport.h"

namespace Veyrun::Testing {
namespace {

// Script texts answered when the test says; the list answers at once.
class DeferredScripts final : public ILegacyScripts {
 public:
  void AddLoader() override {}
  void GetText(std::string_view name, TextDone onDone) override {
    if (name == "luaHotFix/luatable") {
      onDone(list);
      return;
    }
    pending[std::string(name)] = std::move(onDone);
  }
  bool DoScript(std::string_view name, std::string_view text) override {
    // Recorded before the result is decided, so a failing script still appears in the run log.
    ran.push_back(std::string(name) + "=" + std::string(text));
    return name != failing;
  }
  void Answer(const std::string& name, std::optional<std::string> text) {
    // The callback leaves the map before it runs, so a new request made inside it is not erased. A
    // name never requested makes at() throw.
    TextDone done = std::move(pending.at(name));
    pending.erase(name);
    done(text);
  }

  std::optional<std::string> list;
  std::string failing;
  std::map<std::string, TextDone> pending;
  std::vector<std::string> ran;
};

class FirstScreenScriptsTest : public FirstScreenTest {
 protected:
  void SetUp() override {
    FirstScreenTest::SetUp();
    ServePackageFile("packageVersion.txt", "1");
    LegacyScriptsSeam::Set(&scripts);
  }
  void TearDown() override {
    // The seam holds a raw pointer to this fixture's member, so it is cleared before the fixture
    // is destroyed.
    LegacyScriptsSeam::Set(nullptr);
    FirstScreenTest::TearDown();
  }
  DeferredScripts scripts;
};

TEST_F(FirstScreenScriptsTest, ScriptsRunInListOrderOnceAllHaveAnswered) {
  scripts.list = "hotfix/a\r\nhotfix/b\r\n\r\nhotfix/c\r\n";
  PlaceFirstScreen();
  ASSERT_TRUE(AwaitStartButtons());
  // The blank line and the trailing line break yield no request.
  ASSERT_EQ(scripts.pending.size(), 3u);
  scripts.Answer("hotfix/c", "C");
  scripts.Answer("hotfix/a", "A");
  EXPECT_TRUE(scripts.ran.empty());
  scripts.Answer("hotfix/b", "B");
  EXPECT_EQ(scripts.ran, (std::vector<std::string>{"hotfix/a=A", "hotfix/b=B", "hotfix/c=C"}));
}

TEST_F(FirstScreenScriptsTest, AFailedOrMissingScriptIsLoggedAndTheOthersRun) {
  scripts.list = "s1\ns2\ns3";
  scripts.failing = "s1";
  PlaceFirstScreen();
  ASSERT_TRUE(AwaitStartButtons());
  // An empty answer still counts as an answer, so s1 and s3 are not held back.
  scripts.Answer("s2", std::nullopt);
  scripts.Answer("s1", "error()");
  scripts.Answer("s3", "ok()");
  EXPECT_EQ(scripts.ran, (std::vector<std::string>{"s1=error()", "s3=ok()"}));
  EXPECT_TRUE(log->Contains("hot-fix script \"s1\" failed"));
  EXPECT_TRUE(log->Contains("hot-fix script \"s2\" did not arrive"));
}

TEST_F(FirstScreenScriptsTest, NoListRunsNothing) {
  PlaceFirstScreen();
  ASSERT_TRUE(AwaitStartButtons());
  EXPECT_TRUE(scripts.pending.empty());
  EXPECT_TRUE(scripts.ran.empty());
  EXPECT_TRUE(first->updateOk) << "the sequence goes on";
}

}  // namespace
}  // namespace Veyrun::Testing
