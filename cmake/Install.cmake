# Install rules. The program and ovchk go to bin/, the two libraries to lib/<multiarch>/, the program's own
# files (the check script and the components) to lib/<multiarch>/coursehost/, the demo course to
# share/coursehost/demo/. The program finds each part relative to its own folder, so the tree works under any
# prefix.
include(CMakePackageConfigHelpers)
include(${PROJECT_SOURCE_DIR}/components/ComponentIds.cmake)

set(program_folder ${CMAKE_BINARY_DIR}/bin)

# ovchk links the check library: it finds it relative to itself, except under /usr, where the library lies on
# the loader's own path and a search path of its own is against Debian's rules.
set_target_properties(ovchk PROPERTIES INSTALL_RPATH "$ORIGIN/${COURSEHOST_PROGRAM_TO_LIBRARIES}")
install(TARGETS ovchk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The teacher's program, which takes the installed demo course's look for the courses it builds.
install(TARGETS coursehost-course RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A build without the desktop backend has no program.
if(TARGET coursehost)
    install(TARGETS coursehost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
        file(RPATH_REMOVE FILE \"\$ENV{DESTDIR}/usr/${CMAKE_INSTALL_BINDIR}/ovchk\")
    endif()")
install(TARGETS OVChkSys LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/checklib/OVChkSys.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OVChkSys)
install(TARGETS ${COURSEHOST_COMPONENTS} LIBRARY DESTINATION ${COURSEHOST_INSTALL_COMPONENTSDIR})
install(FILES ${program_folder}/ZVsys.chk DESTINATION ${COURSEHOST_INSTALL_PRIVATEDIR})
# The course as the build made it, pictures and movies included, whatever files it holds.
install(DIRECTORY ${program_folder}/course/ DESTINATION ${COURSEHOST_INSTALL_DEMODIR})

# shapekit, for other projects: find_package(shapekit) gives the target shapekit::shapekit.
install(TARGETS shapekit EXPORT shapekitTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/shapekit)
set(shapekit_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/shapekit)
install(EXPORT shapekitTargets NAMESPACE shapekit:: DESTINATION ${shapekit_config_dir})
get_target_property(shapekit_version shapekit VERSION)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/shapekitConfigVersion.cmake
                                 VERSION ${shapekit_version} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/shapekitConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/shapekitConfigVersion.cmake
        DESTINATION ${shapekit_config_dir})
