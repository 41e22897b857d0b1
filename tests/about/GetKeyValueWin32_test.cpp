// SPDX-License-Identifier: MIT
// GetKeyValue against the real registry: keys the tests write below HKEY_CURRENT_USER.
#ifdef _WIN32
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <sddl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "about/GetKeyValue.h"
#include "support/PlatformFacts.h"

namespace quandor {
namespace {

// The number of handles this process holds, from the system's handle table
// (NtQuerySystemInformation, SystemExtendedHandleInformation). -1 when it cannot be read.
long OpenHandleCount() {
  struct Entry {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG grantedAccess;
    USHORT creatorBackTraceIndex;
    USHORT objectTypeIndex;
    ULONG attributes;
    ULONG reserved;
  };
  struct Table {
    ULONG_PTR count;
    ULONG_PTR reserved;
    Entry entries[1];
  };
  using Query = LONG(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
  constexpr ULONG kSystemExtendedHandleInformation = 64;
  constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004L);
  const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
  if (!query) return -1;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ULONG length = 0;
    const LONG status = query(kSystemExtendedHandleInformation, buffer.data(),
                              static_cast<ULONG>(buffer.size()), &length);
    if (status == kInfoLengthMismatch) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (status != 0) return -1;
    break;
  }
  const auto* table = reinterpret_cast<const Table*>(buffer.data());
  long count = 0;
  for (ULONG_PTR i = 0; i < table->count; ++i) {
    if (table->entries[i].processId == ::GetCurrentProcessId()) ++count;
  }
  return count;
}

// A key of its own for each test, removed with everything in it afterwards.
class RegistryKey : public testing::Test {
 protected:
  void SetUp() override {
    name_ = "Software\\QuandorTest\\GetKeyValue-" + std::to_string(::GetCurrentProcessId()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &key_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    if (key_) ::RegCloseKey(key_);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, name_.c_str());
  }

