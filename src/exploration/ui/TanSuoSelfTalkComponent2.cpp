/*
 * Sorts the self-talk lines of the active tasks into stores and speaks the due ones one after
 * another. ShowView fills the queue `nowTalk`, the distance lines in `disVo` with their points in
 * `disParam`, and the lines held in `savesTalk` until their task is finished; UpdateNowNode moves
 * distance lines into the queue. Both then call PlayWord, which takes one line, and the time line
 * carries it on through PlayEnd and back to PlayWord until the queue is empty and the box slides
 * out. `playing` keeps a second line from starting over the first, and CutDown breaks the chain.
 */
#include "exploration/ui/TanSuoSelfTalkComponent2.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TextScan.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/ModelBase.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/ui/dialog/TanSuoDialogScript.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/pathfinding/Node.h"
#include "framework/tools/text/PublicTool.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/SelfTalkPause.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/role/PackageModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun {
namespace {

using C = TanSuoSelfTalkComponent2;
// Subscribe uses this one table for both adding and removing, so the two cannot drift apart. Bag
// messages lead to ShowView as well, because a threshold line can depend on an item count.
constexpr EventSubscription<C> kSubscriptions[] = {
    {Opcodes::RESPONSE_MAINTASK, &C::ShowView},
    {Opcodes::RESPONSE_PACKAGE, &C::ShowView},
    {GameEventTypeDefine::TanSuoUpdateNowNode, &C::UpdateNowNode},
    {GameEventTypeDefine::TanSuoSelfTalkCutDown, &C::CutDown},
    {GameEventTypeDefine::PnClose, &C::OnPnClose},
};

// Condition types of a task that type-1 lines read.
constexpr int32_t kConditionItem = 1;
constexpr int32_t kConditionProgress = 2;
constexpr int32_t kConditionChecksOnce = 0;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Accepts a text only if the whole of it is a number: " +5 " gives 5, while "5x" and "" give
// nothing. from_chars takes neither leading blanks nor a plus sign, hence the two steps before it.
template <class T>
std::optional<T> Number(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "x|y|threshold" of a distance line.
std::optional<Engine::Vector3> DistanceParam(std::string_view param) {
  const std::vector<std::string_view> parts = TextScan::Split(param, '|');
  if (parts.size() != 3) return std::nullopt;
  const std::optional<float> x = Number<float>(parts[0]), y = Number<float>(parts[1]), r = Number<float>(parts[2]);
  if (!x || !y || !r) return std::nullopt;
  // The threshold travels in z and is compared with a squared distance, so "12|7|4" reaches two
  // nodes from (12, 7).
  return Engine::Vector3{*x, *y, *r};
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Listed(const std::vector<StaticTanSuoSelfTalkVo>& lines, int32_t id) {
  return std::any_of(lines.begin(), lines.end(), [id](const StaticTanSuoSelfTalkVo& l) { return l.id == id; });
}

// The first condition of the type wins. The pointer leads into `row`, so it must not outlive it.
const StaticTanSuoTaskCondition* FirstCondition(const StaticTanSuoTaskVo& row, int32_t type) {
  for (const StaticTanSuoTaskCondition& c : row.condition)
    if (c.type == type) return &c;
  return nullptr;
}

const StaticTanSuoSelfTalkPool* TalkPool() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticTanSuoSelfTalkPool.get() : nullptr;
}

// The player's switches: all sound, and the channel of the voices.
bool VoiceOn() {
  const DataPool* pool = DataPool::instance;
  const ConfigVoBase* config = pool ? pool->configVo.get() : nullptr;
  // A missing config counts as sound on; otherwise both switches must be on.
  return !config || (config->totalSound && config->yinxiao2Open);
}

TimeLineCall Step(C* component, void (C::*step)(const Payload&)) { return TimeLineCall::Make(component, step); }

}  // namespace

void TanSuoSelfTalkComponent2::Start() {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::Start, this);
  // Puts the box at the start of its slide, the position that `opened == false` stands for.
  if (Ui::TweenPosition* tween = tp.Get()) {
    tween->ResetToBeginning();
    tween->Sample(0);
    tween->SetEnabled(false);
  }
  Subscribe(true);
  ShowView();
}

