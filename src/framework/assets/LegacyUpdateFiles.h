#pragma once
// What the legacy bundle updater and its first copy share: their stored keys, where their files
// are, how their requests are made and how their text files split into lines.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/WebRequest.h"

namespace Veyrun {

// Device-wide player preferences, in the form installed clients already hold.
inline constexpr std::string_view kStreamVersionKey = "streamVersion";
inline constexpr std::string_view kMaxVersionKey = "maxVersion";

// The storage's "AssetBundle" folder: every file the updater writes stays under it.
std::filesystem::path StorageRoot();
// The web address of a file of the application's "AssetBundle" content folder.
std::string ContentAddress(std::string_view name);
// A file under StorageRoot(); none when missing or refused.
std::optional<std::string> ReadStorageFile(std::string_view name);
// Split at "\n" with every "\r" removed; a last line without "\n" is kept.
std::vector<std::string> SplitLines(std::string_view text);
// Time-out and trusted authorities of the updater's requests, read on the main thread.
Net::WebRequest::Options LegacyRequestOptions();

}  // namespace Veyrun
