// The settings file on Linux: the user's configuration folder, our own INI lookup (following
// the rules Windows' profile functions show).
#include "platform/Profile.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "common/Text.h"

namespace platform {
namespace {

constexpr std::string_view kWhitespace = " \t\r\v\f";

std::string_view TrimSpace(std::string_view text) {
  const auto first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kWhitespace);
  return text.substr(first, last - first + 1);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Code page 932 as Windows has it ("\" stays "\"); a byte it cannot decode becomes U+FFFD.
std::string DecodeCp932(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return bytes;
  std::string out;
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's text as UTF-8, line by line: a line that is UTF-8 already is kept, any other is
// read as code page 932, the code page of a file written on a Japanese Windows machine. One
// stray byte thus never changes how the other lines read.
std::string DecodeFile(std::string bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  std::string text;
  text.reserve(bytes.size());
  std::string_view rest(bytes);
  for (;;) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    text += quandor::IsValidUtf8(line) ? std::string(line) : DecodeCp932(std::string(line));
    if (end == std::string_view::npos) break;
    text += '\n';
    rest.remove_prefix(end + 1);
  }
  return text;
}

// Finds the key in the first section of that name. Section and key names are compared
// without regard to case; the first of two equal keys wins; ";" begins a comment line.
std::string Lookup(std::string_view text, std::string_view section, std::string_view key) {
  bool inSection = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = TrimSpace(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (inSection) return {};  // only the first section of the name counts
      line.remove_prefix(1);
      const auto close = line.rfind(']');
      if (close != std::string_view::npos) line = line.substr(0, close);
      inSection = EqualNoCase(TrimSpace(line), section);
      continue;
    }
    if (!inSection) continue;
    const auto equals = line.find('=');
    if (!EqualNoCase(TrimSpace(line.substr(0, equals)), key)) continue;
    if (equals == std::string_view::npos) return {};
    std::string_view value = TrimSpace(line.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
  }
  return {};
}

}  // namespace

std::string WindowsDirectory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config && config[0] == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    base = std::string(home);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    base += "/.config";
  } else {
    return {};
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base == "/" ? "/Quandor" : base + "/Quandor";
}

std::string SettingsFilePath(const std::string& iniDir) {
  if (iniDir.empty()) return {};
  return iniDir.back() == '/' ? iniDir + "Quandor.Ini" : iniDir + "/Quandor.Ini";
}

bool PlainFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ReadProfileString(const std::string& iniDir, const std::string& section,
                              const std::string& key) {
  const std::string path = SettingsFilePath(iniDir);
  if (path.empty()) return {};
  auto bytes = ReadWholeFile(path);
  if (!bytes) return {};
  return Lookup(DecodeFile(std::move(*bytes)), section, key);
}

}  // namespace platform
