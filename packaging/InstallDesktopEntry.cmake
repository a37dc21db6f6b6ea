# Run by `cmake --install` once the files are in place, with the prefix of this installation
# (`--prefix` may differ from the configured one). The desktop entry names the program by its
# absolute path unless it is installed in the system's own prefix: the desktop finds a program in
# ~/.local/bin or /opt only through a PATH that the session may not have. Then the caches.
# Included, not called: file(INSTALL) adds to the install manifest of the scope it runs in.
include(${CMAKE_CURRENT_LIST_DIR}/DesktopCaches.cmake)

cmake_path(SET scrubbix_prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" scrubbix_prefix "${scrubbix_prefix}")
cmake_path(ABSOLUTE_PATH SCRUBBIX_DATADIR BASE_DIRECTORY "${scrubbix_prefix}" OUTPUT_VARIABLE scrubbix_share)
cmake_path(ABSOLUTE_PATH SCRUBBIX_BINDIR BASE_DIRECTORY "${scrubbix_prefix}" OUTPUT_VARIABLE scrubbix_bindir)

if(scrubbix_prefix STREQUAL "/usr")
  set(SCRUBBIX_TRY_EXEC scrubbix)
  set(SCRUBBIX_EXEC scrubbix)
else()
  # A string value of the entry escapes its backslashes; Exec quotes an argument with reserved
  # characters and escapes the four that stay special inside the quotes, and doubles %.
  set(scrubbix_program "${scrubbix_bindir}/scrubbix")
  string(REPLACE "\\" "\\\\" SCRUBBIX_TRY_EXEC "${scrubbix_program}")
  set(SCRUBBIX_EXEC "${scrubbix_program}")
  if(SCRUBBIX_EXEC MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" SCRUBBIX_EXEC "${SCRUBBIX_EXEC}")
    set(SCRUBBIX_EXEC "\"${SCRUBBIX_EXEC}\"")
  endif()
  string(REPLACE "\\" "\\\\" SCRUBBIX_EXEC "${SCRUBBIX_EXEC}")
  string(REPLACE "%" "%%" SCRUBBIX_EXEC "${SCRUBBIX_EXEC}")
endif()
configure_file("${SCRUBBIX_ENTRY_TEMPLATE}" "${SCRUBBIX_ENTRY}" @ONLY)
file(INSTALL DESTINATION "${scrubbix_share}/applications" TYPE FILE FILES "${SCRUBBIX_ENTRY}")

scrubbix_refresh_desktop_caches("${scrubbix_share}")
