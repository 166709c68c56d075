# Videos play through FFmpeg's libraries (Debian's libavformat-dev, libavcodec-dev,
# libswscale-dev), found with pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CIRRA_FFMPEG_LIBS REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
add_library(Cirra::FFmpeg ALIAS PkgConfig::CIRRA_FFMPEG_LIBS)
# The app loads them when it first plays a video (src/platform/media/MediaLibraries): it
# builds against their headers and links the loader only.
add_library(cirra_ffmpeg_headers INTERFACE)
target_include_directories(cirra_ffmpeg_headers INTERFACE
  $<TARGET_PROPERTY:PkgConfig::CIRRA_FFMPEG_LIBS,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(cirra_ffmpeg_headers INTERFACE ${CMAKE_DL_LIBS})
add_library(Cirra::FFmpegHeaders ALIAS cirra_ffmpeg_headers)

# Pictures and videos rendered with ffmpeg at build time, for the tests and the gallery.
find_program(CIRRA_FFMPEG ffmpeg REQUIRED)

# An H.264 clip of a moving test pattern at 24 frames a second. AUDIO adds a 440 Hz AAC
# track; PIXEL_FORMAT chooses the chroma layout (default yuv420p, whose width and height
# must be even; yuv444p takes any size).
function(cirra_generate_clip output width height seconds)
  cmake_parse_arguments(ARG "AUDIO" "PIXEL_FORMAT;RATE" "" ${ARGN})
  if(NOT ARG_PIXEL_FORMAT)
    set(ARG_PIXEL_FORMAT yuv420p)
  endif()
  if(NOT ARG_RATE)
    set(ARG_RATE 24)
  endif()
  set(inputs -f lavfi -i testsrc2=size=${width}x${height}:rate=${ARG_RATE}:duration=${seconds})
  # The source draws even sizes only; the scaler makes any other.
  set(codecs -vf scale=${width}:${height} -c:v libx264 -pix_fmt ${ARG_PIXEL_FORMAT} -preset veryfast -g 12 -movflags +faststart)
  if(ARG_AUDIO)
    list(APPEND inputs -f lavfi -i sine=frequency=440:duration=${seconds})
    list(APPEND codecs -c:a aac -shortest)
  endif()
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CIRRA_FFMPEG} -hide_banner -loglevel error -y ${inputs} ${codecs} ${output}
    COMMENT "Rendering the clip ${output}" VERBATIM)
endfunction()

# A PNG picture of one of ffmpeg's generated sources (such as mandelbrot or testsrc2).
function(cirra_generate_picture output width height source)
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CIRRA_FFMPEG} -hide_banner -loglevel error -y -f lavfi -i ${source}=size=${width}x${height}
            -frames:v 1 ${output}
    COMMENT "Rendering the picture ${output}" VERBATIM)
endfunction()
