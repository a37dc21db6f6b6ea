# Where the folders an installation made are written down: beside the install manifest in
# `build`, one record for each DESTDIR.
function(scrubbix_folder_record build out)
  if("$ENV{DESTDIR}" STREQUAL "")
    set(${out} "${build}/install_folders.txt" PARENT_SCOPE)
  else()
    string(MD5 staged "$ENV{DESTDIR}")
    set(${out} "${build}/install_folders-${staged}.txt" PARENT_SCOPE)
  endif()
endfunction()
