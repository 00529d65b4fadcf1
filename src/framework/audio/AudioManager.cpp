#include "framework/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/NumberParse.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ModelBase.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

Engine::Ref<AudioManager> AudioManager::instance;

namespace {

using Engine::Debug;

// The saved settings, or their defaults before the state root exists.
const ConfigVoBase& Config() {
  static const ConfigVoBase defaults;
  DataPool* pool = DataPool::instance;
  return pool && pool->configVo ? *pool->configVo : defaults;
}

double RealNow() { return Engine::Time::realtimeSinceStartupAsDouble(); }

}  // namespace

std::string AudioManager::AccountKey(const char* word) {
  VEYRUN_HOTFIX(&AudioManager::AccountKey, word);
  return GameMain::AccountServerKey() + word;
}

int32_t AudioManager::ChannelOf(int32_t id) {
  VEYRUN_HOTFIX(&AudioManager::ChannelOf, id);
  return id == 3 ? 3 : id == 2 ? 2 : 1;
}

std::vector<Engine::Ref<Engine::AudioSource>>& AudioManager::Sources(int32_t channel) {
  return channel == 3 ? yinxiaoSource3 : channel == 2 ? yinxiaoSource2 : yinxiaoSource1;
}

float AudioManager::ChannelVolume(int32_t channel) const {
  return channel == 3 ? yinxiaoVolume3 : channel == 2 ? yinxiaoVolume2 : yinxiaoVolume1;
}

bool AudioManager::ChannelOpen(int32_t channel) const {
  const ConfigVoBase& c = Config();
  return channel == 3 ? c.yinxiao3Open : channel == 2 ? c.yinxiao2Open : c.yinxiao1Open;
}

// ---------------------------------------------------------------------------------------------
// Engine callbacks and volumes

void AudioManager::Awake() {
  VEYRUN_HOTFIX(&AudioManager::Awake, this);
  instance = this;
}

void AudioManager::Start() {
  VEYRUN_HOTFIX(&AudioManager::Start, this);
  if (Engine::AudioSource* music = yinyueSource.Get()) {
    music->pitch = 1;
    music->loop = false;
  }
  const ConfigVoBase& c = Config();
  totalVolume = c.totalVolume;
  yinyueVolume = c.bgmVolume;
  yinxiaoVolume1 = c.yinxiaoVolume1;
  yinxiaoVolume2 = c.yinxiaoVolume2;
  yinxiaoVolume3 = c.yinxiaoVolume3;
  ApplyMusicVolume();
  for (int32_t channel = 1; channel <= 3; ++channel) ApplyChannelVolume(channel);
}

void AudioManager::ApplyMusicVolume() {
  if (Engine::AudioSource* music = yinyueSource.Get()) music->volume = totalVolume * yinyueVolume;
}

void AudioManager::ApplyChannelVolume(int32_t channel) {
  const float volume = totalVolume * ChannelVolume(channel);
  for (const auto& ref : Sources(channel))
    if (Engine::AudioSource* s = ref.Get()) s->volume = volume;
}

void AudioManager::SetTotalVolume(float num) {
  VEYRUN_HOTFIX(&AudioManager::SetTotalVolume, this, num);
  totalVolume = num;
  ApplyMusicVolume();
  for (int32_t channel = 1; channel <= 3; ++channel) ApplyChannelVolume(channel);
}

void AudioManager::SetYinYueValue(float num) {
  VEYRUN_HOTFIX(&AudioManager::SetYinYueValue, this, num);
  yinyueVolume = num;
  ApplyMusicVolume();
}

void AudioManager::SetYinXiaoValue1(float num) {
  VEYRUN_HOTFIX(&AudioManager::SetYinXiaoValue1, this, num);
  yinxiaoVolume1 = num;
  ApplyChannelVolume(1);
}

void AudioManager::SetYinXiaoValue2(float num) {
  VEYRUN_HOTFIX(&AudioManager::SetYinXiaoValue2, this, num);
  yinxiaoVolume2 = num;
  ApplyChannelVolume(2);
}

void AudioManager::SetYinXiaoValue3(float num) {
  VEYRUN_HOTFIX(&AudioManager::SetYinXiaoValue3, this, num);
  yinxiaoVolume3 = num;
  ApplyChannelVolume(3);
}

void AudioManager::ChangeYinYue() {
  VEYRUN_HOTFIX(&AudioManager::ChangeYinYue, this);
  const ConfigVoBase& c = Config();
  if (Engine::AudioSource* music = yinyueSource.Get()) music->mute = !(c.totalSound && c.bgmOpen);
}

// ---------------------------------------------------------------------------------------------
// Clips

