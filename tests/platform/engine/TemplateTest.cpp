/*
 * Checks that a template can still be instantiated after hundreds of others were marked and
 * destroyed, and that instantiating an unmarked object gives null and one logged message.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class TemplateTest : public Testing::EngineTest {
 protected:
  static GameObject* Template(const std::string& name) {
    GameObject* t = GameObject::Create(name);
    // The factory captures the name by value because it runs after this function has returned. The
    // suffix in the copy's name lets a test tell the copy from its template.
    MarkTemplate(t, [name](Transform* parent) { return GameObject::Create(name + " copy", parent); });
    return t;
  }
};

TEST_F(TemplateTest, ALiveTemplateOutlastsManyThatComeAndGo) {
  GameObject* kept = Template("kept");
  // Enough short-lived templates to sweep the dead ones more than once.
  for (int i = 0; i < 300; ++i) Object::DestroyImmediate(Template("short" + std::to_string(i)));
  GameObject* copy = Instantiate(kept, nullptr, {1, 0, 0});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "kept copy");
  LogRecorder log;
  EXPECT_EQ(Instantiate(GameObject::Create("plain"), nullptr, {}), nullptr);
  EXPECT_EQ(log.Count("is not a template"), 1u);
}

}  // namespace
}  // namespace Veyrun::Engine
