#pragma once
// The one player of music and sound effects. Music: one track at a time on one source, from the
// play list of the music table, with a cross-fade timed on real time, the account's last track
// remembered, a follow-the-map mode and a list-or-repeat mode. Effects: three channels (1
// interface and general, 2 spoken lines, 3 skills), each a list of sources reused least recently
// started first and grown on demand to at most 15. Volumes and switches come from the saved
// settings (DataPool.configVo), which call the setters here when they change.
//
// Per-account keys: login name + "_" + server id + "backgroundMusic" (the last track's id),
// + "backgroundMusicChangeWithMap" ("" follows the map, "false" does not), + "backgroundMusicLoop"
// ("false" walks the list; anything else repeats). Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/audio/IMusicTables.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Assets {
struct Asset;
}

namespace Veyrun {

using AudioClipPtr = std::shared_ptr<const Engine::AudioClip>;

class AudioManager : public Engine::Behaviour {
 public:
  static Engine::Ref<AudioManager> instance;

  // Authored.
  Engine::Ref<Engine::AudioSource> yinyueSource;
  std::vector<Engine::Ref<Engine::AudioSource>> yinxiaoSource1;
  std::vector<Engine::Ref<Engine::AudioSource>> yinxiaoSource2;
  std::vector<Engine::Ref<Engine::AudioSource>> yinxiaoSource3;
  // Silent at the midpoint, where the clip is swapped.
  Engine::AnimationCurve lerpCurve{{0, 1}, {0.5f, 0}, {1, 1}};
  float lerpDuration = 0.5f;
  AudioClipPtr backgroundMusic;

  int32_t maxYinXiaoCount = 15;
  std::map<std::string, AudioClipPtr> clips;
  std::vector<AudioClipPtr> clipsAlone;

  float totalVolume = 0.3f;
  float yinyueVolume = 0.3f;
  float yinxiaoVolume1 = 1;
  float yinxiaoVolume2 = 1;
  float yinxiaoVolume3 = 1;

  MusicList playList;
  std::shared_ptr<const StaticMusicVo> nowPlay;
  int32_t nowId = 0;
  int32_t nextId = 0;
  bool changeWithMap = true;

  bool lerping = false;
  bool lerpBgmChanged = false;
  double lerpStartTime = 0;
  AudioClipPtr nextYinYueClip;

  float savedProgress = 0;
  float nowProgress = 0;
  float nowPauseTime = 0;

  void Awake() override;
  void Start() override;

  void InitYinYue();
  void CheckPlayList();
  // `obj` is the boxed music id (also the delayed call's payload).
  void PlayPlayList(const Payload& obj);
  std::shared_ptr<const StaticMusicVo> GetMusicVoInList(int32_t id) const;
  void SetChangeWithMap(bool bl);
  void CheckBGM();
  // One looping track "music/" + path outside the play list.
  void PlayYinYue(const std::string& path);
  void PlayYinYue(const AudioClipPtr& audioClip);
  void ResetYinYue();
  void SaveNowProgress();
  void ResumeProgress();
  void Pause();
  void Resume();

  void SetTotalVolume(float num);
  void SetYinYueValue(float num);
  void SetYinXiaoValue1(float num);
  void SetYinXiaoValue2(float num);
  void SetYinXiaoValue3(float num);
  // Applies the music mute.
  void ChangeYinYue();
  void ChangeYinXiao() {}
  void SetLoop(bool /*loop*/) {}

  // Each returns the source it started, or null (a clip still loading starts on arrival, once
  // however often it was asked for meanwhile).
  Engine::AudioSource* PlayYinXiao(const std::string& yinxiaoName, int32_t id);
  Engine::AudioSource* PlayYinXiao(const std::string& yinxiaoPath, const std::string& yinxiaoName, int32_t id);
  Engine::AudioSource* PlayYinXiao(const AudioClipPtr& clip, int32_t id);
  Engine::AudioSource* AddYinXiaoAudioSource(int32_t id);
  void StopAllYinXiao();

  // 3 for id 3, 2 for id 2, 1 for every other id.
  static int32_t ChannelOf(int32_t id);
  // The clip record of a loaded audio asset: one record per asset path; null for anything else.
  AudioClipPtr ClipOf(const Assets::Asset* asset);

 private:
  std::vector<Engine::Ref<Engine::AudioSource>>& Sources(int32_t channel);
  float ChannelVolume(int32_t channel) const;
  bool ChannelOpen(int32_t channel) const;
  void ApplyMusicVolume();
  void ApplyChannelVolume(int32_t channel);
  // The fixed-step hook of a running music change.
  void LerpStep();
  void CancelPlayListCalls();
  // Loads "music/" + path; a missing clip is logged and handed on as null. A music clip whose
  // load a later music load superseded is dropped.
  void LoadClip(const std::string& path, bool isMusic, std::function<void(const AudioClipPtr&)> then);
  static std::string AccountKey(const char* word);

  std::map<std::string, AudioClipPtr> clipRecords_;  // by asset path
  // Effect clips on their way, by name (for `clips`) and by path (for `clipsAlone`).
  std::set<std::string> loadingClips_;
  std::set<std::string> loadingClipsAlone_;
  // Bumped by every music load; a clip of a load that a later one superseded is dropped.
  uint64_t musicRequest_ = 0;
};

// Stops a sound its owner kept and forgets it, unless the pooled source has meanwhile moved on
// to another clip, which then plays on.
void StopKeptSound(Engine::Ref<Engine::AudioSource>& source, std::string& name);

}  // namespace Veyrun
