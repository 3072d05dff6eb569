# Two runs started in the same second must show the same random boards, and
# every random board must be framed, 5 to 19 rows by 5 to 39 columns, of
# live and dead cells only; with --size, of exactly that size. A run pair
# that straddles a second is retried.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
set(attempt 0)
while(attempt LESS 5)
  math(EXPR attempt "${attempt} + 1")
  foreach(run a b)
    execute_process(COMMAND ${EMULATOR} ${LIFE} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE out_${run}
      RESULT_VARIABLE status)
    string(REPLACE "\r\n" "\n" out_${run} "${out_${run}}")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "life exited with ${status}, not 0")
    endif()
  endforeach()
  if(out_a STREQUAL out_b)
    break()
  endif()
endwhile()
if(NOT out_a STREQUAL out_b)
  message(FATAL_ERROR "two runs in one second gave different boards")
endif()

# Every random board of output must be framed, rows from ROW_LOW to ROW_HIGH
# by columns from COL_LOW to COL_HIGH, of live and dead cells only.
function(check_boards output row_low row_high col_low col_high)
  string(REGEX MATCHALL "Rows: [0-9]+,\tColumns: [0-9]+,\tLive: [0-9]+,\tPercent: [0-9.e-]+\n"
    stats "${output}")
  list(LENGTH stats count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "expected two statistics lines, found ${count}:\n${output}")
  endif()
  string(REPLACE "\n" ";" lines "${output}")
  set(framedLines 0)
  foreach(line ${stats})
    string(REGEX MATCH "Rows: ([0-9]+),\tColumns: ([0-9]+)" _ "${line}")
    set(rows ${CMAKE_MATCH_1})
    set(cols ${CMAKE_MATCH_2})
    if(rows LESS row_low OR rows GREATER row_high OR cols LESS col_low OR cols GREATER col_high)
      message(FATAL_ERROR "random board of ${rows} x ${cols} is out of range")
    endif()
    math(EXPR framedLines "${framedLines} + ${rows} + 2")
  endforeach()
  # Every board line is a frame line or a framed row of '*' and ' '.
  set(boardLines 0)
  foreach(line ${lines})
    if(line MATCHES "^\\|")
      math(EXPR boardLines "${boardLines} + 1")
      if(NOT line MATCHES "^\\|[* ]*\\|$" AND NOT line MATCHES "^\\|+$")
        message(FATAL_ERROR "bad board line: '${line}'")
      endif()
    endif()
  endforeach()
  if(NOT boardLines EQUAL framedLines)
    message(FATAL_ERROR "expected ${framedLines} board lines, found ${boardLines}")
  endif()
endfunction()
check_boards("${out_a}" 5 19 5 39)

# With --size every random board is exactly that size.
execute_process(COMMAND ${EMULATOR} ${LIFE} --size 7x50 INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE out
  RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" out "${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "life --size 7x50 exited with ${status}, not 0")
endif()
check_boards("${out}" 7 7 50 50)

# Seeded from the clock: with the clock stopped at one time two runs show the
# same boards, and at another time other boards.
if(FAKETIME)
  foreach(run "2026-01-01 00:00:00" "2026-01-01 00:00:00" "2026-06-01 12:00:01")
    # faketime preloads its library, which AddressSanitizer would refuse to
    # follow.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=verify_asan_link_order=0
      ${FAKETIME} -f ${run} ${LIFE} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "life under faketime exited with ${status}")
    endif()
    list(APPEND boards "${out}")
  endforeach()
  list(GET boards 0 first)
  list(GET boards 1 again)
  list(GET boards 2 later)
  if(NOT first STREQUAL again)
    message(FATAL_ERROR "two runs at the same time gave different boards")
  endif()
  if(first STREQUAL later)
    message(FATAL_ERROR "runs at different times gave the same boards: the clock is not the seed")
  endif()
endif()
