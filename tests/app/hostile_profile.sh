#!/usr/bin/env bash
# hostile_profile.sh WORKTRUCK VALUE
# Every integer key of the profile holds VALUE (-1, the limits of int, a huge number); the game boots,
# shows the menu and the showroom, starts a level, completes it, goes on with "next", pays a slider
# reward and opens the stores. It must take it all in its stride: under the sanitizers any overflow
# or bad index stops the run.
set -u
exe=$1; value=$2
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
keys=(LevelNo Cash NewCash Retry music lives levels DashBoard CurrentDashitem CurrentShifter CurrentSteering
      CurrentSticker CurrentVehicle Material crownvalueother TimesLaunched)
{
  for k in "${keys[@]}"; do echo "prefs set-int $k $value"; done
  cat <<'SCRIPT'
ads config {"fill": 1, "seconds": {"rewarded": 1}}
load Boot
seconds 4.1
expect scene MainMenu
call @MenuUserInterface MenuUserInterface MenuUI play
seconds 1.5
call @MenuUserInterface MenuUserInterface LevelToSelect 1
seconds 1
expect scene GamePlay
call @Obstacles Obstacles levelComplete
seconds 1
call @GameDesign GameDesign GuiControl next
seconds 3
call @SliderAnim SliderAnim StopSlider
SCRIPT
  echo "prefs set-int NewCash $value"
  cat <<'SCRIPT'
call @SliderAnim SliderAnim OnClaimButtun
seconds 1.5
load GamePlay
frames 2
call @GameDesign GameDesign StorePanel
frames 2
call @GameDesign GameDesign GaragePanel
frames 2
prefs dump
SCRIPT
} > "$dir/hostile.wts"
"$exe" --headless --script "$dir/hostile.wts" --profile "$dir/profile.sqlite"
