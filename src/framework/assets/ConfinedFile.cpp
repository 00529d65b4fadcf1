#include "framework/assets/ConfinedFile.h"

#include <atomic>
#include <system_error>

#include "framework/assets/BundleResManager.h"

namespace Veyrun {

namespace fs = std::filesystem;

ConfinedFile::ConfinedFile(fs::path target, fs::path temporary)
    : target_(std::move(target)), temporary_(std::move(temporary)) {}

std::unique_ptr<ConfinedFile> ConfinedFile::Begin(const fs::path& root, std::string_view relative, std::string* error) {
  std::error_code ec;
  if (root.empty()) {
    *error = "there is no data folder";
    return nullptr;
  }
  fs::create_directories(root, ec);
  std::optional<fs::path> target = ResolveInsideRoot(root, relative);
  if (!target) {
    *error = "the name is refused (it must stay inside " + root.string() + ")";
    return nullptr;
  }
  fs::create_directories(target->parent_path(), ec);
  // The folders made may not be links out of the root: check again now they exist.
  if (ec || !ResolveInsideRoot(root, relative)) {
    *error = "cannot make the folder " + target->parent_path().string() + (ec ? ": " + ec.message() : "");
    return nullptr;
  }
  if (fs::is_directory(*target, ec)) {
    *error = target->string() + " is a folder";
    return nullptr;
  }
  static std::atomic<unsigned> counter{0};
  fs::path temporary = *target;
  temporary += ".part" + std::to_string(counter++);
  std::unique_ptr<ConfinedFile> file(new ConfinedFile(*target, temporary));
  file->out_.open(temporary, std::ios::binary | std::ios::trunc);
  if (!file->out_) {
    *error = "cannot create " + temporary.string();
    file->committed_ = true;  // nothing to remove
    return nullptr;
  }
  return file;
}

bool ConfinedFile::WriteWhole(const fs::path& root, std::string_view relative, std::span<const char> bytes,
                              std::string* error) {
  std::unique_ptr<ConfinedFile> file = Begin(root, relative, error);
  if (!file) return false;
  if (!file->Write(bytes.data(), bytes.size())) {
    *error = "cannot write " + file->temporary_.string();
    return false;
  }
  return file->Commit(error);
}

ConfinedFile::~ConfinedFile() {
  if (committed_) return;
  out_.close();
  std::error_code ec;
  fs::remove(temporary_, ec);
}

bool ConfinedFile::Write(const char* data, std::size_t size) {
  if (size > 0) out_.write(data, static_cast<std::streamsize>(size));
  return static_cast<bool>(out_);
}

bool ConfinedFile::Commit(std::string* error) {
  out_.close();
  if (!out_) {
    *error = "cannot write " + temporary_.string();
    return false;
  }
  std::error_code ec;
  fs::rename(temporary_, target_, ec);
  if (ec) {
    *error = "cannot replace " + target_.string() + ": " + ec.message();
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace Veyrun
