#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/FrameCenterManager.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

class FrameCenterTest : public Testing::EngineTest {
 protected:
  FrameAction Hook(const std::string& name, std::function<void()> also = nullptr) {
    return FrameAction::Named(nullptr, name, [this, name, also] {
      ran.push_back(name);
      if (also) also();
    });
  }
  std::vector<std::string> Run() {
    ran.clear();
    hooks.Update();
    return ran;
  }
  FrameCenterManager hooks;
  std::vector<std::string> ran;
};

using Names = std::vector<std::string>;

TEST_F(FrameCenterTest, HooksRunEveryUpdateUntilRemovedOrTheirOwnerIsGone) {
  auto* a = Engine::GameObject::Create("a");
  auto* b = Engine::GameObject::Create("b");
  hooks.AddListener(a, Hook("a"));
  hooks.AddListener(b, Hook("b"));
  EXPECT_EQ(Run(), (Names{"a", "b"}));
  EXPECT_EQ(Run(), (Names{"a", "b"}));
  Engine::Object::DestroyImmediate(b);
  EXPECT_EQ(Run(), (Names{"a"}));
  EXPECT_EQ(hooks.Count(), 1u) << "swept at the end of the update";
  hooks.RemoveListener(nullptr, Hook("a"));  // the owner is not compared
  EXPECT_EQ(Run(), Names{});
  EXPECT_EQ(hooks.Count(), 0u);
}

TEST_F(FrameCenterTest, AnOperationIsHookedOnceWhateverTheOwnerAndAMissingOwnerIsIgnored) {
  auto* a = Engine::GameObject::Create("a");
  auto* b = Engine::GameObject::Create("b");
  hooks.AddListener(a, Hook("x"));
  hooks.AddListener(b, Hook("x"));
  hooks.AddListener(nullptr, Hook("y"));
  EXPECT_EQ(hooks.Count(), 1u);
  Engine::Object::DestroyImmediate(b);
  EXPECT_EQ(Run(), (Names{"x"})) << "the hook keeps its first owner";
}

TEST_F(FrameCenterTest, ChangesMadeByARunningHookApplyToTheSameUpdate) {
  auto* o = Engine::GameObject::Create("o");
  hooks.AddListener(o, Hook("first", [&] {
                      hooks.RemoveListener(o, Hook("second"));
                      hooks.AddListener(o, Hook("appended"));
                    }));
  hooks.AddListener(o, Hook("second"));
  EXPECT_EQ(Run(), (Names{"first", "appended"}));
}

}  // namespace
}  // namespace Veyrun
