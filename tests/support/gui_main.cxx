// main() of every window test program: the QApplication must exist before any widget.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quandor");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
