#!/usr/bin/env bash
# sound_out.sh EXE on|muted WORKDIR
# Plays a level in the window (drawn off screen) with SDL's "disk" sound
# driver, which writes what the speakers would get to a file, and checks that
# the music is heard, or, with the sound switched off in the profile, that
# nothing is.
set -u
exe=$1; mode=$2; dir=$3
rm -rf "$dir"; mkdir -p "$dir"
script="$dir/level.wts"
[ "$mode" = muted ] && echo 'prefs set-int music 1' >"$script"
echo 'load GamePlay' >>"$script"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/out.raw" \
  "$exe" --script "$script" --frames 90 --profile "$dir/profile.sqlite" >"$dir/log" 2>&1 \
  || { echo "the game failed:"; cat "$dir/log"; exit 1; }
grep -q 'sound: disk' "$dir/log" || { echo "no sound device was opened:"; cat "$dir/log"; exit 1; }
samples=$(($(stat -c %s "$dir/out.raw") / 2))
loud=$(od -An -v -t d2 "$dir/out.raw" | tr -s ' ' '\n' | grep -Ecv '^-?[0-9]{1,2}$|^$')
echo "$loud of $samples samples are louder than 100 (of 32767)"
[ "$samples" -gt 4800 ] || { echo "too little sound was written"; exit 1; }
if [ "$mode" = muted ]; then
  [ "$loud" -eq 0 ] || { echo "the sound is switched off, but $loud samples are heard"; exit 1; }
else
  [ "$loud" -gt $((samples / 4)) ] || { echo "the level's music is not heard"; exit 1; }
fi
