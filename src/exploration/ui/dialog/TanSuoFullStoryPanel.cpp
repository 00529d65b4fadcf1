/*
 * Types a story into the body label, then its title, and passes the task on once the panel is
 * destroyed. Create and CreateTalk only choose the text; ShowView splits it and starts the body
 * writer, whose end runs ShowTitle, whose end sets `ifEnd`. That flag decides what a click does:
 * finish the typing, or close the panel. The task is handed over in OnDestroy, so this happens
 * however the panel is closed, not just after a click.
 */
#include "exploration/ui/dialog/TanSuoFullStoryPanel.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun {
namespace {

using P = TanSuoFullStoryPanel;
using Engine::Debug;

constexpr int32_t kFinishStartsChain = 6;  // the chain's start tasks are finished with its start
constexpr int32_t kFinishByCard = 0;
constexpr int32_t kFinishByStory = 1;

// Types `text` into `label`, then runs `done`; at once when there is nothing to type (a writer
// never reports the end of an empty text) or no writer.
void TypeOut(TypewriterEffect* writer, Ui::Label* label, const std::string& text, std::function<void()> done) {
  // The text is set before the writer restarts, as the writer works on what the label holds.
  if (label) label->text = text;
  if (!writer || !label || text.empty()) {
    if (done) done();
    return;
  }
  // The callback list is replaced, not added to, so showing a second story does not run the first
  // one's ending as well.
  writer->onFinished = {std::move(done)};
  writer->SetEnabled(true);
  writer->ResetToBeginning();
}

}  // namespace

// The task row's talk wins over the NPC's default talk. Without a row the panel only tells its
// story: OnDestroy then hands nothing over.
void TanSuoFullStoryPanel::Create(std::shared_ptr<const StaticTanSuoNPCVo> npc, std::shared_ptr<TanSuoTaskVo> task,
                                  std::shared_ptr<const StaticTanSuoTaskVo> row) {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::Create, this, npc, task, row);
  staticTanSuoNPCVo = std::move(npc);
  tanSuoTaskVo = std::move(task);
  staticTanSuoTaskVo = std::move(row);
  if (staticTanSuoTaskVo)
    talks = staticTanSuoTaskVo->talks;
  else
    talks = staticTanSuoNPCVo ? staticTanSuoNPCVo->defaultTalk : std::string();
  ShowView();
}

// Sets the text alone and leaves the stored row untouched; on a panel that had no Create there is
// no row, so closing it has no effect on tasks.
void TanSuoFullStoryPanel::CreateTalk(const std::string& str) {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::CreateTalk, this, str);
  talks = str;
  ShowView();
}

void TanSuoFullStoryPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::ShowView, this);
  ifEnd = false;
  nowTalk = talks;
  // Done before the split, so a "#" in the title becomes a line break too.
  std::replace(nowTalk.begin(), nowTalk.end(), '#', '\n');
  const size_t bar = nowTalk.find('|');
  // Without a bar, `bar` is npos and substr takes the whole text.
  std::string story = nowTalk.substr(0, bar);
  title_.clear();
  if (bar == std::string::npos) {
    Debug::LogError("TanSuoFullStoryPanel: story \"" + talks + "\" has no \"|\"; shown whole, without a title");
  } else {
    const size_t end = nowTalk.find('|', bar + 1);
    // In "A|Bob|x" the bars are at 1 and 5, so the title is 5 - 1 - 1 = 3 characters, "Bob".
    // Whatever follows the second bar is not shown.
    title_ = nowTalk.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
  }
  // The title is cleared and its writer stopped, so that a title from an earlier story does not
  // show or go on typing beside the new body.
  if (Ui::Label* title = txtTitle.Get()) title->text.clear();
  if (TypewriterEffect* writer = typewriterWriter.Get()) writer->Finish(false);
  // The callbacks hold a reference that turns null with the panel, not `this`, because a writer
  // may report its end later.
  Engine::Ref<P> self(this);
  TypeOut(typewriterContent.Get(), txtDesc.Get(), story, [self] {
    if (P* panel = self.Get()) panel->ShowTitle();
  });
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kTypeSound, kSoundChannel);
}

// An empty title sets `ifEnd` at once, since TypeOut then runs its callback directly.
void TanSuoFullStoryPanel::ShowTitle() {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::ShowTitle, this);
  Engine::Ref<P> self(this);
  TypeOut(typewriterWriter.Get(), txtTitle.Get(), title_, [self] {
    if (P* panel = self.Get()) panel->ifEnd = true;
  });
}

