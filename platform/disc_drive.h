#pragma once
// The program's disc. Its video clips are named as on the system the
// program first ran on, "<letter>:\Vyn-3\Syna-Avi\...", the letter being
// that of the first CD-ROM drive. Here the disc is the first mounted file
// system of a disc's type (ISO 9660 or UDF), and such a name stands for
// the file below its mount point, matched without regard to the case of
// its letters (discs are read with the case their authoring tool chose).
#include <istream>
#include <string>
#include <vector>

namespace vyn {

struct TMountEntry {
  std::string mountPoint;
  std::string type;
};

// The entries of a mount table in the format of /proc/mounts (device,
// mount point, type, options, two numbers), with the octal escapes of
// blanks and other characters in the mount point decoded.
std::vector<TMountEntry> ParseMounts(std::istream& table);

// The mount point of the first disc in the table, or "" without one.
std::string FirstDiscMount(const std::vector<TMountEntry>& mounts);

// The first disc of the running system's mount table, or "".
std::string FindDiscMount();

// The file a drive name ("D:\Vyn-3\Syna-Avi\Start\SynStart.avi"; the
// letter and colon are optional) stands for below `mountPoint`. Each part
// takes the spelling of an entry that exists there, in any case; parts
// that do not exist keep their own; "." and ".." parts are passed over, so
// the file stays on the disc.
std::string DiscFile(const std::string& mountPoint, const std::string& driveName);

}  // namespace vyn
