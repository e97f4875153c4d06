# The game's version as the main build's project() states it, for the builds
# that are projects of their own (the browser build, the libFuzzer build):
# sets MORVAINE_GAME_VERSION.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt project_line REGEX "^project\\(Morvaine VERSION")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" MORVAINE_GAME_VERSION "${project_line}")
