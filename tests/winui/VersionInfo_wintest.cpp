// SPDX-License-Identifier: MIT
// Quandor.exe's version information as Explorer's Details tab reads it: GetFileVersionInfoW on
// the built program, each string of its translation through VerQueryValueW, and the fixed
// version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winui/toolkit/Win32.h"
#include "winui/toolkit/Window.h"

#include <winver.h>

namespace quandor {
namespace {

// The built program: Quandor.exe in the build's top folder, two levels above this test.
std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  // The returned length leaves out the closing NUL, so the resize drops the unused rest of the
  // buffer.
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  // The first pass cuts off the test's file name, the next two a folder each: C:\b\x\y\t.exe
  // becomes C:\b\x\y, then C:\b\x, then C:\b. At least three separators are needed, since a failed
  // search gives npos and resize would throw.
  for (int up = 0; up < 3; ++up) path.resize(path.find_last_of(L"\\/"));
  return path + L"\\Quandor.exe";
}

// Holds the raw block that GetFileVersionInfoW fills. VerQueryValueW hands out pointers into data,
// so the vector must stay alive and unchanged while such a pointer is used; String returns a copy
// and has no such tie.
struct VersionBlock {
  std::vector<char> data;
  std::wstring String(const std::wstring& translation, const wchar_t* name) {
    // The translation is eight hex digits, language then code page, as in
    // \StringFileInfo\041104B0\FileVersion.
    const std::wstring query = L"\\StringFileInfo\\" + translation + L"\\" + name;
    void* value = nullptr;
    UINT length = 0;
    // A missing string comes back as a visible marker, so a failed comparison tells it apart from
    // one that is there but empty.
    if (!VerQueryValueW(data.data(), query.c_str(), &value, &length) || !value) return L"<none>";
    // The length counts the closing NUL.
    std::wstring text(static_cast<const wchar_t*>(value), length);
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
  }
};

TEST(VersionInfo, QuandorExeDescribesItselfInJapaneseWithTheProjectsVersion) {
  const std::wstring program = ProgramPath();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version information in " << winui::Utf8(program);
  // The block must have the size just asked for, because the next call writes up to that many
  // bytes into it.
  VersionBlock block{std::vector<char>(size)};
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data.data()));

  // One translation: Japanese, UTF-16.
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data.data(), L"\\VarFileInfo\\Translation", &value, &length));
  // For this query the length is in bytes, and a translation is two WORDs, so 4 means exactly one
  // pair.
  ASSERT_EQ(length, 4u);
  const auto* translation = static_cast<const WORD*>(value);
  EXPECT_EQ(translation[0], 0x0411);
  // 1200 is 0x04B0; after 0x0411 it gives the key 041104B0 that the string queries below use.
  EXPECT_EQ(translation[1], 1200);

  const std::wstring version = QUANDOR_TEST_PROJECT_VERSION;
  const struct {
    const wchar_t* name;
    std::wstring text;
  } strings[] = {
      {L"CompanyName", L"Quandor"},
      {L"FileDescription", L"ファイルノルバスユーティリティ"},
      {L"FileVersion", version},
      {L"InternalName", L"Quandor"},
      {L"LegalCopyright", L"Copyright (c) 2026 The Quandor developers"},
      {L"OriginalFilename", L"Quandor.Exe"},
      {L"ProductName", L"Quandor"},
      {L"ProductVersion", version},
  };
  for (const auto& s : strings) {
    EXPECT_EQ(block.String(L"041104B0", s.name), s.text) << winui::Utf8(s.name);
  }

  // The root query gives the fixed part, whose length is again in bytes.
  ASSERT_TRUE(VerQueryValueW(block.data.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const DWORD ms = MAKELONG(QUANDOR_TEST_VERSION_MINOR, QUANDOR_TEST_VERSION_MAJOR);
  const DWORD ls = MAKELONG(QUANDOR_TEST_VERSION_TWEAK, QUANDOR_TEST_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, ms);
  EXPECT_EQ(fixed->dwFileVersionLS, ls);
  EXPECT_EQ(fixed->dwProductVersionMS, ms);
  EXPECT_EQ(fixed->dwProductVersionLS, ls);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
}

// Every resource of the program is tagged with the language of its strings.
struct FoundResources {
  // Counts a resource once per language it is stored in.
  int resources = 0;
  std::vector<std::string> others;
};

// A resource type or name is either a small integer carried in the pointer itself or a real
// string; reading the integer kind as text would follow an invalid address.
std::string ResourceId(LPCWSTR id) {
  return IS_INTRESOURCE(id) ? std::to_string(reinterpret_cast<ULONG_PTR>(id)) : winui::Utf8(id);
}

// The innermost of three nested callbacks. The address of the test's FoundResources travels
// unchanged through OneType and OneName in param and is turned back here.
BOOL CALLBACK OneLanguage(HMODULE, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) {
  auto& found = *reinterpret_cast<FoundResources*>(param);
  ++found.resources;
  if (language != MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)) {
    found.others.push_back("type " + ResourceId(type) + " name " + ResourceId(name) +
                           " language " + std::to_string(language));
  }
  // TRUE keeps the enumeration going, so a failure lists each wrongly tagged resource and not just
  // the first.
  return TRUE;
}

BOOL CALLBACK OneName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  EnumResourceLanguagesW(module, type, name, OneLanguage, param);
  return TRUE;
}

BOOL CALLBACK OneType(HMODULE module, LPWSTR type, LONG_PTR param) {
  EnumResourceNamesW(module, type, OneName, param);
  return TRUE;
}

TEST(VersionInfo, EveryResourceOfQuandorExeIsJapanese) {
  // Mapped as data, the program's resources can be enumerated without running its code.
  const HMODULE program = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  FoundResources found;
  EnumResourceTypesW(program, OneType, reinterpret_cast<LONG_PTR>(&found));
  // The module can go before the checks, because ResourceId has copied the names into strings of
  // its own.
  FreeLibrary(program);
  // The icon (its group and its images), the manifest, the version and the string table.
  EXPECT_GE(found.resources, 5);
  EXPECT_EQ(found.others, std::vector<std::string>{});
}

}  // namespace
}  // namespace quandor