void TanSuoSelfTalkComponent2::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::OnDestroy, this);
  // Takes both scheduled steps off the time line, since either may be pending. A voice still
  // loading needs no such step: its callback holds a tracked reference and checks it.
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->RemoveTimeEvent(Step(this, &C::PlayEnd));
    timeLine->RemoveTimeEvent(Step(this, &C::PlayWord));
  }
  Subscribe(false);
}

void TanSuoSelfTalkComponent2::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::Subscribe, this, on);
  // Repeated calls with the same value do nothing, so listeners are not added twice, and a
  // component destroyed before Start removes none.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

void TanSuoSelfTalkComponent2::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::ShowView, this, obj);
  // The pause stops only the collecting here; a line already under way and the queue behind it go
  // on through PlayEnd and PlayWord.
  if (SelfTalkPause::pause) return;
  TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  if (!model) return;
  for (const std::shared_ptr<TanSuoTaskVo>& task : model->tasks)
    if (task) CollectTask(*task, model->selfTalkId);
  // Runs after the collecting, so a task that is both listed and finished releases its lines in
  // the same pass. `erase` hands back the next entry, which is why only the other branch advances
  // the iterator.
  for (auto it = savesTalk.begin(); it != savesTalk.end();) {
    if (!Contains(model->finishedTaskIds, it->first)) {
      ++it;
      continue;
    }
    // Finish lines were stored without a look at the spoken ids, so those already spoken or queued
    // are filtered out here.
    for (StaticTanSuoSelfTalkVo& line : it->second)
      if (!Contains(model->selfTalkId, line.id) && !Listed(nowTalk, line.id)) nowTalk.push_back(std::move(line));
    it = savesTalk.erase(it);
  }
  PlayWord();
}

void TanSuoSelfTalkComponent2::CollectTask(TanSuoTaskVo& task, const std::vector<int32_t>& spoken) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::CollectTask, this, task, spoken);
  // The mark sits on the task, not on this component. A task with a condition of type 0 has its
  // lines looked through once; other tasks are looked through again on every pass, as their counts
  // may have changed.
  if (task.checkedSelfTalk) return;
  const StaticTanSuoTaskVo* row = task.staticTanSuoTaskVo();
  if (row && FirstCondition(*row, kConditionChecksOnce)) task.checkedSelfTalk = true;
  const StaticTanSuoSelfTalkPool* pool = TalkPool();
  if (!pool) return;
  // Finish lines are copied while the task is still in the active list, and wait under its id
  // until ShowView finds that id among the finished ones.
  if (!savesTalk.contains(task.id)) {
    std::vector<StaticTanSuoSelfTalkVo> finishLines;
    for (const StaticTanSuoSelfTalkVo* line : pool->GetStaticDataVosFinishTask(task.id))
      if (line) finishLines.push_back(*line);
    if (!finishLines.empty()) savesTalk.emplace(task.id, std::move(finishLines));
  }
  for (const StaticTanSuoSelfTalkVo* line : pool->GetStaticDataVos(task.id)) {
    // Passes repeat, so a line already queued or spoken is left out. PlayWord stores the id as it
    // takes a line off the queue, which leaves no gap in which the line could be queued again.
    if (!line || Listed(nowTalk, line->id) || Contains(spoken, line->id)) continue;
    switch (line->type) {
      case kAtOnce: nowTalk.push_back(*line); break;
      case kThreshold: {
        const std::optional<int64_t> parsed = Number<int64_t>(line->param);
        if (!parsed) LogBadParam(*line, "a threshold that is no integer; it counts as 0");
        const int64_t threshold = parsed.value_or(0);
        int64_t have = 0;
        const StaticTanSuoTaskCondition* condition = nullptr;
        // A progress condition takes precedence over an item condition. With neither, `condition`
        // stays null and the line is not queued.
        if (row && (condition = FirstCondition(*row, kConditionProgress))) {
          have = task.progress;
        } else if (row && (condition = FirstCondition(*row, kConditionItem))) {
          const PackageModel* bag = ModelOf(&ModelSet::packageModel);
          const PackageModel::Item item = bag ? bag->GetItemByTemplateId(condition->id) : nullptr;
          have = item ? item->num : 0;
        }
        // A threshold of 0 falls back to the condition's own count. With a count of 5, the
        // parameter "3" makes the line due at 3, while "0" or an unreadable text makes it due at
        // 5.
        if (condition && have >= (threshold != 0 ? threshold : condition->num)) nowTalk.push_back(*line);
        break;
      }
      case kDistance: {
        // The line may be waiting from an earlier pass; a second copy would be spoken twice.
        if (Listed(disVo, line->id)) break;
        const std::optional<Engine::Vector3> point = DistanceParam(line->param);
        if (!point) {
          LogBadParam(*line, "a distance parameter that is not three numbers \"x|y|threshold\"; the line is skipped");
          break;
        }
        // `disVo` and `disParam` are parallel: entry i of one belongs to entry i of the other, so
        // they must grow and shrink together.
        disVo.push_back(*line);
        disParam.push_back(*point);
        break;
      }
      default: break;
    }
  }
}

