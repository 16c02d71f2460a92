# cmake -DCOURSE=<course folder> -DOUTPUT=<file.nsh> -P CourseFiles.cmake
# Writes the installer's two lists of the demo course, taken at once from the course the build made: the
# macro InstallCourseFiles puts each file in its folder under $INSTDIR\course, UninstallCourseFiles deletes
# exactly those files and then the folders, deepest first, when nothing else is left in them.
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${COURSE}" "${COURSE}/*")
list(SORT entries)

# The installed place of a course entry, in the installer's text, where "$" starts a variable.
function(installed_place out entry)
    set(place "$INSTDIR\\course")
    if(NOT entry STREQUAL "")
        string(REPLACE "/" "\\" entry "${entry}")
        string(REPLACE "$" "$$" entry "${entry}")
        string(APPEND place "\\${entry}")
    endif()
    set(${out} "${place}" PARENT_SCOPE)
endfunction()

set(install "!macro InstallCourseFiles\n")
set(uninstall "!macro UninstallCourseFiles\n")
set(folders)
set(out_folder)
foreach(entry IN LISTS entries)
    installed_place(place "${entry}")
    if(IS_DIRECTORY "${COURSE}/${entry}")
        # Every folder is made, an empty one too.
        string(APPEND install "    CreateDirectory \"${place}\"\n")
        list(PREPEND folders "${place}")
        continue()
    endif()
    get_filename_component(folder "${entry}" DIRECTORY)
    installed_place(folder_place "${folder}")
    if(NOT folder_place STREQUAL out_folder)
        string(APPEND install "    SetOutPath \"${folder_place}\"\n")
        set(out_folder "${folder_place}")
    endif()
    string(REPLACE "$" "$$" source "${COURSE}/${entry}")
    string(APPEND install "    File \"${source}\"\n")
    string(APPEND uninstall "    Delete \"${place}\"\n")
endforeach()
foreach(folder IN LISTS folders)
    string(APPEND uninstall "    RMDir \"${folder}\"\n")
endforeach()
string(APPEND install "!macroend\n")
string(APPEND uninstall "    RMDir \"$INSTDIR\\course\"\n!macroend\n")

file(WRITE "${OUTPUT}.new" "${install}${uninstall}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
