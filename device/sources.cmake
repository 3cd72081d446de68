# The protocol side of the device link: no Qt here (the serial port lives in
# the z51serial target).
target_sources(z51core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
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
  ${CMAKE_CURRENT_LIST_DIR}/Result.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Trace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Z51Device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PortFailure.cpp
)
