# The command line: --help and --version answer and exit 0; a board file
# starts the game with its board; an unknown option or a second file is
# refused with one line on standard error, nothing on standard output, and 2.
# A standard output that cannot be written ends the program with 1. A typed
# path far too long is refused at once.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
function(run expected_status)
  if(NOT DEFINED input)
    set(input ${SCRIPT})
  endif()
  execute_process(COMMAND ${EMULATOR} ${LIFE} ${ARGN} INPUT_FILE ${input}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status WORKING_DIRECTORY ${WORKDIR})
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
  if(NOT out MATCHES "^Usage: life \\[--help \\| --version\\] \\[--size ROWSxCOLS \\| --size fit\\]\n            \\[--cells chars \\| --cells braille\\] \\[--rule RULE\\] \\[--wrap\\]\n            \\[--save FILE\\] \\[\\[--\\] FILE\\]\n       life --generations N \\[--size ROWSxCOLS\\] \\[--rule RULE\\] \\[--wrap\\]\n            \\[--output FILE\\] \\[--format rle\\|cells\\|board\\] \\[--\\] FILE\n"
     OR NOT out MATCHES "\n  --size ROWSxCOLS  boards of up to ROWS rows and COLS columns, each from\n                    5 to 1000 \\(without it, 20 x 40 typed in, 23 x 43 from a\n"
     OR NOT out MATCHES "\n  --size fit        "
     OR NOT out MATCHES "\n  --cells braille   a braille character shows 4 rows by 2 columns of cells\n"
     OR NOT out MATCHES "\n  --cells chars     "
     OR NOT out MATCHES "\n  --rule RULE       every board plays RULE, over a file's own: B36/S23,\n"
     OR NOT out MATCHES "\n  --wrap            every board wraps: its opposite edges are neighbours\n"
     OR NOT out MATCHES "man 6 life\n$"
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

foreach(argument --helpme -x --file)
  run(2 ${argument})
  if(NOT out STREQUAL "" OR NOT err STREQUAL "life: unknown option '${argument}'; try 'life --help'\n")
    message(FATAL_ERROR "life ${argument} printed:\n${out}\nand on standard error:\n${err}")
  endif()
endforeach()
# --rule: a rule in any spelling or a name, in any letter case; anything
# else, or a plane, is refused in one line and 2, as --size is.
foreach(value "" B9/S23 Life B3/S23/3 B3/S23H)
  run(2 --rule=${value})
  if(NOT out STREQUAL "" OR NOT err STREQUAL "life: --rule takes a rule such as B36/S23 or a name such as HighLife, not '${value}'; try 'life --help'\n")
    message(FATAL_ERROR "life --rule=${value} printed:\n${out}\nand on standard error:\n${err}")
  endif()
endforeach()
run(2 --rule B3/S23:T10,10)
if(NOT out STREQUAL "" OR NOT err STREQUAL "life: --rule takes a rule without a plane (--wrap makes every board a torus), not 'B3/S23:T10,10'; try 'life --help'\n")
  message(FATAL_ERROR "--rule with a plane printed:\n${out}\nand on standard error:\n${err}")
endif()
run(2 --rule)
if(NOT err STREQUAL "life: --rule takes a rule such as B36/S23 or HighLife, and none is given; try 'life --help'\n")
  message(FATAL_ERROR "--rule alone printed:\n${out}\nand on standard error:\n${err}")
endif()
run(2 a.rle -- b.rle)
if(NOT out STREQUAL "" OR NOT err STREQUAL "life: one board file at most, not 'a.rle' and 'b.rle'; try 'life --help'\n")
  message(FATAL_ERROR "two files printed:\n${out}\nand on standard error:\n${err}")
endif()

# --size: a value that is not ROWSxCOLS, each from 5 to 1000, is refused in
# one line that shows it safely, after a blank or an equals sign alike.
set(sizeAllowed "life: --size takes ROWSxCOLS, each from 5 to 1000")
run(2 --size)
if(NOT out STREQUAL "" OR NOT err STREQUAL "${sizeAllowed}, and none is given; try 'life --help'\n")
  message(FATAL_ERROR "life --size printed:\n${out}\nand on standard error:\n${err}")
endif()
foreach(value 4x10 10x4 1001x5 5x1001 10000x10 10x10000 1:x10 5/x10 10 x10 10x 10x10x10 -5x10 +5x10 10x-5 10x10junk " 10x10"
    10*10 2147483648x10 10x4294967306 99999999999999999999x10 "10x\r10" --size=10x10)
  string(REPLACE "\r" "<carriage return>" shown "${value}")
  foreach(form size equals)
    if(form STREQUAL size)
      run(2 --size "${value}" boards.txt)
    else()
      run(2 "--size=${value}")
    endif()
    if(NOT out STREQUAL "" OR NOT err STREQUAL "${sizeAllowed}, not '${shown}'; try 'life --help'\n")
      message(FATAL_ERROR "life --size ${value} printed:\n${out}\nand on standard error:\n${err}")
    endif()
  endforeach()
endforeach()
run(2 --size=)
if(NOT err STREQUAL "${sizeAllowed}, not ''; try 'life --help'\n")
  message(FATAL_ERROR "life --size= printed:\n${err}")
endif()

# --size fit measures the window of the terminal that standard output,
# standard error or standard input is: here none is one, so it is refused,
# before anything is printed. --help is answered all the same.
foreach(arguments "--size;fit" "--size=fit" "--cells;braille;--size;fit" "--size=fit;--size;5x5;--size;fit")
  run(2 ${arguments})
  if(NOT out STREQUAL "" OR NOT err STREQUAL "life: --size fit takes the size of the window, and no standard stream is a terminal\n")
    message(FATAL_ERROR "life ${arguments} printed:\n${out}\nand on standard error:\n${err}")
  endif()
endforeach()
run(0 --size fit --help)
if(NOT out MATCHES "^Usage: life " OR NOT err STREQUAL "")
  message(FATAL_ERROR "life --size fit --help printed:\n${out}${err}")
endif()
# A size given after fit counts instead.
set(input ${WORKDIR}/short_game.txt)
file(WRITE ${input} "3\nx\n6\n")
run(0 --size fit --size 5x5)
if(NOT out MATCHES "\nRows: 15,\tColumns: 20,\tLive: 72," OR NOT err STREQUAL "")
  message(FATAL_ERROR "life --size fit --size 5x5 printed:\n${out}${err}")
endif()
unset(input)

# With no arguments, or only --, the game starts as ever.
foreach(arguments "" "--")
  run(0 ${arguments})
  if(NOT out MATCHES "^Conway's Game of Life\n\nThis program gives multiple options for Conway's Game of Life.\n\nYou have the following options:\n")
    message(FATAL_ERROR "life ${arguments} printed:\n${out}")
  endif()
endforeach()

# A name that begins with '-' follows --; a refused file comes back to the
# set-up menu, its name shown safely.
function(expect_shown text needle what)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} printed:\n${text}")
  endif()
