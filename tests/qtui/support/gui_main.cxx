// SPDX-License-Identifier: MIT
// main() of every window test program: the QApplication must exist before any widget.
#include <gtest/gtest.h>

#include <QApplication>

// Qt keeps caches for the whole process that the leak checker would report at exit.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  // Window tests run on Qt's offscreen platform (no X server needed), however they are
  // started: by CTest, by hand, or when CTest lists their cases after a build.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quandor");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
