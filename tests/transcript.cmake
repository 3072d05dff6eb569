# Runs LIFE with SCRIPT on standard input and compares its whole standard
# output with EXPECTED, byte for byte; the program must also exit with 0.
get_filename_component(dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(
  COMMAND ${LIFE}
  INPUT_FILE ${SCRIPT}
  OUTPUT_FILE ${ACTUAL}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "life exited with ${status}, not 0")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
  RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
  message(FATAL_ERROR "output differs from ${EXPECTED}; it is in ${ACTUAL}")
endif()
