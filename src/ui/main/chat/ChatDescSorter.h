#pragma once
// One chat message as a block of text labels and emoji in lines of a fixed width: measured
// without creating anything, or created and laid out inside a message bubble.
//
// The text is split into text runs and emoji tags (a tag is a "[…]" piece that is exactly the
// code of an emoji row); runs show in labels of at most 14 characters each. A character is F
// wide (the template label's font size), or its advance when the label has a font record; every
// line is as high as its highest item.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Assets {
class AssetHandle;
}

namespace Veyrun {

class ChatVo;
struct StaticBiaoQingVo;

class ChatDescSorter : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/ChatDesc";
  static constexpr const char* kEmojiPath = "Effects/BiaoQing/";
  static constexpr size_t kPieceChars = 14;
  // The template's line width and character size.
  static constexpr int kLineWidth = 360;
  static constexpr int kFontSize = 24;
  static Prefab::Node Describe();

  // Authored.
  Ui::Pivot pivot = Ui::Pivot::Left;  // Right for the player's own messages
  Engine::Ref<Ui::Widget> containerInside;  // its width is the line width
  Engine::Ref<Ui::Widget> containerOutside;
  Engine::Ref<Ui::Label> tempLabel;  // hidden; copies of it show the text

  // State. Entry i of `result` is an emoji tag when `vos[i]` holds a row, else a text run; the
  // entries point into `displayText`.
  bool supportEncoding = true;
  Engine::Vector2 size;
  std::string displayText;
  std::vector<std::string_view> result;
  std::vector<const StaticBiaoQingVo*> vos;
  int32_t msgType = 0;
  // The emoji effects of the message laid out, released when another is laid out or with this
  // object.
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;
  // The labels and emoji created by the last Initialize, in message order.
  std::vector<Engine::Ref<Ui::Widget>> created;
  // Called once the widgets are laid out: after every emoji load, or within Initialize when
  // nothing loads.
  std::function<void()> onLaidOut;

  // Player-written text for a label that reads markup: escaped, keeping the exact codes of the
  // emoji table's rows.
  static std::string EscapePlayerText(std::string_view text);

  // Keeps the message and splits its display text into text runs and emoji tags.
  void AddLabels(const ChatVo& chatVo);
  // Drops the locked emoji (not free, id not in `unlocked`) and joins what is left.
  std::string Except(const std::vector<int32_t>& unlocked);
  // Cuts the current entries before the first item that takes the block higher than
  // `maxHeight`, so what is left lays out at most that high; false when all of it does.
  bool CutToHeight(float maxHeight);
  // Measures the current entries: (widest line, total height).
  Engine::Vector2 GetSize();
  // Creates and lays out the labels and emoji of the current entries.
  void Initialize();
  // The text shown for a message: a team invitation as its link line (empty when it does not
  // split into three parts), anything else as written; control characters dropped.
  std::string GetString(const ChatVo& chatVo);
  // Lays out the created widgets in lines.
  void Fit();

  void OnDestroy() override;

 private:
  std::vector<std::pair<size_t, size_t>> pieces_;  // reused by every split
  std::string key_;                                // the tag looked up, reused
  int pending_ = 0;                                // emoji loads not yet back
  uint64_t generation_ = 0;                        // the Initialize the loads belong to

  int LineWidth() const;
  // The template label's font record, when it has one.
  const Ui::Font* LabelFont() const;
  int FontSize() const;
  void Split();
  void DisplayInto(const ChatVo& chatVo, std::string& text);
  void Clear();
};

}  // namespace Veyrun