// The first click during typing completes body and title together; the next one closes the panel.
void TanSuoFullStoryPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::BtnClick, this, btn);
  if (!btn || btn != btnSkip.Get()) return;
  if (ifEnd) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoFullStoryPanel);
    return;
  }
  // The text's end shows the title and starts its writer, which is then finished in turn.
  if (TypewriterEffect* writer = typewriterContent.Get()) writer->Finish(true);
  // Must come after the body's finish, because it is the body's end that puts the title in place.
  // When the body had already ended, this call completes the title that is still being typed.
  if (TypewriterEffect* writer = typewriterWriter.Get()) writer->Finish(true);
}

void TanSuoFullStoryPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::Start, this);
  Engine::Ref<P> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

// A panel opened with just a talk, or with an NPC that has no task row, skips the handover.
void TanSuoFullStoryPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (staticTanSuoTaskVo) HandOver();
}

// Needs a task row, which OnDestroy checks. An NPC that has tasks while no running task was given
// starts them here; otherwise the row's finish type decides what follows.
void TanSuoFullStoryPanel::HandOver() {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::HandOver, this);
  const StaticTanSuoTaskVo& row = *staticTanSuoTaskVo;
  TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  if (staticTanSuoNPCVo && !staticTanSuoNPCVo->taskId.empty() && !tanSuoTaskVo) {
    if (!model) {
      Debug::LogError("TanSuoFullStoryPanel: no exploration model; NPC " + std::to_string(staticTanSuoNPCVo->id) +
                      " does not start its tasks");
      return;
    }
    model->StartNPCTask(*staticTanSuoNPCVo);
    // Finishes every task id the NPC lists, not only the row on show, and only after StartNPCTask
    // has started them.
    if (row.finishType == kFinishStartsChain)
      for (int32_t id : staticTanSuoNPCVo->taskId) model->FinishTask(id, -1, nullptr, nullptr, -1);
    // The switch below is for a task already given, or an NPC without tasks, so a chain start ends
    // here and does not also open the card or report the row.
    return;
  }
  switch (row.finishType) {
    case kFinishByCard: {
      UIManager* ui = UIManager::Instance();
      if (!ui) {
        Debug::LogError("TanSuoFullStoryPanel: no panel manager; task " + std::to_string(row.id) +
                        " does not open its NPC card");
        return;
      }
      // The creation is asynchronous and this panel is being destroyed, so the callback captures
      // shared copies of the three records and never touches the panel.
      ui->CreateAsync(
          PANEL_ID::TanSuoNPCEventPanel,
          [npc = staticTanSuoNPCVo, task = tanSuoTaskVo, stat = staticTanSuoTaskVo](Engine::GameObject* go) {
            if (auto* card = go ? go->GetComponent<TanSuoNPCEventPanel>() : nullptr) card->Create(npc, task, stat);
          },
          false, kLayerOfId);
      return;
    }
    // The story itself completes the task, so reaching the end of the panel reports it to the
    // model. Without a model the report is dropped and logged.
    case kFinishByStory:
      if (model)
        model->FinishTask(row.id, -1, nullptr, nullptr, -1);
      else
        Debug::LogError("TanSuoFullStoryPanel: no exploration model; task " + std::to_string(row.id) +
                        " is not reported");
      return;
    // Other finish types have no follow-up from this panel; a row of type 6 also lands here when
    // it did not start a chain.
    default: return;
  }
}

Prefab::Node TanSuoFullStoryPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoFullStoryPanel::Describe);
  using namespace Prefab;
  // The skip button has the size of the whole background, so a click anywhere on it counts. Each
  // label carries its own writer, which lets body and title be typed and finished separately.
  return Node("TanSuoFullStoryPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoFullStoryPanel";
        panel.intPanelId = PANEL_ID::TanSuoFullStoryPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("txtDesc")
              .At(0, 120)
              .Add(Label().Size(600, 600), &P::txtDesc)
              .Add(Script<TypewriterEffect>(), &P::typewriterContent),
          Node("txtTitle")
              .At(200, -260)
              .Add(Label().Size(300, 60), &P::txtTitle)
              .Add(Script<TypewriterEffect>(), &P::typewriterWriter),
          Node("btnSkip").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&P::btnSkip),
      });
}

}  // namespace Veyrun
