/*
 * Builds the program's windows from plain widgets: the frame, the place on the screen, controls at
 * fixed pixels, and the look of the whole application. AddLabel and AddButton create a control
 * owned by its parent and pass it to Place, which names it, sizes it and gives it its font.
 * PrepareApplication takes the default font from the same source, once the fonts are registered.
 * Nothing is remembered between calls.
 */
#include "window_setup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <algorithm>

#include "qt/application.h"

namespace eulerpath {

void SetToolWindowHints(QWidget& window) {
  // Qt hides a visible window when its flags change, so set them before show().
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
}

void SetToolWindowBorder(QWidget& window, int width, int height) {
  SetToolWindowHints(window);
  window.setFixedSize(width, height);
}

void CentreOnDesktop(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame = window.frameGeometry();
  // The whole screen counts, panels included. On a 1920 by 1080 screen at (0, 0) the centre is
  // (959, 539), so a 400 by 300 frame goes to (759, 389).
  window.move(screen->geometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
  const QScreen* screen = anchor.screen();
  if (!screen) return;
  constexpr int kGap = 8;  // also covers the window borders the window system adds
  const QRect area = screen->availableGeometry();
  const QRect by = anchor.frameGeometry();
  const QSize size = window.frameGeometry().size();
  // QRect::right() is the last pixel inside, hence the + 1 below. With area.right() 1919 and
  // by.right() 1000 the room is 911, and a window that wide covers 1009 to 1919.
  const int roomRight = area.right() - by.right() - kGap;
  const int roomLeft = by.left() - area.left() - kGap;
  int left;
  if (roomRight >= size.width()) {
    left = by.right() + 1 + kGap;
  } else if (roomLeft >= size.width()) {
    left = by.left() - kGap - size.width();
  } else {
    // Neither side fits: the window lies against the screen edge on the roomier side and may cover
    // part of the anchor.
    left = roomRight >= roomLeft ? area.right() + 1 - size.width() : area.left();
  }
  // std::clamp needs its upper bound no lower than its lower one; the inner max ensures that, and
  // a window taller than the area starts at its top.
  const int top =
      std::clamp(by.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  window.move(left, top);
}

void Place(QWidget& control, const char* name, int left, int top, int width, int height,
           int fontHeight) {
  control.setObjectName(QString::fromLatin1(name));
  control.setGeometry(left, top, width, height);
  control.setFont(platform::qt::ProgramFont(fontHeight));
}

QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, int left, int top,
                 int width, int height, int fontHeight) {
  auto* label = new QLabel(text, &parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(*label, name, left, top, width, height, fontHeight);
  return label;
}

QPushButton* AddButton(QWidget& parent, const char* name, const QString& text, int left, int top,
                       int width, int height, int fontHeight) {
  auto* button = new QPushButton(text, &parent);
  Place(*button, name, left, top, width, height, fontHeight);
  return button;
}

void PrepareApplication(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  // Qt's own texts (the edit field's context menu) in the user's language, where installed.
  auto* translator = new QTranslator(&app);
  // If no translation loads, the translator stays uninstalled and Qt's texts remain in English.
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  platform::qt::RegisterProgramFonts();
  QApplication::setFont(platform::qt::ProgramFont(11));
}

}  // namespace eulerpath
