# Runs LIFE (through EMULATOR, if any) with SCRIPT on standard input and
# compares its whole standard output with EXPECTED, byte for byte; the
# program must also exit with 0. With CRLF, its CR LF line ends become LF
# first.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
get_filename_component(dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(
  COMMAND ${EMULATOR} ${LIFE}
  INPUT_FILE ${SCRIPT}
  OUTPUT_FILE ${ACTUAL}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "life exited with ${status}, not 0")
endif()
if(CRLF)
  file(READ ${ACTUAL} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  file(WRITE ${ACTUAL} "${text}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
  RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
  message(FATAL_ERROR "output differs from ${EXPECTED}; it is in ${ACTUAL}")
endif()
