/*
 * Runs the AITool helpers that act on scene objects and checks what they leave on the widgets:
 * active flags, colours, sprite names, and values read from the pointer or an animator. The tests
 * build small object trees by hand, call one helper and read the components back. Helpers that log
 * are watched through a LogRecorder, which is created just before the call so that it holds only
 * that call's lines. The angle test is plain arithmetic and needs no engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/tools/text/AITool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::GameObject;

class AIToolWidgetsTest : public Testing::EngineTest {};

// Reads each object's own flag, so the state of a parent does not show in the result.
std::vector<bool> Active(const std::vector<GameObject*>& objects) {
  std::vector<bool> flags;
  for (GameObject* o : objects) flags.push_back(o->activeSelf());
  return flags;
}

TEST_F(AIToolWidgetsTest, ShowStarActivatesTheFirstStars) {
  std::vector<GameObject*> stars;
  for (int i = 0; i < 4; ++i) stars.push_back(GameObject::Create("star" + std::to_string(i)));
  AITool::ShowStar(stars, 2);
  EXPECT_EQ(Active(stars), (std::vector<bool>{true, true, false, false}));
  // A count past the end of the list lights all four stars and goes no further.
  AITool::ShowStar(stars, 9);
  EXPECT_EQ(Active(stars), (std::vector<bool>{true, true, true, true}));
  // Every call sets the whole list, so a lower count also switches off stars lit earlier.
  AITool::ShowStar(stars, 0);
  EXPECT_EQ(Active(stars), (std::vector<bool>{false, false, false, false}));
}

// The tree has an inactive child with a texture below it, so the helper has to walk inactive
// branches and more than one level. The label holds its own colour throughout.
TEST_F(AIToolWidgetsTest, GreyOutReachesInactiveSpritesAndTexturesButNotLabels) {
  GameObject* root = GameObject::Create("item");
  auto* icon = root->AddComponent<Ui::Sprite>();
  GameObject* hidden = GameObject::Create("frame", root->transform());
  hidden->SetActive(false);
  auto* frame = hidden->AddComponent<Ui::Sprite>();
  auto* picture = GameObject::Create("picture", hidden->transform())->AddComponent<Ui::Texture>();
  auto* label = GameObject::Create("count", root->transform())->AddComponent<Ui::Label>();
  icon->color = {0.5f, 0.5f, 0.5f, 0.3f};
  label->color = {0.2f, 0.4f, 0.6f, 1};
  AITool::SetImgGrey(root, true);
  // Grey is opaque black: the icon's alpha of 0.3 is overwritten too.
  const Engine::Color grey{0, 0, 0, 1};
  EXPECT_EQ(icon->color, grey);
  EXPECT_EQ(frame->color, grey);
  EXPECT_EQ(picture->color, grey);
  EXPECT_EQ(label->color, (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
  // Switching back writes white and does not bring back the colour a widget had before.
  AITool::SetImgGrey(root, false);
  EXPECT_EQ(frame->color, (Engine::Color{1, 1, 1, 1}));
}

TEST_F(AIToolWidgetsTest, DigitsAsSprites) {
  std::vector<Ui::Sprite*> sprites;
  for (int i = 0; i < 5; ++i)
    sprites.push_back(GameObject::Create("d" + std::to_string(i))->AddComponent<Ui::Sprite>());
  // The last sprite starts inactive and no character needs it, so it must still be inactive after
  // the call.
  sprites[4]->gameObject()->SetActive(false);
  // The list starts with an entry already in it. A size of 4 after the call shows that the old
  // content is dropped and not appended to.
  std::vector<Ui::Sprite*> result{sprites[0]};
  // The start character and the number form one text, "x305", with one sprite per character:
  // num_x, num_3, num_0, num_5. The fifth sprite is left over.
  AITool::SetNumToSprite(305, sprites, result, "x", "num_");
  ASSERT_EQ(result.size(), 4u);
  EXPECT_EQ(result[0], sprites[0]);
  EXPECT_EQ(sprites[0]->spriteName, "num_x");
  EXPECT_EQ(sprites[1]->spriteName, "num_3");
  EXPECT_EQ(sprites[3]->spriteName, "num_5");
  EXPECT_TRUE(sprites[3]->gameObject()->activeSelf());
  EXPECT_FALSE(sprites[4]->gameObject()->activeSelf());
  // A multi-byte start character stays whole.
  AITool::SetNumToSprite(-2, sprites, result, "×", "n");
  // "×-2" has three characters, the minus sign counting as one, so the fourth sprite, active for
  // 305, is switched off again.
  ASSERT_EQ(result.size(), 3u);
  EXPECT_EQ(sprites[0]->spriteName, "n×");
  EXPECT_EQ(sprites[1]->spriteName, "n-");
  EXPECT_FALSE(sprites[3]->gameObject()->activeSelf());
}

TEST_F(AIToolWidgetsTest, PointerPositionInUiUnitsFromTheScreenCentre) {
  Engine::Screen::SetResolution(1000, 2000, true);
  GameObject* uiRoot = GameObject::Create("UI Root");
  auto* root = uiRoot->AddComponent<Ui::Root>();
  root->manualWidth = 720;
  root->manualHeight = 1280;
  // The panel sits two levels below the root, so the root has to be found by going up through the
  // ancestors.
  GameObject* panel = GameObject::Create("panel", GameObject::Create("layer", uiRoot->transform())->transform());
  Engine::Input::SetMousePosition({750, 500, 0});
  // The offset from the centre is a fraction of the screen: 750/1000 - 0.5 = 0.25 and 500/2000 -
  // 0.5 = -0.25. The x part is scaled by the manual width, the y part by the root's active height.
  Engine::Vector2 p = AITool::GetScreenPosition(panel);
  EXPECT_FLOAT_EQ(p.x, 0.25f * 720);
  EXPECT_FLOAT_EQ(p.y, -0.25f * static_cast<float>(root->activeHeight()));
  Engine::LogRecorder log;
  EXPECT_EQ(AITool::GetScreenPosition(GameObject::Create("loose")), (Engine::Vector2{0, 0}));
  EXPECT_TRUE(log.Contains("under no UI root"));
}

TEST_F(AIToolWidgetsTest, AnimatorLengthIsTheFirstClipOfThatName) {
  auto* animator = GameObject::Create("hero")->AddComponent<Engine::Animator>();
  // Without a controller there are no clips to search, and the length is 0.
  EXPECT_EQ(AITool::GetAnimatorLength(animator, "attack"), 0);
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
  controller->name = "hero";
  // "attack" appears twice with different lengths, so the result tells which one was taken.
  controller->animationClips = {{"idle", 1.0f}, {"attack", 0.8f}, {"attack", 2.0f}};
  animator->runtimeAnimatorController = controller;
  EXPECT_FLOAT_EQ(AITool::GetAnimatorLength(animator, "attack"), 0.8f);
  EXPECT_EQ(AITool::GetAnimatorLength(animator, "run"), 0);
  EXPECT_EQ(AITool::GetAnimatorLength(nullptr, "attack"), 0);
}

TEST_F(AIToolWidgetsTest, CostTimeRunsTheActionAndLogsTheTag) {
  Engine::LogRecorder log;
  int runs = 0;
  AITool::LogCallBackCostTime([&runs] { ++runs; }, "load");
  EXPECT_EQ(runs, 1);
  std::vector<Engine::LogLine> lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& text = lines[0].text;
  // "load : " takes 7 characters and " ms" takes 3, so more than 10 leaves room for at least one
  // digit of the time.
  ASSERT_GT(text.size(), 10u);
  EXPECT_EQ(text.substr(0, 7), "load : ");
  EXPECT_EQ(text.substr(text.size() - 3), " ms");
  EXPECT_NE(text.substr(7, 1).find_first_of("0123456789"), std::string::npos);
}

// Directions to the left of the y axis count as positive and one degree is added: -x gives 90 + 1
// = 91, +x gives -90 + 1 = -89. Length does not matter, as (0, 5, 0) shows. The zero vector gives
// 0, and a direction along z gives 90, both without the extra degree.
TEST(AIToolAngleTest, SignedDegreesFromOneDegreePastTheYAxis) {
  struct Case {
    Engine::Vector3 dir;
    float degrees;
  } cases[] = {
      {{0, 1, 0}, 1},     {{0, 5, 0}, 1}, {{-1, 0, 0}, 91}, {{1, 0, 0}, -89},
      {{0, -1, 0}, -179}, {{0, 0, 0}, 0}, {{0, 0, 1}, 90},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(AITool::GetAngle(c.dir), c.degrees, 1e-3) << c.dir.x << "," << c.dir.y << "," << c.dir.z;
}

}  // namespace
}  // namespace Veyrun