endfunction()
file(WRITE ${WORKDIR}/-dot.txt "1 1 *")
# Answers either way: the built-in board after a refused file, then a pause
# and Stop; or a pause, a word at the main menu, and Stop.
set(input ${WORKDIR}/short_game.txt)
file(WRITE ${input} "3\nx\n6\n")
run(0 -- -dot.txt)
expect_shown("${out}" "Life.\n\n|||\n|*|\n|||\n\nRows: 1,\tColumns: 1,\tLive: 1,\tPercent: 1\n"
  "life -- -dot.txt")
# Braille, in UTF-8 whatever the locale; the last --cells counts.
run(0 --cells chars --cells=braille -- -dot.txt)
expect_shown("${out}" "Life.\n\n|||\n|⠁|\n|||\n\nRows: 1,\tColumns: 1,\tLive: 1,\tPercent: 1\n"
  "life --cells=braille -- -dot.txt")
run(0 --cells=braille --cells chars -- -dot.txt)
expect_shown("${out}" "Life.\n\n|||\n|*|\n|||\n" "life --cells chars -- -dot.txt")
run(0 "x\ry")
expect_shown("${out}" "Life.\n\nThe file x<carriage return>y could not be opened: no such file or directory.\nYou have the following options:\n"
  "life x<CR>y")
# A lone - is a file name, as - is to most programs that read files.
run(0 -)
expect_shown("${out}" "Life.\n\nThe file - could not be opened: no such file or directory.\nYou have the following options:\n"
  "life -")

