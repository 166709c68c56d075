# One interface target carries the warnings, Qt's strictness defines and the sanitizer option.
add_library(cirra_settings INTERFACE)
target_compile_options(cirra_settings INTERFACE
  -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-unused-parameter)
target_compile_definitions(cirra_settings INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING)
if(CIRRA_WERROR)
  target_compile_options(cirra_settings INTERFACE -Werror)
endif()
if(CIRRA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CIRRA_FUZZ needs clang (CXX=clang++); tools/fuzz.sh sets it up")
  endif()
  # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  target_compile_options(cirra_settings INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(cirra_settings INTERFACE -fsanitize=address,undefined)
elseif(CIRRA_SANITIZE)
  target_compile_options(cirra_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(cirra_settings INTERFACE -fsanitize=address,undefined)
endif()

# Debian's hardened build (what dpkg-buildflags gives with hardening=+all): fortified libc
# calls, a strong stack protector with clash protection, control-flow protection, read-only
# relocations bound at start (bindnow) and position-independent executables. Fortify needs an
# optimised build, and the sanitizers bring their own checks.
option(CIRRA_HARDEN "Build with Debian's hardening flags" ON)
if(CIRRA_HARDEN AND NOT CIRRA_SANITIZE AND NOT CIRRA_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(cirra_settings INTERFACE -fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|amd64")
    target_compile_options(cirra_settings INTERFACE -fcf-protection)
  endif()
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    target_compile_definitions(cirra_settings INTERFACE _FORTIFY_SOURCE=2)
  endif()
  target_link_options(cirra_settings INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()

# `ninja format` applies .clang-format to every C++ source of the project.
find_program(CLANG_FORMAT_EXE NAMES clang-format)
if(CLANG_FORMAT_EXE)
  file(GLOB_RECURSE CIRRA_FORMAT_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
    ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.h
    ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.h)
  add_custom_target(format COMMAND ${CLANG_FORMAT_EXE} -i ${CIRRA_FORMAT_SOURCES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Formatting the sources")
endif()