  void Set(const char* value, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(::RegSetValueExA(key_, value, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
  }
  void SetText(const char* value, const std::string& text) {
    Set(value, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }

  // Looks the value up and checks that the lookup leaves no handle open.
  KeyValueStatus LookUp(const std::string& keyName, const std::string& value, std::string& text) {
    const long before = OpenHandleCount();
    const KeyValueStatus status = LookUpKeyValue(platform::kHKeyCurrentUser, keyName, value, text);
    EXPECT_NE(before, -1) << "the handle table cannot be read";
    EXPECT_EQ(OpenHandleCount(), before) << "the key was left open";
    return status;
  }

  std::string name_;
  HKEY key_ = nullptr;
};

TEST_F(RegistryKey, ReadsATextValue) {
  SetText("PATH", "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe");
  std::string KeyVal = "old";
  EXPECT_EQ(LookUp(name_, "PATH", KeyVal), KeyValueStatus::Read);
  EXPECT_EQ(KeyVal, "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe");
  EXPECT_TRUE(GetKeyValue(platform::kHKeyCurrentUser, name_, "PATH", KeyVal));
  // The name of the default value is empty; an empty text is still a value.
  SetText("", "");
  EXPECT_EQ(LookUp(name_, "", KeyVal), KeyValueStatus::Read);
  EXPECT_EQ(KeyVal, "");
}

TEST_F(RegistryKey, ReadsTextThroughTheAnsiCodePage) {
  // Written as UTF-16; the A call hands it over in the ANSI code page, the lookup gives UTF-8.
  const wchar_t* wide = nullptr;
  std::string utf8;
  if (test::AnsiCodePage() == 932) {
    wide = L"C:\\ツール\\ｼｽﾃﾑ情報.exe";
    utf8 = "C:\\ツール\\ｼｽﾃﾑ情報.exe";
  } else if (test::AnsiCodePage() == 1252) {
    wide = L"C:\\Café\\Übersicht.exe";
    utf8 = "C:\\Café\\Übersicht.exe";
  } else {
    GTEST_SKIP() << "no sample text for code page " << test::AnsiCodePage();
  }
  ASSERT_EQ(::RegSetValueExW(key_, L"PATH", 0, REG_SZ, reinterpret_cast<const BYTE*>(wide),
                             static_cast<DWORD>((std::wcslen(wide) + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  std::string KeyVal;
  EXPECT_EQ(LookUp(name_, "PATH", KeyVal), KeyValueStatus::Read);
  EXPECT_EQ(KeyVal, utf8);
}

TEST_F(RegistryKey, ReadsANumberAsTheDecimalOfItsReversedBytes) {
  const DWORD number = 0x00003412;  // stored as the bytes 12 34 00 00
  Set("Number", REG_DWORD, &number, sizeof number);
  std::string KeyVal;
  EXPECT_EQ(LookUp(name_, "Number", KeyVal), KeyValueStatus::Read);
  EXPECT_EQ(KeyVal, std::to_string(0x3412));
  const DWORD small = 0x00000105;  // the bytes 05 01: digits "1" and "5", no leading zero
  Set("Small", REG_DWORD, &small, sizeof small);
  KeyVal.clear();
  EXPECT_EQ(LookUp(name_, "Small", KeyVal), KeyValueStatus::Read);
  EXPECT_EQ(KeyVal, std::to_string(0x15));
}

TEST_F(RegistryKey, AnotherTypeLeavesTheTextAsItWas) {
  const unsigned char bytes[] = {'a', 'b', 0, 'c'};
  Set("Binary", REG_BINARY, bytes, sizeof bytes);
  Set("Expand", REG_EXPAND_SZ, "%WINDIR%", 9);
  for (const char* value : {"Binary", "Expand"}) {
    std::string KeyVal = "kept";
    EXPECT_EQ(LookUp(name_, value, KeyVal), KeyValueStatus::Read) << value;
    EXPECT_EQ(KeyVal, "kept") << value;
  }
}

TEST_F(RegistryKey, AValueThatFillsTheBufferHasNoText) {
  // Binary, as a text value is given with room for a NUL added; the cut comes before the type.
  const std::string full(1024, 'A');
  Set("Full", REG_BINARY, full.data(), 1024);
  std::string KeyVal = "old";
  EXPECT_EQ(LookUp(name_, "Full", KeyVal), KeyValueStatus::Unusable);
  EXPECT_EQ(KeyVal, "");
  EXPECT_FALSE(GetKeyValue(platform::kHKeyCurrentUser, name_, "Full", KeyVal));

  // One byte more than the buffer holds: the query itself fails.
  SetText("Longer", std::string(1024, 'B'));
  KeyVal = "old";
  EXPECT_EQ(LookUp(name_, "Longer", KeyVal), KeyValueStatus::NotRead);
  EXPECT_EQ(KeyVal, "");

  // 1,023 characters and their NUL fit exactly.
  SetText("Fits", std::string(1023, 'C'));
  EXPECT_EQ(LookUp(name_, "Fits", KeyVal), KeyValueStatus::Read);
  EXPECT_EQ(KeyVal, std::string(1023, 'C'));
}

TEST_F(RegistryKey, AMissingKeyOrValueGivesFalseAndNoText) {
  SetText("PATH", "C:\\x.exe");
  std::string KeyVal = "old";
  EXPECT_EQ(LookUp(name_ + "\\Missing", "PATH", KeyVal), KeyValueStatus::NotRead);
  EXPECT_EQ(KeyVal, "");
  KeyVal = "old";
  EXPECT_EQ(LookUp(name_, "Missing", KeyVal), KeyValueStatus::NotRead);
  EXPECT_EQ(KeyVal, "");
  KeyVal = "old";
  EXPECT_FALSE(GetKeyValue(platform::kHKeyCurrentUser, name_, "Missing", KeyVal));
  EXPECT_EQ(KeyVal, "");
}

TEST_F(RegistryKey, AKeyThatGrantsOnlyReadingIsRead) {
  SetText("PATH", "C:\\Tools\\info.exe");
  // Everyone may read the key and delete it, nobody may change it.
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorA(
      "D:P(A;;KR;;;WD)(A;;SD;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
  ASSERT_EQ(::RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
  ::LocalFree(descriptor);
  ::RegCloseKey(key_);
  key_ = nullptr;

  HKEY writable = nullptr;
  const LONG writeOpen =
      ::RegOpenKeyExA(HKEY_CURRENT_USER, name_.c_str(), 0, KEY_ALL_ACCESS, &writable);
  if (writeOpen == ERROR_SUCCESS) ::RegCloseKey(writable);
  if (writeOpen != ERROR_ACCESS_DENIED)
    GTEST_SKIP() << "this system does not enforce the key's rights";

  std::string KeyVal;
  EXPECT_EQ(LookUp(name_, "PATH", KeyVal), KeyValueStatus::Read);
  EXPECT_EQ(KeyVal, "C:\\Tools\\info.exe");
}

}  // namespace
}  // namespace quandor
#endif
