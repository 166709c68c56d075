# One interface target carries the warnings, Qt's strictness defines and the sanitizer option.
add_library(cirra_settings INTERFACE)
target_compile_options(cirra_settings INTERFACE
  -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-unused-parameter)
target_compile_definitions(cirra_settings INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  CIRRA_APP_VERSION="${PROJECT_VERSION}")
if(CIRRA_SANITIZE)
  target_compile_options(cirra_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(cirra_settings INTERFACE -fsanitize=address,undefined)
endif()
