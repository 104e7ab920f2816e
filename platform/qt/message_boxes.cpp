#include "platform/qt/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "platform/qt/dispatcher.h"

namespace platform::qt {

namespace {

void Show(const QString& title, QMessageBox::Icon icon, const std::string& text) {
  QMessageBox box(icon, title, QString::fromStdString(text), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // A box without a parent is placed by Qt; put it in the middle of the screen explicitly.
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    box.move(screen->availableGeometry().center() - box.rect().center());
  }
  ExecModal(box);
}

}  // namespace

void MessageBoxes::ShowMessage(const std::string& text) { Show(title_, QMessageBox::NoIcon, text); }

void MessageBoxes::ShowError(const std::string& text) { Show(title_, QMessageBox::Critical, text); }

}  // namespace platform::qt
