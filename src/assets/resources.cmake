# Pictures and the window's layout store, compiled into the binary.
file(GLOB_RECURSE vimora_asset_files CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/src/assets/*.png
     ${CMAKE_CURRENT_SOURCE_DIR}/src/assets/*.ini
     ${CMAKE_CURRENT_SOURCE_DIR}/src/assets/*.json)
if(vimora_asset_files)
  qt_add_resources(vimora_assets "vimora_assets"
    PREFIX "/"
    BASE ${CMAKE_CURRENT_SOURCE_DIR}/src/assets
    FILES ${vimora_asset_files})
endif()
