#pragma once
// The background music choice: "默认" (the music follows the exploration map) or one track,
// and the loop mode, kept per account under login + "_" + server id + "backgroundMusicLoop"
// ("true" repeats the track, "false" walks the list). Following the map always repeats, so
// the loop marks ignore taps while it does. Playback itself is the audio manager's.

#include <memory>
#include <string>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "framework/audio/StaticMusicVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollView;

using MusicRecord = std::shared_ptr<const StaticMusicVo>;

// The music row of a settings layout.
class MusicSelectComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kLoopKey = "backgroundMusicLoop";

  // Authored.
  Engine::Ref<Ui::Label> txtMusicName;
  Engine::Ref<Engine::GameObject> btnMusic;
  Engine::Ref<Engine::GameObject> btnLoop1;  // single-track loop mark
  Engine::Ref<Engine::GameObject> btnLoop2;  // list loop mark

  void Start() override;
  void OnDestroy() override;
  void ShowMusic(const Payload& obj);
  void CheckMusicLoop();
  void BtnClick(Engine::GameObject* btn);
  // The list's callback: a MusicRecord.
  void SelectMusic(const Payload& obj);

  // The row's objects, for a layout that carries it.
  static Prefab::Node Describe(const std::string& name);

 private:
  void ShowLoop(bool single);
};

// The drop-down track list.
class MusicSelectPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/MusicSelectPanel/MusicSelectPanel";

  // Authored.
  Engine::Ref<Engine::GameObject> tsContainer;
  Engine::Ref<EndlessScrollView> scrollView;

  CallBackFunctionWithObject cb;

  // Drops the list down from `localPosition` (its y plus 18).
  void Create(CallBackFunctionWithObject callBack, Engine::Vector3 localPosition);
  // "默认" first, then one row per play-list track.
  void ShowView(const Payload& obj);

  static Prefab::Node Describe();
};

// A row's data: the track and the selection callback.
struct MusicSelectRow {
  MusicRecord record;
  CallBackFunctionWithObject cb;
};

class MusicSelectBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/MusicSelectPanel/MusicSelectBar";

  // Authored.
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> objSelect;

  CallBackFunctionWithObject cb;
  MusicRecord staticMusicVo;

  // Takes a MusicSelectRow; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  // The name, and the mark on the very record the audio manager plays.
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
