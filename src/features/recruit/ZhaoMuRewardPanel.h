#pragma once
// The single-draw result screen (106): the card reveals with its quality effect, a drawn hero
// opens the hero-obtained screen (1003) over the one-hero show (scene 102) and the reveal waits
// for it to close; a high-quality hero may be swapped while the pool has replacements; a new
// single or ten draw starts from here; the skip settles the result (`End`) once revealed.
//
// Cards are indexed within the result list: spare cards are hidden, extra entries logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ChouJiangVo;
class CommonResourceCell;
class ZhaoMuRewardCell;
class ZhaoMuRewardSceneBase;
struct StaticHeroVo;

class ZhaoMuRewardPanel : public BasePanel {
 public:
  int32_t zhaomuId = 1;
  std::shared_ptr<ChouJiangVo> zhaoMuVo;
  std::vector<Engine::Ref<ZhaoMuRewardCell>> items;
  int32_t nowIndex = 0;
  bool blClose = false;
  int32_t changeIndex = -1;
  Engine::Ref<CommonResourceCell> danchouquanCell;
  Engine::Ref<ZhaoMuRewardSceneBase> zhaoMuRewardScene;
  std::function<void()> onDestroy;
  Engine::Ref<Engine::GameObject> btnSkip, btnOne, btnTen;
  Engine::Ref<Ui::Label> txtChangeTime;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ClickCloseBg(Engine::GameObject* goObj) override;

  void Create(int32_t zhaomuId, std::shared_ptr<ChouJiangVo> zhaoMuVo, bool play, std::function<void()> onDestroy);
  void ShowView();
  void PlayAnims();
  void OnFinished();
  void OnPnClose(const Payload& panel);
  void ShowHeroGetPanel(const StaticHeroVo* hero);
  void OnCellClick(const StaticHeroVo* hero);
  void OnChangeEnd(int32_t index);
  void OnChouJiang(const Payload& unused);
  void OnServerNotice(const Payload& unused);
  bool CheckConfirm() const;
  void BtnClick(Engine::GameObject* btn);

 private:
  void Listen(bool on);
  void ListenClose(bool on);
  void Settle();
  void DrawAgain(int32_t id);
  void AskGiveUp(const char* left, std::function<void()> confirm);
  void ShowRewardScene(const StaticHeroVo* hero);

  bool listening_ = false;
  bool listeningClose_ = false;
  bool closing_ = false;
};

}  // namespace Veyrun
