#pragma once
// The background download's screen: size, progress and speed, pause and resume, consent to
// mobile data, the one-time reward of a finished download, and a forced mode that holds the
// player at the end of loading until the download is complete.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

class InstallScope;
namespace Ui {
class Label;
class Sprite;
class Toggle;
}  // namespace Ui

class CheckDownloadPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/CheckDownloadPanel/CheckDownloadPanel";

  Engine::Color color1;
  Engine::Color color2;
  int32_t totalCalculateFrame = 60;
  Engine::Ref<Engine::GameObject> dropItem;
  Engine::Ref<Engine::GameObject> objFinish;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> ObjYiLingQu;
  Engine::Ref<Engine::GameObject> btnPause;
  Engine::Ref<Engine::GameObject> btnResume;
  Engine::Ref<Engine::GameObject> objForce;
  Engine::Ref<Engine::GameObject> objNewAccount;
  Engine::Ref<Engine::GameObject> objOldAccount;
  Engine::Ref<Engine::GameObject> btnEnter;
  Engine::Ref<Engine::GameObject> objUnFinish;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Label> txtSize;
  Engine::Ref<Ui::Toggle> checkBoxYiDong;
  int32_t calculateFrame = 0;
  int64_t lastCalculateByte = 0;
  float lastCalculateTime = 0;
  int64_t showSpeed = 0;
  std::function<void()> onFinish;
  std::string colorHash1;
  std::string colorHash2;
  bool blForce = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitForce(std::function<void()> onDownloadFinish);
  void ShowView();
  void ShowProgress(float progress, int64_t speed);
  void CalculateDownloadSpeed();
  // This screen's own size text: whole B, KB or MB, rounded down.
  static std::string ZipByte(int64_t totalByte);
  void OnLingQu(const Payload& obj);
  void OnCheckYiDong(bool selected);
  void OnDownloadFinish(bool isSuccess);
  void BtnClick(Engine::GameObject* btn);

  // The screen's object tree, registered under kPrefabPath by Install() (part of Framework::Install).
  static Prefab::Node Describe();
  static void Install(InstallScope& scope);

  // Six hexadecimal digits of the colour's red, green and blue.
  static std::string ColorHex(const Engine::Color& color);
};

}  // namespace Veyrun
