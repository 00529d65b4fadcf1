// The engine as the player runs it keeps no journal: copies of templates, which a run makes by the
// thousand, leave no record behind.

#include <gtest/gtest.h>

#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "player/PlayerSetup.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

class PlayerEngineTest : public EngineTest {};

TEST_F(PlayerEngineTest, CopiesOfTemplatesLeaveNoRecordOnceTheEngineIsConfigured) {
  Engine::GameObject* original = Engine::GameObject::Create("template");
  Engine::MarkTemplate(original, [](Engine::Transform* parent) { return Engine::GameObject::Create("copy", parent); });
  ASSERT_NE(Engine::Instantiate(original, nullptr, {}), nullptr);
  ASSERT_EQ(Engine::Journal::Spawns().size(), 1u) << "a fresh engine keeps its journal, as tests read it";

  PlayerHost::ConfigureEngine();
  for (int i = 0; i < 3; ++i) ASSERT_NE(Engine::Instantiate(original, nullptr, {}), nullptr);
  EXPECT_EQ(Engine::Journal::Spawns().size(), 1u);
  EXPECT_FALSE(Engine::Journal::Enabled());
}

}  // namespace
}  // namespace Veyrun::Testing
