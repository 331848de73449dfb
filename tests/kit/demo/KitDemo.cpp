// A window of the kit's test form, for looking at the real thing on a
// desktop or under tools/screenshot. BitBtn1 fills and shows the panel the
// first time and fails with the error box after that.
#include "Application.h"
#include "TestForm.h"

#include <QTextStream>
#include <stdexcept>

int main(int argc, char** argv) {
  try {
    TApplication app(argc, argv);
    TTestForm* form = nullptr;
    app.CreateForm(form);
    int clicks = 0;
    form->onBitBtn1 = [&] {
      if (clicks++ > 0) throw std::runtime_error("Файл не найден");
      form->Panel1->show();
      for (int col = 1; col < form->StringGrid1->ColCount(); ++col) {
        const int from = 280 + 40 * (col - 1);
        form->StringGrid1->SetCell(col, 0, QStringLiteral("[%1..%2]").arg(from).arg(from + 40));
        form->StringGrid1->SetCell(col, 1, QString::number(col * 3));
      }
      form->StringGrid1->SetCell(0, 1, QStringLiteral("nj"));
      form->Edit1->setText(QStringLiteral("140"));
    };
    return app.Run();
  } catch (const std::exception& error) {
    QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
    return 1;
  }
}
