// The help window and the about box, shared by both programs.
#include "platform/qt/help_window.h"

#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/desktop_habits.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/window_placement.h"
#include "platform/qt/window_setup.h"
#include "platform/qt/zoom.h"

namespace platform::qt {

namespace {

// The text of a resource written in UTF-8; empty where there is none (a build that left it out,
// which the programs' tests catch).
QString ResourceText(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

HelpWindow::HelpWindow(Dispatcher& dispatcher, const QString& title, const QString& resource,
                       int width, int height) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(title);
  Text = new QTextBrowser(this);
  Text->setObjectName(QStringLiteral("Text"));
  Text->setFont(HelpFont());
  Text->setHtml(ResourceText(resource));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
  dispatcher.Bind(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                  [this] { close(); });
  // Room for the title bar and the borders on a small screen.
  const QRect area = WorkingScreen()->availableGeometry();
  resize(std::min(width, area.width() - 16), std::min(height, area.height() - 48));
  AddZoomActions(dispatcher, *this);
}

void HelpWindow::ShowInFront() {
  ShowAndRaise(*this);
  activateWindow();
}

void HelpWindow::ShowBeside(const QWidget& anchor) {
  if (!isVisible()) PlaceBeside(*this, anchor, {&anchor});
  ShowInFront();
}

QFont HelpFont() {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  font.setPixelSize(13);
  return font;
}

void ShowAbout(QWidget* parent, const AboutText& about) {
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("О программе"),
                              QStringLiteral("<b>%1</b><br>Версия %2")
                                  .arg(about.name.toHtmlEscaped(), about.version.toHtmlEscaped()),
                              QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->setObjectName(QStringLiteral("AboutBox"));
  box->setFont(Zoom::Program().Scaled(HelpFont()));
  box->setEscapeButton(QMessageBox::Ok);
  box->setInformativeText(about.purpose);
  box->show();
}

}  // namespace platform::qt
