set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every layer ends up in the shared library, which exports only what is marked.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

add_compile_options(-Wall -Wextra -Wformat=2 -Woverloaded-virtual -Werror)
# Designated initialisers may leave fields at their defaults.
add_compile_options(-Wno-missing-field-initializers)
# Players compare our formulas with the server's, so a multiply and an add round separately.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises this one on plain std::string concatenation.
    add_compile_options(-Wno-restrict)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # libstdc++ 12's std::stable_sort calls its own get_temporary_buffer, which it marks deprecated, and clang reports
    # that inside the library's header.
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(TAVIMOR_SANITIZERS)
    add_compile_options(-fsanitize=${TAVIMOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TAVIMOR_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let all checkouts and build folders share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # Without whole pages per segment, this mold may start the read-only part of the data inside a page that nothing
    # maps, where a small thread-local variable lies, and the loader then fails to protect it ("cannot apply
    # additional memory protection after relocation").
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
