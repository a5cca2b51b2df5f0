set(ZEBU_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(ZEBU_SHARE_DIR ${PROJECT_BINARY_DIR}/share/zebu)

# zebu_layer(NAME LOWER...): the library zebu_NAME of every source below this folder, over the layers named.
# A new source needs no line in any build file.
function(zebu_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(TRANSFORM ARGN PREPEND zebu_)
  if(sources)
    add_library(zebu_${name} STATIC ${sources})
    target_link_libraries(zebu_${name} PUBLIC ${ARGN})
  else()
    add_library(zebu_${name} INTERFACE)
    target_link_libraries(zebu_${name} INTERFACE ${ARGN})
  endif()
endfunction()

# zebu_program(NAME ENTRY LAYER): the program bin/NAME, which runs LAYER's function ENTRY on the real host.
function(zebu_program name entry layer)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/src/host/linux/main.cpp)
  target_compile_definitions(${name} PRIVATE ZEBU_ENTRY=${entry})
  target_link_libraries(${name} PRIVATE zebu_${layer} zebu_linux)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZEBU_BIN_DIR})
  set_property(GLOBAL APPEND PROPERTY ZEBU_PROGRAMS ${name})
  install(TARGETS ${name} DESTINATION bin)
endfunction()
