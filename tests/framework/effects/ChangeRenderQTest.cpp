// The effect's queue block from its renderers' sorting orders, its owned material copies with
// their setters and getters, and the clip slots; values worked by hand.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/effects/ChangeRenderQ.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Renderer.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::GameObject;
using Engine::Vector4;

// The name lets a test tell a source from its copy, which carries the suffix "(Clone)".
std::shared_ptr<Ui::Material> Named(const std::string& name) {
  auto material = std::make_shared<Ui::Material>();
  material->name = name;
  return material;
}

class ChangeRenderQTest : public Testing::EngineTest {
 protected:
  // Each renderer gets a material of its own, so the queue given to one can be read without
  // another overwriting it.
  Ui::Renderer* AddRenderer(GameObject* parent, const char* name, int order) {
    auto* renderer = GameObject::Create(name, parent->transform())->AddComponent<Ui::Renderer>();
    renderer->SetSharedMaterial(Named(name));
    renderer->sortingOrder = order;
    return renderer;
  }
  // Renderers at sorting orders 0 and 2, and 5 on a grandchild; the object's own one apart.
  void MakeEffect() {
    fx = GameObject::Create("Fx");
    own = fx->AddComponent<Ui::Renderer>();
    own->SetSharedMaterial(Named("own"));
    a = AddRenderer(fx, "a", 0);
    b = AddRenderer(fx, "b", 2);
    c = AddRenderer(b->gameObject(), "c", 5);
    // Kept before any copying, because afterwards the renderer shows the copy and the asset's
    // material could no longer be reached through it.
    sourceOfC = c->sharedMaterials.front();
    change = fx->AddComponent<ChangeRenderQ>();
  }
  GameObject* fx = nullptr;
  Ui::Renderer* own = nullptr;
  Ui::Renderer *a = nullptr, *b = nullptr, *c = nullptr;
  std::shared_ptr<Ui::Material> sourceOfC;
  ChangeRenderQ* change = nullptr;
};

TEST_F(ChangeRenderQTest, RenderersTakeTheirFirstSortingOrderInsideTheBlock) {
  MakeEffect();
  // Each queue is the base plus the renderer's sorting order: 3100 + 0, 3100 + 2 and 3100 + 5.
  // MaxRenderQueue holds the largest offset, 5, not the queue 3105.
  change->SetRenderQueue(3100);
  EXPECT_EQ(a->sharedMaterial()->renderQueue, 3100);
  EXPECT_EQ(b->sharedMaterial()->renderQueue, 3102);
  EXPECT_EQ(c->sharedMaterial()->renderQueue, 3105);
  EXPECT_EQ(change->MaxRenderQueue, 5);
  EXPECT_EQ(own->sharedMaterial()->renderQueue, -1) << "the object's own renderer is not the effect's";
  // The order has moved into the material's queue, and the renderer itself is set back to 0. The
  // component therefore has to remember the first order, or a second call would put every renderer
  // at the base.
  EXPECT_EQ(c->sortingOrder, 0);

  // The orders are kept although the renderers now read 0; copies are made once.
  change->SetRenderQueue(4000);
  EXPECT_EQ(a->sharedMaterial()->renderQueue, 4000);
  EXPECT_EQ(b->sharedMaterial()->renderQueue, 4002);
  EXPECT_EQ(c->sharedMaterial()->renderQueue, 4005);
  // One copy each for a, b and c, with none for the object's own renderer. The count is still 3
  // after two calls.
  ASSERT_EQ(change->cloneMats().size(), 3u);
  EXPECT_EQ(c->sharedMaterial()->name, "c(Clone)");
  EXPECT_EQ(sourceOfC->renderQueue, -1) << "the asset's material stays as it was";

  // One met later is recorded then; a lower span shrinks the block again.
  Ui::Renderer* late = AddRenderer(fx, "late", 1);
  // Removed at once, without a frame in between, so the next call no longer finds it. The orders
  // left are 0, 2 and 1, which brings the maximum down from 5 to 2.
  Engine::Object::DestroyImmediate(c->gameObject());
  change->SetRenderQueue(3000);
  EXPECT_EQ(late->sharedMaterial()->renderQueue, 3001);
  EXPECT_EQ(change->MaxRenderQueue, 2);
}

