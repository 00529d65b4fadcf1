#pragma once
// The avatar's self-talk box on the exploration screen: heroes comment on the active tasks, one
// line at a time, typed out with an optional voice. A line is due at once, when its task's
// progress or a bag count reaches its threshold, when the avatar comes near its point, or when
// its task is finished; each line is spoken once per account (the spoken ids are stored). A tap
// on an NPC or an enemy cuts the talk short and drops the queue; while a battle result holds
// the shared pause (SelfTalkPause) no new lines are collected.
//
// Beyond the plain rules: the role name put in for "&" is escaped (the dialog scripts' rule), so a
// name holding "[" cannot colour the line; table rows are kept as copies, so a table reload leaves nothing dangling; a
// line with a malformed distance parameter is skipped with one log line naming it.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Engine {
class AudioSource;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuoTaskVo;
class TypewriterEffect;

class TanSuoSelfTalkComponent2 : public Engine::Behaviour {
 public:
  static constexpr const char* kPortraitFolder = "suisuinianhero/";
  // Voices are audio assets "music/Talk/" + audioPath.
  static constexpr const char* kVoiceAsset = "music/Talk/";
  static constexpr int32_t kVoiceChannel = 2;
  // Line types of the self-talk table.
  static constexpr int32_t kAtOnce = 0;
  static constexpr int32_t kThreshold = 1;
  static constexpr int32_t kDistance = 2;

  float perWordTime = 0.1f;
  float sentanceDuration = 1;
  Engine::Ref<Ui::Texture> icon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtTalk;
  Engine::Ref<TypewriterEffect> typewriterEffect;
  Engine::Ref<Ui::TweenPosition> tp;
  std::vector<StaticTanSuoSelfTalkVo> nowTalk;
  std::map<int32_t, std::vector<StaticTanSuoSelfTalkVo>> savesTalk;
  std::vector<Engine::Vector3> disParam;
  std::vector<StaticTanSuoSelfTalkVo> disVo;
  bool playing = false;
  bool opened = false;
  Engine::Ref<Engine::AudioSource> audioSource;
  CellAssets assetHandles;

  void Start() override;
  void OnDestroy() override;

  // Collects the lines that became due (1202, 1003, and once on the first frame).
  void ShowView(const Payload& obj = {});
  // Distance lines near the avatar's node (100048).
  void UpdateNowNode(const Payload& obj);
  // Cuts the talk short; queued lines count as spoken (100051).
  void CutDown(const Payload& obj = {});
  // A closed battle-win screen lifts the pause (100026).
  void OnPnClose(const Payload& obj);
  void PlayWord(const Payload& obj = {});
  void PlayEnd(const Payload& obj = {});

  // TanSuoSelfTalkComponent2.cpp
 private:
  void Subscribe(bool on);
  void CollectTask(TanSuoTaskVo& task, const std::vector<int32_t>& spoken);
  void SlideOut();
  // Plays the line's voice and schedules the line's end after the longer of the voice and the
  // reading time (the reading time alone without a voice).
  void PlayVoice(const std::string& audioPath, float reading);
  void ScheduleEnd(float seconds);
  // Logs a bad parameter once per line.
  void LogBadParam(const StaticTanSuoSelfTalkVo& line, const char* what);
  std::set<int32_t> loggedParams_;
  bool subscribed_ = false;
  // Counts voice loads; a load that arrives after a newer line or a cut is dropped.
  uint64_t voiceRequest_ = 0;
};

}  // namespace Veyrun
