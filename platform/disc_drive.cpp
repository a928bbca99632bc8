/*
 * Locates a mounted disc and maps drive-style backslash names to files below it. FindDiscMount
 * reads the system mount table through ParseMounts and returns FirstDiscMount's pick, the first
 * entry typed iso9660 or udf. DiscFile strips a drive letter and appends each backslash-separated
 * part below the mount point, in the spelling that Spelling finds in the path built so far.
 * Nothing is kept between calls, so each call reads the file system afresh.
 */
#include "platform/disc_drive.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vyn {
namespace {

namespace fs = std::filesystem;

// "\040" and the like stand for characters that would break the table's
// columns.
std::string DecodeOctal(const std::string& field) {
  auto octal = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The backslash must be followed by three octal digits, or it is copied as a plain character.
    // The test i + 3 < size keeps the reads in range, and i += 3 together with the loop's ++i
    // steps past the whole escape.
    const bool escape = field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) &&
                        octal(field[i + 2]) && octal(field[i + 3]);
    if (escape) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool SameLetters(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The entry of `directory` spelt like `part` in any case, or `part` itself.
std::string Spelling(const fs::path& directory, const std::string& part) {
  std::error_code error;
  // An exact spelling that exists wins without listing the directory. For an unreadable or missing
  // directory the iterator sets error, so the loop never runs and part comes back as given.
  if (fs::exists(directory / part, error)) return part;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The first case-insensitive match in iteration order is taken.
    if (SameLetters(name, part)) return name;
  }
  return part;
}

}  // namespace

std::vector<TMountEntry> ParseMounts(std::istream& table) {
  std::vector<TMountEntry> mounts;
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    // Lines with fewer than three fields are dropped, and only the mount point is decoded.
    if (fields >> device >> mountPoint >> type) mounts.push_back({DecodeOctal(mountPoint), type});
  }
  return mounts;
}

std::string FirstDiscMount(const std::vector<TMountEntry>& mounts) {
  for (const TMountEntry& m : mounts)
    if (m.type == "iso9660" || m.type == "udf") return m.mountPoint;
  return {};
}

std::string FindDiscMount() {
  std::ifstream table("/proc/mounts");
  return table ? FirstDiscMount(ParseMounts(table)) : std::string();
}

std::string DiscFile(const std::string& mountPoint, const std::string& driveName) {
  std::string rest = driveName;
  // A colon in second place marks a drive letter, so "D:\x" and "D:x" both lose their first two
  // characters.
  if (rest.size() >= 2 && rest[1] == ':') rest.erase(0, 2);
  fs::path file = mountPoint;
  std::istringstream parts(rest);
  std::string part;
  // Parts that would climb out of the disc are passed over.
  while (std::getline(parts, part, '\\'))
    if (!part.empty() && part != "." && part != "..") file /= Spelling(file, part);
  return file.string();
}

}  // namespace vyn
