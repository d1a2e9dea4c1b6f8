# Installs the build into a scratch prefix and runs the installed programs
# from another directory: each executable, its man page, the documentation
# and the shared data are where the programs and `man` look for them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(expected share/numolog/README.md share/doc/numolog/README.md share/doc/numolog/LICENSE
    share/doc/numolog/reliability.md share/man/man1/nm2-sections.1)
foreach(program numo nm2-anl nm2-din nm2-fod nm2-req nm2-cnf nm2-data)
  list(APPEND expected bin/${program} share/man/man1/${program}.1)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# From a directory that holds none of the build.
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
foreach(program numo nm2-data)
  execute_process(COMMAND ${PREFIX}/bin/${program} --version WORKING_DIRECTORY ${PREFIX}/elsewhere
                  RESULT_VARIABLE status OUTPUT_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^${program} NUMOLOG VERSION 2.3A \\(numolog ")
    message(FATAL_ERROR "${program} --version from the prefix: status ${status}, '${out}'")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
