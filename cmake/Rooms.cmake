# A room is one folder of the source with one idea in it, built as a library
# of its own. Its headers are reached as "FOLDER/Name.hpp" through an include
# folder that holds that room alone, so a room sees the headers of exactly the
# rooms it uses: an include that runs the wrong way does not compile.
#
#   kelvane_room(TARGET FOLDER [SOURCES file...] [USES target...] [PRIVATE_USES target...])
function(kelvane_room target folder)
  cmake_parse_arguments(PARSE_ARGV 2 room "" "" "SOURCES;USES;PRIVATE_USES")
  get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${folder} NAME)
  set(include_dir ${PROJECT_BINARY_DIR}/rooms/${target})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${folder} ${include_dir}/${name} SYMBOLIC)
  list(TRANSFORM room_SOURCES PREPEND ${folder}/)
  if(room_SOURCES)
    add_library(${target} STATIC ${room_SOURCES})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${room_USES} PRIVATE ${room_PRIVATE_USES} kelvane_warnings)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE ${room_USES})
  endif()
endfunction()
