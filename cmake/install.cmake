# cmake --install: the executables into bin, the shipped data into
# share/numolog (where the programs and nm2-data look for it, beside
# bin), the documentation into share/doc/numolog and a man page per
# program into share/man/man1. The programs find each other beside
# themselves, so a prefix install runs from any directory.
include(GNUInstallDirs)

set(NUMOLOG_PROGRAMS numo nm2-anl nm2-din nm2-fod nm2-req nm2-cnf nm2-data)
foreach(program ${NUMOLOG_PROGRAMS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/numolog)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB NUMOLOG_MAN_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.1)
install(FILES ${NUMOLOG_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
