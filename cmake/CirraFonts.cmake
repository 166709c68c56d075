# The superscript face, built from the shipped DejaVu Sans with fontTools and compiled into
# the app as ":/fonts/CirraSuperscript.ttf" (the other faces are in assets/builtin.qrc).
find_program(CIRRA_FONT_PYTHON python3 HINTS /usr/bin NO_DEFAULT_PATH)
find_program(CIRRA_FONT_PYTHON python3 REQUIRED)
execute_process(COMMAND ${CIRRA_FONT_PYTHON} -c "import fontTools" RESULT_VARIABLE no_fonttools
                OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
  message(FATAL_ERROR "${CIRRA_FONT_PYTHON} lacks fontTools: install python3-fonttools (tools/install-deps.sh)")
endif()

set(CIRRA_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)
set(CIRRA_FONTS_QRC ${CIRRA_FONTS_DIR}/superscript_font.qrc CACHE INTERNAL "")
add_custom_command(OUTPUT ${CIRRA_FONTS_DIR}/CirraSuperscript.ttf
  COMMAND ${CIRRA_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/make-superscript-font.py
          ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf ${CIRRA_FONTS_DIR}/CirraSuperscript.ttf "GG Superscript"
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make-superscript-font.py ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans.ttf
  COMMENT "Building the GG Superscript face"
  VERBATIM)
file(CONFIGURE OUTPUT ${CIRRA_FONTS_QRC}
  CONTENT "<RCC>\n  <qresource prefix=\"/fonts\">\n    <file>CirraSuperscript.ttf</file>\n  </qresource>\n</RCC>\n")
add_custom_target(superscript_font DEPENDS ${CIRRA_FONTS_DIR}/CirraSuperscript.ttf)
