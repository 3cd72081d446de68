# The event and action catalogues (UI-free).
target_sources(z51core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActionCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RuleTable.cpp
)
