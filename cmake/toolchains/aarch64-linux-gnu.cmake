# 64-bit ARM Linux (the phones' processor): Debian's g++-aarch64-linux-gnu, tests under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LUMAREEF_CROSS_TRIPLE aarch64-linux-gnu)
set(LUMAREEF_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
