# The install folders (GNUInstallDirs, with the multiarch library folder that Debian uses under any prefix)
# and the relative steps between them that the program uses to find its parts wherever its tree lies.
# GNUInstallDirs picks plain "lib" outside /usr; that one becomes the multiarch folder too, so that every
# prefix gets the same tree.
if(CMAKE_LIBRARY_ARCHITECTURE AND (NOT DEFINED CMAKE_INSTALL_LIBDIR OR CMAKE_INSTALL_LIBDIR STREQUAL "lib"))
    set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries" FORCE)
endif()
include(GNUInstallDirs)

set(COURSEHOST_INSTALL_PRIVATEDIR ${CMAKE_INSTALL_LIBDIR}/coursehost)
set(COURSEHOST_INSTALL_COMPONENTSDIR ${COURSEHOST_INSTALL_PRIVATEDIR}/components)
set(COURSEHOST_INSTALL_DEMODIR ${CMAKE_INSTALL_DATADIR}/coursehost/demo)

file(RELATIVE_PATH COURSEHOST_PROGRAM_TO_LIBRARIES ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH COURSEHOST_PROGRAM_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR})
file(RELATIVE_PATH COURSEHOST_COMPONENTS_TO_PROGRAM
     ${CMAKE_INSTALL_FULL_LIBDIR}/coursehost/components ${CMAKE_INSTALL_FULL_BINDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallSteps.h.in
               ${PROJECT_BINARY_DIR}/generated/platform/system/InstallSteps.h @ONLY)
