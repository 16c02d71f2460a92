# What both Windows installers (setup.exe and coursehost.msi) put in the program folder, besides the course
# components and the demo course. Adding a file to both is one line here.
# Programs and libraries built here, installed without their debugging information:
set(COURSEHOST_INSTALLED_TARGETS coursehost OVChkSys shapekit ovchk coursehost-course)
# Files of the build's program folder installed as they are:
set(COURSEHOST_INSTALLED_FILES ZVsys.chk)
