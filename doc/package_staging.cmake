# Run by CPack on the staged files before it builds the Debian package.
# Debian keeps games in /usr/games and compresses manual pages and the
# changelog; a plain install keeps bin/ and the files as written.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/life")
foreach(program ${programs})
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/life")
  file(REMOVE_RECURSE "${bin}")
endforeach()

file(GLOB_RECURSE compressed "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/life.6"
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/changelog")
foreach(page ${compressed})
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not compress ${page}")
  endif()
endforeach()
