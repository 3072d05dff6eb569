# Runs LIFE (through EMULATOR, if any: a program and its arguments as one
# string) with SCRIPT on standard input, and with the arguments in ARGUMENTS,
# one a line, if given; then compares its whole standard output with
# EXPECTED, byte for byte. The program must also exit with 0. With CRLF, its
# CR LF line ends become LF first.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
set(arguments "")
if(ARGUMENTS)
  file(STRINGS ${ARGUMENTS} arguments)
endif()
get_filename_component(dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(
  COMMAND ${EMULATOR} ${LIFE} ${arguments}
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
