/*
 * Runs small display and motion components in simulated frames and compares their state with
 * worked values. The tests build components on new game objects, assign references by hand where
 * needed, then advance time through Frames, whose step length a test can choose. RateBarTest adds
 * a bar with its fill tween and label. Other tests call a method directly or watch the shared
 * event bus and the log.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/DisplayComponents.h"
#include "framework/ui/LeftoverComponents.h"
#include "framework/ui/MotionComponents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

class SmallComponentsTest : public EngineTest {
 protected:
  static void Frames(int n, double dt = 1.0 / 60.0) { Engine::Player::RunFrames(n, dt); }
  static Ui::Label* NewLabel() { return Engine::GameObject::Create("Label")->AddComponent<Ui::Label>(); }
};

TEST_F(SmallComponentsTest, TweenNumberCountsUpInHalfSecondSteps) {
  Ui::Label* label = NewLabel();
  TweenNumber::Begin(label, 0, 3);
  EXPECT_EQ(label->text, "0");
  std::vector<std::pair<std::string, double>> changes;
  const double start = Engine::Time::timeAsDouble();
  std::string last = label->text;
  // 150 frames of 1/60 s cover 2.5 s. The three changes fall near 0.5, 1.0 and 1.5 s, so the last
  // second shows that nothing follows the end value. The tolerance of 0.05 s is three frames.
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    if (label->text != last) changes.emplace_back(label->text, Engine::Time::timeAsDouble() - start);
    last = label->text;
  }
  ASSERT_EQ(changes.size(), 3u);
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].first, "+" + std::to_string(i + 1));
    EXPECT_NEAR(changes[i].second, 0.5 * (i + 1), 0.05);
  }
  // Begin again reuses the component.
  TweenNumber::Begin(label, 0, 100);
  EXPECT_EQ(label->gameObject()->GetComponentsInChildren<TweenNumber>().size(), 1u);
  // Long frames (capped by the engine's maximum delta) skip numbers but never pass the end.
  int previous = 0;
  for (int i = 0; i < 20; ++i) {
    Frames(1, 10.0);
    // Drops the leading plus. The count must move in the first long frame: a bare "0" would leave
    // an empty string and make stoi throw.
    const int shown = std::stoi(label->text.substr(1));
    EXPECT_GE(shown, previous);
    EXPECT_LE(shown, 100);
    previous = shown;
  }
  EXPECT_EQ(label->text, "+100");
}

TEST_F(SmallComponentsTest, TweenNumberKeepsTheStartForEqualSmallerOrExtremeEnds) {
  struct Case {
    int32_t start;
    int32_t end;
    const char* after;
  };
  const Case cases[] = {
      {5, 5, "5"},
      {5, 1, "5"},
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "+2147483647"},
  };
  for (const Case& c : cases) {
    Ui::Label* label = NewLabel();
    TweenNumber::Begin(label, c.start, c.end);
    // 120 frames of 0.05 s give 6 s. The widest case spans 4294967295, more than int32_t can hold,
    // and still has to arrive in that time, so its steps cannot be 1.
    Frames(120, 0.05);
    EXPECT_EQ(label->text, c.after) << c.start << " to " << c.end;
  }
}

class RateBarTest : public SmallComponentsTest {
 protected:
  void SetUp() override {
    SmallComponentsTest::SetUp();
    Engine::GameObject* go = Engine::GameObject::Create("Bar");
    rate = go->AddComponent<RateBar>();
    Engine::GameObject* fill = Engine::GameObject::Create("Fill", go->transform());
    rate->bar = fill->AddComponent<Ui::Sprite>();
    rate->bar->fillAmount = 0;
    auto* tween = fill->AddComponent<Ui::TweenFill>();
    tween->duration = 0.2f;
    tween->SetEnabled(false);
    rate->tf = tween;
    rate->txt = Engine::GameObject::Create("Txt", go->transform())->AddComponent<Ui::Label>();
  }
  RateBar* rate = nullptr;
};

TEST_F(RateBarTest, ShowsNowOverTotalAndTweensTheFill) {
  // A total of 0 is raised to 1, which gives the text 5/1 and a usable divisor; the ratio of 5 is
  // then limited to a full bar.
  rate->UpdateView(5, 0);
  EXPECT_EQ(rate->txt->text, "5/1");
  EXPECT_EQ(rate->bar->fillAmount, 0.0f);  // the tween starts from the current fill
  // 20 frames last about 0.33 s, longer than the 0.2 s tween.
  Frames(20);
  EXPECT_FLOAT_EQ(rate->bar->fillAmount, 1.0f);

  rate->UpdateViewNow(1, 4);
  EXPECT_FLOAT_EQ(rate->bar->fillAmount, 0.25f);
  rate->Add(1);
  Frames(20);
  EXPECT_EQ(rate->txt->text, "2/4");
  EXPECT_FLOAT_EQ(rate->bar->fillAmount, 0.5f);
  // 2 - 2 leaves 0, and the bar empties at once without a tween. The extra frames show that no
  // earlier tween pulls the fill back up.
  rate->Delete(2);
  EXPECT_EQ(rate->bar->fillAmount, 0.0f);
  Frames(20);
  EXPECT_EQ(rate->bar->fillAmount, 0.0f);
}

TEST_F(RateBarTest, ExtremeAndNegativeValuesKeepTheFillInRange) {
  struct Case {
    int32_t now;
    int32_t total;
    float fill;
    const char* text;
  };
  // The fill is limited to 0..1 and the total to at least 1, but the text keeps now as given: -5
  // of 10 fills 0 yet reads -5/10, and 7 of -9 becomes 7/1.
  const Case cases[] = {
      {-5, 10, 0, "-5/10"},
      {std::numeric_limits<int32_t>::max(), 3, 1, "2147483647/3"},
      {7, -9, 1, "7/1"},
  };
  for (const Case& c : cases) {
    rate->UpdateViewNow(c.now, c.total);
    EXPECT_FLOAT_EQ(rate->bar->fillAmount, c.fill) << c.text;
    EXPECT_EQ(rate->txt->text, c.text);
  }
  rate->UpdateViewNow(std::numeric_limits<int32_t>::max(), 10);
  // The sum stops at the largest int32_t, where plain addition would overflow.
  rate->Add(5);
  EXPECT_EQ(rate->now, std::numeric_limits<int32_t>::max());
}

TEST_F(SmallComponentsTest, ShipBobbleStaysWithinItsAngles) {
  Engine::Random::InitState(3);
  auto* ship = Engine::GameObject::Create("Ship")->AddComponent<ShipBobble>();
  float maxX = 0, maxZ = 0;
  for (int i = 0; i < 600; ++i) {
    Frames(1, 0.05);
    const Engine::Vector3 e = ship->transform()->localRotation().eulerAngles();
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);
    maxX = std::max(maxX, std::abs(e.x));
    maxZ = std::max(maxZ, std::abs(e.z));
  }
  EXPECT_LE(maxX, 0.75f + 1e-4f);
  EXPECT_LE(maxZ, 1.5f + 1e-4f);
  // The lower bounds fail a ship that stands still or swings too little, which the upper bounds
  // alone would accept.
  EXPECT_GT(maxX, 0.7f);
  EXPECT_GT(maxZ, 1.4f);
}

TEST_F(SmallComponentsTest, ShowModelConfigHoldsTheLightsWorldRotation) {
  Engine::GameObject* model = Engine::GameObject::Create("Model");
  Engine::GameObject* light = Engine::GameObject::Create("Light", model->transform());
  light->transform()->SetLocalRotation(Engine::Quaternion::Euler(50, -30, 0));
  auto* config = model->AddComponent<ShowModelConfig>();
  config->lightTs = light->transform();
  Frames(1);
  const Engine::Quaternion held = light->transform()->rotation();
  model->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
  Frames(1);
  const Engine::Quaternion now = light->transform()->rotation();
  // A quaternion and its negative describe the same rotation, so comparing the parts also requires
  // the sign to stay the same.
  EXPECT_NEAR(now.x, held.x, 1e-5f);
  EXPECT_NEAR(now.y, held.y, 1e-5f);
  EXPECT_NEAR(now.z, held.z, 1e-5f);
  EXPECT_NEAR(now.w, held.w, 1e-5f);
}

TEST_F(SmallComponentsTest, PageCurlBendsAroundTheCone) {
  PageCurl curl;
  curl.theta = 3.14159265f / 6;
  // The point lies 0.5 from the apex, on a circle of radius 0.5 * sin 30° = 0.25. Its quarter turn
  // divided by sin 30° becomes a half turn, so x returns to 0, y = 0.5 - 0.5 * sin 30° = 0.25 and
  // z = 0.5 * cos 30° = 0.433.
  const Engine::Vector3 p = curl.curlTurn({0.5f, 0, 0});
  EXPECT_NEAR(p.x, 0.0f, 1e-5f);
  EXPECT_NEAR(p.y, 0.25f, 1e-5f);
  EXPECT_NEAR(p.z, 0.433f, 1e-3f);
  EXPECT_EQ(curl.curlTurn({0, 0, 0}), (Engine::Vector3{0, 0, 0}));  // on the apex
}

TEST_F(SmallComponentsTest, PageCurlMeshStaysAuthoredUntilItHasAnAngle) {
  Engine::GameObject* go = Engine::GameObject::Create("Page");
  // Inactive while it is put together, so that the component starts with its mesh, renderer and
  // rho already set.
  go->SetActive(false);
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->vertices = {{0.5f, 0, 0}, {0, 1, 0}, {0.5f, 1, 0}};
  mesh->triangles = {0, 1, 2};
  go->AddComponent<Engine::MeshFilter>()->mesh = mesh;
  auto* renderer = go->AddComponent<Engine::MeshRenderer>();
  auto* curl = go->AddComponent<PageCurl>();
  curl->meshRender = renderer;
  curl->rho = 20;
  go->SetActive(true);
  Engine::Texture2D page{"page", 4, 4, {}};
  curl->Create(&page);
  ASSERT_NE(renderer->material(), nullptr);
  EXPECT_EQ(renderer->material()->shader->name(), "Standard");
  EXPECT_EQ(renderer->material()->mainTexture, &page);

  Frames(2);
  // Until theta is set the vertices equal the stored page v0, while rho already turns the whole
  // object by 20 degrees about y.
  EXPECT_EQ(mesh->vertices, curl->v0);
  EXPECT_NEAR(go->transform()->localRotation().eulerAngles().y, 20.0f, 1e-3f);
  curl->theta = 3.14159265f / 6;
  Frames(1);
  EXPECT_NEAR(mesh->vertices[0].y, 0.25f, 1e-5f);
  EXPECT_EQ(mesh->normals.size(), 3u);
  Frames(1);
  EXPECT_NEAR(mesh->vertices[0].y, 0.25f, 1e-5f);  // bent from the authored page, not again
}

TEST_F(SmallComponentsTest, LeftoversDoTheirLittle) {
  Engine::LogRecorder log;
  Engine::GameObject* go = Engine::GameObject::Create("Talk");
  auto* source = go->AddComponent<Engine::AudioSource>();
  auto* talk = go->AddComponent<RandomTalk>();
  talk->PlaySound();
  EXPECT_EQ(talk->audioSource.Get(), source);
  EXPECT_FALSE(source->isPlaying());

  auto* test = go->AddComponent<TestCs>();
  test->sp = go->AddComponent<Ui::Sprite>();
  Frames(1);
  EXPECT_EQ(test->sp->spriteName, "duishouxinxitiao");
  TestInstance::GetInstance().CallData();
  EXPECT_TRUE(log.Contains("sasdas"));
}

TEST_F(SmallComponentsTest, ChatLogListensWhileItLives) {
  EventCenter& bus = EventCenter::instance();
  // Counts are taken first because other listeners may already be on the shared bus; the checks
  // look at differences of one.
  const size_t save = bus.ListenerCount(GameEventTypeDefine::SaveChatLog);
  const size_t chatCount = bus.ListenerCount(Opcodes::RESPONSE_CHAT);
  Engine::GameObject* go = Engine::GameObject::Create("ChatLog");
  auto* chat = go->AddComponent<ChatLog>();
  // Being kept across loads, the object does not end with a scene, so its listeners stay until it
  // is destroyed.
  EXPECT_TRUE(Engine::SceneManager::IsKeptAcrossLoads(go));
  EXPECT_EQ(chat->GetChatString(), "");
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::SaveChatLog), save + 1);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_CHAT), chatCount + 1);
  bus.CallEvent(GameEventTypeDefine::SaveChatLog);  // no panel manager: nothing to look up
  Engine::Object::Destroy(go);
  Frames(1);
  EXPECT_EQ(bus.ListenerCount(GameEventTypeDefine::SaveChatLog), save);
  EXPECT_EQ(bus.ListenerCount(Opcodes::RESPONSE_CHAT), chatCount);
}

}  // namespace
}  // namespace Veyrun::Testing
