# Pictures and videos rendered with ffmpeg at build time, for the tests and the gallery.
find_program(CIRRA_FFMPEG ffmpeg REQUIRED)

# An H.264 clip of a moving test pattern at 24 frames a second. The media backend decodes
# 4:2:0 pictures only, so width and height must be even. AUDIO adds a 440 Hz AAC track.
function(cirra_generate_clip output width height seconds)
  cmake_parse_arguments(ARG "AUDIO" "" "" ${ARGN})
  set(inputs -f lavfi -i testsrc2=size=${width}x${height}:rate=24:duration=${seconds})
  set(codecs -c:v libx264 -pix_fmt yuv420p -preset veryfast -g 12 -movflags +faststart)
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
