// The about box as a user finds it: the one open now, what is wrong with it, closing it.
#pragma once

#include <QString>
#include <QStringList>

class QMessageBox;

namespace testing_support {

// The about box on screen now, or null.
QMessageBox* OpenAboutBox();
// What is wrong with the about box on screen: "" when it is shown, application modal, titled
// «О программе» and its text holds each of `parts`; else what is not so.
QString AboutBoxFault(const QStringList& parts);
// Closes `box` as the user would: `key` pressed in it, or a click on OK for 0.
void CloseBox(QMessageBox& box, int key);

}  // namespace testing_support
