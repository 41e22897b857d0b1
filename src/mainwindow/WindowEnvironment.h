#pragma once
// Everything the main window takes from the world outside it. main.cpp wires the real
// ones; tests wire temporary folders, a fixed clock and a scripted message box.
#include <functional>
#include <string>
#include <vector>

#include "common/MessageBox.h"
#include "common/StampDate.h"

namespace quandor {

// A drive: on Windows a letter with ":", on Linux a mounted volume named by its mount point.
struct Volume {
  std::string root;   // "C:\" or "/media/usb"
  std::string label;  // may be empty
};

class VolumeSource {
 public:
  virtual ~VolumeSource() = default;
  virtual std::vector<Volume> Volumes() = 0;
  // 0 when the volume's root can be read, else the platform's error number.
  virtual int ReadError(const std::string& root) = 0;
};

// Starts another program directly (no shell), in a normal window, without waiting for it.
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

struct WindowEnvironment {
  std::string settingsDir;           // the folder that plays the Windows directory's part
  std::string programDir;            // the folder that holds the program file
  std::string currentDir;            // the process's current folder at start
  int keyboardTypeCode = 0;          // the keyboard's number-of-function-keys code
  std::function<StampDate()> clock;  // the present local date-time
  VolumeSource* volumes = nullptr;
  MessageBoxService* messageBox = nullptr;
  Launcher* launcher = nullptr;
};

}  // namespace quandor
