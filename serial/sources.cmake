# The serial port on QSerialPort, the streams over it, the device object's link
# and the remembered port name: the Qt side of the device link.
find_package(Qt6 REQUIRED COMPONENTS Core SerialPort)
add_library(z51serial STATIC
  ${CMAKE_CURRENT_LIST_DIR}/VcomPort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VcomLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenFailure.cpp
)
target_link_libraries(z51serial PUBLIC z51core Qt6::Core Qt6::SerialPort)
z51_strict(z51serial)
