# The desktop's caches of one installation's data folder, refreshed after files were installed
# there or removed: the MIME database (so level files open with the game), the desktop entries'
# MIME index and the icon theme's cache. Each tool is optional and a failure only warns, as the
# files are in place either way. Under DESTDIR nothing runs: a staged installation becomes a
# package, and the package's triggers refresh the caches where it is finally installed.

function(scrubbix_run_cache_tool tool folder)
  find_program(found ${tool} NO_CACHE)
  if(NOT found OR NOT IS_DIRECTORY "${folder}")
    return()
  endif()
  execute_process(COMMAND ${found} ${ARGN} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(status EQUAL 0)
    message(STATUS "Refreshed: ${folder}")
  else()
    message(WARNING "${tool} could not refresh ${folder}: ${errors}")
  endif()
endfunction()

function(scrubbix_refresh_desktop_caches share)
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
  endif()
  scrubbix_run_cache_tool(update-mime-database "${share}/mime" "${share}/mime")
  scrubbix_run_cache_tool(update-desktop-database "${share}/applications" -q "${share}/applications")
  scrubbix_run_cache_tool(gtk-update-icon-cache "${share}/icons/hicolor" -q -f -t "${share}/icons/hicolor")
endfunction()
