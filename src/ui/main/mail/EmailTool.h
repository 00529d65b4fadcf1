#pragma once
// What the three mail screens share: the texts of a mail as its screens show them, the one
// request about a mail, and the customer-service page.

#include <cstdint>
#include <string>

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EmailVo;

class EmailTool {
 public:
  static constexpr const char* kAtlas = "EmailPanelAtlas";
  static constexpr int32_t kOrdinaryType = 1;
  static constexpr int32_t kSpecialType = 3;
  // The whole box, sent when the mailbox starts.
  static constexpr int32_t kWholeBox = 5;
  // A mail is deleted by the server this long after it was sent.
  static constexpr int64_t kLifeMs = 1'296'000'000;

  // One EmailPacket with `operate` and `id` (0 for none); logged when there is no connection.
  static void Send(int32_t operate, int32_t id);
  // Player mail is shown as typed; mail of the system keeps its markup.
  static std::string Shown(const EmailVo& mail, const std::string& text);
  // The send time at UTC+8 as 2024年3月5日9:7:3 (no padding, no space).
  static std::string SendTimeText(int64_t sendTimeMs);
  // Every backslash-"n" pair of the body becomes a line break.
  static std::string ContentText(const std::string& content);
  // Title, sender, send time and body of a mail screen; the body's area takes the label's height.
  static void ShowTexts(const EmailVo& mail, Ui::Label* title, Ui::Label* sender, Ui::Label* time,
                        Ui::Label* content, Ui::Widget* area);
  // A labelled button of the mail screens.
  static Prefab::Node Button(const char* name, float x, float y, int width, int height, const char* text);
  // The customer-service page in the browser; without a configured address, a log line only.
  static void OpenKeFu();
};

}  // namespace Veyrun
