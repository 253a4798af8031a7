# A room is one folder of the source with one idea in it, built as a library
# of its own. Its headers are reached as "FOLDER/Name.hpp" through an include
# folder that holds that room alone, so a room sees the headers of exactly the
# rooms it uses: an include that runs the wrong way does not compile.
#
#   kelvane_room(TARGET FOLDER [INCLUDE_AS PATH] [SOURCES file...] [USES target...]
#                [PRIVATE_USES target...])
#
# INCLUDE_AS names the folder in includes where it is not the folder's own
# name, such as "autotrax/reader" for a room inside the format's folder.
# Every room asks for C++20 itself, so that it builds the same when another
# project takes it in.
function(kelvane_room target folder)
  cmake_parse_arguments(PARSE_ARGV 2 room "" "INCLUDE_AS" "SOURCES;USES;PRIVATE_USES")
  get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(room_INCLUDE_AS)
    set(name ${room_INCLUDE_AS})
  else()
    get_filename_component(name ${folder} NAME)
  endif()
  set(include_dir ${PROJECT_BINARY_DIR}/rooms/${target})
  get_filename_component(link_parent ${include_dir}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${folder} ${include_dir}/${name} SYMBOLIC)
  list(TRANSFORM room_SOURCES PREPEND ${folder}/)
  if(room_SOURCES)
    add_library(${target} STATIC ${room_SOURCES})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_link_libraries(${target} PUBLIC ${room_USES} PRIVATE ${room_PRIVATE_USES} kelvane_warnings)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_compile_features(${target} INTERFACE cxx_std_20)
    target_link_libraries(${target} INTERFACE ${room_USES})
  endif()
endfunction()