AudioClipPtr AudioManager::ClipOf(const Assets::Asset* asset) {
  VEYRUN_HOTFIX(&AudioManager::ClipOf, this, asset);
  const auto* audio = asset ? asset->As<Assets::AudioClipAsset>() : nullptr;
  if (!audio) return nullptr;
  auto& record = clipRecords_[asset->assetPath];
  if (!record)
    record = std::make_shared<const Engine::AudioClip>(
        Engine::AudioClip{AssetName(*asset), static_cast<float>(audio->length())});
  return record;
}

void AudioManager::LoadClip(const std::string& path, bool isMusic, std::function<void(const AudioClipPtr&)> then) {
  VEYRUN_HOTFIX(&AudioManager::LoadClip, this, path, isMusic, then);
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Debug::LogError("音源:" + path + " 不存在");
    then(nullptr);
    return;
  }
  Engine::Ref<AudioManager> self(this);
  const uint64_t request = isMusic ? ++musicRequest_ : 0;
  loader->LoadAsync(
      "music/" + path, Assets::AssetKind::AudioClip,
      YooAssetManager::OnAsset([self, path, isMusic, request, then = std::move(then)](const Assets::Asset* asset) {
        AudioManager* m = self.Get();
        if (!m) return;
        if (isMusic && request != m->musicRequest_) {
          Debug::Log("AudioManager: music " + path + " came after a later change; not played");
          return;
        }
        AudioClipPtr clip = m->ClipOf(asset);
        if (!clip) Debug::LogError("音源:" + path + " 不存在");
        then(clip);
      }));
}

// ---------------------------------------------------------------------------------------------
// Music

void AudioManager::CheckPlayList() {
  VEYRUN_HOTFIX(&AudioManager::CheckPlayList, this);
  playList = MusicTablesSeam::Get().GetPlayList();
}

std::shared_ptr<const StaticMusicVo> AudioManager::GetMusicVoInList(int32_t id) const {
  VEYRUN_HOTFIX(&AudioManager::GetMusicVoInList, this, id);
  for (const auto& row : playList)
    if (row && row->id == id) return row;
  return nullptr;
}

void AudioManager::InitYinYue() {
  VEYRUN_HOTFIX(&AudioManager::InitYinYue, this);
  CheckPlayList();
  std::string saved = localStorage::getItem(AccountKey("backgroundMusic"));
  if (saved.empty()) saved = "2";
  int32_t id = 0;
  if (!NumberParse::Int32(saved, id)) id = 0;
  changeWithMap = localStorage::getItem(AccountKey("backgroundMusicChangeWithMap")) != "false";
  PlayPlayList(Payload(id));
}

void AudioManager::CancelPlayListCalls() {
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &AudioManager::PlayPlayList));
}

void AudioManager::PlayPlayList(const Payload& obj) {
  VEYRUN_HOTFIX(&AudioManager::PlayPlayList, this, obj);
  const int32_t id = static_cast<int32_t>(obj.AsInt());
  std::shared_ptr<const StaticMusicVo> row = GetMusicVoInList(id);
  if (!row) row = GetMusicVoInList(0);
  if (!row) {
    Debug::LogError("AudioManager: the play list (" + std::to_string(playList.size()) + " rows) holds neither music " +
                    std::to_string(id) + " nor 0; the music stays as it is");
    return;
  }
  if (Engine::AudioSource* music = yinyueSource.Get()) music->loop = false;
  nowId = id;
  nowPlay = row;
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMusic, Payload::Of(row));
  CancelPlayListCalls();
  localStorage::setItem(AccountKey("backgroundMusic"), std::to_string(row->id));
  nextId = id;
  if (localStorage::getItem(AccountKey("backgroundMusicLoop")) == "false") {
    auto at = std::find_if(playList.begin(), playList.end(), [id](const auto& r) { return r && r->id == id; });
    // A requested id missing from the list counts as before the first row.
    const size_t next = at == playList.end() ? 0 : (static_cast<size_t>(at - playList.begin()) + 1) % playList.size();
    if (playList[next]) nextId = playList[next]->id;
  }
  LoadClip(row->path, true, [this](const AudioClipPtr& clip) {
    if (!clip) return;
    // Timed from where the track starts: the resumed position, whether the clip came at once
    // (still in savedProgress) or later (already moved to nowProgress).
    const float start = savedProgress > 0 ? savedProgress : nowProgress > 0 ? nowProgress : 0.0f;
    const float trackTime = clip->length - std::min(start, clip->length);
    PlayYinYue(clip);
    if (TimeLine* timeline = TimeLine::GetInstance())
      timeline->AddTimeEvent(TimeLineCall::Make(this, &AudioManager::PlayPlayList), trackTime, Payload(nextId),
                             gameObject());
  });
}

