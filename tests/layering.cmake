# The direction of includes, as a build fact. Every source of the program's folders may
# include only the folders its row of the table below allows:
#
#   logic:  platform <- text <- pupils <- core <- exercises/frame, exercises/hints
#                                               <- exercises/<one>, games/<one>  <- shell
#           platform <- text <- formats (read by pupils, the exercises, the games, the shell,
#                                        authoring)
#   ui:     platform/ui <- core/ui <- text/ui, pupils/ui, exercises/*/ui, games/*/ui <- shell/ui
#                                  <- authoring/ui
#
# and, besides:
#   - logic code (outside ui/ and tests/ folders) includes no ui/ header of ours and no
#     widget, gui or printer header of Qt;
#   - an exercise or a game includes only its own folder, the frame and the hints; only the
#     subsystem's list (exercises/ui/, games/ui/) names each of them;
#   - the frame and the hints include no exercise;
#   - tests may include what their folder may, and testsupport/.
# Fails with every include against the table.

set(logic_platform platform)
set(logic_text platform text)
set(logic_pupils platform text formats pupils)
set(logic_core platform text pupils core)
set(logic_formats platform text formats)
set(logic_exercises platform text pupils core formats exercises)
set(logic_games platform text pupils core formats exercises games)
set(logic_shell platform text pupils core formats exercises games shell)
set(logic_authoring platform text formats authoring)

set(ui_platform platform)
set(ui_core platform text pupils core)
set(ui_text platform text pupils core)
set(ui_pupils platform text pupils core)
set(ui_exercises platform text pupils core formats exercises)
set(ui_games platform text pupils core formats exercises games)
set(ui_shell platform text pupils core formats exercises games shell)
set(ui_authoring platform text core formats authoring)

set(folders platform text pupils core formats exercises games shell authoring)

# The unit of a path below exercises/ or games/: "exercises/cloze", "games/ui"...
function(unit_of path out)
  string(REGEX MATCH "^(exercises|games)/[^/]+" unit "${path}")
  set(${out} "${unit}" PARENT_SCOPE)
endfunction()

set(bad "")
foreach(dir ${folders})
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(f ${sources})
    set(is_ui FALSE)
    set(is_test FALSE)
    if(f MATCHES "/tests/")
      set(is_test TRUE)
    elseif(f MATCHES "/ui/" OR f MATCHES "/main\\.cpp$")
      set(is_ui TRUE)
    endif()
    if(f MATCHES "/tests/ui/")
      set(is_ui TRUE)
    endif()
    if(is_ui)
      set(allowed ${ui_${dir}})
    else()
      set(allowed ${logic_${dir}})
    endif()
    unit_of("${f}" own_unit)

    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" inc "${line}")
      # Qt's widget, gui and printer modules never reach logic code.
      if(NOT is_ui AND NOT is_test AND inc MATCHES "^Qt(Widgets|Gui|PrintSupport)/")
        list(APPEND bad "${f}: ${inc} (a widget header in logic code)")
        continue()
      endif()
      if(NOT line MATCHES "\"")
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" top "${inc}")
      if(top STREQUAL "testsupport")
        if(NOT is_test)
          list(APPEND bad "${f}: ${inc} (test support outside the tests)")
        endif()
        continue()
      endif()
      list(FIND folders "${top}" known)
      if(known EQUAL -1)
        continue()
      endif()
      list(FIND allowed "${top}" ok)
      if(ok EQUAL -1)
        list(APPEND bad "${f}: ${inc} (${dir} may not include ${top})")
        continue()
      endif()
      if(NOT is_ui AND NOT is_test AND inc MATCHES "/ui/")
        list(APPEND bad "${f}: ${inc} (a window header in logic code)")
        continue()
      endif()
      # One exercise or game never names another; the lists of the subsystems do.
      unit_of("${inc}" inc_unit)
      if(inc_unit AND NOT inc_unit STREQUAL own_unit
         AND NOT inc_unit MATCHES "^exercises/(frame|hints)$"
         AND NOT dir STREQUAL "shell"
         AND NOT own_unit MATCHES "^(exercises|games)/(ui|tests)$")
        list(APPEND bad "${f}: ${inc} (only the subsystem's list names each exercise)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(bad)
  list(JOIN bad "\n  " report)
  message(FATAL_ERROR "includes against the layering table:\n  ${report}")
endif()
