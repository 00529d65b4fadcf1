/*
 * Looks up a platform's log name and update folder in one table, with a separate fallback for each
 * when the id has no row.
 */
#include "core/defines/PlatDefine.h"

#include "base/HotFix.h"

namespace Veyrun {
namespace {

struct PlatRow {
  int32_t value;
  std::string_view name;
  std::string_view folder;
};

// #name makes the text from the constant itself, so renaming a constant renames its log text too.
#define VEYRUN_PLAT(name, folder) \
  PlatRow { PlatDefine::name, #name, folder }

constexpr PlatRow kPlats[] = {
    VEYRUN_PLAT(Plat_Test, "Orlen2/Test/"),
    VEYRUN_PLAT(Plat_Android_NONE, "Orlen2/Android_NONE/"),
    VEYRUN_PLAT(Plat_IOS_NONE, "Orlen2/IOS_NONE/"),
    VEYRUN_PLAT(Plat_Android, "Orlen2/Android/"),
    VEYRUN_PLAT(Plat_WeiXinXiaoYouXi, "Orlen2/WeiXinXiaoYouXi/"),
    VEYRUN_PLAT(Plat_IOS, "Orlen2/IOS/"),
};

#undef VEYRUN_PLAT

constexpr std::string_view kDefaultFolder = "Orlen2/Android/";

// Searches by value because ids and positions differ: Plat_IOS is 6 but sits at index 5. An id of
// 5 gives null, hence the name "5" and the Android folder.
const PlatRow* Find(int32_t platId) {
  for (const PlatRow& row : kPlats)
    if (row.value == platId) return &row;
  return nullptr;
}

}  // namespace

std::string PlatDefine::GetPlatName(int32_t platId) {
  VEYRUN_HOTFIX(&PlatDefine::GetPlatName, platId);
  const PlatRow* row = Find(platId);
  return row ? std::string(row->name) : std::to_string(platId);
}

std::string PlatDefine::GetPackageFolder(int32_t platId) {
  VEYRUN_HOTFIX(&PlatDefine::GetPackageFolder, platId);
  const PlatRow* row = Find(platId);
  return std::string(row ? row->folder : kDefaultFolder);
}

}  // namespace Veyrun