void AudioManager::PlayYinYue(const AudioClipPtr& audioClip) {
  VEYRUN_HOTFIX_AS(static_cast<void (AudioManager::*)(const AudioClipPtr&)>(&AudioManager::PlayYinYue),
                   "AudioManager.PlayYinYueClip", this, audioClip);
  ChangeYinYue();
  Engine::AudioSource* music = yinyueSource.Get();
  if (!music || !audioClip) return;
  if (music->clip() == audioClip) {
    music->SetTime(0);
    music->Play();
    return;
  }
  nextYinYueClip = audioClip;
  lerping = true;
  lerpBgmChanged = false;
  lerpStartTime = RealNow();
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->AddListener(gameObject(), FrameAction::Make(this, &AudioManager::LerpStep));
}

void AudioManager::LerpStep() {
  VEYRUN_HOTFIX(&AudioManager::LerpStep, this);
  Engine::AudioSource* music = yinyueSource.Get();
  if (!music) return;
  const float t = lerpDuration > 0 ? static_cast<float>((RealNow() - lerpStartTime) / lerpDuration) : 1.0f;
  music->volume = lerpCurve.Evaluate(t) * yinyueVolume * totalVolume;
  if (t >= 0.5f && !lerpBgmChanged) {
    lerpBgmChanged = true;
    music->SetTime(0);
    music->SetClip(nextYinYueClip);
    music->Play();
    if (nowProgress > 0) music->SetTime(std::min(nowProgress, nextYinYueClip ? nextYinYueClip->length : 0.0f));
    nowProgress = 0;
  }
  if (t >= 1) {
    lerping = false;
    if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
      fixed->RemoveListener(gameObject(), FrameAction::Make(this, &AudioManager::LerpStep));
  }
}

void AudioManager::PlayYinYue(const std::string& path) {
  VEYRUN_HOTFIX_AS(static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlayYinYue),
                   "AudioManager.PlayYinYue", this, path);
  ChangeYinYue();
  CancelPlayListCalls();
  if (Engine::AudioSource* music = yinyueSource.Get()) music->loop = true;
  LoadClip(path, true, [this](const AudioClipPtr& clip) {
    if (clip) PlayYinYue(clip);
  });
}

void AudioManager::ResetYinYue() {
  VEYRUN_HOTFIX(&AudioManager::ResetYinYue, this);
  PlayYinYue(backgroundMusic);
}

void AudioManager::SaveNowProgress() {
  VEYRUN_HOTFIX(&AudioManager::SaveNowProgress, this);
  if (Engine::AudioSource* music = yinyueSource.Get()) savedProgress = music->time();
}

void AudioManager::ResumeProgress() {
  VEYRUN_HOTFIX(&AudioManager::ResumeProgress, this);
  PlayPlayList(Payload(nowId));
  nowProgress = savedProgress;
  savedProgress = 0;
}

void AudioManager::Pause() {
  VEYRUN_HOTFIX(&AudioManager::Pause, this);
  if (lerping) {
    lerpStartTime -= lerpDuration;
    LerpStep();
  }
  if (Engine::AudioSource* music = yinyueSource.Get()) {
    nowPauseTime = music->time();
    music->Pause();
  }
  CancelPlayListCalls();
}

void AudioManager::Resume() {
  VEYRUN_HOTFIX(&AudioManager::Resume, this);
  Engine::AudioSource* music = yinyueSource.Get();
  if (!music) return;
  music->UnPause();
  const float length = music->clip() ? music->clip()->length : 0.0f;
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->AddTimeEvent(TimeLineCall::Make(this, &AudioManager::PlayPlayList), std::max(0.0f, length - nowPauseTime),
                           Payload(nowId), gameObject());
}

void AudioManager::SetChangeWithMap(bool bl) {
  VEYRUN_HOTFIX(&AudioManager::SetChangeWithMap, this, bl);
  changeWithMap = bl;
  localStorage::setItem(AccountKey("backgroundMusicChangeWithMap"), bl ? "" : "false");
}

void AudioManager::CheckBGM() {
  VEYRUN_HOTFIX(&AudioManager::CheckBGM, this);
  if (!changeWithMap) return;
  IMusicTables& tables = MusicTablesSeam::Get();
  const int32_t mapId = tables.NowMapId();
  std::optional<int32_t> bgmId = tables.MapBgmId(mapId);
  if (!bgmId) {
    Debug::LogError("AudioManager.CheckBGM: exploration map " + std::to_string(mapId) +
                    " has no map row; the music stays as it is");
    return;
  }
  // Written without the account prefix, as the installed clients do; nothing reads it.
  localStorage::setItem("backgroundMusicLoop", "true");
  if (nowPlay && nowPlay->id == *bgmId) return;
  CheckPlayList();
  PlayPlayList(Payload(*bgmId));
}

// ---------------------------------------------------------------------------------------------
// Effects

