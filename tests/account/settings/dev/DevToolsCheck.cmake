# Included by tests/CMakeLists.txt. A build without the developer tools holds neither the graphics
# test panel nor the frame-rate meter, nor the settings' install that registers them.
file(GLOB quality_tool_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/account/settings/dev/*.cpp")
veyrun_dev_tools_check(NAME Compile.NoQualityToolsWithoutDevTools TARGET veyrun_compile_no_quality_tools
  LIBRARY veyrun_account SOURCES ${quality_tool_sources} "${PROJECT_SOURCE_DIR}/src/account/settings/SettingsInstall.cpp"
  PATTERN "QualityConfigComponent|EffectChangeComponent|FrameRateComponent|QualityConfigPanel|InstallQualityTools|CreateFrameRateMeter"
  EXPECTED "QualityConfigComponent::BtnClick,EffectChangeComponent::OnCheck,FrameRateComponent::Update,QualityConfigPanel::Describe"
  WHAT "the graphics test tools")
