# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Linux on ARM64 (long double is a 113-bit quad there), cross-compiled with Debian's
# g++-aarch64-linux-gnu against the multiarch arm64 packages (libmpfr-dev:arm64,
# qt6-base-dev:arm64), the programs run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Libraries and packages from /usr/lib/aarch64-linux-gnu only, programs from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# The programs run on the multiarch arm64 C library (libc6:arm64, which
# libmpfr-dev:arm64 brings), its loader included. The cross package's loader would
# find that libc.so.6 too, and a loader and libc of different glibc builds leave
# the first thread a program starts spinning in pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
# Qt's moc, rcc and uic are host programs: those of the amd64 packages.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
