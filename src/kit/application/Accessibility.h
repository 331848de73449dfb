// What the kit tells assistive technology beyond Qt's own interfaces: an
// edit box that shows a result is a read-only value, and a chart is a
// chart described by its data (ChartDescription).
#pragma once

// Installs the kit's accessibility factory once per process; the application
// object does it when it starts (and a test's main, where there is none).
void InstallKitAccessibility();
