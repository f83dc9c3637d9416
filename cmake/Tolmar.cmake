# Unity build: each library and test executable compiles its sources in batches, so the Qt and
# GoogleTest headers are parsed once per batch instead of once per file. Names at file scope
# (static functions, anonymous namespaces, file-level using-declarations) must therefore not
# clash between the files of one folder; see DEVELOPERS.md.
option(TOLMAR_UNITY "Compile the sources of each folder in batches" ON)
set(TOLMAR_UNITY_BATCH 16 CACHE STRING "Source files per unity batch")

# Files of `folder` whose file-scope names clash with another file of it: compiled on their own.
function(tolmar_unity_skip folder)
  list(TRANSFORM ARGN PREPEND ${folder}/)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(tolmar_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${TOLMAR_UNITY} UNITY_BUILD_BATCH_SIZE ${TOLMAR_UNITY_BATCH})
endfunction()

# Precompiled headers: parsing the Qt Widgets headers is about half of compiling a batch. The
# first target of a kind (`libraries`, `tests`) compiles the headers its kind uses most; the other
# targets of the kind reuse that one file, which they can since they share flags and definitions.
# Only <...> headers: the generated header then reads the same in every clone and ccache hits.
option(TOLMAR_PCH "Precompile the most used Qt and standard headers" ON)
set(TOLMAR_PCH_libraries
  <algorithm> <cmath> <functional> <numbers> <optional> <vector>
  <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
  <QHeaderView> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter> <QPlainTextEdit> <QPushButton>
  <QSpinBox> <QSqlQuery> <QString> <QStringList> <QTabWidget> <QTableWidget> <QTextDocument>
  <QToolButton>)
set(TOLMAR_PCH_tests ${TOLMAR_PCH_libraries} <QDir> <QTemporaryDir> <QTest> <gtest/gtest.h>)
function(tolmar_pch target kind)
  if(NOT TOLMAR_PCH)
    return()
  endif()
  get_property(_owner GLOBAL PROPERTY tolmar_pch_${kind})
  if(_owner)
    target_precompile_headers(${target} REUSE_FROM ${_owner})
  else()
    target_precompile_headers(${target} PRIVATE ${TOLMAR_PCH_${kind}})
    set_property(GLOBAL PROPERTY tolmar_pch_${kind} ${target})
  endif()
endfunction()

# Debian's hardening (dpkg-buildflags: fortify, stack protector, relro, bind-now) for the program
# and its libraries, as the package ships them (scripts/package.sh, whose package CI checks). The build type keeps its optimisation and debug information.
# The test code never gets them: it is not what is shipped.
option(TOLMAR_HARDENING "Build the program with Debian's hardening flags" OFF)
if(TOLMAR_HARDENING)
  find_program(TOLMAR_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${TOLMAR_DPKG_BUILDFLAGS} --get ${_kind}
                    OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    list(FILTER _flags EXCLUDE REGEX "^-(O|g)|prefix-map=")
    set(TOLMAR_HARDENING_${_kind} ${_flags})
  endforeach()
endif()
function(tolmar_harden target)
  if(TOLMAR_HARDENING)
    target_compile_options(${target} PRIVATE ${TOLMAR_HARDENING_CPPFLAGS} ${TOLMAR_HARDENING_CXXFLAGS})
    target_link_options(${target} PRIVATE ${TOLMAR_HARDENING_LDFLAGS})
  endif()
endfunction()

# AddressSanitizer and UndefinedBehaviorSanitizer for everything built (libraries, program, tools,
# tests; scripts/test-sanitized.sh builds and runs the suite so). Set for the whole tree, so the
# precompiled headers and the targets reusing them keep one set of flags, and ccache keys on them.
# A report stops the program: UBSan does not recover. GCC's (12) vptr check miscompiles a call
# through a pointer to member function into a false report (`(form->*c.exit)()` in the grid
# tests: "member access within null pointer"), so it is left out. Line tables (-g1, no types or
# variables) let a report name the file and line of every frame, not only a function and an
# offset in the binary.
option(TOLMAR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TOLMAR_SANITIZE)
  set(_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND _sanitize -fno-sanitize=vptr)
  endif()
  add_compile_options(${_sanitize} -fno-omit-frame-pointer -g1)
  add_link_options(${_sanitize})
  # Fortify's checked string functions go round ASan's own checks of them.
  list(FILTER TOLMAR_HARDENING_CPPFLAGS EXCLUDE REGEX "_FORTIFY_SOURCE")
endif()

# Code built as the program is: warnings, the hardening the package has, and the libraries'
# precompiled headers, which it can take since its flags are theirs (the libraries, the program's
# main and the benchmarks, which time the code as it ships).
function(tolmar_program_code target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  tolmar_harden(${target})
  tolmar_pch(${target} libraries)
  # The program's main and the benchmarks declare no QObject classes: AUTOMOC only scanned them
  # and compiled an empty file for each.
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "EXECUTABLE")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()

# moc through a cache of its results kept in ccache's folder (cmake/moc-cached.sh.in): ccache does
# not see moc, which took most of a build's time when ccache had every object.
if(CCACHE_PROGRAM)
  get_target_property(TOLMAR_MOC_REAL Qt6::moc LOCATION)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-cached.sh.in ${CMAKE_BINARY_DIR}/moc-cached.sh @ONLY)
  set(TOLMAR_MOC ${CMAKE_BINARY_DIR}/moc-cached.sh)
