# The language every part of the game is written in, stated once for the main
# build and for the separate browser (web/) and libFuzzer (fuzz/libfuzzer) builds.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
