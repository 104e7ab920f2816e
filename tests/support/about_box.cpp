// The about box as a user finds it: the one open now, what is wrong with it, closing it.
#include "tests/support/about_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace testing_support {

QMessageBox* OpenAboutBox() {
  return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QString AboutBoxFault(const QStringList& parts) {
  const QMessageBox* box = OpenAboutBox();
  if (!box || !box->isVisible()) return QStringLiteral("no box is shown");
  if (box->windowModality() != Qt::ApplicationModal) return QStringLiteral("the box is not modal");
  if (box->windowTitle() != QStringLiteral("О программе"))
    return QStringLiteral("the box is titled ") + box->windowTitle();
  const QString text = box->text() + "\n" + box->informativeText();
  for (const QString& part : parts) {
    if (!text.contains(part)) return QStringLiteral("the text lacks «%1»: %2").arg(part, text);
  }
  return {};
}

void CloseBox(QMessageBox& box, int key) {
  if (key == 0) {
    box.button(QMessageBox::Ok)->click();
  } else {
    QTest::keyClick(&box, Qt::Key(key));
  }
}

}  // namespace testing_support
