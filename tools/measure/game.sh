# SPDX-License-Identifier: GPL-3.0-or-later
# Plays HerbHustle through its windows under Xvfb as a player does, with
# xdotool, and times the answers to the player's clicks. Sourced by the inner
# script of tools/measure.sh, which sets WORK and LOG (the game's frame log,
# FIRSTFRAME_LOG of tools/measure/firstframe.c) and defines fail().
#
# An answer's time runs from the first key press or button release that the
# game reads after the mark to the first frame the game sends to the window
# that answers it. Each timed answer is one line of $WORK/answers:
#   <transition>|<milliseconds>|<width>x<height of the answering window>
#
# The game's windows are told apart by their captions; the main window's
# caption changes every day (and so does the grow window's), so the main window
# is the window of the main window's size that wears no other window's caption.

# Captions of every window that is not the main window or the grow window.
KNOWN='^(HerbHustle|tGHV|  [0-9]+:[0-9]+:[0-9]+.*|GRASSHAVEN 2|Playin for the first time\?|Shop open!|Taxes\.\.\.|History|Grass in ya wardrobe|Piece in ya wardrobe|In ya wardrobe|Joint Building Contest|Form41|Are you high|Firestarter Contest|Gamble|You got Sheep|Surprise, Surprise|Time Accident\..*|Oh,Oh\.|The highest scores on this CPU|That was good\.|GHV2 INTERNET TOP 100|Nobody is perfect|How to sell|G H V 2|Qt .*|herbhustle)$'

# "<id> <width> <height> <caption>" of each window on screen, from one call of
# xdotool: the geometries come first, then the captions in the same order.
onscreen() {
    xdotool search --onlyvisible --name '' getwindowgeometry --shell %@ getwindowname %@ 2> /dev/null | awk '
        !names && /^(WINDOW|X|Y|WIDTH|HEIGHT|SCREEN)=/ {
            split($0, kv, "=")
            if (kv[1] == "WINDOW") id[++n] = kv[2]
            if (kv[1] == "WIDTH") w[n] = kv[2]
            if (kv[1] == "HEIGHT") h[n] = kv[2]
            next
        }
        { names = 1; if (++k <= n) print id[k], w[k], h[k], $0 }'
}

# The main window's id, or nothing while it is away.
mainwindow() {
    onscreen | awk -v w="${MAINW:-0}" -v h="${MAINH:-0}" -v known="$KNOWN" '
        $2 == w && $3 == h { c = $0; sub(/^[^ ]* [^ ]* [^ ]* ?/, "", c); if (c !~ known) { print $1; exit } }'
}

# What the player faces: the foremost of the windows on screen, by the order
# in which the game stacks them (a message box over everything, then the day's
# events, the account, the shop, the main window's own windows, the main
# window, the launcher).
facing() {
    screen=$(onscreen)
    for pair in 'box:HerbHustle' 'question:Playin for the first time\?' 'razzia:Oh,Oh\.' 'intro:Form41' \
        'joint:Joint Building Contest' 'high:Are you high' 'fire:Firestarter Contest' 'gamble:Gamble' \
        'sheep:You got Sheep' 'surprise:Surprise, Surprise' 'accident:Time Accident\..*' \
        'top100:GHV2 INTERNET TOP 100' 'entry:That was good\.' 'table:The highest scores on this CPU' \
        'account:Taxes\.\.\.' 'shop:Shop open!' 'history:History' 'wardrobe:(Grass|Piece) in ya wardrobe' \
        'launcher:tGHV|  [0-9]+:[0-9]+:[0-9]+.*'; do
        if echo "$screen" | cut -d' ' -f4- | grep -Eq "^(${pair#*:})\$"; then
            echo "${pair%%:*}"
            return
        fi
    done
    if [ -n "${MAINW:-}" ] && echo "$screen" | awk -v w="$MAINW" -v h="$MAINH" -v known="$KNOWN" '
        { c = $0; sub(/^[^ ]* [^ ]* [^ ]* ?/, "", c) }
        c !~ known && !($2 == w && $3 == h) && $2 < 1280 { found = 1 } END { exit !found }'; then
        echo grow
    elif [ -n "$(mainwindow)" ]; then
        echo main
    else
        echo none
    fi
}

