# What makes a build quick without changing what its tests check: ccache where installed, the Qt
# headers compiled once for the libraries and once for the widget tests, the test code compiled
# lightly and in batches, line tables for debug information, and lld.
#
# ccache: a clone of the project in another folder hits the cache that any other clone filled. Paths
# under the checkout are made relative to the build's working folder (base directory), the working
# folder itself stays out of the hash, and the precompiled headers are cached too (the sloppiness
# they need). A file's hash is kept by its inode and times (the inode cache): otherwise each hit of a
# file that uses a precompiled header hashes its 200 MB again, 1.1 s where 0.06 s will do. Without
# ccache the build is the same, only slower.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()

# precompile_qt_headers(<target>) and precompile_qt_test_headers(<target>)
# The Qt headers most widget files of the project include, compiled once for all its libraries and
# programs, and once more with <QTest> for the widget tests and their support. The first target of
# each kind compiles them; the others reuse that, which the compiler allows as their flags agree
# (CMake adds -Winvalid-pch, so a header that could not be used would be reported; it is an error in
# CI). Only for targets that include Qt.
set(QT_PRECOMPILED_HEADERS
  <QAbstractItemView> <QAccessible> <QAction> <QApplication> <QComboBox> <QEvent> <QImage>
  <QLabel> <QLineEdit> <QMenu> <QMessageBox> <QPainter> <QPlainTextEdit> <QPointer>
  <QPushButton> <QScreen> <QString> <QTimer> <QWidget> <QWindow>)
function(precompile_shared_headers target kind)
  get_property(owner GLOBAL PROPERTY PRECOMPILED_HEADERS_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${QT_PRECOMPILED_HEADERS} ${ARGN})
    set_property(GLOBAL PROPERTY PRECOMPILED_HEADERS_OWNER_${kind} ${target})
  endif()
endfunction()
function(precompile_qt_headers target)
  precompile_shared_headers(${target} QT)
endfunction()
function(precompile_qt_test_headers target)
  precompile_shared_headers(${target} QT_TEST <QTest>)
endfunction()

# Qt's test library defines, for every target that links it, the absolute folders of its sources
# and its build (QT_TESTCASE_SOURCEDIR, QT_TESTCASE_BUILDDIR: where QFINDTESTDATA looks, which no
# test here uses). They made every widget test's command line differ from clone to clone, so that
# none of those files, nor their precompiled headers, hit the cache another clone filled. Left out;
# run after Qt6::Test is found.
function(drop_qt_test_folders)
  get_target_property(definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER definitions EXCLUDE REGEX "^QT_TESTCASE_(SOURCE|BUILD)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${definitions}")
endfunction()

# Debug information as line tables only, where the build type asks for it: enough for the file and
# line of every frame of a backtrace (a crashed test's, a sanitizer's report), at a quarter less
# compile time and a third of the object size. A build for a debugger: -DCMAKE_BUILD_TYPE=Debug.
string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_RELWITHDEBINFO
       "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")

# lld, where installed, links the large test executables in a fifth of the time ld takes.
find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
  add_link_options(-fuse-ld=lld)
endif()

# compile_tests_lightly()
# The test code of the calling folder and those below it at the debugger's level of optimization
# (-Og), where the build type optimizes at all: a third less compile time than -O2. The tests spend
# their time waiting on windows rather than computing; the programs and libraries under test keep
# the build type's level, and so does the benchmarks' own code.
function(compile_tests_lightly)
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
    add_compile_options(-Og)
  endif()
endfunction()

# batch_sources(<target> <source>...)
# Test files compiled several to a file: the headers and templates they share are compiled once a
# batch, a third of the time of one file each. The batch files include theirs by the path from the
# project's root, so that they read the same in every clone and hit the cache another clone filled
# (CMake's own unity build writes absolute paths). A target's files then share their anonymous
# namespaces: a name there must not repeat among them.
set(SOURCES_PER_BATCH 6)
function(batch_sources target)
  set(index 0)
  set(batches "")
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    math(EXPR batch "${index} / ${SOURCES_PER_BATCH}")
    string(APPEND batch_${batch} "#include \"${path}\"\n")
    list(APPEND batches ${batch})
    math(EXPR index "${index} + 1")
  endforeach()
  list(REMOVE_DUPLICATES batches)
  foreach(batch IN LISTS batches)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_batch${batch}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${batch_${batch}}" @ONLY)
    target_sources(${target} PRIVATE ${file})
  endforeach()
  # Listed for editors, compiled through the batches.
  target_sources(${target} PRIVATE ${ARGN})
  set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()
