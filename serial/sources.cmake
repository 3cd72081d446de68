# The serial port on QSerialPort, the streams over it, the device object's link
# and the remembered port name: the Qt side of the device link.
find_package(Qt6 REQUIRED COMPONENTS Core SerialPort)
add_library(z51serial STATIC
  ${CMAKE_CURRENT_LIST_DIR}/VcomLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenFailure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PortHolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PortWatcher.cpp
)
# On Windows the port is the system's own handle, read and written
# synchronously; elsewhere Qt Serial Port. (Z51_QT_SERIAL_ON_WINDOWS builds
# Qt Serial Port on Windows too, to compare the two under Wine.)
option(Z51_QT_SERIAL_ON_WINDOWS "Windows: the port on Qt Serial Port instead of the system's handle" OFF)
if(WIN32 AND NOT Z51_QT_SERIAL_ON_WINDOWS)
  target_sources(z51serial PRIVATE ${CMAKE_CURRENT_LIST_DIR}/VcomPortWin32.cpp)
  target_compile_definitions(z51serial PUBLIC Z51_WIN32_PORT=1)
else()
  target_sources(z51serial PRIVATE ${CMAKE_CURRENT_LIST_DIR}/VcomPort.cpp)
endif()
target_link_libraries(z51serial PUBLIC z51core Qt6::Core Qt6::SerialPort)
z51_strict(z51serial)
