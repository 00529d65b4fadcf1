#include "models/role/ConfigVo.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/OutsideJson.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/Debug.h"
#include "platform/native/CredentialStore.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

namespace {

using Store::PlayerPrefs;

constexpr const char* kRoleData = "roleData";

void LogProblem(const std::string& problem) { Engine::Debug::LogError("ConfigVo: " + problem); }

enum class Kind { Integer, Float, Text };

// A key that is there but holds another kind reads as the default, whatever the default is.
bool HeldAsOtherKind(const char* key, Kind kind) {
  if (!PlayerPrefs::HasKey(key)) return false;
  bool differs = false;
  const char* name = "";
  switch (kind) {
    case Kind::Integer:
      differs = PlayerPrefs::GetInt(key, 0) == 0 && PlayerPrefs::GetInt(key, 1) == 1;
      name = "an integer";
      break;
    case Kind::Float:
      differs = PlayerPrefs::GetFloat(key, 0) == 0 && PlayerPrefs::GetFloat(key, 1) == 1;
      name = "a float";
      break;
    case Kind::Text:
      differs = PlayerPrefs::GetString(key, "0") == "0" && PlayerPrefs::GetString(key, "1") == "1";
      name = "text";
      break;
  }
  if (differs) LogProblem(std::string("\"") + key + "\" is not stored as " + name + "; its default used");
  return differs;
}

// On exactly when the stored integer is 1.
bool LoadSwitch(const char* key) { return HeldAsOtherKind(key, Kind::Integer) || PlayerPrefs::GetInt(key, 1) == 1; }

float LoadVolume(const char* key) { return HeldAsOtherKind(key, Kind::Float) ? 1.0f : PlayerPrefs::GetFloat(key, 1); }

AudioManager* Audio() { return AudioManager::instance.Get(); }

void RaiseChannel(int32_t channel) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeYinXiao, Payload(channel));
}

// Sets `field` from `key` of the record when it is there with the right kind; logs (naming the
// key only) when it is of another kind. Whether the field was set.
template <class T, class J = Json>
bool ReadRecordKey(const J& record, const char* key, T& field) {
  auto found = record.find(key);
  if (found == record.end()) return false;
  const bool fits = std::is_same_v<T, std::string> ? found->is_string() : found->is_number_integer();
  if (!fits) {
    LogProblem(std::string("\"roleData\" key \"") + key + "\" has the wrong type; left as it was");
    return false;
  }
  if constexpr (std::is_same_v<T, int32_t>) {
    const int64_t value = found->template get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
      LogProblem(std::string("\"roleData\" key \"") + key + "\" is out of range; left as it was");
      return false;
    }
    field = static_cast<int32_t>(value);
  } else {
    field = found->template get<std::string>();
  }
  return true;
}

}  // namespace

void ConfigVo::SaveSwitch(const char* key, bool on) {
  VEYRUN_HOTFIX(&ConfigVo::SaveSwitch, this, key, on);
  PlayerPrefs::SetInt(key, on ? 1 : 0);
}

void ConfigVo::SaveVolume(const char* key, float volume) {
  VEYRUN_HOTFIX(&ConfigVo::SaveVolume, this, key, volume);
  PlayerPrefs::SetFloat(key, volume);
}

void ConfigVo::SetTotalSound(bool open) {
  VEYRUN_HOTFIX(&ConfigVo::SetTotalSound, this, open);
  totalSound = open;
  if (AudioManager* audio = Audio()) audio->ChangeYinYue();
  SaveSwitch("totalSound", open);
}

void ConfigVo::SetBGMOpen(bool open) {
  VEYRUN_HOTFIX(&ConfigVo::SetBGMOpen, this, open);
  bgmOpen = open;
  if (AudioManager* audio = Audio()) audio->ChangeYinYue();
  SaveSwitch("bgmOpen", open);
}

void ConfigVo::SetYinXiao1Open(bool open) {
  VEYRUN_HOTFIX(&ConfigVo::SetYinXiao1Open, this, open);
  yinxiao1Open = open;
  SaveSwitch("yinxiao1Open", open);
  RaiseChannel(1);
}

void ConfigVo::SetYinXiao2Open(bool open) {
  VEYRUN_HOTFIX(&ConfigVo::SetYinXiao2Open, this, open);
  yinxiao2Open = open;
  SaveSwitch("yinxiao2Open", open);
  RaiseChannel(2);
}

void ConfigVo::SetYinXiao3Open(bool open) {
  VEYRUN_HOTFIX(&ConfigVo::SetYinXiao3Open, this, open);
  yinxiao3Open = open;
  SaveSwitch("yinxiao3Open", open);
  RaiseChannel(3);
}

void ConfigVo::SetTotalVolume(float volume) {
  VEYRUN_HOTFIX(&ConfigVo::SetTotalVolume, this, volume);
  totalVolume = volume;
  if (AudioManager* audio = Audio()) audio->SetTotalVolume(volume);
  SaveVolume("totalVolume", volume);
}

