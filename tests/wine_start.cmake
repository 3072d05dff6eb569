# Starts a wine server that stays until it is stopped, then runs the program
# once, which makes the wine prefix if it is new. The server and the wine
# services it starts leave for the background, so none of them may hold this
# test's output open: their output goes to a file.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
set(log ${CMAKE_CURRENT_BINARY_DIR}/wine_start.log)
file(MAKE_DIRECTORY $ENV{WINEPREFIX})
execute_process(COMMAND ${WINESERVER} -p INPUT_FILE /dev/null OUTPUT_FILE ${log} ERROR_FILE ${log}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WINESERVER} -p exited with ${status}")
endif()
execute_process(COMMAND ${EMULATOR} ${LIFE} --version INPUT_FILE /dev/null OUTPUT_FILE ${log}
  ERROR_FILE ${log}.errors RESULT_VARIABLE status)
file(READ ${log} out)
if(NOT status EQUAL 0 OR NOT out MATCHES "^life ")
  message(FATAL_ERROR "the program did not run under wine (status ${status}):\n${out}")
endif()
