// Property changes on a model's materials: private copies of every material slot made once per
// target, the asset's shared materials left alone, every setter applied to every copy, the copies
// destroyed after the frame's updates, renderers left behind given their materials back, and the
// class as scripts reach it.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "framework/FrameworkInstall.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/lua/LuaState.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::MeshRenderer;
using MaterialPtr = std::shared_ptr<Material>;

// The changer sits on an object apart from the model and is active from the start, so it has
// already woken without a target when a test begins. Copies appear once a test calls SetObject.
class MatPropChangerTest : public Testing::EngineTest {
 protected:
  // A model with two renderers sharing one asset material, one of them inactive, and a third
  // without any material.
  void SetUp() override {
    EngineTest::SetUp();
    shared = std::make_shared<Material>(Engine::Shader::Find("model"));
    // A known value on the asset's material. Tests write other values through the changer and read
    // this one again to show that nothing leaked into the asset.
    shared->SetFloat("_Alpha", 1);
    model = GameObject::Create("model");
    first = model->AddComponent<MeshRenderer>();
    first->sharedMaterial = shared;
    GameObject* hidden = GameObject::Create("hidden", model->transform());
    hidden->SetActive(false);
    second = hidden->AddComponent<Engine::SkinnedMeshRenderer>();
    second->sharedMaterial = shared;
    // This renderer has nothing to copy, so the model yields two copies from three renderers.
    GameObject::Create("bare", model->transform())->AddComponent<MeshRenderer>();
    changer = GameObject::Create("cell")->AddComponent<MatPropChanger>();
  }

  static MaterialPtr Named(const std::string& name, const Engine::Shader* shader = Engine::Shader::Find("model")) {
    auto material = std::make_shared<Material>(shader);
    material->name = name;
    return material;
  }

