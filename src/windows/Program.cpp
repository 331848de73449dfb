#include "windows/Program.h"

#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

Program::Program(int& argc, char** argv) : app_(argc, argv) {
  app_.CreateForm(windows_.Form1, sample_, windows_);
  app_.CreateForm(windows_.Form3);
  app_.CreateForm(windows_.Form4);
  app_.CreateForm(windows_.Form5, windows_.Form1->Folder());
}
