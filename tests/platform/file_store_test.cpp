/*
 * Reads a damaged file through the store, then checks that values set on one store reach a second
 * opened on the same path.
 */
#include "platform/sdl/file_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

TEST(FileStore, ReadsDamageAsDefaultsAndKeepsWhatIsSet) {
  const ScratchFolder folder;
  // "on" has a broken value and "off" has no equals sign, so for both the caller's default comes
  // back.
  std::ofstream(folder / "store") << "on=tr\xff\n\n=\noff";
  FileStore first(folder / "store");
  EXPECT_FALSE(first.getBool("on", false));
  EXPECT_TRUE(first.getBool("off", true));
  first.setBool("on", true);
  first.setBool("off", false);

  const FileStore second(folder / "store");
  EXPECT_TRUE(second.getBool("on", false));
  EXPECT_FALSE(second.getBool("off", true));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(FileStore, CarriesOnWhereItCannotWrite) {
  const ScratchFolder folder;
  // A missing parent folder, a folder in the file's place, and no path at all.
  for (const auto& file : {folder / "no/such/folder", folder.path(), std::filesystem::path()}) {
    FileStore store(file);
    store.setBool("on", true);
    EXPECT_TRUE(store.getBool("on", false)) << file;
  }
}

}  // namespace
}  // namespace platform
