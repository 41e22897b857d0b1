#pragma once
// SPDX-License-Identifier: MIT
// A registry, file system and search path for StartSysInfo, scripted by the test.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "about/StartSysInfo.h"

namespace quandor::test {

class ScriptedSysInfoSystem : public SysInfoSystem {
 public:
  struct Value {
    KeyValueStatus status = KeyValueStatus::Read;
    std::string text;
  };
  // Keyed by (root, key name, value name); a lookup not listed gives NotRead.
  std::map<std::tuple<std::int32_t, std::string, std::string>, Value> values;
  std::set<std::string> files;
  std::string tool;

  std::vector<std::string> lookedUp;  // "key|value" for each lookup, in order
  std::vector<std::string> filesAsked;

  KeyValueStatus LookUpKeyValue(std::int32_t KeyRoot, const std::string& KeyName,
                                const std::string& SubKeyRef, std::string& KeyVal) override {
    lookedUp.push_back(KeyName + "|" + SubKeyRef);
    const auto it = values.find({KeyRoot, KeyName, SubKeyRef});
    if (it == values.end()) {
      KeyVal.clear();
      return KeyValueStatus::NotRead;
    }
    KeyVal = it->second.status == KeyValueStatus::Read ? it->second.text : std::string();
    return it->second.status;
  }
  bool PlainFileExists(const std::string& path) override {
    filesAsked.push_back(path);
    return files.count(path) != 0;
  }
  std::string FindSystemInfoTool() override { return tool; }

  void SetValue(const std::string& key, const std::string& value, Value v) {
    values[{platform::kHKeyLocalMachine, key, value}] = std::move(v);
  }
};

}  // namespace quandor::test
