// The sorting order given on enable, and how an effect's queue block turns it into a place.

#include <memory>

#include <gtest/gtest.h>

#include "framework/effects/ChangeRenderQ.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Renderer.h"
#include "scenes/render/ChangeSortingOrder.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::GameObject;

// Takes one renderer through enable, queue change and enable again. The enable writes the
// component's order to the renderer; the effect's queue change then adds that order to its base
// queue and sets it back to 0, so the second enable has something to restore.
class ChangeSortingOrderTest : public Testing::EngineTest {};

TEST_F(ChangeSortingOrderTest, EachEnableSetsTheOrderThatPlacesTheRendererInTheBlock) {
  GameObject* fx = GameObject::Create("Fx");
  GameObject* glow = GameObject::Create("Glow", fx->transform());
  // Kept inactive until the order is set, so the first enable already sees 4.
  glow->SetActive(false);
  auto* renderer = glow->AddComponent<Ui::Renderer>();
  renderer->SetSharedMaterial(std::make_shared<Ui::Material>());
  glow->AddComponent<ChangeSortingOrder>()->sortingOrder = 4;
  glow->SetActive(true);
  EXPECT_EQ(renderer->sortingOrder, 4);

  auto* change = fx->AddComponent<ChangeRenderQ>();
  change->SetRenderQueue(3000);
  // Base 3000 plus order 4.
  EXPECT_EQ(renderer->sharedMaterial()->renderQueue, 3004);
  EXPECT_EQ(change->MaxRenderQueue, 4);
  EXPECT_EQ(renderer->sortingOrder, 0);

  glow->SetActive(false);
  glow->SetActive(true);
  EXPECT_EQ(renderer->sortingOrder, 4) << "set again on every enable";
}

}  // namespace
}  // namespace Veyrun
