// Opening and closing screens leaves the heap flat. A screen that, as the game's screens do,
// places a decoration through the asynchronous copy without a handle and plays its opening sound
// is opened and closed 1,000 times, every other time through the script form of opening: once 50
// openings have warmed the caches, the heap in use may not grow by more than 64 kB over the other
// 950 (handles kept for good grew it by a few hundred bytes an opening), and once the screen is
// closed no handle holds a package asset.

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/audio/AudioManager.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Journal.h"
#include "support/HeapUse.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kScreen = 1023;
constexpr const char* kDecoration = "UI/Test/Decoration";
constexpr const char* kSound = "open";

class DecoratedScreen : public BasePanel {
 public:
  void Start() override {
    BasePanel::Start();
    Tools::CreateGameObjectAsync(kDecoration, transform(), Engine::Vector3::zero(), Engine::Vector3::one(), nullptr);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, 1);
  }
};

class ScreenOpeningsHeapTest : public ScreenTest {};

TEST_F(ScreenOpeningsHeapTest, AThousandOpeningsLeaveTheHeapFlat) {
  constexpr int kOpenings = 1000;
  constexpr int kWarmUp = 50;
  Engine::Journal::SetEnabled(false);
  AddScreen(kScreen, ScreenBuilder<DecoratedScreen>(
                         {.name = "DecoratedScreen", .intPanelId = kScreen, .useDestroyTween = false}));
  AddPrefab(kDecoration, Prefab::Node("Decoration"));
  AddAsset(std::string("music/") + kSound + ".clip", Assets::AssetKind::AudioClip, "8000 1 4\n" + std::string(8, '\0'));
  StartAssets();
  CreateManager();
  Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  const std::string path = ui->GetPanelString(kScreen);

  HeapRounds heap(kOpenings, kWarmUp);
  for (int opening = 1; opening <= kOpenings; ++opening) {
    Engine::GameObject* shown = nullptr;
    if (opening % 2 == 1) {
      ui->CreateAsync(kScreen, [&](Engine::GameObject* go) { shown = go; });
    } else {
      ui->CreateLuaPanelAsync(kScreen, path, [&](Engine::GameObject* go) { shown = go; });
    }
    ASSERT_TRUE(RunUntil([&] { return shown != nullptr && shown->transform()->childCount() > 0; }))
        << "opening " << opening;
    ui->Destroy(kScreen);
    RunFrames(2);
    ASSERT_EQ(ui->GetPanelByIntId(kScreen), nullptr) << "opening " << opening;
    ASSERT_EQ(assets->resourcePackage->HeldHandleCount(), 0) << "opening " << opening;
    log->Clear();
    heap.AfterRound(opening);
  }
  EXPECT_LT(heap.Growth(), 64 * 1024) << "bytes grown over " << kOpenings - kWarmUp << " openings";
}

}  // namespace
}  // namespace Veyrun::Testing
