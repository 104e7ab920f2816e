// Several Qt Test classes linked into one executable, so that a folder of widget tests costs one
// link instead of one per class. CTest still runs each class in a process of its own: the first
// argument names the class, and the rest reach QTest as they would in an executable of its own
// (`eulerpath_windows_test HistoryTest undoRedo`).
//
// A test file ends with GROUPED_TEST_MAIN(Class) where it would have QTEST_MAIN(Class), or, when it
// sets up the process before Qt starts, registers its own main with GROUPED_TEST_CUSTOM_MAIN.
#pragma once

#include <QApplication>
#include <QTest>

namespace test_group {

// A class's whole run, as main() would do it: makes the application, runs the class, returns the
// process's status.
using Main = int (*)(int argc, char** argv);

// Adds `main` under `name`; returns true, so that a static initialiser can call it.
bool Register(const char* name, Main main);

}  // namespace test_group

// What QTEST_MAIN does for a widget test, under the class's name.
#define GROUPED_TEST_MAIN(TestObject)                               \
  static const bool TestObject##_registered =                       \
      test_group::Register(#TestObject, [](int argc, char** argv) { \
        QApplication app(argc, argv);                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                    \
        TestObject test;                                            \
        return QTest::qExec(&test, argc, argv);                     \
      })

#define GROUPED_TEST_CUSTOM_MAIN(TestObject, function) \
  static const bool TestObject##_registered = test_group::Register(#TestObject, function)