# Clicks at a point of a window given by its caption (or id), measured from
# its top left corner. The button is held a moment, as a player's finger
# does: the answer to the press (a button drawn pressed) is on the screen
# before the release that the game answers.
clickat() { # caption-or-id x y
    case $1 in
    [0-9]*) w=$1 ;;
    *) w=$(xdotool search --onlyvisible --name "^($1)\$" 2> /dev/null | tail -1) ;;
    esac
    [ -n "$w" ] || return 0
    eval "$(xdotool getwindowgeometry --shell "$w")"
    press $((X + $2)) $((Y + $3))
}
press() { # x y
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.06
    xdotool mouseup 1
}

# The frame log's length before an action whose answer is timed.
mark() { from=$(wc -c < "$LOG"); }

# "<ms> <window>": from the first key press or button release since the mark
# to the first frame sent to one of the windows; a window given as <id>@<x>,<y>
# counts only with a frame that paints that point of it (the answer within a
# window already on screen, not the button drawn released or the clip).
answerof() { # ids...
    tail -c +$((from + 1)) "$LOG" | awk -v ids="$*" '
        BEGIN {
            n = split(ids, a, " ")
            for (i = 1; i <= n; i++) {
                split(a[i], p, "[@,]")
                want[p[1]] = 1
                if (p[2] != "") { px[p[1]] = p[2]; py[p[1]] = p[3] }
            }
        }
        !t && $1 == "in" && (($3 == "key" && $4 == "press") || ($3 == "button" && $4 == "release")) { t = $2; next }
        t && $1 == "frame" && ($3 in want) {
            if (($3 in px) && !(px[$3] >= $4 && px[$3] < $4 + $6 && py[$3] >= $5 && py[$3] < $5 + $7))
                next
            printf "%.3f %s\n", ($2 - t) / 1e6, $3
            found = 1
            exit
        }
        END { exit !found }'
}

# The grow window's id, while it is on screen: the window that wears no
# other window's caption and is not the main window.
growwindow() {
    onscreen | awk -v w="${MAINW:-0}" -v h="${MAINH:-0}" -v known="$KNOWN" '
        { c = $0; sub(/^[^ ]* [^ ]* [^ ]* ?/, "", c) }
        c !~ known && !($2 == w && $3 == h) && $2 < 1280 { print $1; exit }'
}

# The ids of the windows named: MAIN (the main window; MAIN@<x>,<y> asks for a
# frame that paints that point of it), GROW (the grow window) or a caption
# pattern, several joined by ";".
idsof() { # names
    echo "$1" | tr ';' '\n' | while read -r name; do
        case $name in
        MAIN) mainwindow ;;
        MAIN@*) echo "$(mainwindow)@${name#MAIN@}" ;;
        GROW) growwindow ;;
        *) xdotool search --name "^($name)\$" 2> /dev/null || true ;;
        esac
    done | tr '\n' ' '
}

