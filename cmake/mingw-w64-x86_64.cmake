# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, which std::thread and std::mutex need). Used for Qt itself, for the
# Qt-free suites and for the whole program:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The Qt for Windows that scripts/build-qt-windows.sh installs is found through
# DISTCALC_QT_WINDOWS (default ~/.cache/distcalc/qt6-windows-x86_64); its moc,
# rcc and uic are the host's own, from qt6-base-dev-tools (QT_HOST_PATH).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(distcalc_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${distcalc_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${distcalc_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${distcalc_mingw}-windres)

if(NOT DEFINED DISTCALC_QT_WINDOWS)
    if(DEFINED ENV{DISTCALC_QT_WINDOWS})
        set(DISTCALC_QT_WINDOWS "$ENV{DISTCALC_QT_WINDOWS}")
    else()
        set(DISTCALC_QT_WINDOWS "$ENV{HOME}/.cache/distcalc/qt6-windows-x86_64")
    endif()
endif()
set(DISTCALC_QT_WINDOWS "${DISTCALC_QT_WINDOWS}" CACHE PATH "Qt built for Windows")

# Qt's prefix is a find root of its own: the plain MinGW root alone does not
# find Qt6.
set(CMAKE_FIND_ROOT_PATH /usr/${distcalc_mingw} "${DISTCALC_QT_WINDOWS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Qt's host tools")
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt's host tools")
endif()