endif()

# One static library per source folder: every .cpp/.h of the folder (and its subfolders).
function(tolmar_library name folder)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${folder}/*.cpp ${folder}/*.h)
  if(NOT _src)
    # A folder whose subsystem is not written yet: nothing to compile.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(TOLMAR_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC_EXECUTABLE ${TOLMAR_MOC})
  endif()
  tolmar_program_code(${name})
  tolmar_unity(${name})
endfunction()

# The test code itself is not what is tested: it compiles with light optimisation only, while the
# libraries under test keep the build's optimisation. Unoptimised it compiled in two thirds of the
# time, but the walks then spent a fifth to a third of their run in the containers' uninlined calls,
# more than the build saved. It declares no QObject classes.
function(tolmar_test_code target)
  # The test macros name their file by its path in the clone: relative to the source tree, the
  # files compile alike in every clone and a fresh clone takes them from ccache.
  target_compile_options(${target} PRIVATE -O1 "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# One test executable per tests/ subfolder; its gtest suites are CTest tests, small neighbours
# together (up to TOLMAR_TEST_GROUP_SIZE cases; a larger suite cut into parts; 0: one CTest test
# per case). Run one case with `build/test/bin/test_<folder> --gtest_filter=Suite.Case`.
set(TOLMAR_TEST_GROUP_SIZE 20 CACHE STRING "Cases of gtest suites run in one CTest test (0: one test per case)")
function(tolmar_tests folder)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(NOT _src)
    return()
  endif()
  set(_name test_${folder})
  add_executable(${_name} ${_src})
  set_target_properties(${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOLMAR_BIN_DIR})
  target_compile_options(${_name} PRIVATE -Wall -Wextra)
  target_link_libraries(${_name} PRIVATE testsupport ${ARGN})
  tolmar_test_code(${_name})
  tolmar_unity(${_name})
  tolmar_pch(${_name} tests)
  if(TOLMAR_UNITY)
    # A fixture in an anonymous namespace is fine in a test file; seen through a batch, gcc
    # takes the file for a header and warns.
    target_compile_options(${_name} PRIVATE -Wno-subobject-linkage)
  endif()
  # CTest tests per gtest suite, listed when CTest starts (cmake/TestGroups.cmake).
  set(_include ${CMAKE_CURRENT_BINARY_DIR}/${_name}_include.cmake)
  file(WRITE ${_include}
    "set(TOLMAR_GROUP_EXE [==[${TOLMAR_BIN_DIR}/${_name}]==])\n"
    "set(TOLMAR_GROUP_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${_name}_groups${TOLMAR_TEST_GROUP_SIZE}.cmake]==])\n"
    "set(TOLMAR_GROUP_DIR [==[${TOLMAR_BIN_DIR}]==])\n"
    "set(TOLMAR_GROUP_SIZE ${TOLMAR_TEST_GROUP_SIZE})\n"
    "set(TOLMAR_GROUP_COST [==[${TOLMAR_TEST_COST}]==])\n"
    "set(TOLMAR_GROUP_CMAKE [==[${CMAKE_COMMAND}]==])\n"
    "include([==[${PROJECT_SOURCE_DIR}/cmake/TestGroups.cmake]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})
endfunction()