# A typed path of ten million bytes beyond ASCII is refused at once, in a
# message that names the first 256 of its characters on a line of their own.
string(REPEAT "é" 5000000 accents)
string(REPEAT "<U+00E9>" 256 shown)
file(WRITE ${input} "2\n${accents}\n3\nx\n6\n")
run(0)
expect_shown("${out}" "extension: The file\n${shown}...\ncould not be opened: " "a long path")
string(LENGTH "${out}" length)
if(length GREATER 10000)
  message(FATAL_ERROR "a long path gave ${length} bytes of output")
endif()
unset(input)

# With standard input closed, the board file opens on descriptor 0: it is
# still loaded, and its bytes are never taken for answers. The pause then
# finds no standard input, which is a read error.
if(NOT EMULATOR AND NOT CRLF)
  execute_process(COMMAND sh -c "exec \"$0\" -- \"$1\" 0<&-" ${LIFE} -dot.txt
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status WORKING_DIRECTORY ${WORKDIR})
  if(NOT status EQUAL 1 OR NOT err STREQUAL "life: cannot read standard input: Bad file descriptor\n"
     OR NOT out MATCHES "Game of Life.\n\n\\|\\|\\|\n\\|\\*\\|\n\\|\\|\\|\n\nRows: 1,"
     OR out MATCHES "could not be opened")
    message(FATAL_ERROR "life -dot.txt with standard input closed exited with ${status}:\n${out}${err}")
  endif()
endif()

# A good size, in any form and anywhere among the arguments; the last one
# counts. The glider is then centred on a board of exactly that size.
set(input ${WORKDIR}/short_game.txt)
file(WRITE ${input} "x\n6\n")
set(glider ${CMAKE_CURRENT_LIST_DIR}/boards/glider.lif)
foreach(arguments "--size;0030x0060;${glider}" "${glider};--size=30X60" "--size;5x5;--size=30x60;${glider}"
    "--size=1000x1000;${glider};--size;30x60")
  run(0 ${arguments})
  expect_shown("${out}" "\n\nRows: 30,\tColumns: 60,\tLive: 5,\tPercent: 0.00277778\n" "life ${arguments}")
endforeach()
run(0 --size 19x99 ${glider})
expect_shown("${out}" "\n\nRows: 19,\tColumns: 99,\tLive: 5," "life --size 19x99")
unset(input)

# A name in any language, typed through a pipe in UTF-8 and given on the
# command line, opens: on Windows by its Unicode name, whatever the code
# page holds (ω is in no Western one); on Windows a backslash separates.
set(folder "${WORKDIR}/café dir")
file(MAKE_DIRECTORY "${folder}")
foreach(name "glider é.rle" "ωmega.rle")
  file(WRITE "${folder}/${name}" "x = 3, y = 3\nbo$2bo$3o!\n")
  set(typed "\"café dir/${name}\"")
  if(CRLF)
    set(typed "\"café dir\\${name}\"")
  endif()
  file(WRITE ${WORKDIR}/typed_name.txt "2\n${typed}\nx\n6\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${WORKDIR}/typed_name.txt
    COMMAND ${EMULATOR} ${LIFE} OUTPUT_VARIABLE out RESULT_VARIABLE status
    WORKING_DIRECTORY ${WORKDIR})
  expect_shown("${out}" "extension: |||||" "life, given ${typed} through a pipe,")
  set(input ${WORKDIR}/short_game.txt)
  run(0 "café dir/${name}")
  expect_shown("${out}" "Life.\n\n|||||" "life \"café dir/${name}\"")
  unset(input)
endforeach()

# Output that cannot be written: --help, --version and the game alike.
if(EXISTS /dev/full AND NOT CRLF)
  foreach(arguments --help --version "")
    execute_process(COMMAND ${EMULATOR} ${LIFE} ${arguments} INPUT_FILE ${SCRIPT} OUTPUT_FILE /dev/full
      ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 1 OR NOT err STREQUAL "life: cannot write to standard output: No space left on device\n")
      message(FATAL_ERROR "life ${arguments} into /dev/full exited with ${status}:\n${err}")
    endif()
  endforeach()
endif()
