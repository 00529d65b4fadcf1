/*
 * Builds per-account preference keys and reads marks through a check of the stored kind. ReadText
 * and ReadInt first ask HeldAsOtherKind, and fall back to the absent value when the kind does not
 * match.
 */
#include "models/AccountMarks.h"

#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun::AccountMarks {

using Store::PlayerPrefs;

namespace {

// A key that is there but answers its default whatever the default is holds another kind.
bool HeldAsOtherKind(const std::string& key, bool text) {
  if (!PlayerPrefs::HasKey(key)) return false;
  // Two different defaults are needed, since one could equal the stored value. A stored integer 0
  // answers 0 to both probes, so the second test fails and it is accepted; a value of another kind
  // answers 0 and then 1.
  const bool other = text ? PlayerPrefs::GetString(key, "0") == "0" && PlayerPrefs::GetString(key, "1") == "1"
                          : PlayerPrefs::GetInt(key, 0) == 0 && PlayerPrefs::GetInt(key, 1) == 1;
  if (other)
    Engine::Debug::LogError("account mark \"" + key + "\" is not stored as " + (text ? "text" : "an integer") +
                            "; read as absent");
  return other;
}

}  // namespace

std::string Key(std::string_view suffix) { return GameMain::AccountServerKey() + std::string(suffix); }

std::string ReadText(const std::string& key) {
  if (HeldAsOtherKind(key, true)) return {};
  return PlayerPrefs::GetString(key, "");
}

int32_t ReadInt(const std::string& key, int32_t absent) {
  if (HeldAsOtherKind(key, false)) return absent;
  return PlayerPrefs::GetInt(key, absent);
}

}  // namespace Veyrun::AccountMarks
