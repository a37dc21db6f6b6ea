# core/, formats/, files/, solver/ and tools/ are plain C++: the build fails as soon as a file there
# includes a Qt header, or a header of a room it may not use.
add_custom_target(plain_cpp_check ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckNoQt.cmake
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckRooms.cmake
  COMMENT "Checking that the plain rooms include no Qt header and only from the rooms below them"
  VERBATIM)
