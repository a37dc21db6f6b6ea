# core/, formats/, files/, solver/ and tools/ are plain C++: the build fails as soon as a file there
# includes a Qt header.
add_custom_target(plain_cpp_check ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckNoQt.cmake
  COMMENT "Checking that the plain rooms include no Qt header"
  VERBATIM)