  static std::vector<std::string> NamesOf(const std::vector<MaterialPtr>& materials) {
    std::vector<std::string> names;
    for (const MaterialPtr& m : materials) names.push_back(m ? m->name : "(empty)");
    // An empty slot gets a readable name instead of a null access, so a failed comparison shows
    // where it sits.
    return names;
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
  // Both renderers started from the same material, yet each gets a copy of its own, so the count
  // follows material slots and not distinct materials.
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
  // The property was never on the asset's material, so its absence shows that the setter wrote to
  // the copies alone. Reading it anyway gives a zero vector, as checked below.
  EXPECT_FALSE(shared->HasVector("_Tint"));
  EXPECT_EQ(shared->GetPicture("_AddTex"), nullptr);
  EXPECT_EQ(shared->GetVector("_Tint"), Engine::Vector4());
}

TEST_F(MatPropChangerTest, EverySlotIsCopiedInOrderNamedAfterItsSourceAndEmptySlotsAreDropped) {
  GameObject* target = GameObject::Create("ore");
  const MaterialPtr rock = Named("rock"), vein = Named("vein"), glow = Named("glow"), shine = Named("shine");
  rock->SetFloat("_Alpha", 0.75f);
  auto* two = target->AddComponent<MeshRenderer>();
  two->SetMaterials({rock, vein});
  auto* one = GameObject::Create("crystal", target->transform())->AddComponent<MeshRenderer>();
  one->SetMaterials({glow});
  auto* holed = GameObject::Create("shard", target->transform())->AddComponent<MeshRenderer>();
  // The empty slot comes first on purpose. Dropping it moves "shine" from slot 1 to slot 0 of this
  // renderer.
  holed->SetMaterials({nullptr, shine});

  changer->SetObject(target);
  // Copies are listed renderer by renderer, the object itself before its children, and by slot
  // within each. The checks below use these positions to tell which renderer owns which copy.
  EXPECT_EQ(NamesOf(changer->cloneMats),
            (std::vector<std::string>{"rock(Clone)", "vein(Clone)", "glow(Clone)", "shine(Clone)"}));
  EXPECT_TRUE(changer->cloned);
  // Each renderer shows its own copies; the empty slot is gone.
  const std::vector<MaterialPtr>& copies = changer->cloneMats;
  EXPECT_EQ(two->materials(), (std::vector<MaterialPtr>{copies[0], copies[1]}));
  EXPECT_EQ(one->materials(), (std::vector<MaterialPtr>{copies[2]}));
  EXPECT_EQ(holed->materials(), (std::vector<MaterialPtr>{copies[3]}));
  EXPECT_FLOAT_EQ(copies[0]->GetFloat("_Alpha"), 0.75f) << "properties copied from the source";
  EXPECT_EQ(copies[0]->shader, rock->shader);

  changer->SetFloat("_Alpha", 0.25f);
  for (const MaterialPtr& copy : copies) EXPECT_FLOAT_EQ(copy->GetFloat("_Alpha"), 0.25f) << copy->name;
  EXPECT_FLOAT_EQ(rock->GetFloat("_Alpha"), 0.75f);
  // The source never had the property, though its copy does now.
  EXPECT_FALSE(vein->HasFloat("_Alpha"));
}

TEST_F(MatPropChangerTest, PointingAtTheSameObjectAgainMakesFreshCopiesThatCarryWhatWasSet) {
  changer->SetObject(model);
  // Held here so that the copy can still be examined after the changer has let go of it.
  const MaterialPtr old = changer->cloneMats.front();
  changer->SetFloat("_Alpha", 0.5f);
  // The new copies are made from what the renderers show now, which are the old copies. The 0.5
  // set on those therefore carries over, where a copy of the asset's material would read 1.
  changer->SetObject(model);
  ASSERT_EQ(changer->cloneMats.size(), 2u) << "the old copies left the list";
  EXPECT_NE(first->material(), old.get());
  EXPECT_FLOAT_EQ(first->material()->GetFloat("_Alpha"), 0.5f) << "what was set stays";
  EXPECT_FLOAT_EQ(second->material()->GetFloat("_Alpha"), 0.5f);

  // The released copy stays usable until the frame's updates end, then it is destroyed.
  EXPECT_FALSE(old->destroyed());
  // A write between release and the end of the frame must still work, because other code may hold
  // the old copy during the same frame.
  old->SetFloat("_Alpha", 0.1f);
  Engine::Player::Step(1.0 / 60);
  EXPECT_TRUE(old->destroyed());
  EXPECT_FALSE(first->materials().front()->destroyed());

  // Another object: only its renderers change from now on, and the model shows its asset's
  // material again.
  GameObject* other = GameObject::Create("other");
  auto* otherRenderer = other->AddComponent<MeshRenderer>();
  otherRenderer->sharedMaterial = shared;
  // Leaving the model gives both of its renderers, the inactive one included, the asset's material
  // they started with.
  changer->SetObject(other);
  changer->SetFloat("_Alpha", 0.25f);
  EXPECT_FLOAT_EQ(otherRenderer->material()->GetFloat("_Alpha"), 0.25f);
  EXPECT_EQ(first->materials(), std::vector<MaterialPtr>{shared});
  EXPECT_EQ(second->materials(), std::vector<MaterialPtr>{shared});
}

TEST_F(MatPropChangerTest, ARendererLeftBehindGetsBackWhatItShowedBeforeUnlessChangedSince) {
  GameObject* target = GameObject::Create("chest");
  const MaterialPtr lid = Named("lid"), shine = Named("shine"), body = Named("body"), gold = Named("gold");
  auto* holed = target->AddComponent<MeshRenderer>();
  // The list has an empty slot in front, which the copies drop. Giving back the right list
  // therefore needs the original one; it can't be rebuilt from the copies.
  holed->SetMaterials({nullptr, shine, lid});
  auto* replaced = GameObject::Create("body", target->transform())->AddComponent<MeshRenderer>();
  replaced->SetMaterials({body});

  changer->SetObject(target);
  changer->SetObject(target);      // copies of copies: what is given back is still the first list
  replaced->SetMaterials({gold});  // someone else's change since
  // Leaving the chest compares what each renderer shows with what the changer put there. The first
  // still shows the copies and gets its list back, while the second shows "gold" and is left
  // alone.
  changer->SetObject(model);
  EXPECT_EQ(holed->materials(), (std::vector<MaterialPtr>{nullptr, shine, lid})) << "empty slot included";
  EXPECT_EQ(replaced->materials(), std::vector<MaterialPtr>{gold});
  EXPECT_EQ(changer->cloneMats.size(), 2u);

  // A null target releases the model in the same way and leaves no copies, so the setter that
  // follows has nothing to write to.
  changer->SetObject(nullptr);
  EXPECT_TRUE(changer->cloneMats.empty());
  EXPECT_EQ(first->materials(), std::vector<MaterialPtr>{shared});
  changer->SetFloat("_Alpha", 0);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1);
}

