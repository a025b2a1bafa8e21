# Files compiled on their own in a batched (unity) build: each keeps file-local names that another
# file of its module declares too (a `g_current`, a weapon's tuning constants). Paths from the
# project folder; a path ending in "/" names every file of that folder. A batched build that fails with "redefinition" or "conflicting declaration"
# names the file to add here.
set(PS_UNITY_ALONE
  engine/core/World.cpp
  engine/platform/SaveStoreValues.cpp
  game/combat/Pistol.cpp
  game/combat/ShotGun.cpp
  game/combat/WeaponPistolAndScar.cpp
  game/economy/SignPanel.cpp
  game/enemies/
  game/extras/MapMarker.cpp
  game/host/ADCanvasInfo.cpp
  game/host/Platform.cpp
  game/menus/SelectMap.cpp
  tests/engine/platform/SaveStoreTest.cpp
  tests/game/enemies/
  game/settings/SidebarPanel.cpp
  game/settings/SettingPanel.cpp
  game/settings/LogoutPanel.cpp
  game/prizes/TurnPanel.cpp
  game/prizes/TipsPanel.cpp
  game/prizes/GirdPanel.cpp
  game/prizes/FDYPanel.cpp
  tests/game/input/WebTouchInputTest.cpp
)

# Marks the files of PS_UNITY_ALONE among `srcs` (absolute paths).
function(ps_unity_alone)
  if(NOT PS_UNITY_BUILD)
    return()
  endif()
  foreach(s ${ARGN})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${s})
    get_filename_component(dir ${rel} DIRECTORY)
    if(rel IN_LIST PS_UNITY_ALONE OR "${dir}/" IN_LIST PS_UNITY_ALONE)
      set_source_files_properties(${s} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