void ConfigVo::SetBGMVolume(float volume) {
  VEYRUN_HOTFIX(&ConfigVo::SetBGMVolume, this, volume);
  bgmVolume = volume;
  if (AudioManager* audio = Audio()) audio->SetYinYueValue(volume);
  SaveVolume("bgmVolume", volume);
}

void ConfigVo::SetYinXiao1Volume(float volume) {
  VEYRUN_HOTFIX(&ConfigVo::SetYinXiao1Volume, this, volume);
  yinxiaoVolume1 = volume;
  if (AudioManager* audio = Audio()) audio->SetYinXiaoValue1(volume);
  SaveVolume("yinxiaoVolume1", volume);
}

void ConfigVo::SetYinXiao2Volume(float volume) {
  VEYRUN_HOTFIX(&ConfigVo::SetYinXiao2Volume, this, volume);
  yinxiaoVolume2 = volume;
  if (AudioManager* audio = Audio()) audio->SetYinXiaoValue2(volume);
  SaveVolume("yinxiaoVolume2", volume);
}

void ConfigVo::SetYinXiao3Volume(float volume) {
  VEYRUN_HOTFIX(&ConfigVo::SetYinXiao3Volume, this, volume);
  yinxiaoVolume3 = volume;
  if (AudioManager* audio = Audio()) audio->SetYinXiaoValue3(volume);
  SaveVolume("yinxiaoVolume3", volume);
}

void ConfigVo::SetLeftHand(bool left) {
  VEYRUN_HOTFIX(&ConfigVo::SetLeftHand, this, left);
  leftHand = left;
  SaveSwitch("leftHand", left);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeLeftHand);
}

void ConfigVo::SetDamageNumber(bool on) {
  VEYRUN_HOTFIX(&ConfigVo::SetDamageNumber, this, on);
  damageNumber = on;
  SaveSwitch("damageNumber", on);
}

void ConfigVo::LoadSoundConfig() {
  VEYRUN_HOTFIX(&ConfigVo::LoadSoundConfig, this);
  totalSound = LoadSwitch("totalSound");
  bgmOpen = LoadSwitch("bgmOpen");
  yinxiao1Open = LoadSwitch("yinxiao1Open");
  yinxiao2Open = LoadSwitch("yinxiao2Open");
  yinxiao3Open = LoadSwitch("yinxiao3Open");
  totalVolume = LoadVolume("totalVolume");
  bgmVolume = LoadVolume("bgmVolume");
  yinxiaoVolume1 = LoadVolume("yinxiaoVolume1");
  yinxiaoVolume2 = LoadVolume("yinxiaoVolume2");
  yinxiaoVolume3 = LoadVolume("yinxiaoVolume3");
  leftHand = LoadSwitch("leftHand");
  damageNumber = LoadSwitch("damageNumber");
}

void ConfigVo::LoadLoginConfig() {
  VEYRUN_HOTFIX(&ConfigVo::LoadLoginConfig, this);
  Native::CredentialStore& credentials = Native::SecureCredentials::Current();
  const std::string text = HeldAsOtherKind(kRoleData, Kind::Text) ? std::string() : PlayerPrefs::GetString(kRoleData);
  if (!text.empty()) {
    std::string refusal;
    Json record = ParseOutsideJson(text, &refusal);
    if (!record.is_object()) {
      // The text itself may hold an old password: it is not logged.
      LogProblem("\"roleData\" is " + RefusalOr(refusal, "not a JSON object") + "; the login record left as it was");
    } else {
      ReadRecordKey(record, "userName", userName);
      ReadRecordKey(record, "serverId", serverId);
      ReadRecordKey(record, "openId", openId);
      if (record.contains("loginPassword")) {
        std::string legacy;
        if (ReadRecordKey(record, "loginPassword", legacy)) {
          // An entry already in the store wins over the old record's.
          if (!credentials.Get(kPasswordEntry) && !legacy.empty()) credentials.Set(kPasswordEntry, legacy);
          loginPassword = legacy;
        }
        record.erase("loginPassword");
        PlayerPrefs::SetString(kRoleData, record.dump(-1, ' ', false, Json::error_handler_t::replace));
        // The old password leaves the disk now, not at the next scheduled save.
        PlayerPrefs::Save();
      }
    }
  }
  if (std::optional<std::string> stored = credentials.Get(kPasswordEntry)) loginPassword = std::move(*stored);
}

void ConfigVo::SaveLoginConfig() {
  VEYRUN_HOTFIX(&ConfigVo::SaveLoginConfig, this);
  Json record = Json::object();
  record["userName"] = userName;
  record["serverId"] = serverId;
  record["openId"] = openId;
  PlayerPrefs::SetString(kRoleData, record.dump(-1, ' ', false, Json::error_handler_t::replace));
  Native::CredentialStore& credentials = Native::SecureCredentials::Current();
  if (loginPassword.empty())
    credentials.Remove(kPasswordEntry);
  else
    credentials.Set(kPasswordEntry, loginPassword);
}

}  // namespace Veyrun
