# Run by `cmake --install` before anything is put in place, with SCRUBBIX_FOLDERS (the folders the
# installation puts files in, relative to its prefix) and SCRUBBIX_BUILD_DIR: writes down
# every folder on the way to them, the prefix included, that is not there yet, so that
# `make uninstall` takes away the folders this installation made and no other. The folders an
# earlier installation from this build made and that are still there stay on the list. Each
# DESTDIR has a record of its own, so a staged install (the package's) leaves the last plain
# install's alone.
include(${CMAKE_CURRENT_LIST_DIR}/FolderRecord.cmake)
scrubbix_folder_record("${SCRUBBIX_BUILD_DIR}" SCRUBBIX_FOLDER_RECORD)
cmake_path(SET prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" prefix "${prefix}")
set(made "")
if(EXISTS "${SCRUBBIX_FOLDER_RECORD}")
  file(STRINGS "${SCRUBBIX_FOLDER_RECORD}" earlier)
  foreach(folder IN LISTS earlier)
    if(IS_DIRECTORY "$ENV{DESTDIR}${folder}")
      list(APPEND made "${folder}")
    endif()
  endforeach()
endif()
foreach(relative IN LISTS SCRUBBIX_FOLDERS)
  cmake_path(ABSOLUTE_PATH relative BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE folder)
  string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
  # Up from the folder to the prefix, as long as nothing is there yet.
  while(NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
    list(APPEND made "${folder}")
    if(folder STREQUAL prefix)
      break()
    endif()
    cmake_path(GET folder PARENT_PATH parent)
    if(parent STREQUAL folder)
      break()
    endif()
    set(folder "${parent}")
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(JOIN made "\n" text)
file(WRITE "${SCRUBBIX_FOLDER_RECORD}" "${text}\n")
