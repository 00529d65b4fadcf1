/*
 * Drives the story by a page index and a flag telling whether the current page is fully typed.
 * Start schedules the first ShowView on the timeline, and later pages come from BtnClick, which
 * completes a page before it turns it. Past the last page the click reports the task, and
 * OnMainTask schedules the closing once the model lists that task as finished. OnDestroy then
 * hands over to the tutorial and the main panel's prompts, in that order.
 */
#include "ui/main/prompts/StartJuQingPanel.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TypewriterEffect.h"
#include "ui/main/MainPanel.h"

namespace Veyrun {
namespace {

using P = StartJuQingPanel;
using Engine::Debug;

constexpr int32_t kSoundChannel = 1;

CallBackFunctionWithObject MainTaskListener(P* panel) { return CallBackFunctionWithObject::Make(panel, &P::OnMainTask); }

// Without the exploration model the task counts as unfinished, so the panel stays open.
bool TaskFinished(int32_t task) {
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  return model && std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), task) !=
                      model->finishedTaskIds.end();
}

std::string WithLineBreaks(std::string page) {
  // In UTF-8 the byte of "#" never occurs inside a multi-byte character, so a bytewise replacement
  // leaves the Chinese text whole. The page is a copy; strs keeps its marks.
  std::replace(page.begin(), page.end(), '#', '\n');
  return page;
}

}  // namespace

void StartJuQingPanel::Start() {
  VEYRUN_HOTFIX(&StartJuQingPanel::Start, this);
  BasePanel::Start();
  // The click handler and the delayed call share this tracked reference and check it before use,
  // since either may run after the panel has gone.
  Engine::Ref<P> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // Emptied so that no authored text is seen during the delay before the first page.
  if (Ui::Label* label = txtDesc.Get()) label->text.clear();
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Named(this, "StartJuQingPanel.ShowView",
                                               [self](const Payload&) {
                                                 if (P* panel = self.Get()) panel->ShowView();
                                               }),
                           kFirstPageDelay, {}, gameObject());
  else
    Debug::LogError("StartJuQingPanel: no timeline; the first page is not shown");
  EventCenter::instance().AddListener(Opcodes::RESPONSE_MAINTASK, MainTaskListener(this));
}

void StartJuQingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&StartJuQingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Drops whatever is still scheduled for this object, be it the first page or the closing, when
  // the panel goes away by another route.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_MAINTASK, MainTaskListener(this));
  GuideCommonManagerBase& guide = GuideSeam::Get();
  guide.Init();
  guide.StartGuide();
  MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
  // The cast yields null both for an absent panel and for one of another class; the tutorial has
  // been started by then, and only the prompts are skipped.
  auto* mainPanel = scene ? dynamic_cast<MainPanel*>(scene->mainPanel.Get()) : nullptr;
  if (!mainPanel) {
    Debug::LogError("StartJuQingPanel: no main panel open; the login-time prompts are not started");
    return;
  }
  mainPanel->CheckStartTip();
}

void StartJuQingPanel::ShowView() {
  VEYRUN_HOTFIX(&StartJuQingPanel::ShowView, this);
  // Cleared before the typing starts, so that a click during it completes the page instead of
  // turning it.
  ifnowEnd = false;
  if (nowIndex < 0 || static_cast<size_t>(nowIndex) >= strs.size()) {
    Debug::LogError("StartJuQingPanel: no page " + std::to_string(nowIndex) + " of " + std::to_string(strs.size()));
    return;
  }
  if (Ui::Label* label = txtDesc.Get()) label->text = WithLineBreaks(strs[static_cast<size_t>(nowIndex)]);
  if (TypewriterEffect* writer = typewriterContent.Get()) {
    // Hooked once and before the reset: a page short enough to be typed within the reset must
    // still mark itself done.
    if (!finishHooked_) {
      Engine::Ref<P> self(this);
      writer->onFinished.push_back([self] {
        if (P* panel = self.Get()) panel->ifnowEnd = true;
      });
      finishHooked_ = true;
    }
    writer->SetEnabled(true);
    writer->ResetToBeginning();
  } else {
    // With no typewriter the whole text is visible at once, so the very next click may turn the
    // page.
    ifnowEnd = true;
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kTypeSound, kSoundChannel);
}

void StartJuQingPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&StartJuQingPanel::BtnClick, this, btn);
  if (!btn || btn != btnSkip.Get()) return;
  // This click only completes the typing. The turn has to wait for a later click, after the
  // onFinished hook has set ifnowEnd.
  if (!ifnowEnd) {
    if (TypewriterEffect* writer = typewriterContent.Get()) writer->Finish(true);
    return;
  }
  // Held at the page count: every click after the last page lands here again.
  nowIndex = std::min(nowIndex + 1, static_cast<int32_t>(strs.size()));
  // With three pages the index goes 0, 1, 2 and the next click makes it 3, which is no page and
  // falls through to the report; a further click gives min(4, 3) = 3 and does the same.
  if (static_cast<size_t>(nowIndex) < strs.size()) {
    ShowView();
    return;
  }
  // Despite its name this callback runs here, on each click past the last page, and not from
  // OnDestroy.
  if (onDestroy) onDestroy();
  // Not confirmed yet: each click reports again; the request is the same and the server
  // confirms once.
  if (TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel))
    model->FinishTask(kTaskId, -1, nullptr, nullptr, -1);
  else
    Debug::LogError("StartJuQingPanel: no exploration model; task " + std::to_string(kTaskId) + " is not reported");
}

void StartJuQingPanel::OnMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&StartJuQingPanel::OnMainTask, this, obj);
  // The response also arrives for other tasks, so the model's list is consulted and not the
  // payload.
  if (!TaskFinished(kTaskId)) return;
  // Removed before the closing is scheduled, so that another response within the delay cannot
  // schedule it a second time.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_MAINTASK, MainTaskListener(this));
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Debug::LogError("StartJuQingPanel: no timeline; the panel is not closed");
    return;
  }
  // Tied to the panel's object, so OnDestroy can cancel it if the panel closes earlier; the call
  // itself uses only the panel id.
  timeLine->AddTimeEvent(TimeLineCall::Named(this, "StartJuQingPanel.Close",
                                             [](const Payload&) {
                                               if (UIManager* ui = UIManager::Instance())
                                                 ui->Destroy(PANEL_ID::StartJuQingPanel);
                                             }),
                         kCloseDelay, {}, gameObject());
}

Prefab::Node StartJuQingPanel::Describe() {
  VEYRUN_HOTFIX(&StartJuQingPanel::Describe);
  using namespace Prefab;
  return Node("StartJuQingPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "StartJuQingPanel";
        panel.intPanelId = PANEL_ID::StartJuQingPanel;
        // The pages are shown in this order, and their number sets when the task is reported. The
        // first one appears as two lines, split at its mark.
        panel.strs = {
            "风暴过后，港口只剩下一盏灯。#灯下站着一个无人认识的旅人。",
            "他说自己来自雾海的另一边，#要寻找散落在大陆各处的英灵。",
            "而你，是第一个听见他呼唤的人。",
        };
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("txtDesc")
              .At(0, 100)
              .Add(Label().Size(600, 400), &P::txtDesc)
              .Add(Script<TypewriterEffect>(), &P::typewriterContent),
          Node("btnSkip").At(0, -500).Add(Sprite().Size(240, 80)).Add(Button()).Bind(&P::btnSkip),
      });
}

}  // namespace Veyrun
