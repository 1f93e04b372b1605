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
  # A game's bundle, in a build that takes the games' assets from the asset tree: the same
  # file made there (the tests' own bundles are always made here: that tree builds no tests).
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(HH_ASSETS_PRESET AND NOT folder MATCHES "^(tests|fuzz|bench)(/|$)")
    hh_take_from_asset_tree(${ARG_TARGET} "${output}")
    target_include_directories(${ARG_TARGET} PRIVATE "${CMAKE_SOURCE_DIR}/platform/include")
    return()
  endif()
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

# The asset tree. The games' pictures, sounds and courses are drawn and synthesised at
# build time by generators, a large part of a build, and slow to run under a sanitizer. A
# build whose preset sets HH_ASSETS_PRESET (the sanitizer builds: release) does not make
# the games' bundles (a test of a generator's output still makes what it tests): it
# compiles them as that preset's tree (build/<preset>, no sanitizers) makes them, so that
# the assets are made once for both test builds and ./play alike. The asset folders are
# then left out of this build's "all" (CMakeLists.txt): what a test or a game links from
# them is still built here, under the sanitizer, but not the generator programs (the dev
# preset builds those with its warnings as errors).
set(HH_ASSETS_PRESET "" CACHE STRING
  "Take the games' generated assets from this preset's tree (build/<preset>) rather than generating them")
if(HH_ASSETS_PRESET)
  set(HH_ASSETS_TREE "${CMAKE_SOURCE_DIR}/build/${HH_ASSETS_PRESET}")
  if(HH_ASSETS_TREE STREQUAL CMAKE_BINARY_DIR)
    message(FATAL_ERROR "HH_ASSETS_PRESET names this build's own preset")
  endif()
  # One build in the asset tree at a time (cmake/locked_build.sh also locks it against ./play).
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS hh_asset_tree=1)
endif()

# hh_take_from_asset_tree(target file): adds to target the asset tree's copy of a file this
# tree would otherwise generate (file: its path here), after bringing it up to date there.
# The step runs on every build; Ninja recompiles the file only when the tree changed it.
function(hh_take_from_asset_tree target file)
  file(RELATIVE_PATH relative "${CMAKE_BINARY_DIR}" "${file}")
  set(theirs "${HH_ASSETS_TREE}/${relative}")
  string(MAKE_C_IDENTIFIER "asset_tree_${relative}" step)
  add_custom_target(${step}
    COMMAND bash "${CMAKE_SOURCE_DIR}/cmake/locked_build.sh" ${HH_ASSETS_PRESET} --target "${relative}"
    BYPRODUCTS "${theirs}"
    JOB_POOL hh_asset_tree
    COMMENT "Making ${relative} in build/${HH_ASSETS_PRESET}"
    VERBATIM)
  target_sources(${target} PRIVATE "${theirs}")
  add_dependencies(${target} ${step})
endfunction()
