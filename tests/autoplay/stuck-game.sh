#!/usr/bin/env bash
# A stand-in for the game program that never moves on: it answers the script runner's commands
# with the tutorial's blocker over the shell and no balloon, whatever is touched. `shot FILE`
# writes a small file, as the real program writes a picture.
while IFS= read -r line; do
  case "$line" in
    tree)
      echo '- HelloWorld visible=1 x=160 y=240 w=320 h=480 ""'
      echo '  1 GameLayer visible=1 x=160 y=240 w=320 h=480 ""'
      echo '  20000 BaseAlertLayer visible=1 x=160 y=240 w=320 h=480 ""' ;;
    store) echo 'Yugemi_TutorialStage=1' ;;
    "echo "*) echo "${line#echo }" ;;
    "shot "*) f="${line#shot }"; f="${f#\"}"; f="${f%\"}"; echo png > "$f" ;;
  esac
done
