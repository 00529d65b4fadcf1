#pragma once
// 3D scene 9, the ten-draw reveal: the draw timeline with its sound and one rarity light per
// reward, then the cards flip one by one, stopping at each hero of quality 3 or more for the
// hero-obtained screen over the one-hero show (scene 102). Face up, a card opens its hero or
// offers one replacement; the skip button then closes the result, which the server is told
// once per show.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/recruit/ZhaoMuSceneBase.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class AudioSource;
class PlayableDirector;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ZhaoMuReward3DCell;
class ZhaoMuRewardComponent;
class _3DClickListener;

class ZhaoMuScene : public ZhaoMuSceneBase {
 public:
  static constexpr const char* kDrawSound = "UI/24-ck-dh";
  static constexpr int32_t kCards = 10;

  float showResultTime = 8.5f;
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<ZhaoMuRewardComponent> rewardComponent;
  Engine::Ref<_3DClickListener> clickListener;
  Engine::Ref<Engine::PlayableDirector> director;
  Engine::Ref<Engine::AudioSource> audioSource;
  std::vector<Engine::Ref<Engine::Transform>> lightTrans;
  std::function<void()> endCallback;
  bool blAnimEnd = false;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();
  // The light of a quality; "" for qualities without one.
  static std::string LightOf(int32_t color);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowResult(int32_t zhaomuId, const ChouJiangVo& vo, std::function<void()> onDestroy) override;
  void ResetToBeinning() override;
  bool CheckConfirm() const override;
  std::vector<Engine::Ref<Engine::GameObject>> ChangeButtons() const override;
  void Skip();
  void OnClick(Engine::GameObject* clicked);

 private:
  void OnAnimEnd(const Payload& unused);
  void StopSound();
  void Hold(Assets::AssetHandlePtr handle);

  // Bumped by every show: lights of an earlier show are released on arrival.
  uint64_t lightRequest_ = 0;
  std::string soundName_;
};

class ZhaoMuRewardComponent : public Engine::Behaviour {
 public:
  Engine::Ref<ZhaoMuScene> zhaomuScene;
  std::vector<Engine::Ref<ZhaoMuReward3DCell>> items;
  int32_t nowIndex = 0;
  std::shared_ptr<const ChouJiangVo> zhaomuVo;
  Engine::Ref<ZhaoMuRewardSceneBase> zhaoMuRewardScene;
  std::function<void()> onDestroy;
  int32_t zhaomuId = 0;
  bool blClose = false;
  bool playing = false;
  int32_t changeIndex = -1;

  void Start() override;
  void OnDestroy() override;

  void Create(int32_t zhaomuId, std::shared_ptr<const ChouJiangVo> record, std::function<void()> onDestroy);
  void ShowView();
  void PlayAnims();
  void OnFinished();
  void SkipClick(Engine::GameObject* button);
  void OnCellClick(const StaticHeroVo* hero, bool isFragment);
  void ShowHeroGetPanel(const StaticHeroVo* hero, bool isFragment);
  void OnChangeEnd(int32_t index);
  bool CheckConfirm() const;
  // The cards that show a reward of this record (at most one per reward).
  size_t shownCards() const;

 private:
  void OnPnClose(const Payload& panel);
  void OnChouJiang(const Payload& unused);
  void ListenClose(bool on);
  void CloseResult();
  void AskGiveUp();
  void PointAtChange();
  void ShowRewardScene(std::shared_ptr<const StaticHeroVo> hero);
  void ShowReveal(bool shown);

  bool listening_ = false;
  bool listeningClose_ = false;
  // Heroes asked of the show scene before it arrived; the last one is shown.
  std::shared_ptr<const StaticHeroVo> pendingShow_;
  bool sceneRequested_ = false;
  // A hero-obtained screen of this reveal is up (its close shows the reveal again).
  bool heroGetOpen_ = false;
};

}  // namespace Veyrun
