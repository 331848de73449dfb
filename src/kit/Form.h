// The form: a top-level window built from its layout data. A form class
// derives from TForm, names its layout resource, and binds its component
// fields and event handlers by designer name in Bind.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

class QObject;
class QScrollArea;
class TForm;

// What a form class declares to the layout loader: which field receives the
// component of a given designer name, and which method a handler name means.
class FormBinding {
 public:
  explicit FormBinding(TForm& form) : form_(form) {}

  // The component named `name` is stored in `field`; the loader checks that
  // its kind is T.
  template <class T>
  void Field(const QString& name, T*& field) {
    fields_[name] = [&field](QObject* object) {
      field = dynamic_cast<T*>(object);
      return field != nullptr;
    };
  }

  // The handler name `name` (as in "OnClick": "BitBtn1Click") calls method.
  template <class F>
  void Handler(const QString& name, void (F::*method)(QObject* Sender)) {
    auto* self = static_cast<F*>(&form_);
    handlers_[name] = [self, method](QObject* sender) { (self->*method)(sender); };
  }

  using FieldSetter = std::function<bool(QObject*)>;
  using HandlerFn = std::function<void(QObject*)>;
  const std::map<QString, FieldSetter>& Fields() const { return fields_; }
  const std::map<QString, HandlerFn>& Handlers() const { return handlers_; }

 private:
  TForm& form_;
  std::map<QString, FieldSetter> fields_;
  std::map<QString, HandlerFn> handlers_;
};

class TForm : public QWidget {
  Q_OBJECT
 public:
  TForm();
  ~TForm() override;

  // The Qt resource path of the form's layout, e.g. ":/layouts/Unit1.json".
  virtual QString LayoutResource() const = 0;
  // Declares the form's component fields and event handlers.
  virtual void Bind(FormBinding& binding) = 0;
  // Called once the layout has made and set up every component.
  virtual void Loaded() {}

  // Makes the form visible; a form that is already visible is neither
  // moved nor raised.
  void Show();
  void Hide();

  // Closing this form ends the message loop, whatever else is shown; any
  // other form only hides when closed.
  void SetEndsProgram(bool endsProgram) { endsProgram_ = endsProgram; }
  // The form that gets the keyboard back when this one, active, is hidden
  // by closing it; none by default.
  void SetReturnsFocusTo(TForm* form) { returnsFocusTo_ = form; }
  // Escape closes the form, as its close box does; a layout setting.
  void SetEscapeCloses(bool escapeCloses) { escapeCloses_ = escapeCloses; }

  // Runs an event handler of this form. No exception leaves it: one that
  // ends the handler goes to the error handler (the application's error
  // box), and the program goes on with what the completed steps left.
  using ErrorHandler = std::function<void(const std::exception&)>;
  void SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
  // A button's command shows the busy cursor while it runs; a menu item's
  // handler does not, as it may open a dialog the user then works in.
  enum class Cursor { Busy, AsItIs };
  void RunHandler(const FormBinding::HandlerFn& handler, QObject* sender, Cursor cursor = Cursor::AsItIs);

  // The loader's setting of the form's place: the outer frame's left and
  // top on the screen and its outer width and height. Where the platform
  // draws a frame, the client area is shrunk by the frame's margins as soon
  // as they are known, so that the frame keeps the designed size; on a
  // platform without frames (offscreen, a bare X server) the client area
  // takes the whole size.
  //
  // The designed size is the size at start and the smallest size, but for
  // a screen whose free area is smaller: there the window takes that area,
  // is moved wholly onto it, and shows its designed client area inside
  // scroll bars.
  void SetDesignedGeometry(const QRect& outer);

  // The widget that holds the form's controls, at their designed places:
  // the whole client area, or the scrolled area when that is larger.
  QWidget* Client() const { return client_; }

  // A control that grows with the window: when the client area is larger
  // than designed, the controls given here stretch over the extra width and
  // height (side by side ones share it), and every other control keeps its
  // place. `control` lies on Client() at its designed geometry.
  void AddGrowingControl(QWidget* control);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class FormClient;
  void FitFrame();
  void GrowControls();

  void Report(const std::exception& error) const;

  bool endsProgram_ = false;
  bool escapeCloses_ = false;
  TForm* returnsFocusTo_ = nullptr;
  ErrorHandler errorHandler_;
  QScrollArea* scroller_;
  QWidget* client_;
  QRect designed_;
  std::optional<QMargins> fittedMargins_;            // the frame margins the client size was fitted to, once fitted
  QSize fittedSize_;                                 // the client size fitted last
  std::vector<std::pair<QWidget*, QRect>> growing_;  // with its designed geometry
};
