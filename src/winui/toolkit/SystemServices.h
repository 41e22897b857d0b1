#pragma once
// The Win32 side of the services a window is given: message boxes, starting another
// program, and the machine's drives.
#include <string>
#include <vector>

#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/Volumes.h"

namespace quandor::winui {

// MessageBoxW with the style values as they stand, over the active window of the thread,
// modal to the application; returns the answer as it stands.
class Win32MessageBox : public MessageBoxService {
 public:
  int Show(const std::string& text, int style, const std::string& title) override;
};

// CreateProcessW in a normal window that takes the focus; nothing waits for it.
class Win32Launcher : public Launcher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
};

// The drive letters in use, with the labels of the volumes that can be read.
class Win32Volumes : public VolumeSource {
 public:
  std::vector<Volume> Volumes() override;
  int ReadError(const std::string& root) override;
};

// The command line that hands each argument to a program unchanged (the C runtime's rules).
std::wstring CommandLineFor(const std::wstring& program,
                            const std::vector<std::wstring>& arguments);

}  // namespace quandor::winui
