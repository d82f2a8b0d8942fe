# The C++ sources below a folder. A new file needs no edit here.
function(tavimor_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The static library tavimor_<name>, made of src/<name>.
function(tavimor_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAYERS;LIBRARIES")
    tavimor_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    list(TRANSFORM arg_LAYERS PREPEND tavimor_)
    add_library(tavimor_${name} STATIC ${sources})
    target_include_directories(tavimor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tavimor_${name} PUBLIC ${arg_LAYERS} ${arg_LIBRARIES})
endfunction()