TEST_F(ChangeRenderQTest, EveryMaterialOfARendererIsCopiedAndEmptySlotsAreSkipped) {
  fx = GameObject::Create("Fx");
  Ui::Renderer* trail = AddRenderer(fx, "main", 3);
  // The null sits between two materials, so the checks below show that it keeps its index and that
  // the material after it is still reached.
  trail->sharedMaterials.push_back(nullptr);
  trail->sharedMaterials.push_back(Named("trail"));
  change = fx->AddComponent<ChangeRenderQ>();
  change->SetRenderQueue(3000);
  ASSERT_EQ(trail->sharedMaterials.size(), 3u);
  EXPECT_EQ(trail->sharedMaterials[0]->name, "main(Clone)");
  EXPECT_EQ(trail->sharedMaterials[1], nullptr);
  EXPECT_EQ(trail->sharedMaterials[2]->name, "trail(Clone)");
  // The sorting order belongs to the renderer, so each of its materials gets the same queue: 3000
  // + 3.
  EXPECT_EQ(trail->sharedMaterials[2]->renderQueue, 3003);
  EXPECT_EQ(change->cloneMats().size(), 2u);
}

TEST_F(ChangeRenderQTest, WithoutOwnCopiesTheSharedMaterialsMoveAndSettersDoNothing) {
  MakeEffect();
  // Set before the first SetRenderQueue, which is the call that would make the copies. The queue
  // 3000 + 5 then goes straight into the asset's material.
  change->destroyMat = false;
  change->SetRenderQueue(3000);
  EXPECT_EQ(c->sharedMaterials.front(), sourceOfC);
  EXPECT_EQ(sourceOfC->renderQueue, 3005);
  change->SetFloat("_Cutoff", 0.5f);
  // Get returns null for a property that was never set. With no copies listed, the setter has
  // nothing to write to.
  EXPECT_EQ(sourceOfC->Get<float>("_Cutoff"), nullptr);
  EXPECT_TRUE(change->cloneMats().empty());
}

TEST_F(ChangeRenderQTest, ASkeletalAnimationReportsItsOwnSpan) {
  MakeEffect();
  auto* anim = GameObject::Create("Spine", fx->transform())->AddComponent<Engine::SkeletonAnimation>();
  anim->renderQueueCount = 4;
  change->CreateSpine(anim);
  change->SetRenderQueue(3200);
  EXPECT_EQ(anim->baseRenderQueue, 3200);
  // Four queues starting at 3200 end at 3203, so the largest offset is 4 - 1 = 3. The sorting
  // orders of a, b and c play no part here.
  EXPECT_EQ(change->MaxRenderQueue, 3);
  EXPECT_EQ(a->sharedMaterial()->renderQueue, -1) << "the animation lays out its own renderers";
}

TEST_F(ChangeRenderQTest, ASingleChildsAnimationIsTakenWhenChildrenChange) {
  fx = GameObject::Create("Fx");
  change = fx->AddComponent<ChangeRenderQ>();
  auto* anim = GameObject::Create("Spine", fx->transform())->AddComponent<Engine::SkeletonAnimation>();
  GameObject* second = GameObject::Create("Other", fx->transform());
  // Called by hand, so the test decides which set of children the component sees.
  change->OnTransformChildrenChanged();
  EXPECT_FALSE(change->anim) << "two children";
  Engine::Object::DestroyImmediate(second);
  change->OnTransformChildrenChanged();
  EXPECT_EQ(change->anim.Get(), anim);
}

