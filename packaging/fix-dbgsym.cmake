# CPack's post-build step: finishes each debug-symbols package it wrote (fix-dbgsym.sh).
foreach(file IN LISTS CPACK_PACKAGE_FILES)
  string(REGEX REPLACE "_([^_]+)_([^_]+)\\.deb$" "-dbgsym_\\1_\\2.ddeb" ddeb "${file}")
  if(EXISTS "${ddeb}")
    execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/fix-dbgsym.sh" "${ddeb}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
