// What the kit tells assistive technology beyond Qt's own interfaces: an
// edit box that shows a result is a read-only value, and a chart is a
// chart described by its data (TChart's Description()).
#pragma once

// Installs the kit's accessibility factory once per process; the controls
// that need it call this when they are created.
void InstallKitAccessibility();
