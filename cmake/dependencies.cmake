# Everything comes from the system; scripts/packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)

# Makes the pkg-config modules available as the target Deps::<name>.
function(tavimor_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(Deps::${name} ALIAS PkgConfig::${name})
endfunction()

tavimor_dependency(deflate libdeflate)
tavimor_dependency(fmt fmt)
tavimor_dependency(fonts fontconfig)
tavimor_dependency(gles glesv2)
tavimor_dependency(httplib cpp-httplib)
tavimor_dependency(json jsoncpp)
tavimor_dependency(lzma liblzma)
tavimor_dependency(lzo lzo2)
tavimor_dependency(openssl libcrypto)
tavimor_dependency(plist libplist-2.0)
tavimor_dependency(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
tavimor_dependency(uuid uuid)
tavimor_dependency(xml libxml-2.0)
tavimor_dependency(zip libzip)
tavimor_dependency(zlib zlib)

# libcurl is opened by the first transfer, so the game is built against its headers alone.
pkg_check_modules(curl REQUIRED QUIET libcurl)
add_library(Deps::curl_headers INTERFACE IMPORTED GLOBAL)
set_target_properties(Deps::curl_headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${curl_INCLUDE_DIRS}"
                                                    INTERFACE_LINK_LIBRARIES "${CMAKE_DL_LIBS}")

# The C++ build of Lua raises its errors as exceptions, so they run our destructors.
tavimor_dependency(lua lua5.1-c++)
find_library(TOLUA_LIBRARY tolua++5.1 REQUIRED)
set_property(TARGET PkgConfig::lua PROPERTY INTERFACE_LINK_LIBRARIES ${TOLUA_LIBRARY} ${lua_LIBRARIES})

find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
find_package(JNI REQUIRED COMPONENTS JVM)
