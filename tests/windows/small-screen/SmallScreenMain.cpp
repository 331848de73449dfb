// main() of the small-screen tests: a 1600x1000 screen at a scale factor of
// 2, so 800x500 device-independent pixels, smaller than the main window's
// designed 812x612.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DESCSTAT_SMALL_SCREEN);
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
