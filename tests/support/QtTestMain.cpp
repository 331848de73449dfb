// main() of the test programs that need widgets: Qt's application object on
// the offscreen platform with a 1280x1024 screen (unless the caller chose
// another platform or screen), then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "kit/application/Accessibility.h"

int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DESCSTAT_TEST_SCREEN);
  }
  QApplication app(argc, argv);
  InstallKitAccessibility();  // as the application object does
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
