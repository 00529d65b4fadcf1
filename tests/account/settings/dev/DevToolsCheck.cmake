# Included by tests/CMakeLists.txt. A build without the developer tools holds neither the graphics
# test panel nor the frame-rate meter: their sources and the settings' install that registers
# them, compiled with the option off, define and name none of their symbols.
file(GLOB quality_tool_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/account/settings/dev/*.cpp")
add_library(veyrun_compile_no_quality_tools OBJECT EXCLUDE_FROM_ALL ${quality_tool_sources}
  "${PROJECT_SOURCE_DIR}/src/account/settings/SettingsInstall.cpp")
target_link_libraries(veyrun_compile_no_quality_tools PRIVATE veyrun_account)
# After the definitions on the command line: the option's definition is taken back.
target_compile_options(veyrun_compile_no_quality_tools PRIVATE -UVEYRUN_DEV_TOOLS)
set(quality_tools_dev_archive "")
if(VEYRUN_DEV_TOOLS)
  set(quality_tools_dev_archive "$<TARGET_FILE:veyrun_account>")
endif()
add_test(NAME Compile.NoQualityToolsWithoutDevTools
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=veyrun_compile_no_quality_tools
    "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:veyrun_compile_no_quality_tools>,|>" -DNM=${CMAKE_NM}
    -DDEV_ARCHIVE=${quality_tools_dev_archive}
    "-DPATTERN=QualityConfigComponent|EffectChangeComponent|FrameRateComponent|QualityConfigPanel|InstallQualityTools|CreateFrameRateMeter"
    "-DEXPECTED=QualityConfigComponent::BtnClick,EffectChangeComponent::OnCheck,FrameRateComponent::Update,QualityConfigPanel::Describe"
    "-DWHAT=the graphics test tools"
    -P "${PROJECT_SOURCE_DIR}/tests/compile/NoSymbolsWithoutDevTools.cmake")
set_tests_properties(Compile.NoQualityToolsWithoutDevTools PROPERTIES
  RESOURCE_LOCK ${VEYRUN_BUILD_TREE_LOCK})
