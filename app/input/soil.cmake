# The soil profile dialog: the layer count and layer values, the axial
# capacity parameters with the live capacity, the profile picture with the
# layer pick, and the typical soil values. The rules without widgets (layer
# arrays, layout of the picture, soil words, typical values, section inertia)
# are tested on their own.
add_library(fundara_input_soil STATIC
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilWords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/TypicalSoilValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/ProfileLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilLayerDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilProfileValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilProfilePicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilProfileLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilProfileDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilAxialPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilProfileSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/soil/SoilTypicalValuesPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/include/input/soil/SoilProfilePicture.h
  ${CMAKE_CURRENT_LIST_DIR}/include/input/soil/SoilProfileDialog.h)
set_target_properties(fundara_input_soil PROPERTIES AUTOMOC ON)
target_include_directories(fundara_input_soil PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(fundara_input_soil PUBLIC fundara_widgets fundara_input_logic fundara_drawing fundara_run fundara_shell_state Qt6::Widgets)

fundara_add_tests(fundara_input_soil_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/soil/SoilLayersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/soil/SoilTablesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/soil/ProfilePictureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/soil/SoilProfileDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/soil/SoilAxialPanelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/soil/SoilDialogFixture.cpp
  ${CMAKE_SOURCE_DIR}/app/run/tests/axial/AxialDesigns.cpp)
target_include_directories(fundara_input_soil_tests PRIVATE ${CMAKE_SOURCE_DIR}/app/run/tests/axial
  ${CMAKE_SOURCE_DIR}/app/model/tests ${CMAKE_SOURCE_DIR}/app/widgets/tests)
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(fundara_input_soil_tests PRIVATE fundara_input_soil Qt6::Test)
target_compile_definitions(fundara_input_soil_tests PRIVATE
  FUNDARA_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
