// Property changes on a model's materials: copies made once per renderer, the asset's shared
// materials left alone, textures, floats and vectors set on every copy.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/effects/MatPropChanger.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::MeshRenderer;

class MatPropChangerTest : public Testing::EngineTest {
 protected:
  // A model with two renderers sharing one asset material, one of them inactive, and a third
  // without any material.
  void SetUp() override {
    EngineTest::SetUp();
    shared = std::make_shared<Material>(Engine::Shader::Find("model"));
    shared->SetFloat("_Alpha", 1);
    model = GameObject::Create("model");
    first = model->AddComponent<MeshRenderer>();
    first->sharedMaterial = shared;
    GameObject* hidden = GameObject::Create("hidden", model->transform());
    hidden->SetActive(false);
    second = hidden->AddComponent<Engine::SkinnedMeshRenderer>();
    second->sharedMaterial = shared;
    GameObject::Create("bare", model->transform())->AddComponent<MeshRenderer>();
    changer = GameObject::Create("cell")->AddComponent<MatPropChanger>();
  }

  std::shared_ptr<Material> shared;
  GameObject* model = nullptr;
  MeshRenderer* first = nullptr;
  Engine::SkinnedMeshRenderer* second = nullptr;
  MatPropChanger* changer = nullptr;
};

TEST_F(MatPropChangerTest, SetsEveryCopyAndLeavesTheAssetsMaterialAlone) {
  changer->SetObject(model);
  ASSERT_EQ(changer->materials().size(), 2u) << "inactive renderers too; none without a material";
  EXPECT_NE(first->material(), shared.get());
  EXPECT_NE(second->material(), first->material());

  Engine::RenderTexture fog;
  changer->SetFloat("_Alpha", 0.5f);
  changer->SetVector("_Tint", 1, 2, 3, 4);
  changer->SetTexture("_FogTex", &fog);
  Engine::Texture2D decoration{"mist", 8, 8, {}};
  changer->SetPicture("_AddTex", &decoration);
  for (Material* copy : {first->material(), second->material()}) {
    EXPECT_EQ(copy->GetPicture("_AddTex"), &decoration);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(copy->GetVector("_Tint"), Engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(copy->GetTexture("_FogTex"), &fog);
  }
  EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1);
  EXPECT_FALSE(shared->HasVector("_Tint"));
  EXPECT_EQ(shared->GetPicture("_AddTex"), nullptr);
  EXPECT_EQ(shared->GetVector("_Tint"), Engine::Vector4());
}

TEST_F(MatPropChangerTest, PointingAtTheSameObjectAgainKeepsTheCopies) {
  changer->SetObject(model);
  Material* copy = first->material();
  changer->SetFloat("_Alpha", 0.5f);
  changer->SetObject(model);
  EXPECT_EQ(first->material(), copy);
  EXPECT_FLOAT_EQ(first->material()->GetFloat("_Alpha"), 0.5f) << "what was set stays";

  // Another object: only its renderers are changed from now on.
  GameObject* other = GameObject::Create("other");
  auto* otherRenderer = other->AddComponent<MeshRenderer>();
  otherRenderer->sharedMaterial = shared;
  changer->SetObject(other);
  changer->SetFloat("_Alpha", 0.25f);
  EXPECT_FLOAT_EQ(otherRenderer->material()->GetFloat("_Alpha"), 0.25f);
  EXPECT_FLOAT_EQ(first->material()->GetFloat("_Alpha"), 0.5f);
}

TEST_F(MatPropChangerTest, NothingToChangeOnceTheRenderersAreGone) {
  changer->SetFloat("_Alpha", 0.5f);  // never pointed: nothing
  changer->SetObject(model);
  Engine::Object::DestroyImmediate(model);
  EXPECT_TRUE(changer->materials().empty());
  changer->SetFloat("_Alpha", 0.5f);
  changer->SetVector("_Tint", 0, 0, 0, 0);
  changer->SetObject(nullptr);
  EXPECT_TRUE(changer->materials().empty());
}

}  // namespace
}  // namespace Veyrun
