/*
 * Turns one script string into speaker lines, and a line's text into the marked-up string a speech
 * box prints. Parse looks each speaker up in the static tables and keeps a plain pointer to the
 * row, so a parsed line does not own its art. ShowText builds on WithRoleName, which asks RoleName
 * at the moment of the call, so text made earlier does not follow a later change of name.
 */
#include "exploration/ui/dialog/TanSuoDialogScript.h"

#include <charconv>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "framework/tools/UITool.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

// Empty parts are kept, so n separators give n + 1 parts: "a##b" gives "a", "", "b", and an empty
// text gives one empty part. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// The whole text must be the number: "12a", " 12", "+12" and a value too large for 32 bits are all
// refused.
bool ParseInt(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end && !text.empty();
}

void Skip(const std::string& talks, size_t index, const std::string& why) {
  Engine::Debug::LogWarning("TanSuoDialogScript: line " + std::to_string(index) + " of \"" + talks + "\" " + why +
                            "; skipped");
}

}  // namespace

std::vector<TanSuoDialogLine> TanSuoDialogScript::Parse(const std::string& talks) {
  VEYRUN_HOTFIX(&TanSuoDialogScript::Parse, talks);
  std::vector<TanSuoDialogLine> lines;
  if (talks.empty()) return lines;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoArtResourcePool* arts = tables ? tables->staticTanSuoArtResourcePool.get() : nullptr;
  const std::vector<std::string_view> raw = Split(talks, '#');
  for (size_t i = 0; i < raw.size(); ++i) {
    const std::vector<std::string_view> fields = Split(raw[i], '|');
    if (fields.size() < 3) {
      Skip(talks, i, "has fewer than three fields");
      continue;
    }
    int32_t artId = 0;
    if (!ParseInt(fields[0], artId)) {
      Skip(talks, i, "names no integer art id");
      continue;
    }
    // Without loaded tables every lookup ends as a missing row, so no line is playable.
    const StaticTanSuoArtResourceVo* art = arts ? arts->GetStaticDataVo(artId) : nullptr;
    if (!art) {
      Skip(talks, i, "names art " + std::to_string(artId) + ", which has no row");
      continue;
    }
    // A text holding "|" keeps it: only the first two separators split.
    const size_t textStart = fields[0].size() + fields[1].size() + 2;
    // For "7|0|a|b" the text starts at 1 + 1 + 2 = 4 and is "a|b". It is copied, since the views
    // end with `talks`.
    lines.push_back({art, fields[1] == "0", std::string(raw[i].substr(textStart))});
  }
  return lines;
}

std::string TanSuoDialogScript::RoleName() {
  VEYRUN_HOTFIX(&TanSuoDialogScript::RoleName);
  const DataPool* pool = DataPool::instance;
  const RoleVo* role = pool && pool->models ? pool->models->roleVo.get() : nullptr;
  return role ? role->roleName : std::string();
}

std::string TanSuoDialogScript::WithRoleName(std::string_view talk, std::string_view before, std::string_view after) {
  VEYRUN_HOTFIX(&TanSuoDialogScript::WithRoleName, talk, before, after);
  if (talk.find('&') == std::string_view::npos) return std::string(talk);
  std::string name(before);
  // Only the name is escaped; `before`, `after` and the talk itself go in as they are, so their
  // markup works.
  name += UITool::EscapeMarkup(RoleName());
  name += after;
  std::string out;
  // One pass over the talk, so an "&" inside the role name is not replaced again.
  for (char ch : talk) {
    if (ch == '&')
      out += name;
    else
      out += ch;
  }
  return out;
}

std::string TanSuoDialogScript::ShowText(std::string_view talk, Engine::Color nameColor) {
  VEYRUN_HOTFIX(&TanSuoDialogScript::ShowText, talk, nameColor);
  return kTextColor + WithRoleName(talk, "[" + UITool::ColorHex(nameColor, true) + "]", "[-]") + "[-]";
}

}  // namespace Veyrun
