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
  windows_ = {form1_.get(), form3_.get(), form4_.get()};
}

FreshWindows::~FreshWindows() = default;
