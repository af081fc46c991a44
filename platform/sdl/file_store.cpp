/*
 * Reads the values once, at construction, then answers from memory and rewrites the whole file
 * each time one is set. With an empty path nothing is written.
 */
#include "platform/sdl/file_store.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/sdl/sdl.h"

namespace platform {
namespace {

bool writeToDisk(const std::filesystem::path& path, const std::string& text) {
  const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "w"));
  // The flush hands the text to the system and the sync puts it on the disk; otherwise the rename
  // could get there before the text does.
  return file && std::fputs(text.c_str(), file.get()) >= 0 && std::fflush(file.get()) == 0 &&
         fsync(fileno(file.get())) == 0;
}

}  // namespace

FileStore::FileStore(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream lines(file_);
  for (std::string line; std::getline(lines, line);) {
    const bool value = line.ends_with("=true");
    // Cutting at the last equals sign lets a key contain one: "a=b=true" sets "a=b". Of two lines
    // with the same key, the later wins.
    if (value || line.ends_with("=false")) values_[line.substr(0, line.rfind('='))] = value;
  }
}

bool FileStore::getBool(const std::string& key, bool fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void FileStore::setBool(const std::string& key, bool value) {
  values_[key] = value;
  if (!file_.empty()) save();
}

// Written beside the file and then renamed over it, so that a crash leaves the old values or the new, never half.
void FileStore::save() const {
  std::string text;
  for (const auto& [key, value] : values_) text += key + (value ? "=true\n" : "=false\n");
  // The process id keeps two running games from writing to the same draft.
  const std::filesystem::path draft = file_.string() + "." + std::to_string(getpid());
  std::error_code ignored;
  if (writeToDisk(draft, text)) std::filesystem::rename(draft, file_, ignored);
  // Clears away a draft that was not renamed; after a rename there is none left to remove.
  std::filesystem::remove(draft, ignored);
}

std::filesystem::path preferencesFile() {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "tidy-castle"));
  return folder ? std::filesystem::path(folder.get()) / "preferences.txt" : std::filesystem::path();
}

}  // namespace platform
