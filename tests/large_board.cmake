# The largest board, 1000 x 1000, from a file made here: it loads, is shown
# whole, and plays a turn, at a corner where the frame meets the grid's end
# as well as in the middle. The output is read through a pipe (a file on
# Windows under wine would be written a byte at a time).
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
string(REPEAT "-" 1000 dead)
string(REPEAT "-" 998 deadBut2)
string(REPEAT "-" 499 half)
string(REPEAT "-" 498 halfAfter)
# A block at the top-left corner, a blinker in the middle and an upright
# blinker against the bottom-right corner.
set(board "1000 1000\n**${deadBut2}\n**${deadBut2}\n")
string(REPEAT "${dead}\n" 497 filler)
string(APPEND board "${filler}${half}***${halfAfter}\n")
string(REPEAT "${dead}\n" 497 filler)
string(APPEND board "${filler}")
string(REPEAT "-" 999 edge)
string(APPEND board "${edge}*\n${edge}*\n${edge}*\n")
file(WRITE ${OUTDIR}/largest_board.txt "${board}")
file(WRITE ${OUTDIR}/largest_board.in "x\n1\n1\nx\n3\nx\n6\n")

execute_process(COMMAND ${EMULATOR} ${LIFE} --size 1000x1000 ${OUTDIR}/largest_board.txt
  INPUT_FILE ${OUTDIR}/largest_board.in OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" out "${out}")
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "life exited with ${status}:\n${err}")
endif()

string(REGEX MATCHALL "Rows: [^\n]*\n" stats "${out}")
set(before "Rows: 1000,\tColumns: 1000,\tLive: 10,\tPercent: 0.00001\n")
set(after "Rows: 1000,\tColumns: 1000,\tLive: 9,\tPercent: 0.000009\n")
if(NOT stats STREQUAL "${before};${before};${after}")
  message(FATAL_ERROR "statistics lines:\n${stats}")
endif()
# Three boards of 1002 lines of 1002 characters, each with its empty line.
string(REPEAT "|" 1002 frame)
# (The second follows the turn-count prompt on its line.)
string(REGEX MATCHALL "\\|[^\n]*" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 3006)
  message(FATAL_ERROR "expected 3006 board lines, found ${count}")
endif()
foreach(line ${lines})
  string(LENGTH "${line}" length)
  if(NOT length EQUAL 1002)
    message(FATAL_ERROR "a board line of ${length} characters, not 1002")
  endif()
endforeach()
# After the turn: the middle blinker stands upright, and the one at the
# corner has become a pair in row 999, which only the frame keeps short.
string(REPEAT " " 998 gap)
string(REPEAT " " 500 halfGap)
string(REPEAT " " 499 halfGapAfter)
string(REPEAT " " 1000 empty)
string(FIND "${out}" "${before}Enter any letter then press enter to continue: \n" shown)
string(SUBSTRING "${out}" ${shown} -1 last)
foreach(expected "\n|**${gap}|\n|**${gap}|\n"
    "\n|${empty}|\n|${halfGap}*${halfGapAfter}|\n|${halfGap}*${halfGapAfter}|\n|${halfGap}*${halfGapAfter}|\n|${empty}|\n"
    "\n|${empty}|\n|${gap}**|\n|${empty}|\n${frame}\n\n${after}")
  string(FIND "${last}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the board after a turn lacks:\n${expected}")
  endif()
endforeach()
