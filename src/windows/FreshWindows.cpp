#include "windows/FreshWindows.h"

#include "kit/layout/Layout.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

// Before the layout, which shows a window that it marks visible.
template <class F>
std::unique_ptr<F> Created(std::unique_ptr<F> form) {
  form->setAttribute(Qt::WA_DontShowOnScreen);
  LoadFormLayout(*form);
  return form;
}

}  // namespace

FreshWindows::FreshWindows()
    : form1_(Created(std::make_unique<TForm1>(sample_, windows_))),
      form3_(Created(std::make_unique<TForm3>())),
      form4_(Created(std::make_unique<TForm4>())) {
  windows_.Form1 = form1_.get();
  // Made already, for the commands to fill: each is handed out as it stands.
  windows_.Form3.SetMaker([form = form3_.get()] { return form; });
  windows_.Form4.SetMaker([form = form4_.get()] { return form; });
}

FreshWindows::~FreshWindows() = default;
