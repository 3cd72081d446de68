# The protocol side of the device link: no Qt here (the serial port lives in
# the z51serial target).
target_sources(z51core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FrameWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Message.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IdentityMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StateMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SensorMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirmwareMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageDump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCrc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReplyReceiver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Z51Device.cpp
)

if(Z51_FUZZ)
  return()
endif()

# The serial port on QSerialPort, and the streams over it.
find_package(Qt6 REQUIRED COMPONENTS Core SerialPort)
add_library(z51serial STATIC
  ${CMAKE_CURRENT_LIST_DIR}/VcomPort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VcomLink.cpp
)
target_link_libraries(z51serial PUBLIC z51core Qt6::Core Qt6::SerialPort)
z51_strict(z51serial)
