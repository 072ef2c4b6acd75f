# Fails when logic code (outside the ui/ and tests/ folders) includes a widget, gui or
# printer header. The include path of a logic library already lacks these modules; this
# also catches the spelled-out forms such as <QtWidgets/QWidget>.
set(bad "")
foreach(dir platform text pupils exercises games shell authoring)
  file(GLOB_RECURSE sources ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(f ${sources})
    if(f MATCHES "/ui/" OR f MATCHES "/tests/" OR f MATCHES "/main.cpp$")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Qt(Widgets|Gui|PrintSupport)/")
    if(lines)
      list(APPEND bad "${f}")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "logic code includes widget headers: ${bad}")
endif()
