/*
 * Shows the current background music and loop mode in a settings row and lets the player change
 * both. A tap on the music button opens MusicSelectPanel and gives it SelectMusic as callback; the
 * panel copies that callback into each row, and a tapped MusicSelectBar calls it with its record.
 * SelectMusic drives the audio manager, closes the panel and redraws the row. The state shared by
 * these steps is the audio manager's `changeWithMap` and `nowPlay`, plus the loop mode in local
 * storage.
 */
#include "account/settings/MusicSelect.h"

#include <string_view>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IUIManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/IMusicTables.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

constexpr const char* kDefaultName = "默认";

// Built on each call, so it follows the account and server in use at that moment.
std::string LoopKey() { return GameMain::AccountServerKey() + MusicSelectComponent::kLoopKey; }

AudioManager* Audio() { return AudioManager::instance.Get(); }

// False without an audio manager, although ShowMusic then still shows the default name.
bool FollowsMap() {
  const AudioManager* audio = Audio();
  return audio && audio->changeWithMap;
}

// Start and OnDestroy both build their listener here, so the removal names the same row and method
// as the registration.
CallBackFunctionWithObject ShowMusicListener(MusicSelectComponent* row) {
  return CallBackFunctionWithObject::Make(row, &MusicSelectComponent::ShowMusic);
}

void Tip(std::string_view text) { UIManagerSeam::Get().CreateTipsPanel(text); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// MusicSelectComponent

void MusicSelectComponent::Start() {
  VEYRUN_HOTFIX(&MusicSelectComponent::Start, this);
  // One handler serves all three buttons and BtnClick tells them apart by object. The checked
  // reference makes a tap after the row is gone do nothing.
  Engine::Ref<MusicSelectComponent> self(this);
  auto click = [self](Engine::GameObject* clicked) {
    if (MusicSelectComponent* row = self.Get()) row->BtnClick(clicked);
  };
  for (const auto* button : {&btnMusic, &btnLoop1, &btnLoop2}) BindClick(button->Get(), click);
  EventCenter::instance().AddListener(GameEventTypeDefine::ChangeMusic, ShowMusicListener(this));
  // The event only reports later changes, so the row draws its first state itself.
  CheckMusicLoop();
  ShowMusic({});
}

void MusicSelectComponent::OnDestroy() {
  VEYRUN_HOTFIX(&MusicSelectComponent::OnDestroy, this);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ChangeMusic, ShowMusicListener(this));
}

void MusicSelectComponent::ShowMusic(const Payload& obj) {
  VEYRUN_HOTFIX(&MusicSelectComponent::ShowMusic, this, obj);
  Ui::Label* label = txtMusicName.Get();
  if (!label) return;
  const AudioManager* audio = Audio();
  if (!audio || audio->changeWithMap)
    label->text = kDefaultName;
  else
    label->text = audio->nowPlay ? audio->nowPlay->name : "";
}

// Exactly one of the two marks is shown. They sit at the same place in the layout, so switching
// mode looks like one button changing its face.
void MusicSelectComponent::ShowLoop(bool single) {
  VEYRUN_HOTFIX(&MusicSelectComponent::ShowLoop, this, single);
  ShowObject(btnLoop1, single);
  ShowObject(btnLoop2, !single);
}

void MusicSelectComponent::CheckMusicLoop() {
  VEYRUN_HOTFIX(&MusicSelectComponent::CheckMusicLoop, this);
  ShowLoop(localStorage::getItem(LoopKey()) == "true");
  // Following the map overrides the stored mode and writes "true" back. A track picked afterwards
  // therefore starts with single-track loop until the player taps the mark.
  if (FollowsMap()) {
    localStorage::setItem(LoopKey(), "true");
    ShowLoop(true);
  }
}

void MusicSelectComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&MusicSelectComponent::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnMusic.Get()) {
    Engine::Ref<MusicSelectComponent> self(this);
    // The position is copied before the asynchronous open, because the button may be gone when the
    // panel arrives.
    const Engine::Vector3 at = btn->transform()->localPosition();
    UIManagerSeam::Get().CreateAsync(PANEL_ID::MusicSelectPanel, [self, at](Engine::GameObject* opened) {
      MusicSelectComponent* row = self.Get();
      MusicSelectPanel* list = opened ? opened->GetComponent<MusicSelectPanel>() : nullptr;
      // Either side can be missing by now: the row may have been destroyed or the panel may not
      // have opened.
      if (!row || !list) return;
      list->Create(CallBackFunctionWithObject::Make(row, &MusicSelectComponent::SelectMusic), at);
    });
    return;
  }
  if (btn != btnLoop1.Get() && btn != btnLoop2.Get()) return;
  if (FollowsMap()) return;
  if (localStorage::getItem(LoopKey()) == "false") {
    localStorage::setItem(LoopKey(), "true");
    Tip("已切换为单曲循环。");
    ShowLoop(true);
  } else {
    localStorage::setItem(LoopKey(), "false");
    Tip("已切换为列表循环。");
    ShowLoop(false);
  }
}

void MusicSelectComponent::SelectMusic(const Payload& obj) {
  VEYRUN_HOTFIX(&MusicSelectComponent::SelectMusic, this, obj);
  const MusicRecord* record = obj.As<MusicRecord>();
  // Two checks: the payload must hold a MusicRecord, and that shared pointer must not be empty,
  // since the id is read next.
  if (!record || !*record) {
    Engine::Debug::LogError("MusicSelectComponent: a choice that is no music record; ignored");
    return;
  }
  if (AudioManager* audio = Audio()) {
    // A negative id marks the follow-the-map row, which ShowView builds with id -1. Any other id
    // names a track to play.
    if ((*record)->id < 0) {
      audio->SetChangeWithMap(true);
      audio->CheckBGM();
    } else {
      // The map mode is switched before playback starts, and CheckMusicLoop and ShowMusic below
      // read the new value through the audio manager.
      audio->SetChangeWithMap(false);
      audio->PlayPlayList(Payload((*record)->id));
    }
  } else {
    Engine::Debug::LogError("MusicSelectComponent: no audio manager to play the choice");
  }
  if (UIManager* manager = UIManager::Instance()) manager->Destroy(PANEL_ID::MusicSelectPanel);
  CheckMusicLoop();
  ShowMusic({});
}

Prefab::Node MusicSelectComponent::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&MusicSelectComponent::Describe, name);
  using namespace Prefab;
  auto button = [](const char* id, float x, Engine::Ref<Engine::GameObject> MusicSelectComponent::*field) {
    return Node(id).At(x, 0).Add(Sprite().Size(80, 60)).Add(BoxCollider({80, 60, 0})).Bind(field);
  };
  return Node(name)
      .Add(Script<MusicSelectComponent>())
      .Children({
          Node("txtMusicName").At(-120, 0).Add(Label(), &MusicSelectComponent::txtMusicName),
          button("btnMusic", 60, &MusicSelectComponent::btnMusic),
          button("btnLoop1", 160, &MusicSelectComponent::btnLoop1),
          button("btnLoop2", 160, &MusicSelectComponent::btnLoop2),
      });
}

// ---------------------------------------------------------------------------------------------
// MusicSelectPanel

void MusicSelectPanel::Create(CallBackFunctionWithObject callBack, Engine::Vector3 localPosition) {
  VEYRUN_HOTFIX(&MusicSelectPanel::Create, this, callBack, localPosition);
  cb = std::move(callBack);
  if (Engine::GameObject* container = tsContainer.Get()) {
    // Only y follows the button; x stays as laid out and z becomes 0. A button at y 0 puts the
    // container at y 18.
    Engine::Transform* t = container->transform();
    t->SetLocalPosition({t->localPosition().x, localPosition.y + 18, 0});
  }
  ShowView({});
}

void MusicSelectPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&MusicSelectPanel::ShowView, this, obj);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  list->Remove();
  // This record stands for no track. It is made anew on each call and shared with its row, which
  // keeps it alive after this method returns.
  auto followMap = std::make_shared<StaticMusicVo>();
  followMap->id = -1;
  followMap->name = kDefaultName;
  list->AddChild(MusicSelectBar::kPrefabPath, Payload::Of(MusicSelectRow{followMap, cb}));
  for (const MusicRecord& record : MusicTablesSeam::Get().GetPlayList()) {
    if (!record) {
      Engine::Debug::LogError("MusicSelectPanel: an empty play-list entry; left out");
      continue;
    }
    // The payload must hold exactly a MusicSelectRow, the type MusicSelectBar::Create asks for.
    // Each row gets its own copy of the callback.
    list->AddChild(MusicSelectBar::kPrefabPath, Payload::Of(MusicSelectRow{record, cb}));
  }
  list->Init();
}

Prefab::Node MusicSelectPanel::Describe() {
  VEYRUN_HOTFIX(&MusicSelectPanel::Describe);
  using namespace Prefab;
  return Node("MusicSelectPanel")
      .Add(Panel(0))
      .Add(Script<MusicSelectPanel>([](MusicSelectPanel& panel) { panel.intPanelId = PANEL_ID::MusicSelectPanel; }))
      .Children({
          Node("tsContainer")
              .Bind(&MusicSelectPanel::tsContainer)
              .Children({
                  Node("bg").Add(Sprite().Size(320, 420)),
                  Node("scrollView")
                      .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                        panel.SetAuthoredDepth(1);
                        panel.clipping = Ui::Panel::Clipping::SoftClip;
                        panel.SetBaseClipRegion({0, 0, 300, 400});
                      }))
                      .Add(ScrollView())
                      .Add(Script<EndlessScrollView>(), &MusicSelectPanel::scrollView)
                      .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
              }),
      });
}

// ---------------------------------------------------------------------------------------------
// MusicSelectBar

void MusicSelectBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&MusicSelectBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const MusicSelectRow* row = data.As<MusicSelectRow>();
  if (!row) {
    Engine::Debug::LogError("MusicSelectBar: row data that is no music row; the row is left as it was");
    return;
  }
  // Both fields are set before ShowView, which reads the record for the name and the mark.
  staticMusicVo = row->record;
  cb = row->cb;
  ShowView();
}

void MusicSelectBar::ShowView() {
  VEYRUN_HOTFIX(&MusicSelectBar::ShowView, this);
  if (Ui::Label* label = txtName.Get()) label->text = staticMusicVo ? staticMusicVo->name : "";
  const AudioManager* audio = Audio();
  // Compares the record itself, not its id or name, so another record with equal contents gets no
  // mark. The first test keeps an empty row from matching when nothing plays.
  ShowObject(objSelect, staticMusicVo && audio && audio->nowPlay == staticMusicVo);
}

void MusicSelectBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MusicSelectBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // Passes the stored MusicRecord on unchanged, the payload type SelectMusic expects. That call
  // also closes the panel this row belongs to.
  if (staticMusicVo && cb) cb(Payload::Of(staticMusicVo));
  Tip("已更改背景音乐。");
}

Prefab::Node MusicSelectBar::Describe() {
  VEYRUN_HOTFIX(&MusicSelectBar::Describe);
  using namespace Prefab;
  return Node("MusicSelectBar")
      .Add(Widget().Size(300, 60), &EndlessScrollBar::widget)
      .Add(Script<MusicSelectBar>())
      .Add(BoxCollider({300, 60, 0}))
      .Children({
          Node("txtName").Add(Label(), &MusicSelectBar::txtName),
          Node("objSelect").At(120, 0).Add(Sprite().Size(40, 40)).Bind(&MusicSelectBar::objSelect),
      });
}

}  // namespace Veyrun