void TanSuoSelfTalkComponent2::LogBadParam(const StaticTanSuoSelfTalkVo& line, const char* what) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::LogBadParam, this, line, what);
  // `insert` reports false for an id already in the set. Bad lines are met again on later passes
  // and would otherwise fill the log.
  if (!loggedParams_.insert(line.id).second) return;
  Engine::Debug::LogError("TanSuoSelfTalkComponent2: self-talk line " + std::to_string(line.id) + " has " + what +
                          " (param \"" + line.param + "\")");
}

void TanSuoSelfTalkComponent2::UpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::UpdateNowNode, this, obj);
  if (disVo.empty()) return;
  const auto* ref = obj.As<Engine::Ref<TanSuo3DBaseCell>>();
  // The event carries a reference to a base cell; anything but the main character is ignored.
  auto* avatar = ref ? dynamic_cast<TanSuo3DMainCharactorCell*>(ref->Get()) : nullptr;
  if (!avatar) return;
  const AStarSpace::Node node = avatar->GetNowNode();
  bool moved = false;
  for (size_t i = 0; i < disVo.size();) {
    const Engine::Vector3 p = disParam[i];
    const float dx = static_cast<float>(node.X) - p.x, dy = static_cast<float>(node.Y) - p.y;
    // Squared distance against the threshold as written, with no root taken. For "12|7|4", node
    // (13, 8) gives 1 + 1 = 2 and queues the line; node (15, 7) gives 9 and leaves it waiting.
    if (dx * dx + dy * dy > p.z) {
      ++i;
      continue;
    }
    nowTalk.push_back(std::move(disVo[i]));
    // Both vectors lose the same index, and `i` stays put because the next entry has slid into its
    // place.
    disVo.erase(disVo.begin() + static_cast<std::ptrdiff_t>(i));
    disParam.erase(disParam.begin() + static_cast<std::ptrdiff_t>(i));
    moved = true;
  }
  if (moved) PlayWord();
}

void TanSuoSelfTalkComponent2::PlayWord(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::PlayWord, this, obj);
  // Calls come from events as well as from the time line, so one that arrives during a line is
  // dropped; PlayEnd will schedule the next.
  if (playing) return;
  if (nowTalk.empty()) {
    SlideOut();
    return;
  }
  // A copy, because the erase below destroys the queue's front entry.
  const StaticTanSuoSelfTalkVo line = nowTalk.front();
  nowTalk.erase(nowTalk.begin());
  playing = true;
  if (!opened) {
    if (Ui::TweenPosition* tween = tp.Get()) tween->PlayForward();
    opened = true;
  }
  if (Ui::Label* label = txtTalk.Get()) label->text = TanSuoDialogScript::WithRoleName(line.talk);
  if (TypewriterEffect* writer = typewriterEffect.Get()) {
    writer->SetEnabled(true);
    writer->ResetToBeginning();
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoArtResourcePool* art = tables ? tables->staticTanSuoArtResourcePool.get() : nullptr;
  // Without a known speaker the name and portrait of the line before stay on show.
  if (const StaticTanSuoArtResourceVo* speaker = art ? art->GetStaticDataVo(line.resourceId) : nullptr) {
    if (Ui::Label* name = txtName.Get()) name->text = speaker->name;
    assetHandles.NewShow();
    assetHandles.LoadTexture(ResourcePathStartDefine::GetPicRes(kPortraitFolder + speaker->uiResource), icon);
  }
  if (TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel)) {
    // Stored when the line starts, not when it ends, so a line that is cut short still counts as
    // spoken.
    model->selfTalkId.push_back(line.id);
    model->SaveSelfTalkId();
  }
  // The reading time counts UTF-16 units of the table text, before the role name is put in: 12
  // units at 0.1 give 1.2 seconds.
  PlayVoice(line.audioPath, perWordTime * static_cast<float>(PublicTool::Utf16Length(line.talk)));
}

