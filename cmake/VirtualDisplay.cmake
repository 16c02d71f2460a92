# coursehost_on_virtual_display(<test target>): the test program runs inside a virtual X display of its own,
# for the windows that Wine shows are real X11 windows. xvfb-run picks a free display number.
function(coursehost_on_virtual_display target)
    find_program(COURSEHOST_XVFB_RUN xvfb-run REQUIRED)
    get_target_property(emulator ${target} CROSSCOMPILING_EMULATOR)
    if(NOT emulator)
        set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
    endif()
    set_target_properties(${target} PROPERTIES
        CROSSCOMPILING_EMULATOR "${COURSEHOST_XVFB_RUN};-a;-s;-screen 0 1280x1024x24;${emulator}")
endfunction()
