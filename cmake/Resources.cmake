# hh_add_resources: bundles a program's resources into it.
#
#   hh_add_resources(TARGET target MANIFEST file [TABLE name] [SEARCH dir...] [DEPENDS item...])
#
# Runs the bundler (assets/bundler) on the manifest at build time and adds the generated
# source, which defines the handheld::ResourceTable named TABLE (a qualified C++ name,
# e.g. conduo::kResources; default <target>_resources), to the target. Files named in the
# manifest are found beside it, then in each SEARCH folder (default: this folder's build
# folder, where generators write). DEPENDS lists generator outputs or targets that must be
# built first. The bundler reruns only when the manifest, a string table or a resource
# file changes (it writes a dependency file), and the same inputs give the same source.
function(hh_add_resources)
  cmake_parse_arguments(ARG "" "TARGET;MANIFEST;TABLE" "SEARCH;DEPENDS" ${ARGN})
  if(NOT ARG_TARGET OR NOT ARG_MANIFEST)
    message(FATAL_ERROR "hh_add_resources needs TARGET and MANIFEST")
  endif()
  if(NOT ARG_TABLE)
    string(MAKE_C_IDENTIFIER "${ARG_TARGET}_resources" ARG_TABLE)
  endif()
  if(NOT ARG_SEARCH)
    set(ARG_SEARCH ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  get_filename_component(manifest "${ARG_MANIFEST}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  string(MAKE_C_IDENTIFIER "${ARG_TABLE}" table_file)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_${table_file}.cpp")
  set(depfile "${output}.d")
  set(search_args)
  foreach(dir IN LISTS ARG_SEARCH)
    get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    list(APPEND search_args --search "${dir}")
  endforeach()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND hh_bundler --manifest "${manifest}" --output "${output}" --depfile "${depfile}"
            --table "${ARG_TABLE}" ${search_args}
    DEPENDS hh_bundler "${manifest}" ${ARG_DEPENDS}
    DEPFILE "${depfile}"
    COMMENT "Bundling the resources of ${ARG_TARGET}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE "${output}")
  # The generated source includes handheld/resource_table.h.
  target_include_directories(${ARG_TARGET} PRIVATE "${CMAKE_SOURCE_DIR}/platform/include")
endfunction()