# Notes the answer since the mark under a transition's name, once its frame
# has come (within two seconds of the window showing); the answering windows
# are named as idsof names them.
timed() { # transition names
    deadline=$(($(date +%s) + 6))
    while :; do
        ids=$(idsof "$2")
        if [ -n "${ids% }" ] && got=$(answerof $ids); then
            break
        fi
        [ "$(date +%s)" -lt $deadline ] || fail "no frame answered '$1' (day ${day:-0})"
        sleep 0.05
    done
    eval "$(xdotool getwindowgeometry --shell "${got#* }" 2> /dev/null)" || { WIDTH=0; HEIGHT=0; }
    echo "$1|${got% *}|${WIDTH}x$HEIGHT" >> "${ANSWERS:-$WORK/answers}"
}

# Waits until the player faces something else than the given state; sets now.
until_not() { # state [seconds]
    deadline=$(($(date +%s) + ${2:-20}))
    while now=$(facing); [ "$now" = "$1" ]; do
        [ "$(date +%s)" -lt $deadline ] || fail "still facing '$1' after ${2:-20} s"
        kill -0 "$pid" 2> /dev/null || fail "the game ended"
        sleep 0.05
    done
}

# Waits until the player faces the state; the main window must stay in front
# for a moment, since it shows between the day's windows too. The first-time
# question, when it shows meanwhile, is answered "No, thanks.".
until_is() { # state [seconds]
    deadline=$(($(date +%s) + ${2:-20}))
    steady=0
    while :; do
        now=$(facing)
        if [ "$now" = question ] && [ "$1" != question ]; then
            sleep 0.3
            clickat 'Playin for the first time\?' 206 62
            sleep 0.3
            continue
        fi
        if [ "$now" = "$1" ]; then
            steady=$((steady + 1))
            [ "$1" != main ] || [ $steady -ge 3 ] && return 0
        else
            steady=0
        fi
        [ "$(date +%s)" -lt $deadline ] || fail "not facing '$1' within ${2:-20} s (facing '$now')"
        kill -0 "$pid" 2> /dev/null || fail "the game ended"
        sleep 0.05
    done
}

# Whether the game sent a frame to one of the windows since the mark.
framed() { # ids...
    tail -c +$((from + 1)) "$LOG" | awk -v ids="$*" '
        BEGIN { n = split(ids, a, " "); for (i = 1; i <= n; i++) want[a[i]] = 1 }
        $1 == "frame" && ($3 in want) { found = 1; exit }
        END { exit !found }'
}

# --- Playing

# Spots in the main window, from its top left corner: its buttons, the Grass
# total (a click opens the wardrobe), and in the buy panel the region tabs,
# the first kind of a region, the amount's up arrow and "Buy that".
BUY='703 80'
SERVICE='703 106'
WATER='703 132'
GROWIN='703 158'
HISTORY='703 184'
BEGIN='703 347'
QUIT='703 377'
GRASS='58 376'
TABS='323 209 486 537 265 378 431 590' # Dutch, Asian, Marroc, Turk, Russian, African, Latin, Arabian
FIRSTKIND='251 116'
BUYPANEL='703,106'   # the panel comes with "Service" disabled
AMOUNTUP='443 317'
BUYTHAT='546 322'
# Spots in the shop window: the first kind of each side, each side's "+10",
# "S E L L   I T" and "Sorry, I don't have what you want.".
GRASSKIND='60 200'
PIECEKIND='340 200'
GRASSMORE='242 337'
PIECEMORE='513 337'
SELL='281 404'
SORRY='281 440'

inmain() { clickat "$(mainwindow)" "$1" "$2"; }

# Opens the game menu and marks the moment before its item is chosen by its
# key. A click on the menu bar's empty end first gives the main window the
# keyboard: without a desktop it does not get it back by itself when a
# window in front of it goes away.
gamemenu() { # key
    inmain 600 8
    sleep 0.2
    xdotool key alt+g
    sleep 0.3
    mark
    xdotool key "$1"
}
inshop() { clickat 'Shop open!' "$1" "$2"; }

# Whether "Quit now!" is enabled: its face is green then, grey before.
quitready() {
    w=$(mainwindow)
    eval "$(xdotool getwindowgeometry --shell "$w")"
    set -- $QUIT
    import -window root -crop 1x1+$((X + $1 - 38))+$((Y + $2)) -depth 8 txt:- 2> /dev/null \
        | awk 'NR == 2 { gsub(/[(),]/, " "); exit !($4 > $3 + 30) }'
}

# Waits until the game shows something other than the given state (and not
# nothing, as between two windows); sets now.
beyond() { # state [seconds]
    deadline=$(($(date +%s) + ${2:-20}))
    while now=$(facing); [ "$now" = "$1" ] || [ "$now" = none ]; do
        [ "$(date +%s)" -lt $deadline ] || fail "still facing '$1' after ${2:-20} s"
        kill -0 "$pid" 2> /dev/null || fail "the game ended"
        sleep 0.05
    done
}

# Waits until the window (id) is off the screen, then for what comes next.
gone() { # id
    deadline=$(($(date +%s) + 20))
    while xdotool search --onlyvisible --name '' 2> /dev/null | grep -qx "$1"; do
        [ "$(date +%s)" -lt $deadline ] || fail "the window $1 stayed"
        sleep 0.05
    done
    beyond none
}

# The morning: a look at the buy panel (and a round of buying on some days),
# the main window's other windows on the second day, the practice contest on
# the third, then "Begin Day"; or, once the days have run out, "Quit now!".
morning() {
    day=$((day + 1))
    [ -z "${HOOK:-}" ] || $HOOK "$day"
    if [ $day -gt 30 ] && quitready; then
        quitgame
        return
    fi
    water
    if [ "$STYLE" = full ]; then
        if [ $day -gt 1 ]; then
            mark
            inmain $BUY
            timed 'Buy dope -> the buy panel' MAIN@$BUYPANEL
        else
            inmain $BUY
        fi
        [ $((day % 2)) -ne 1 ] || buyround
        inmain $BUY    # "Ok": the panel closes
    elif [ $day -eq 1 ]; then
        inmain $SERVICE    # the first day opens after a look at a panel
        inmain $SERVICE
    fi
    settle
    [ $day -ne 2 ] || lookaround
    [ $day -ne 3 ] || practice
    mark
    inmain $BEGIN
    beyond main 30
    [ "$now" != shop ] || timed 'Begin Day -> the first shop window' 'Shop open!'
}

# The plants are watered, as a player does every so often: the water bar
# runs down in real time, and at 10 the game reminds the player in a box
# that would come up in the middle of anything.
water() {
    settle
    inmain $WATER
    settle
}

# Boxes that came up in the main window are closed.
settle() {
    sleep 0.2
    while [ "$(facing)" = box ]; do
        xdotool key Return
        sleep 0.2
    done
}

# One kind of each region, 100 g where the money allows.
buyround() {
    settle
    for x in $TABS; do
        inmain $x 90
        inmain $FIRSTKIND
        inmain $AMOUNTUP
        inmain $BUYTHAT
    done
    settle
}

# The history, the grow window, the wardrobe and the high-score table, each
# opened and closed, $REPEAT times.
lookaround() { repeated lookonce; }

# Runs a step $REPEAT times (once without it).
repeated() { # step
    round=0
    while [ $round -lt "${REPEAT:-1}" ]; do
        round=$((round + 1))
        "$1"
    done
}
lookonce() {
    water
    mark
    inmain $HISTORY
    beyond main
    timed 'History -> its window' 'History'
    xdotool key Escape
    until_is main
    mark
    inmain $GROWIN
    beyond main
    timed 'Growin -> its window' GROW
    clickat "$(growwindow)" 384 443    # "Leave your weed alone"
    until_is main
    mark
    inmain $GRASS
    beyond main
    timed 'a stock total -> the wardrobe' '(Grass|Piece) in ya wardrobe'
    clickat '(Grass|Piece) in ya wardrobe' 325 316
    until_is main
    gamemenu h
    beyond main
    timed 'HighScore -> the high-score table' 'The highest scores on this CPU'
    sleep 0.2
    xdotool key Return
    until_is main
}

# "Practice Joint Contest" from the game menu, $REPEAT times; the contest
# itself is played by the day's loop.
practice() { repeated practiceonce; }
practiceonce() {
    water
    gamemenu j
    beyond main
    timed 'Practice Joint Contest -> the contest' 'Joint Building Contest'
    contest=''
    daylong
}

# Clicks the middle of a window given by its caption.
clickmiddle() { # caption
    w=$(xdotool search --onlyvisible --name "^($1)\$" 2> /dev/null | tail -1)
    eval "$(xdotool getwindowgeometry --shell "$w")"
    press $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}

# Answers a window once (and again if it is still there two seconds later:
# the keys came before it had the keyboard).
once() { # caption keys...
    w=$(xdotool search --onlyvisible --name "^($1)\$" 2> /dev/null | tail -1)
    shift
    if [ "$w" != "$acted" ] || [ $(($(date +%s) - actedat)) -ge 2 ]; then
        acted=$w
        actedat=$(date +%s)
        sleep 0.3
        xdotool key "$@"
    fi
}

# Closes a message box with Return; sets now to what comes next. The time
# of its answer counts only if the first Return closed it.
okbox() {
    w=$(xdotool search --onlyvisible --name '^HerbHustle$' 2> /dev/null | tail -1)
    mark
    xdotool key Return
    waited=0
    while xdotool search --onlyvisible --name '' 2> /dev/null | grep -qx "$w"; do
        waited=$((waited + 1))
        [ $((waited % 40)) -ne 0 ] || xdotool key Return
        [ $waited -lt 400 ] || fail "a message box stayed"
        sleep 0.05
    done
    beyond none
    [ $waited -lt 40 ]
}

# What may answer the close of the daily account.
AFTERDAY='MAIN@58,336;HerbHustle|Form41|Joint Building Contest|Are you high|Firestarter Contest|Gamble|You got Sheep|Surprise, Surprise|Time Accident\..*'

# The day's windows, each answered as a player would, until the main window
# is in front again for a moment (the next morning) or the launcher (the game
# is over).
daylong() {
    steady=0
    acted=''
    actedat=0
    while :; do
        now=$(facing)
        [ "$now" = main ] || steady=0
        case $now in
        main)
            steady=$((steady + 1))
            [ $steady -lt 4 ] || return 0
            ;;
        launcher) return 0 ;;
        box)
            if okbox && [ "$now" = shop ] && [ "$after" = sell ]; then
                timed "a deal's message, OK -> the next group's shop window" 'Shop open!'
            fi
            [ "$now" = box ] || after=''
            continue
            ;;
        shop) visit ;;
        account)
            w=$(xdotool search --onlyvisible --name '^Taxes\.\.\.$' | tail -1)
            sleep 0.2
            mark
            clickmiddle 'Taxes\.\.\.'
            gone "$w"
            timed 'closing the daily account -> the main window or the special' "$AFTERDAY"
            [ -z "${NIGHTHOOK:-}" ] || $NIGHTHOOK "$day"
            continue
            ;;
        joint)
            w=$(xdotool search --onlyvisible --name '^Joint Building Contest$' | tail -1)
            if [ "$w" != "$contest" ]; then
                contest=$w
                sleep 0.5
                mark
                xdotool key Return
                timed "the contest's start -> the run" 'Joint Building Contest'
            fi
            ;;
        high)
            w=$(xdotool search --onlyvisible --name '^Are you high$' | tail -1)
            if [ "$w" != "$acted" ]; then
                once 'Are you high' Return
                typed=''
            elif [ -z "$typed" ] && [ $(($(date +%s) - actedat)) -ge 8 ]; then
                typed=1
                xdotool type 1234567
                xdotool key Return
            fi
            ;;
        fire | accident) once 'Firestarter Contest|Time Accident\..*' Tab Return ;;
        gamble | sheep) once 'Gamble|You got Sheep' Return ;;    # "No gambling", "No"
        surprise) once 'Surprise, Surprise' Escape ;;             # the joint goes, nothing changes
        table) once 'The highest scores on this CPU' Return ;;
        question) clickat 'Playin for the first time\?' 206 62 ;;
        history) xdotool key Escape ;;
        grow) clickat "$(growwindow)" 384 443 ;;
        wardrobe) clickat '(Grass|Piece) in ya wardrobe' 325 316 ;;
        entry) once 'That was good\.' ctrl+a M e a s u r e d Return ;;
        top100)
            w=$(xdotool search --onlyvisible --name '^GHV2 INTERNET TOP 100$' | tail -1)
            if [ "$w" != "$acted" ]; then
                acted=$w
                sleep 0.5
                eval "$(xdotool getwindowgeometry --shell "$w")"
                press $((X + WIDTH - 45)) $((Y + HEIGHT - 22))    # "Do not save"
            fi
            ;;
        esac
        kill -0 "$pid" 2> /dev/null || fail "the game ended"
        sleep 0.05
    done
}

