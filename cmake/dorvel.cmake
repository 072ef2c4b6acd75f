# Build helpers shared by every subsystem.
#
# A logic library links Qt6::Core only. Its include path therefore holds no widget,
# gui or printer headers, so `#include <QWidget>` in logic code fails to compile;
# the layering test (tests/layering.cmake) also rejects the spelled-out module forms.

set(DORVEL_WARNINGS
  -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor
  -Woverloaded-virtual -Wsuggest-override)

function(dorvel_common_settings target)
  target_compile_options(${target} PRIVATE ${DORVEL_WARNINGS})
  if(DORVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS QT_NO_FOREACH QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

if(DORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Line tables are all a sanitizer report needs for its stack; full debug information
  # only makes the build slower.
  add_compile_options(-g1)
  # Qt's checks in its inline code (an index out of range, a slice past the end) abort
  # too: Debian's Qt is a release build, where they are otherwise compiled out.
  add_compile_definitions(QT_FORCE_ASSERTS)
endif()

# dorvel_logic_library(<name> SOURCES ... [DEPS ...])
function(dorvel_logic_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  dorvel_common_settings(${name})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY DORVEL_LOGIC_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# dorvel_ui_library(<name> SOURCES ... [DEPS ...])
function(dorvel_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  dorvel_common_settings(${name})
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport ${ARG_DEPS})
endfunction()

# dorvel_test(<name> SOURCES ... [DEPS ...] [WIDGETS])
# One GoogleTest binary per library; every case is listed by ctest. Widget tests run
# on the offscreen platform with one QApplication created by the test main.
function(dorvel_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  dorvel_common_settings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} dorvel_testsupport_ui GTest::gmock dorvel_test_main_widgets)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} dorvel_testsupport GTest::gmock dorvel_test_main_core)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# dorvel_subsystem(<name> [LOGIC_DEPS ...] [UI_DEPS ...] [TEST_DEPS ...] [UI_TEST_DEPS ...])
# Builds, from the folder and its sub-folders (one per exercise, for example):
#   dorvel_<name>        every .cpp outside ui/ and tests/ folders (Qt6::Core only),
#   dorvel_<name>_ui     every .cpp inside a ui/ folder (Qt6::Widgets),
#   <name>_tests         every .cpp of a tests/ folder, outside tests/ui/,
#   <name>_ui_tests      every .cpp of a tests/ui/ folder (offscreen QApplication).
# A sub-folder with a CMakeLists.txt of its own is a library of its own and is left out,
# and so is the folder's main.cpp, which is its program's (dorvel_program).
function(dorvel_subsystem name)
  cmake_parse_arguments(ARG "" "" "LOGIC_DEPS;UI_DEPS;TEST_DEPS;UI_TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE own_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(own_folders "")
  foreach(l ${own_lists})
    get_filename_component(d ${l} DIRECTORY)
    list(APPEND own_folders "${d}/")
  endforeach()
  set(logic_sources "")
  set(ui_sources "")
  set(test_sources "")
  set(ui_test_sources "")
  foreach(f ${all_sources})
    set(path "/${f}")
    set(excluded FALSE)
    if(f STREQUAL "main.cpp")
      set(excluded TRUE)
    endif()
    foreach(d ${own_folders})
      string(FIND "${f}" "${d}" at)
      if(at EQUAL 0)
        set(excluded TRUE)
      endif()
    endforeach()
    if(excluded)
      continue()
    elseif(path MATCHES "/tests/ui/")
      list(APPEND ui_test_sources ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    elseif(path MATCHES "/tests/")
      list(APPEND test_sources ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    elseif(path MATCHES "/ui/")
      list(APPEND ui_sources ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    else()
      list(APPEND logic_sources ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endif()
  endforeach()
  list(FILTER test_sources INCLUDE REGEX "\\.cpp$")
  list(FILTER ui_test_sources INCLUDE REGEX "\\.cpp$")
  set(logic_target dorvel_${name})
  set(logic_cpp ${logic_sources})
  list(FILTER logic_cpp INCLUDE REGEX "\\.cpp$")
  if(logic_cpp)
    dorvel_logic_library(${logic_target} SOURCES ${logic_sources} DEPS ${ARG_LOGIC_DEPS})
  else()
    add_library(${logic_target} INTERFACE)
    target_link_libraries(${logic_target} INTERFACE Qt6::Core ${ARG_LOGIC_DEPS})
    target_include_directories(${logic_target} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
  set(ui_cpp ${ui_sources})
  list(FILTER ui_cpp INCLUDE REGEX "\\.cpp$")
  if(ui_cpp)
    dorvel_ui_library(${logic_target}_ui SOURCES ${ui_sources} DEPS ${logic_target} ${ARG_UI_DEPS})
  else()
    add_library(${logic_target}_ui INTERFACE)
    target_link_libraries(${logic_target}_ui INTERFACE ${logic_target} Qt6::Widgets ${ARG_UI_DEPS})
  endif()
  if(DORVEL_TESTS)
    if(test_sources)
      dorvel_test(${name}_tests SOURCES ${test_sources} DEPS ${logic_target} ${ARG_TEST_DEPS})
    endif()
    if(ui_test_sources)
      dorvel_test(${name}_ui_tests WIDGETS SOURCES ${ui_test_sources}
        DEPS ${logic_target}_ui ${ARG_UI_TEST_DEPS})
    endif()
  endif()
endfunction()

# dorvel_program(<name> [SOURCES ...] DEPS ...)
# One of the suite's executables: the folder's main.cpp (and SOURCES) wiring the libraries
# of DEPS together, with the version of the project, in the program directory.
function(dorvel_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${ARG_SOURCES})
  dorvel_common_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE
    DORVEL_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    DORVEL_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    DORVEL_VERSION_PATCH=${PROJECT_VERSION_PATCH})
endfunction()
