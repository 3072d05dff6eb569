# How a cross build runs its tests: under an emulator of the target (qemu, Wine).

# A Linux cross build (CMAKE_SYSTEM_NAME=Linux and a cross compiler, such as
# s390x-linux-gnu-g++) runs its tests under qemu's user-mode emulator, with
# the target's libraries from Debian's cross folder /usr/<triplet>.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE LIFE_TARGET_TRIPLET
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "-.*" "" qemuArch "${LIFE_TARGET_TRIPLET}")
  string(REGEX REPLACE "^i[3-7]86$" "i386" qemuArch "${qemuArch}")
  find_program(LIFE_QEMU qemu-${qemuArch}-static)
  if(LIFE_QEMU AND IS_DIRECTORY /usr/${LIFE_TARGET_TRIPLET})
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LIFE_QEMU} -L /usr/${LIFE_TARGET_TRIPLET})
  else()
    message(WARNING "No qemu-${qemuArch}-static or /usr/${LIFE_TARGET_TRIPLET} (Debian: "
      "qemu-user-static and the cross compiler): the tests cannot run here")
  endif()
endif()

# A Windows cross build (CMAKE_SYSTEM_NAME=Windows and a MinGW-w64 compiler)
# runs its tests under Wine, which runs life.exe as it is.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Windows" AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(LIFE_WINE NAMES wine wine64)
  if(LIFE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LIFE_WINE})
  else()
    message(WARNING "No wine (Debian: wine and wine64): the tests cannot run here")
  endif()
endif()