TEST_F(MatPropChangerTest, WithoutATargetEveryCallDoesNothingAndNothingIsLogged) {
  Engine::LogRecorder log;
  changer->SetFloat("_Alpha", 0.5f);
  changer->SetColor("_Color", {0, 0, 0, 1});
  changer->SetPass(0);
  changer->CloneMat();
  EXPECT_TRUE(changer->GetFloat("_Alpha").empty());
  EXPECT_TRUE(changer->materials().empty());
  // The flag records that copying was tried, not that copies exist. A later SetObject still makes
  // them, as the other tests do with a changer that woke the same way.
  EXPECT_TRUE(changer->cloned) << "it tried on waking";
  EXPECT_EQ(first->materials(), std::vector<MaterialPtr>{shared});
  EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MatPropChangerTest, GettersListOnlyTheCopiesWhoseShaderHasTheProperty) {
  // The declared property list decides what the getters report. The default shader of Named() does
  // not declare these two for them.
  const Engine::Shader* fading = Engine::Shader::Declare("changer fading", {"_Alpha", "_Tint"});
  GameObject* target = GameObject::Create("cell");
  const MaterialPtr a = Named("a", fading), plain = Named("plain"), c = Named("c", fading);
  a->SetFloat("_Alpha", 0.1f);
  a->SetVector("_Tint", {1, 0, 0, 1});
  plain->SetFloat("_Alpha", 0.2f);  // stored, but its shader has no such property
  plain->SetVector("_Tint", {0, 1, 0, 1});
  c->SetFloat("_Alpha", 0.3f);
  target->AddComponent<MeshRenderer>()->SetMaterials({a, plain});
  GameObject::Create("child", target->transform())->AddComponent<MeshRenderer>()->SetMaterials({c});
  changer->SetObject(target);

  EXPECT_EQ(changer->GetFloat("_Alpha"), (std::vector<float>{0.1f, 0.3f}));
  // The third material's shader declares the property but no value was set, so its entry is zeros.
  // The one in the middle has a value but no declaration, so it has no entry.
  EXPECT_EQ(changer->GetVector("_Tint"), (std::vector<Engine::Vector4>{{1, 0, 0, 1}, {0, 0, 0, 0}}))
      << "a property never set reads zero";
  EXPECT_TRUE(changer->GetFloat("_Missing").empty());
  // The setter does not look at the declaration and writes to all three copies; the getter still
  // lists two.
  changer->SetFloat("_Alpha", 0.5f);
  EXPECT_EQ(changer->GetFloat("_Alpha"), (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(MatPropChangerTest, EverySetterChangesEveryCopy) {
  Engine::RenderTexture target;
  Engine::Texture2D picture{"icon", 4, 4, {}};
  Engine::ComputeBuffer buffer(4, 16);
  const Engine::Matrix4x4 scale = Engine::Matrix4x4::Scale({2, 3, 4});
  // Compares all sixteen elements exactly. That is enough here because the matrices are stored and
  // read back without arithmetic.
  const auto same = [](const Engine::Matrix4x4& p, const Engine::Matrix4x4& q) {
    return std::equal(&p.m[0][0], &p.m[0][0] + 16, &q.m[0][0]);
  };
  // Each row pairs one setter call with a check on a single material. The same check runs on the
  // asset before and after the call and on each copy, so a row needs a value the asset does not
  // already have.
  struct Case {
    const char* setter;
    std::function<void(MatPropChanger&)> set;
    std::function<bool(const Material&)> holds;
  } cases[] = {
      {"SetFloat", [](MatPropChanger& c) { c.SetFloat("_Alpha", 0.5f); },
       [](const Material& m) { return m.GetFloat("_Alpha") == 0.5f; }},
      {"SetColor",
       [](MatPropChanger& c) {
         c.SetColor("_Color", {0.1f, 0.2f, 0.3f, 0.4f});
       },
       [](const Material& m) {
         return m.GetColor("_Color") == Engine::Color{0.1f, 0.2f, 0.3f, 0.4f};
       }},
      {"SetTexture", [&](MatPropChanger& c) { c.SetTexture("_MainTex", &target); },
       [&](const Material& m) { return m.GetTexture("_MainTex") == &target; }},
      {"SetPicture", [&](MatPropChanger& c) { c.SetPicture("_MainTex", &picture); },
       [&](const Material& m) { return m.GetPicture("_MainTex") == &picture; }},
      {"SetInt", [](MatPropChanger& c) { c.SetInt("_Mode", 3); },
       [](const Material& m) { return m.HasInt("_Mode") && m.GetInt("_Mode") == 3; }},
      {"SetColorArray",
       [](MatPropChanger& c) {
         c.SetColorArray("_Colors", {{1, 0, 0, 1}, {0, 0, 1, 0.5f}});
       },
       [](const Material& m) {
         return m.GetColorArray("_Colors") == std::vector<Engine::Color>{{1, 0, 0, 1}, {0, 0, 1, 0.5f}};
       }},
      {"SetMatrix", [&](MatPropChanger& c) { c.SetMatrix("_Project", scale); },
       [&](const Material& m) { return same(m.GetMatrix("_Project"), scale); }},
      {"SetShaderPassEnabled", [](MatPropChanger& c) { c.SetShaderPassEnabled("ShadowCaster", false); },
       [](const Material& m) { return !m.GetShaderPassEnabled("ShadowCaster") && m.GetShaderPassEnabled("Forward"); }},
      {"SetVector", [](MatPropChanger& c) { c.SetVector("_Size", 1, 2, 3, 4); },
       [](const Material& m) { return m.GetVector("_Size") == Engine::Vector4(1, 2, 3, 4); }},
      {"SetBuffer", [&](MatPropChanger& c) { c.SetBuffer("mapData", &buffer); },
       [&](const Material& m) { return m.GetBuffer("mapData") == &buffer; }},
      {"SetBuffer of a range", [&](MatPropChanger& c) { c.SetBuffer("Params", &buffer, 16, 32); },
       [&](const Material& m) {
         const Engine::ConstantBufferRange r = m.GetConstantBuffer("Params");
         // A range is stored apart from a whole buffer, so asking for the plain buffer under the
         // same name must find nothing.
         return r.buffer == &buffer && r.offset == 16 && r.size == 32 && !m.GetBuffer("Params");
       }},
      {"SetFloatArray",
       [](MatPropChanger& c) {
         c.SetFloatArray("_Weights", {0.25f, 0.75f});
       },
       [](const Material& m) {
         return m.GetFloatArray("_Weights") == std::vector<float>{0.25f, 0.75f};
       }},
      {"SetMatrixArray",
       [&](MatPropChanger& c) {
         c.SetMatrixArray("_Bones", {Engine::Matrix4x4::identity(), scale});
       },
       [&](const Material& m) {
         const std::vector<Engine::Matrix4x4>& bones = m.GetMatrixArray("_Bones");
         // Two different matrices, so that a swapped order or a repeated element would fail.
         return bones.size() == 2 && same(bones[0], Engine::Matrix4x4::identity()) && same(bones[1], scale);
       }},
      {"SetOverrideTag", [](MatPropChanger& c) { c.SetOverrideTag("RenderType", "Transparent"); },
       [](const Material& m) { return m.GetTag("RenderType") == "Transparent"; }},
      {"SetPass", [](MatPropChanger& c) { c.SetPass(1); }, [](const Material& m) { return m.activePass() == 1; }},
      {"SetTextureScale",
       [](MatPropChanger& c) {
         c.SetTextureScale("_MainTex", {2, 0.5f});
       },
       [](const Material& m) { return m.GetTextureScale("_MainTex") == Engine::Vector2(2, 0.5f); }},
      {"SetVectorArray",
       [](MatPropChanger& c) {
         c.SetVectorArray("_Points", {{1, 2, 3, 4}, {5, 6, 7, 8}});
       },
       [](const Material& m) {
         return m.GetVectorArray("_Points") == std::vector<Engine::Vector4>{{1, 2, 3, 4}, {5, 6, 7, 8}};
       }},
  };
  // All rows run on the same copies without a reset in between, so values from earlier rows stay.
  // Each check reads only what its own setter wrote.
  changer->SetObject(model);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setter);
    // A check that held before the setter ran would prove nothing, so this line guards the row
    // itself.
    EXPECT_FALSE(c.holds(*shared)) << "not so before";
    c.set(*changer);
    for (Material* copy : changer->materials()) EXPECT_TRUE(c.holds(*copy));
    EXPECT_FALSE(c.holds(*shared)) << "the asset's material is left alone";
  }
}

TEST_F(MatPropChangerTest, ACopyIsMadeOnceOnWakingAndDestroyedWithTheChanger) {
  GameObject* cell = GameObject::Create("cell");
  cell->SetActive(false);
  auto* waking = cell->AddComponent<MatPropChanger>();
  // Written straight to the field instead of through SetObject, so no copy is made until the
  // object wakes.
  waking->target = model;
  EXPECT_TRUE(waking->cloneMats.empty());
  cell->SetActive(true);
  ASSERT_EQ(waking->cloneMats.size(), 2u);
  EXPECT_TRUE(waking->cloned);
  // A list of its own, sharing ownership, so the copies can be examined after the changer and its
  // list are gone.
  const std::vector<MaterialPtr> copies = waking->cloneMats;
  // Going inactive and active again must neither release the copies nor make new ones.
  cell->SetActive(false);
  cell->SetActive(true);
  EXPECT_EQ(waking->cloneMats, copies) << "no second copy";

  // Removes only the component. The destruction of the copies is checked after the following step,
  // once the frame has run.
  Engine::Object::Destroy(waking);
  Engine::Player::Step(1.0 / 60);
  for (const MaterialPtr& copy : copies) EXPECT_TRUE(copy->destroyed());
  // Not given back: the renderers keep showing the destroyed copies.
  EXPECT_EQ(first->materials(), std::vector<MaterialPtr>{copies[0]});
}

// What the bridge lends a script of an object without a life of its own.
template <class T>
Lua::ObjectValue Lent(T* object, const std::shared_ptr<Engine::LifeToken>& life) {
  // Filled in by hand, because the value needs a life token supplied from outside. The test keeps
  // that token until its end, past the last script call.
  Lua::ObjectValue v;
  v.ptr = object;
  v.type = typeid(T);
  v.life = life;
  return v;
}

TEST_F(MatPropChangerTest, ScriptsReachTheChangerThroughTheFrameworksClass) {
  // Installing comes first, since the list of script classes read next is expected to contain the
  // changer's registration.
  InstallScope framework = Framework::Install();
  ASSERT_FALSE(framework.Refused());
  const auto added = XluaCallCsTool::AddedScriptClasses();
  EXPECT_NE(std::find(added.begin(), added.end(), &MatPropChanger::RegisterScripts), added.end());

  const Engine::Shader* fading = Engine::Shader::Declare("changer fading", {"_Alpha"});
  // A second renderer on the model itself brings the copies to three. Only this one has a shader
  // declaring _Alpha, so the getter returns one value while the setters reach all three.
  model->AddComponent<MeshRenderer>()->SetMaterials({Named("glass", fading)});
  changer->SetObject(model);
  Lua::State& lua = XluaCallCsTool::getLuaEnv();
  // The scripts use method calls with a colon, so the changer is passed as the receiver. The
  // colour goes over as a table with r, g, b and a, and the list of floats comes back as the
  // function's result.
  ASSERT_TRUE(
      lua.DoString("function fade(changer, value)\n"
                   "  changer:SetFloat('_Alpha', value)\n"
                   "  changer:SetColor('_Color', {r = 1, g = 0.5, b = 0, a = 1})\n"
                   "  return changer:GetFloat('_Alpha')\n"
                   "end\n"
                   "function paint(changer, texture) changer:SetTexture('_MainTex', texture) end\n",
                   "changer"));
  // 0.25 is exact in both float and double, so the text compared below has no rounding digits.
  const std::vector<Lua::Value> args{Lua::ObjectValue::Of(changer), 0.25};
  const Lua::CallResult faded = lua.Call(lua.GetFunction(lua.Globals(), "fade"), args);
  ASSERT_TRUE(faded.status) << faded.status.Describe();
  ASSERT_EQ(faded.values.size(), 1u);
  const auto* values = std::get_if<Lua::JsonValue>(&faded.values[0]);
  // Checks both that the result is a JSON value and that it is not empty, because it is
  // dereferenced next.
  ASSERT_TRUE(values && *values);
  EXPECT_EQ((*values)->dump(), "[0.25]") << "only the copy whose shader has the property";
  for (Material* copy : changer->materials()) {
    EXPECT_FLOAT_EQ(copy->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(copy->GetColor("_Color"), (Engine::Color{1, 0.5f, 0, 1}));
  }

  // A texture is an object the bridge handed out; a path is refused and changes nothing.
  Engine::Texture2D icon{"icon", 4, 4, {}};
  auto life = std::make_shared<Engine::LifeToken>();
  const std::vector<Lua::Value> texture{Lua::ObjectValue::Of(changer), Lent(&icon, life)};
  ASSERT_TRUE(lua.Call(lua.GetFunction(lua.Globals(), "paint"), texture).status);
  for (Material* copy : changer->materials()) EXPECT_EQ(copy->GetPicture("_MainTex"), &icon);
  // A string stands where the texture object belongs. The call has to fail with a message instead
  // of loading something by that path.
  const std::vector<Lua::Value> path{Lua::ObjectValue::Of(changer), std::string("Pic/icon")};
  const Lua::CallResult refused = lua.Call(lua.GetFunction(lua.Globals(), "paint"), path);
  EXPECT_FALSE(refused.status);
  // The position counts from the property name, so the texture is argument 2 and the changer
  // before the colon is not counted.
  EXPECT_NE(refused.status.message.find("SetTexture: argument 2 must be a loaded texture object"), std::string::npos)
      << refused.status.message;
  // The refused call came after a successful one, so finding the icon still in place shows that
  // the copies were not cleared on failure.
  for (Material* copy : changer->materials()) EXPECT_EQ(copy->GetPicture("_MainTex"), &icon);
}

}  // namespace
}  // namespace Veyrun