TEST_F(ChangeRenderQTest, SettersReachEveryCopyAndGettersListTheCopiesThatHaveIt) {
  MakeEffect();
  // Set on the source before the copies are made, so only c's copy inherits these values. That is
  // why the getters return one entry although there are three copies.
  sourceOfC->Set("_Glow", 2.0f);
  sourceOfC->Set("_Tint", Vector4{1, 2, 3, 4});
  change->SetRenderQueue(3000);
  EXPECT_EQ(change->GetFloat("_Glow"), std::vector<float>{2.0f});
  change->SetFloat("_Glow", 0.5f);
  // The setter writes to the copies that lacked the property too, so the getter's list grows from
  // one entry to three.
  EXPECT_EQ(change->GetFloat("_Glow"), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  ASSERT_EQ(change->GetVector("_Tint").size(), 1u);
  EXPECT_EQ(change->GetVector("_Tint")[0].w, 4);

  Engine::Texture2D picture;
  Engine::ComputeBuffer buffer(4, 4);
  Ui::MaterialMatrix matrix{};
  // A single marked element is enough to recognise the matrix when it is read back.
  matrix[15] = 1;
  change->SetColor("_Color", {0.5f, 0, 0, 1});
  change->SetTexture("_MainTex", &picture);
  change->SetInt("_Mode", 3);
  change->SetColorArray("_Colors", {{1, 0, 0, 1}});
  change->SetMatrix("_Proj", matrix);
  change->SetShaderPassEnabled("ShadowCaster", false);
  change->SetVector("_Flow", {0, 1, 0, 0});
  change->SetBuffer("_Points", &buffer);
  change->SetBuffer("_Consts", &buffer, 4, 8);
  change->SetFloatArray("_Weights", {0.25f, 0.75f});
  change->SetMatrixArray("_Bones", {matrix, matrix});
  change->SetOverrideTag("RenderType", "Transparent");
  change->SetPass(1);
  change->SetTextureScale("_MainTex", {2, 3});
  change->SetVectorArray("_Offsets", {{1, 1, 0, 0}});
  for (const auto& m : change->cloneMats()) {
    EXPECT_EQ(m->Get<Engine::Color>("_Color")->r, 0.5f);
    EXPECT_EQ(*m->Get<const Engine::Texture2D*>("_MainTex"), &picture);
    EXPECT_EQ(*m->Get<int>("_Mode"), 3);
    EXPECT_EQ(m->Get<std::vector<Engine::Color>>("_Colors")->size(), 1u);
    EXPECT_EQ((*m->Get<Ui::MaterialMatrix>("_Proj"))[15], 1);
    EXPECT_FALSE(m->IsShaderPassEnabled("ShadowCaster"));
    // A pass that was never mentioned reads as enabled, so switching one off must not affect the
    // others.
    EXPECT_TRUE(m->IsShaderPassEnabled("Forward"));
    EXPECT_EQ(m->Get<Vector4>("_Flow")->y, 1);
    // A buffer bound without a range reads size -1, while the ranged binding below keeps its
    // offset of 4 and size of 8.
    EXPECT_EQ(m->Get<Ui::BufferBinding>("_Points")->size, -1);
    EXPECT_EQ(m->Get<Ui::BufferBinding>("_Consts")->offset, 4);
    EXPECT_EQ(m->Get<Ui::BufferBinding>("_Consts")->size, 8);
    EXPECT_EQ(*m->Get<std::vector<float>>("_Weights"), (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(m->Get<std::vector<Ui::MaterialMatrix>>("_Bones")->size(), 2u);
    EXPECT_EQ(m->GetTag("RenderType"), "Transparent");
    EXPECT_EQ(m->activePass, 1);
    EXPECT_EQ(m->GetTextureScale("_MainTex"), (Engine::Vector2{2, 3}));
    EXPECT_EQ(m->Get<std::vector<Vector4>>("_Offsets")->front().x, 1);
  }
  EXPECT_EQ(sourceOfC->Get<int>("_Mode"), nullptr) << "the source material is not touched";
}

TEST_F(ChangeRenderQTest, DestroyingTheComponentDropsItsCopies) {
  MakeEffect();
  change->SetRenderQueue(3000);
  std::weak_ptr<Ui::Material> copy = change->cloneMats().front();
  // The renderer shares ownership of its copy. Once its list is cleared the component holds the
  // last reference, so the weak pointer expires only if the component lets go.
  a->sharedMaterials.clear();
  Engine::Object::DestroyImmediate(change);
  EXPECT_TRUE(copy.expired());
}

struct ClipCase {
  int index;
  const char* range;  // the property written, null for none
  const char* args;
};

TEST_F(ChangeRenderQTest, ClipSlotsFollowTheShadersNamesAndRefuseOtherIndices) {
  // Index 3 breaks the pattern: its range goes to _ClipRange4 but its arguments go to _ClipArgs3.
  // The property names can't be built from the index alone.
  const ClipCase cases[] = {{0, "_ClipRange0", "_ClipArgs0"}, {1, "_ClipRange1", "_ClipArgs1"},
                            {2, "_ClipRange2", "_ClipArgs2"}, {3, "_ClipRange4", "_ClipArgs3"},
                            {4, nullptr, nullptr},            {-1, nullptr, nullptr}};
  for (const ClipCase& k : cases) {
    // A new effect for each index, so a property written in one round can't satisfy the checks of
    // the next.
    MakeEffect();
    change->SetRenderQueue(3000);
    const Ui::Material& m = *change->cloneMats().front();
    const bool applied = change->SetClipping(k.index, {10, 20, 50, 100}, {5, 0}, 90, 0.5f);
    SCOPED_TRACE(k.index);
    EXPECT_EQ(applied, k.range != nullptr);
    if (!k.range) {
      // A refused index leaves the alpha unwritten too, unlike a zero half size on a valid index.
      EXPECT_EQ(m.Get<float>("_UIAlpha"), nullptr);
      continue;
    }
    // (-x / z, -y / w, 1 / z, 1 / w); (z / soft x, soft y 0 → 1000, sin and cos of -90°).
    const Vector4 range = *m.Get<Vector4>(k.range);
    // Worked through: -10 / 50 = -0.2, -20 / 100 = -0.2, 1 / 50 = 0.02 and 1 / 100 = 0.01. In the
    // arguments, 50 / 5 = 10.
    EXPECT_FLOAT_EQ(range.x, -0.2f);
    EXPECT_FLOAT_EQ(range.y, -0.2f);
    EXPECT_FLOAT_EQ(range.z, 0.02f);
    EXPECT_FLOAT_EQ(range.w, 0.01f);
    const Vector4 args = *m.Get<Vector4>(k.args);
    EXPECT_FLOAT_EQ(args.x, 10);
    EXPECT_FLOAT_EQ(args.y, 1000);
    EXPECT_FLOAT_EQ(args.z, -1);
    // The cosine of a right angle is not exactly 0 in floating point, hence a tolerance.
    EXPECT_NEAR(args.w, 0, 1e-6);
    EXPECT_FLOAT_EQ(*m.Get<float>("_UIAlpha"), 0.5f);
  }
}

TEST_F(ChangeRenderQTest, AZeroHalfSizeLeavesTheSlotAsItWas) {
  MakeEffect();
  change->SetRenderQueue(3000);
  ASSERT_TRUE(change->SetClipping(0, {0, 0, 10, 10}, {0, 0}, 0, 1));
  // The range holds 1 / z and 1 / w, so a zero in either has no usable result. The slot keeps 1 /
  // 10 = 0.1 from the call before.
  EXPECT_FALSE(change->SetClipping(0, {0, 0, 0, 10}, {0, 0}, 0, 0.25f));
  EXPECT_FALSE(change->SetClipping(0, {0, 0, 10, 0}, {0, 0}, 0, 0.25f));
  const Ui::Material& m = *change->cloneMats().front();
  EXPECT_FLOAT_EQ(m.Get<Vector4>("_ClipRange0")->z, 0.1f);
  EXPECT_FLOAT_EQ(*m.Get<float>("_UIAlpha"), 0.25f) << "the alpha still applies";
}

}  // namespace
}  // namespace Veyrun
