# What makes a build quick without changing what it makes: ccache where installed, and the Qt
# headers compiled once per target.
#
# ccache: a clone of the project in another folder hits the cache that any other clone filled. Paths
# under the checkout are made relative to the build's working folder (base directory), the working
# folder itself stays out of the hash, and the precompiled headers are cached too (the sloppiness
# they need). Without ccache the build is the same, only slower.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()

# precompile_qt_headers(<target> [<header>...])
# The Qt headers most widget files of the project include, precompiled for <target>, with any
# further headers it names (<QTest> for the widget tests). Only for targets that include Qt.
set(QT_PRECOMPILED_HEADERS
  <QAbstractItemView> <QAccessible> <QAction> <QApplication> <QComboBox> <QEvent> <QImage>
  <QLabel> <QLineEdit> <QMenu> <QMessageBox> <QPainter> <QPlainTextEdit> <QPointer>
  <QPushButton> <QScreen> <QString> <QTimer> <QWidget> <QWindow>)
function(precompile_qt_headers target)
  target_precompile_headers(${target} PRIVATE ${QT_PRECOMPILED_HEADERS} ${ARGN})
endfunction()
