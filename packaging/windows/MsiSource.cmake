# cmake -DSTAGE=<folder> -DCOURSE=<course folder> -DOUTPUT=<file.wxs> -DVERSION=<x.y.z> -DFILES=<a;b;...>
#       -DCOMPONENTS=<file=ProgID=class-id;...> -P MsiSource.cmake
# Writes the WiX source of coursehost.msi, taken at once from the files the build staged and the course it
# made: every file its own component, the components' classes as registry rows (as their DllRegisterServer
# writes them, so that nothing registers itself at install), the shared folder's value, the Start-menu
# entry, and the lab's policy, written from the public property LANSTUDENTS.
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" COMPONENTS "${COMPONENTS}")

# Component ids stay the same from one build to the next, so that an upgrade finds its components again.
function(stable_guid out name)
    string(UUID guid NAMESPACE 6B1E2A1F-4C3D-4E5F-8A90-1B2C3D4E5F6F NAME "${name}" TYPE SHA1 UPPER)
    set(${out} "{${guid}}" PARENT_SCOPE)
endfunction()

function(xml_escaped out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(component_refs "")
set(counter 0)
get_filename_component(source_base "${OUTPUT}" DIRECTORY)

# One file as a component of its own, its file the key path.
macro(file_component indent source)
    math(EXPR counter "${counter} + 1")
    get_filename_component(name "${source}" NAME)
    # wixl takes the sources relative to the folder of the .wxs.
    file(RELATIVE_PATH relative_source "${source_base}" "${source}")
    xml_escaped(escaped_source "${relative_source}")
    xml_escaped(escaped_name "${name}")
    stable_guid(guid "file:${relative_place}")
    string(APPEND xml "${indent}<Component Id=\"c${counter}\" Guid=\"${guid}\">\n"
                      "${indent}  <File Id=\"f${counter}\" Name=\"${escaped_name}\" Source=\"${escaped_source}\" KeyPath=\"yes\"/>\n"
                      "${indent}</Component>\n")
    string(APPEND component_refs "      <ComponentRef Id=\"c${counter}\"/>\n")
endmacro()

# The entries of the folder tree_root under <relative>, folders nested.
function(folder_tree relative indent)
    if(relative STREQUAL "")
        file(GLOB entries LIST_DIRECTORIES true "${tree_root}/*")
    else()
        file(GLOB entries LIST_DIRECTORIES true "${tree_root}/${relative}/*")
    endif()
    list(SORT entries)
    foreach(entry IN LISTS entries)
        get_filename_component(name "${entry}" NAME)
        if(relative STREQUAL "")
            set(relative_place "${tree_name}/${name}")
            set(child "${name}")
        else()
            set(relative_place "${tree_name}/${relative}/${name}")
            set(child "${relative}/${name}")
        endif()
        if(IS_DIRECTORY "${entry}")
            math(EXPR counter "${counter} + 1")
            xml_escaped(escaped_name "${name}")
            string(APPEND xml "${indent}<Directory Id=\"d${counter}\" Name=\"${escaped_name}\">\n")
            set(parent_xml "${xml}")
            set(xml "")
            folder_tree("${child}" "${indent}  ")
            set(xml "${parent_xml}${xml}${indent}</Directory>\n")
        else()
            file_component("${indent}" "${entry}")
        endif()
    endforeach()
    set(xml "${xml}" PARENT_SCOPE)
    set(counter ${counter} PARENT_SCOPE)
    set(component_refs "${component_refs}" PARENT_SCOPE)
endfunction()

set(xml "")
foreach(file IN LISTS FILES)
    set(relative_place "${file}")
    file_component("          " "${STAGE}/${file}")
endforeach()
# The staged subfolders (the media engine's licences), as they are.
file(GLOB stage_folders LIST_DIRECTORIES true "${STAGE}/*")
foreach(folder IN LISTS stage_folders)
    if(IS_DIRECTORY "${folder}")
        get_filename_component(tree_name "${folder}" NAME)
        set(tree_root "${folder}")
        math(EXPR counter "${counter} + 1")
        string(APPEND xml "          <Directory Id=\"d${counter}\" Name=\"${tree_name}\">\n")
        folder_tree("" "            ")
        string(APPEND xml "          </Directory>\n")
    endif()
endforeach()
set(program_xml "${xml}")
set(xml "")
set(tree_name course)
set(tree_root "${COURSE}")
folder_tree("" "            ")
set(course_xml "${xml}")

# The classes, as DllRegisterServer writes them; Root HKCR is the machine's classes in a per-machine package.
set(classes "")
foreach(component IN LISTS COMPONENTS)
    string(REPLACE "=" ";" parts "${component}")
    list(GET parts 0 file)
    list(GET parts 1 prog_id)
    list(GET parts 2 class_id)
    stable_guid(guid "class:${class_id}")
    math(EXPR counter "${counter} + 1")
    string(APPEND classes
        "        <Component Id=\"c${counter}\" Guid=\"${guid}\">\n"
        "          <RegistryValue Root=\"HKCR\" Key=\"CLSID\\${class_id}\\InprocServer32\" Type=\"string\" Value=\"[INSTALLDIR]${file}\" KeyPath=\"yes\"/>\n"
        "          <RegistryValue Root=\"HKCR\" Key=\"CLSID\\${class_id}\\InprocServer32\" Name=\"ThreadingModel\" Type=\"string\" Value=\"Apartment\"/>\n"
        "          <RegistryValue Root=\"HKCR\" Key=\"CLSID\\${class_id}\" Type=\"string\" Value=\"${prog_id}\"/>\n"
        "          <RegistryValue Root=\"HKCR\" Key=\"${prog_id}\\CLSID\" Type=\"string\" Value=\"${class_id}\"/>\n"
        "        </Component>\n")
    string(APPEND component_refs "      <ComponentRef Id=\"c${counter}\"/>\n")
endforeach()

stable_guid(upgrade_code "upgrade")
stable_guid(shared_guid "shared folder")
stable_guid(start_guid "start menu")
stable_guid(policy_guid "lab policy")
file(WRITE "${OUTPUT}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<!-- Made by MsiSource.cmake at each build. -->
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"*\" Name=\"Zarvent\" Language=\"1033\" Version=\"${VERSION}\" Manufacturer=\"Orvane\"
           UpgradeCode=\"${upgrade_code}\">
    <Package InstallerVersion=\"200\" Compressed=\"yes\" InstallScope=\"perMachine\" Manufacturer=\"Orvane\"
             Description=\"Zarvent course host\"/>
    <Media Id=\"1\" Cabinet=\"coursehost.cab\" EmbedCab=\"yes\"/>
    <!-- The lab's share, passed on the command line or in a transform; secure, so a managed install keeps it. -->
    <Property Id=\"SecureCustomProperties\" Value=\"LANSTUDENTS\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Property Id=\"ARPNOREPAIR\" Value=\"1\"/>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFilesFolder\">
        <Directory Id=\"MakerFolder\" Name=\"Orvane\">
          <Directory Id=\"INSTALLDIR\" Name=\"Zarvent\">
${program_xml}            <Directory Id=\"CourseFolder\" Name=\"course\">
${course_xml}            </Directory>
          </Directory>
        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
        <Directory Id=\"ZarventMenuFolder\" Name=\"Zarvent\">
          <Component Id=\"StartMenu\" Guid=\"${start_guid}\">
            <Shortcut Id=\"CourseShortcut\" Name=\"Zarvent\" Target=\"[INSTALLDIR]coursehost.exe\" WorkingDirectory=\"INSTALLDIR\"/>
            <RemoveFolder Id=\"RemoveStartMenu\" On=\"uninstall\"/>
            <RegistryValue Root=\"HKLM\" Key=\"Software\\Orvane\\Zarvent\\Installed\" Name=\"StartMenu\" Type=\"integer\" Value=\"1\" KeyPath=\"yes\"/>
          </Component>
        </Directory>
      </Directory>
      <Component Id=\"SharedFolder\" Guid=\"${shared_guid}\">
        <RegistryValue Root=\"HKLM\" Key=\"software\\orvane\\ovshared\" Name=\"sharedpath\" Type=\"string\" Value=\"[INSTALLDIR]\" KeyPath=\"yes\"/>
      </Component>
${classes}      <Component Id=\"LabPolicy\" Guid=\"${policy_guid}\">
        <RegistryValue Root=\"HKLM\" Key=\"Software\\Policies\\Orvane\\Zarvent\" Name=\"LanStudentsFolder\" Type=\"string\" Value=\"[LANSTUDENTS]\" KeyPath=\"yes\"/>
      </Component>
    </Directory>
    <Feature Id=\"Course\" Level=\"1\">
${component_refs}      <ComponentRef Id=\"StartMenu\"/>
      <ComponentRef Id=\"SharedFolder\"/>
    </Feature>
    <!-- Installed only with LANSTUDENTS: the condition is added to the package after wixl, which has none. -->
    <Feature Id=\"LabPolicy\" Level=\"1\">
      <ComponentRef Id=\"LabPolicy\"/>
    </Feature>
  </Product>
</Wix>
")