# One visit: a full game sells (the first kind of each side the group asked
# for, 30 grams), a quick game sends the group away.
visit() {
    sleep 0.2
    if [ "$STYLE" = full ]; then
        inshop $GRASSKIND
        for i in 1 2 3; do inshop $GRASSMORE; done
        inshop $PIECEKIND
        for i in 1 2 3; do inshop $PIECEMORE; done
        # A reminder that came up meanwhile is answered first.
        [ "$(facing)" = shop ] || return 0
        mark
        inshop $SELL
        after=sell
        beyond shop
        [ "$now" != box ] || timed "S E L L   I T -> the deal's message" 'HerbHustle'
    else
        mark
        inshop $SORRY
        after=sorry
        beyond shop
    fi
}

# "Quit now!": the rating, then the high-score table, which the day's loop
# closes; the launcher comes back.
quitgame() {
    mark
    inmain $QUIT
    beyond main
    [ "$now" != box ] || timed 'Quit now! -> the rating' 'HerbHustle'
    if okbox && [ "$now" = table ]; then
        timed "the rating's OK -> the high-score table" 'The highest scores on this CPU'
    fi
    daylong
    [ "$now" = launcher ] || fail "no launcher after the game"
    over=1
}

# One game from the launcher's play button to the launcher again: full plays
# a shop that buys and sells, quick sends every group away.
playgame() { # full|quick
    STYLE=$1
    over=''
    contest=''
    after=''
    playonce
    [ -z "${PLAYHOOK:-}" ] || $PLAYHOOK
    day=0
    while :; do
        morning
        [ -z "$over" ] || return 0
        daylong
        [ "$now" != launcher ] || return 0
    done
}