// The voice's clip is loaded here rather than by name through the audio manager, whose play by
// name starts a clip still on its way without handing back its source: the line's end must wait
// for the clip's length.
void TanSuoSelfTalkComponent2::PlayVoice(const std::string& audioPath, float reading) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::PlayVoice, this, audioPath, reading);
  audioSource.Reset();
  // Each line takes a new number, even one without a voice, so a load still on its way for an
  // earlier line no longer matches.
  const uint64_t request = ++voiceRequest_;
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (audioPath.empty() || !VoiceOn() || !AudioManager::instance || !loader) {
    ScheduleEnd(reading);
    return;
  }
  Engine::Ref<C> self(this);
  const std::string path = std::string(kVoiceAsset) + audioPath;
  // The end is scheduled from the callback, because the clip's length is known only then;
  // `playing` stays true until that time.
  loader->LoadAsync(path, Assets::AssetKind::AudioClip,
                    YooAssetManager::OnAsset([self, request, reading, path](const Assets::Asset* asset) {
                      C* component = self.Get();
                      // Cut short or gone meanwhile: the line is over.
                      if (!component || request != component->voiceRequest_) return;
                      // Looked up again, since the manager seen before the load may be gone by
                      // now. A non-null clip implies a non-null `audio`, which the play call below
                      // relies on.
                      AudioManager* audio = AudioManager::instance.Get();
                      AudioClipPtr clip = audio ? audio->ClipOf(asset) : nullptr;
                      if (!clip)
                        Engine::Debug::LogError("TanSuoSelfTalkComponent2: no voice \"" + path +
                                                "\"; the line lasts its reading time");
                      component->audioSource = clip ? audio->PlayYinXiao(clip, kVoiceChannel) : nullptr;
                      // A clip of 2.5 seconds with a reading time of 1.2 ends the line after 2.5;
                      // without a clip, 0 loses to 1.2.
                      component->ScheduleEnd(std::max(clip ? clip->length : 0.0f, reading));
                    }));
}

void TanSuoSelfTalkComponent2::ScheduleEnd(float seconds) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::ScheduleEnd, this, seconds);
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(Step(this, &C::PlayEnd), seconds, {}, gameObject());
}

void TanSuoSelfTalkComponent2::PlayEnd(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::PlayEnd, this, obj);
  // Cleared before the pause between lines, so an event in that gap may start the next line early.
  // The PlayWord scheduled here then finds `playing` set and returns.
  playing = false;
  if (TypewriterEffect* writer = typewriterEffect.Get()) writer->SetEnabled(false);
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(Step(this, &C::PlayWord), sentanceDuration, {}, gameObject());
}

// The line being spoken was stored when it started, so only the queued ones are added here. Lines
// waiting for a distance or a finished task are kept and can still come later.
void TanSuoSelfTalkComponent2::CutDown(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::CutDown, this, obj);
  playing = false;
  if (!nowTalk.empty()) {
    if (TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel)) {
      for (const StaticTanSuoSelfTalkVo& line : nowTalk) model->selfTalkId.push_back(line.id);
      model->SaveSelfTalkId();
    }
    nowTalk.clear();
  }
  // A voice still loading must neither sound nor schedule an end after the cut.
  ++voiceRequest_;
  // A leftover PlayEnd would end whichever line is playing by then.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(Step(this, &C::PlayEnd));
  SlideOut();
  if (Engine::AudioSource* source = audioSource.Get()) source->Stop();
  audioSource.Reset();
}

void TanSuoSelfTalkComponent2::SlideOut() {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::SlideOut, this);
  // Keeps the reverse slide from playing again on a closed box, as PlayWord calls this whenever it
  // finds the queue empty.
  if (!opened) return;
  if (Ui::TweenPosition* tween = tp.Get()) tween->PlayReverse();
  opened = false;
}

void TanSuoSelfTalkComponent2::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSelfTalkComponent2::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  if (!ref || !dynamic_cast<const BattleWinPanel*>(ref->Get()) || !SelfTalkPause::pause) return;
  // Must come before ShowView, which returns at once while the pause holds. That call also picks
  // up what became due during the pause.
  SelfTalkPause::pause = false;
  ShowView();
}

}  // namespace Veyrun