Engine::AudioSource* AudioManager::PlayYinXiao(const std::string& yinxiaoName, int32_t id) {
  VEYRUN_HOTFIX_AS(
      static_cast<Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t)>(&AudioManager::PlayYinXiao),
      "AudioManager.PlayYinXiao", this, yinxiaoName, id);
  if (!Config().totalSound || !ChannelOpen(ChannelOf(id))) return nullptr;
  if (auto at = clips.find(yinxiaoName); at != clips.end()) return PlayYinXiao(at->second, id);
  // A call while the clip is on its way (a looping sound's next turn, a repeated tap) starts no
  // second load: the first one plays it once.
  if (!loadingClips_.insert(yinxiaoName).second) return nullptr;
  Engine::Ref<AudioManager> self(this);
  LoadClip(yinxiaoName, false, [self, yinxiaoName, id](const AudioClipPtr& clip) {
    AudioManager* m = self.Get();
    if (!m) return;
    m->loadingClips_.erase(yinxiaoName);
    if (!clip) return;
    m->clips.emplace(yinxiaoName, clip);
    m->PlayYinXiao(clip, id);
  });
  return nullptr;
}

Engine::AudioSource* AudioManager::PlayYinXiao(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                               int32_t id) {
  VEYRUN_HOTFIX_AS(static_cast<Engine::AudioSource* (AudioManager::*)(const std::string&, const std::string&, int32_t)>(
                       &AudioManager::PlayYinXiao),
                   "AudioManager.PlayYinXiaoPath", this, yinxiaoPath, yinxiaoName, id);
  if (!Config().totalSound || !ChannelOpen(ChannelOf(id))) return nullptr;
  for (const auto& clip : clipsAlone)
    if (clip && clip->name == yinxiaoName) return PlayYinXiao(clip, id);
  const std::string path = yinxiaoPath + yinxiaoName;
  if (!loadingClipsAlone_.insert(path).second) return nullptr;
  Engine::Ref<AudioManager> self(this);
  LoadClip(path, false, [self, path, id](const AudioClipPtr& clip) {
    AudioManager* m = self.Get();
    if (!m) return;
    m->loadingClipsAlone_.erase(path);
    if (!clip) return;
    m->clipsAlone.push_back(clip);
    m->PlayYinXiao(clip, id);
  });
  return nullptr;
}

Engine::AudioSource* AudioManager::PlayYinXiao(const AudioClipPtr& clip, int32_t id) {
  VEYRUN_HOTFIX_AS(
      static_cast<Engine::AudioSource* (AudioManager::*)(const AudioClipPtr&, int32_t)>(&AudioManager::PlayYinXiao),
      "AudioManager.PlayYinXiaoClip", this, clip, id);
  if (!clip) return nullptr;
  auto& list = Sources(ChannelOf(id));
  std::erase_if(list, [](const Engine::Ref<Engine::AudioSource>& s) { return !s; });
  for (size_t i = 0; i < list.size(); ++i) {
    Engine::AudioSource* source = list[i].Get();
    if (source->isPlaying()) continue;
    // Least recently started first: the one taken goes to the end.
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(i), list.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                list.end());
    source->SetClip(clip);
    source->SetTime(0);
    source->Play();
    return source;
  }
  if (static_cast<int32_t>(list.size()) >= maxYinXiaoCount) return nullptr;
  Engine::AudioSource* added = AddYinXiaoAudioSource(id);
  added->SetClip(clip);
  added->Play();
  return added;
}

Engine::AudioSource* AudioManager::AddYinXiaoAudioSource(int32_t id) {
  VEYRUN_HOTFIX(&AudioManager::AddYinXiaoAudioSource, this, id);
  const int32_t channel = ChannelOf(id);
  auto& list = Sources(channel);
  GameMain* main = GameMain::instance.Get();
  Engine::Transform* parent = main ? main->transform() : transform();
  Engine::GameObject* go = Engine::GameObject::Create("yinxiaoAudioSource", parent);
  auto* source = go->AddComponent<Engine::AudioSource>();
  if (!list.empty() && list.front()) source->CopySettings(*list.front());
  source->volume = ChannelVolume(channel) * totalVolume;
  source->loop = false;
  source->Stop();
  list.emplace_back(source);
  go->SetName("yinxiaoAudioSource" + std::to_string(list.size()));
  return source;
}

void AudioManager::StopAllYinXiao() {
  VEYRUN_HOTFIX(&AudioManager::StopAllYinXiao, this);
  for (int32_t channel = 1; channel <= 3; ++channel)
    for (const auto& ref : Sources(channel))
      if (Engine::AudioSource* s = ref.Get()) s->Stop();
}

void StopKeptSound(Engine::Ref<Engine::AudioSource>& source, std::string& name) {
  Engine::AudioSource* kept = source.Get();
  if (!kept || !kept->clip() || kept->clip()->name != name) return;
  kept->Stop();
  source = nullptr;
  name.clear();
}

}  // namespace Veyrun
