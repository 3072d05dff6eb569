# The command line: --help and --version answer and exit 0; anything else is
# refused with one line on standard error, nothing on standard output, and 2.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
function(run expected_status)
  execute_process(COMMAND ${EMULATOR} ${LIFE} ${ARGN} INPUT_FILE ${SCRIPT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(REPLACE "\r\n" "\n" out "${out}")
  string(REPLACE "\r\n" "\n" err "${err}")
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "life ${ARGN} exited with ${status}, not ${expected_status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(flag --help -h)
  run(0 ${flag})
  if(NOT out MATCHES "^Usage: life \\[--help \\| --version\\]\n" OR NOT out MATCHES "man 6 life\n$"
     OR NOT err STREQUAL "")
    message(FATAL_ERROR "life ${flag} printed:\n${out}${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line ${lines})
    string(LENGTH "${line}" length)
    if(length GREATER 80)
      message(FATAL_ERROR "a help line is wider than 80 columns: ${line}")
    endif()
  endforeach()
endforeach()

foreach(flag --version -V)
  run(0 ${flag})
  if(NOT out STREQUAL "life ${VERSION}\n" OR NOT err STREQUAL "")
    message(FATAL_ERROR "life ${flag} printed:\n${out}${err}")
  endif()
endforeach()

foreach(argument file.rle --helpme -x --)
  run(2 ${argument})
  if(NOT out STREQUAL "" OR NOT err STREQUAL "life: unknown argument '${argument}'; try 'life --help'\n")
    message(FATAL_ERROR "life ${argument} printed:\n${out}\nand on standard error:\n${err}")
  endif()
endforeach()

# With no arguments the game starts as ever.
run(0)
if(NOT out MATCHES "^Conway's Game of Life\n\nThis program gives")
  message(FATAL_ERROR "life with no arguments printed:\n${out}")
endif()
