# How every build of the game adds it: the desktop build (the top
# CMakeLists.txt), the browser build (web/) and the libFuzzer build
# (fuzz/libfuzzer/) each include this file and call morvaine_add_game once.
#
#   morvaine_add_game(
#     PLATFORM <name>           the kit's platform folder: src/kit/<name>/ holds
#                               what differs (desktop: the plain frame loop,
#                               iconv, fontconfig, the mixer loaded on first
#                               use; web: the page's animation frame, the CP932
#                               table, the data folder's face, the linked mixer)
#     KIT_LIBRARIES <libs...>   what the kit links: SDL, its add-ons, fontconfig.
#                               PRIVATE: a game file that includes one of their
#                               headers does not compile (the kit is the only door)
#     [KIT_INCLUDES <dirs...>]  further folders the kit alone includes from
#     [KIT_SOURCES <files...>]  further kit sources (generated ones)
#     [ESCAPED_LITERALS]        for clang, which has no Shift-JIS execution
#                               character set: the game is compiled from copies
#                               of its sources whose literals are Shift-JIS
#                               escapes (scripts/cp932-literals.py, at build time)
#     [PROGRAM <name>])         also the game's executable, from src/main.cpp
#
# It makes the libraries morvaine_kit and morvaine_game (every scene and
# mechanism, without main) and, with PROGRAM, the executable. Every target of
# ours links morvaine_warnings: -Wall -Wextra, errors with -DMORVAINE_WERROR=ON
# (as CI builds). morvaine_sjis_literals turns a g++ target's UTF-8 literals
# into Shift-JIS; it is empty with ESCAPED_LITERALS.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/language.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/game_version.cmake)

get_filename_component(MORVAINE_REPO ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
# The game's folders under src/, ground first: every build compiles these.
set(MORVAINE_GAME_FOLDERS frame front town dungeon battle ending)

option(MORVAINE_WERROR "Treat compiler warnings as errors" OFF)
add_library(morvaine_warnings INTERFACE)
target_compile_options(morvaine_warnings INTERFACE -Wall -Wextra $<$<BOOL:${MORVAINE_WERROR}>:-Werror>)

function(morvaine_add_game)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "ESCAPED_LITERALS" "PLATFORM;PROGRAM" "KIT_LIBRARIES;KIT_INCLUDES;KIT_SOURCES")
  if(NOT ARG_PLATFORM OR NOT IS_DIRECTORY ${MORVAINE_REPO}/src/kit/${ARG_PLATFORM})
    message(FATAL_ERROR "morvaine_add_game: PLATFORM names no folder under src/kit/")
  endif()
  set(src ${MORVAINE_REPO}/src)

  # ---- the kit: the only code that knows SDL2, iconv and fontconfig
  file(GLOB kit_sources CONFIGURE_DEPENDS ${src}/kit/*.cpp ${src}/kit/${ARG_PLATFORM}/*.cpp)
  add_library(morvaine_kit STATIC ${kit_sources} ${ARG_KIT_SOURCES})
  target_include_directories(morvaine_kit PUBLIC ${src})
  target_include_directories(morvaine_kit PRIVATE ${ARG_KIT_INCLUDES})
  target_link_libraries(morvaine_kit PRIVATE morvaine_warnings ${ARG_KIT_LIBRARIES})

  # ---- the game: every scene and mechanism, without main()
  set(game_sources)
  set(game_headers)
  foreach(folder ${MORVAINE_GAME_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${src}/${folder}/*.cpp)
    list(APPEND game_sources ${found})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${src}/${folder}/*.h)
    list(APPEND game_headers ${found})
  endforeach()
  set(main_source ${src}/main.cpp)
  add_library(morvaine_sjis_literals INTERFACE)
  if(ARG_ESCAPED_LITERALS)
    # One command escapes every game file (headers included) into the build
    # folder; a file whose escaped text is unchanged keeps its time stamp.
    set(escaped_root ${CMAKE_BINARY_DIR}/cp932)
    set(originals ${game_sources} ${game_headers} ${main_source})
    set(copies)
    foreach(file ${originals})
      file(RELATIVE_PATH relative ${src} ${file})
      list(APPEND copies ${escaped_root}/${relative})
    endforeach()
    set(stamp ${escaped_root}.stamp)
    set(roots)
    foreach(folder ${MORVAINE_GAME_FOLDERS})
      list(APPEND roots ${src}/${folder})
    endforeach()
    add_custom_command(OUTPUT ${stamp} BYPRODUCTS ${copies}
      COMMAND python3 ${MORVAINE_REPO}/scripts/cp932-literals.py ${escaped_root} ${roots} ${main_source}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${originals} ${MORVAINE_REPO}/scripts/cp932-literals.py
      COMMENT "Escaping the game's literals into Shift-JIS")
    add_custom_target(morvaine_escaped_literals DEPENDS ${stamp})
    list(TRANSFORM game_sources REPLACE "^${src}/" "${escaped_root}/")
    set(main_source ${escaped_root}/main.cpp)
    set(game_include ${escaped_root})
  else()
    target_compile_options(morvaine_sjis_literals INTERFACE -fexec-charset=CP932)
    set(game_include ${src})
  endif()
  add_library(morvaine_game STATIC ${game_sources})
  if(ARG_ESCAPED_LITERALS)
    add_dependencies(morvaine_game morvaine_escaped_literals)
  endif()
  # The escaped copies come first; the kit's headers are found in the tree.
  target_include_directories(morvaine_game BEFORE PUBLIC ${game_include})
  target_link_libraries(morvaine_game PRIVATE morvaine_warnings morvaine_sjis_literals)
  target_link_libraries(morvaine_game PUBLIC morvaine_kit)
  target_compile_definitions(morvaine_game PRIVATE MORVAINE_VERSION="${MORVAINE_GAME_VERSION}")

  if(ARG_PROGRAM)
    add_executable(${ARG_PROGRAM} ${main_source})
    if(ARG_ESCAPED_LITERALS)
      add_dependencies(${ARG_PROGRAM} morvaine_escaped_literals)
    endif()
    target_link_libraries(${ARG_PROGRAM} PRIVATE morvaine_game morvaine_warnings morvaine_sjis_literals)
  endif()
endfunction()
