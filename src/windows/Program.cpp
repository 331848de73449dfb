#include "windows/Program.h"

#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

Program::Program(int& argc, char** argv, const MainWindowCreated& mainWindowCreated) : app_(argc, argv) {
  app_.CreateForm(windows_.Form1, sample_, windows_);
  if (mainWindowCreated) mainWindowCreated(*windows_.Form1);
  app_.CreateForm(windows_.Form3);
  app_.CreateForm(windows_.Form4);
}
