// The program's disc: found in a mount table by its file-system type, and
// a clip's drive name resolved below its mount point in any case.
#include "platform/disc_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temp_directory.h"

namespace fs = std::filesystem;

namespace vyn {
namespace {

std::string DiscIn(const std::string& table) {
  std::istringstream in(table);
  return FirstDiscMount(ParseMounts(in));
}

TEST(DiscDrive, TheFirstDiscOfTheMountTable) {
  const struct {
    const char* table;
    const char* disc;
  } cases[] = {
      {"", ""},
      {"/dev/sda1 / ext4 rw,relatime 0 0\nproc /proc proc rw 0 0\n", ""},
      {"/dev/sda1 / ext4 rw 0 0\n/dev/sr0 /media/ann/VYN3 iso9660 ro,nosuid 0 0\n"
       "/dev/sr1 /media/ann/OTHER udf ro 0 0\n",
       "/media/ann/VYN3"},
      {"/dev/sr0 /run/media/ann/Vyn\\040Disc udf ro 0 0\n", "/run/media/ann/Vyn Disc"},
      // A short or odd line is passed over.
      {"garbage\n/dev/sr0 /mnt/cd\\04 iso9660 ro 0 0\n", "/mnt/cd\\04"},
  };
  for (const auto& c : cases) EXPECT_EQ(DiscIn(c.table), c.disc) << c.table;
}

TEST(DiscDrive, ADriveNameTakesTheSpellingOnTheDisc) {
  const testing::TTempDirectory disc("vyn_disc");
  const fs::path venus = fs::path(disc.Path()) / "VYN-3" / "SYNA-AVI" / "Venus";
  fs::create_directories(venus);
  std::ofstream(venus / "veta.avi") << "clip";

  const std::string found = DiscFile(disc.Path(), "E:\\vyn-3\\syna-avi\\Venus\\VETA.AVI");
  EXPECT_EQ(found, (venus / "veta.avi").string());
  EXPECT_TRUE(fs::exists(found));
  // Without a letter, and with a blank one, the same file.
  EXPECT_EQ(DiscFile(disc.Path(), "\\Vyn-3\\Syna-Avi\\Venus\\VETA.AVI"), found);
  EXPECT_EQ(DiscFile(disc.Path(), " :\\Vyn-3\\Syna-Avi\\Venus\\VETA.AVI"), found);
  // A clip the disc lacks keeps its own spelling below what exists.
  const std::string missing = DiscFile(disc.Path(), "D:\\Vyn-3\\Syna-Avi\\Mars\\MAAR.AVI");
  EXPECT_EQ(missing, (fs::path(disc.Path()) / "VYN-3" / "SYNA-AVI" / "Mars" / "MAAR.AVI").string());
  EXPECT_FALSE(fs::exists(missing));
  // A name cannot climb out of the disc.
  EXPECT_EQ(DiscFile(disc.Path(), "D:\\..\\..\\Vyn-3\\.\\Syna-Avi\\Venus\\VETA.AVI"), found);
}

}  // namespace
}  // namespace vyn
