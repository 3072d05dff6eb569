# Installs the build into a fresh prefix, then checks that the program runs
# from there and that the manual page and the examples are in place, the
# page rendering without a warning.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

execute_process(COMMAND ${PREFIX}/bin/life INPUT_FILE ${SCRIPT}
  OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Conway's Game of Life\n\nThis program gives")
  message(FATAL_ERROR "the installed life did not run (status ${status}):\n${out}")
endif()

foreach(file share/man/man6/life.6 share/doc/life/examples/gosper_gun.rle)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

if(NOT GROFF)
  message("groff is not installed (Debian: groff): the manual page is not rendered; skipped")
  return()
endif()
execute_process(COMMAND ${GROFF} -man -ww -z ${PREFIX}/share/man/man6/life.6
  ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "the manual page does not render cleanly:\n${warnings}")
endif()
