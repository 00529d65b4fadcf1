// The presented fighter's model: attachment, anchors, templates, and the model-less fallbacks.

#include <gtest/gtest.h>

#include "battle/fighter/StateVo.h"
#include "battle/view/BattleMapComponents.h"
#include "battle/view/ViewTestSupport.h"
#include "battle/view/effects/ConfigActive.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Checks what a presented fighter reports about its model, and what it reports once that model or
// its configuration is gone. The fixture shows the view before each test, because the fighters are
// added through it. Position, transform and template lookups go through the ConfigActive on the
// model, so the tests edit that component, or skip the battle, and ask the same fighter again. The
// floor tile's test at the end stands apart and uses no view.
class NormalActiveTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Show();
  }
  // Looks under the model root first, then under its Center child. The result is null when neither
  // has the name, and the tests dereference it, so pass only names the fixture model has.
  Engine::Transform* Part(NormalActive& f, const char* name) const {
    Engine::Transform* root = f.modelObject->transform();
    return root->Find(name) ? root->Find(name) : root->Find(std::string("Center/") + name);
  }
};

TEST_F(NormalActiveTest, AnchorsGiveTheirPositionsAndTransformsAndFallBackToTheLogicPosition) {
  std::shared_ptr<NormalActive> f = Presented(1, 1, 2, 3);
  const Engine::Vector3 logic{0, 0, -2.5f};
  ASSERT_EQ(f->modelObject->transform()->localPosition(), logic);
  struct Case {
    int32_t code;
    const char* position;   // "" for the logic position
    const char* transform;  // "" for the model root
  };
  // Position and transform can differ for one code: 2 is placed at Top but hangs on Body, and 11
  // takes the logic position yet still hangs on Body.
  const std::vector<Case> cases = {
      {0, "Bottom", "Bottom"}, {1, "Body", "Body"}, {2, "Top", "Body"}, {3, "Hit", "Body"}, {4, "ShouWang", "ShouWang"},
      {5, "WuQi", "WuQi"},     {6, "Out", "Body"},  {7, "", ""},        {11, "", "Body"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("anchor " + std::to_string(c.code));
    EXPECT_EQ(f->GetActivePosV3ByType(c.code), *c.position ? Part(*f, c.position)->position() : logic);
    EXPECT_EQ(f->GetFxTrsByPosType(c.code), *c.transform ? Part(*f, c.transform) : f->modelObject->transform());
  }
  // A missing wrist falls back to the top; other missing anchors to the logic position.
  ConfigActive* config = f->GetConfigActive();
  // Only the component's references are cleared. The objects stay in the hierarchy, so Part can
  // still find Top for the comparison.
  config->tsShouWang = nullptr;
  config->tsWuQi = nullptr;
  config->hitPoints.clear();
  EXPECT_EQ(f->GetActivePosV3ByType(4), Part(*f, "Top")->position());
  EXPECT_EQ(f->GetActivePosV3ByType(5), logic);
  EXPECT_EQ(f->GetActivePosV3ByType(3), logic);
}

TEST_F(NormalActiveTest, AttachingReadsTheModelsRadiusBarHeightTurnAndSpeed) {
  view->ChangeShowAniAndFxSpeed(1);
  // Set before the fighter is presented, since the speed is read on attaching. The view was given
  // 1, so the 2 expected below cannot come from that call alone.
  control->battleModel->jiaSuBeiShu = 2;
  auto vo = HeroRecord(1, 1, 1, 1);
  std::shared_ptr<NormalActive> f = Presented(1, 1, 1, 1);
  EXPECT_FLOAT_EQ(f->model_r, 0.8f);
  EXPECT_FLOAT_EQ(f->hpBarHeight, 2);
  EXPECT_EQ(f->modelCenterTrs.Get(), Part(*f, "Body")->parent());
  EXPECT_EQ(f->remNowUseSpeed, 2);
  EXPECT_TRUE(f->modelLoadFinish);
  // A muzzle closer than 0.5 keeps the radius at 0.5.
  Engine::GameObject* small = BuildHero(nullptr);
  // With its height of 1 this offset is about 1.02 long, so the expected 0.5 also shows that
  // height does not count.
  small->GetComponent<ConfigActive>()->outPoint->SetLocalPosition({0, 1, 0.2f});
  view->AddActiveByPfbAndVoToBattleCenter(small, vo);
  EXPECT_FLOAT_EQ(view->allNormalActive.back()->model_r, 0.5f);
}

TEST_F(NormalActiveTest, AModelWithoutConfigurationIsLoggedAndItsAnchorsAreTheLogicPosition) {
  view->AddActiveByPfbAndVoToBattleCenter(Engine::GameObject::Create("Bare"), HeroRecord(1, 1, 2, 3));
  std::shared_ptr<NormalActive> f = view->allNormalActive.back();
  EXPECT_TRUE(log->Contains("NormalActive726模型没有Config"));
  EXPECT_EQ(f->GetConfigActive(), nullptr);
  for (int32_t code : {0, 3, 6}) EXPECT_EQ(f->GetActivePosV3ByType(code), (Engine::Vector3{0, 0, -2.5f}));
  // Unlike positions, transforms and templates have no fallback here: without a configuration the
  // caller gets null.
  EXPECT_EQ(f->GetFxTrsByPosType(1), nullptr);
  EXPECT_EQ(f->GetObjPfbByType(1), nullptr);
}

TEST_F(NormalActiveTest, TemplatesByTypeAndNoneAfterASkip) {
  std::shared_ptr<NormalActive> f = Presented(1, 1);
  ConfigActive* config = f->GetConfigActive();
  std::vector<Engine::GameObject*> templates;
  // The order matters, as each index is the type code asked for below: type 2 must return
  // templates[2], the FuHuo object.
  for (const char* name : {"Bullet", "BaoDian", "FuHuo", "Dead"}) templates.push_back(Engine::GameObject::Create(name));
  config->bulletObject = templates[0];
  config->baoDianObject = templates[1];
  config->fuHuoFxObject = templates[2];
  config->deadPerObj = templates[3];
  for (int32_t type = 0; type < 4; ++type) EXPECT_EQ(f->GetObjPfbByType(type), templates[static_cast<size_t>(type)]);
  EXPECT_EQ(f->GetObjPfbByType(4), nullptr);
  view->WantJumpBattle();
  // Type 0 gave the Bullet template before the skip. Now the configuration is out of reach, so
  // code 1 below gives the logic position instead of Body's.
  EXPECT_EQ(f->GetObjPfbByType(0), nullptr);
  EXPECT_EQ(f->GetConfigActive(), nullptr);
  EXPECT_EQ(f->GetActivePosV3ByType(1), (Engine::Vector3{-2.5f, 0, -7.5f}));
}

TEST_F(NormalActiveTest, AWreckedFightersModelIsHiddenOnItsNextLogicFrame) {
  std::shared_ptr<NormalActive> f = Presented(1, 1);
  f->stateVo->state = 9;
  f->UpdateFrameLogic(1);
  EXPECT_FALSE(f->modelObject->activeSelf());
}

TEST(BattleMapFloorTest, TheTileShowsItsCell) {
  Engine::GameObject* tile = Engine::GameObject::Create("Floor");
  auto* floor = tile->AddComponent<BattleMapFloor>();
  auto* label = Engine::GameObject::Create("Txt", tile->transform())->AddComponent<Ui::Label>();
  // The label must be assigned before Create, which writes the cell into it.
  floor->showTxt = label;
  floor->Create(2, 3);
  EXPECT_EQ(label->text, "(2,3)");
  floor->Create(-1, 10);
  EXPECT_EQ(label->text, "(-1,10)");
  // No fixture cleans up here; destroying the tile takes its child label along.
  Engine::Object::DestroyImmediate(tile);
}

}  // namespace
}  // namespace Veyrun::Testing
