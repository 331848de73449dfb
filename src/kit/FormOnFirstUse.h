// A form that is made the first time it is needed rather than at start-up:
// a window the user may never open costs the start nothing. Until then it
// does not exist, so neither a screen reader nor a window list meets it;
// from then on it is an ordinary form of its application.
#pragma once

#include <functional>
#include <utility>

template <class F>
class FormOnFirstUse {
 public:
  // How to make the form: the application's CreateForm, as at start-up.
  void SetMaker(std::function<F*()> maker) { maker_ = std::move(maker); }

  // The form, made now if it was not yet.
  F* Get() const {
    if (form_ == nullptr) form_ = maker_();
    return form_;
  }
  F* operator->() const { return Get(); }
  operator F*() const { return Get(); }

  bool Made() const { return form_ != nullptr; }

 private:
  std::function<F*()> maker_;
  // Made on first use, also through a const reference: the one place the
  // form's pointer is kept.
  mutable F* form_ = nullptr;
};