# Play and the first-time question, then "Restart" from the game menu back to
# the launcher, $REPEAT times: the answer to Play is timed each time.
replay() { repeated playandrestart; }
playandrestart() {
    playonce
    gamemenu r
}

# From the launcher to the main window, the answer to Play timed.
playonce() {
    until_is launcher 30
    sleep 0.5
    mark
    xdotool key Return
    until_is question 30
    if [ -z "${MAINW:-}" ]; then
        eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^GHV 2$' | head -1)")"
        MAINW=$WIDTH
        MAINH=$HEIGHT
    fi
    timed 'Play -> the main window' MAIN
    until_is main 30
}

# The yardstick: tools/plainwindow answering a click on its button with a
# second plain window of the size given, $REPEAT times, each answer timed
# (to $ANSWERS) and put away again with Return; with --fresh, the second
# window is made anew for each answer, as the game's windows are.
plainanswers() { # program WIDTHxHEIGHT [--fresh]
    FIRSTFRAME_LOG="$LOG" LD_PRELOAD="$WORK/firstframe.so" "$1" --answer "$2" ${3:+"$3"} > "$WORK/plain.log" 2>&1 &
    pid=$!
    deadline=$(($(date +%s) + 20))
    until xdotool search --onlyvisible --name '^plain$' > /dev/null 2>&1; do
        if [ "$(date +%s)" -ge $deadline ] || ! kill -0 $pid 2> /dev/null; then
            wait $pid 2> /dev/null && status=0 || status=$?
            cat "$WORK/plain.log" >&2
            fail "the plain window ($2) did not come (its program ended with $status)"
        fi
        sleep 0.1
    done
    sleep 1
    size=$2
    repeated plainonce
    kill $pid
    wait $pid 2> /dev/null || true
}

# One click on the plain window's button, its answer timed and put away again.
plainonce() {
    w=$(xdotool search --onlyvisible --name '^plain$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$w")"
    mark
    press $((X + WIDTH / 2)) $((Y + HEIGHT - 25))
    timed "$size" 'plain answer'
    sleep 0.2
    xdotool key Return
    deadline=$(($(date +%s) + 10))
    while xdotool search --onlyvisible --name '^plain answer$' > /dev/null 2>&1; do
        [ "$(date +%s)" -lt $deadline ] || fail "the plain answer stayed"
        sleep 0.05
    done
    sleep 0.3
}
